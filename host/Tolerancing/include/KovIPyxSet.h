// An annotation set: its active view, its display object, its refresh, and the name of its
// drafting standard (a new wide string the caller deletes with delete[]; "standard", "ISO" by
// default).
#pragma once

#include "KovHostInterface.h"
class KovITPSView;

#define KovIPyxSet_OPS(X)                          \
  X(HRESULT, GetActiveView, (KovITPSView**))       \
  X(HRESULT, SetActiveView, (KovITPSView*))        \
  X(HRESULT, GetDisplayObject, (KovBaseUnknown**)) \
  X(HRESULT, Refresh, ())                          \
  X(HRESULT, GetStandardName, (wchar_t**))
KOV_HOST_INTERFACE(KovIPyxSet, KovBaseUnknown)
