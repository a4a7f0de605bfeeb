// The annotation set as an annotation reports it: its components, views and drafting standard
// (each standard text a wide text the caller frees with delete[]); its tolerancing geometries (as
// IUnknown items) and its captures, each as a new list in the set's order.
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"

#define KovITPSSet_OPS(X)                        \
  X(HRESULT, GetComponents, (KovITPSList**))     \
  X(HRESULT, GetViews, (KovITPSViewList**))      \
  X(HRESULT, GetStandard, (wchar_t**))           \
  X(HRESULT, GetStandardName, (wchar_t**))       \
  X(HRESULT, GetGeometries, (KovIUnknownList**)) \
  X(HRESULT, GetCaptures, (KovITPSCaptureList**))
KOV_HOST_INTERFACE_IID(KovITPSSet, KovBaseUnknown,
                       KOV_IID(0xF4A2D38F, 0x3DDC, 0x11D3, 0xA9, 0x29, 0x00, 0x60, 0x94, 0xB9, 0x9C,
                               0x4B))
