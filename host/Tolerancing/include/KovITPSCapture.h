// A capture of an annotation set: the views it shows, whether it is the current one, and the
// annotations (components) it holds, as a list of KovITPSComponent. Its active-view state says
// whether it follows an active view of its own (SetActiveView with none clears that view).
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"

#define KovITPSCapture_OPS(X)                      \
  X(unsigned char, IsCurrent, ())                  \
  X(HRESULT, IsCurrent, (unsigned char&))          \
  X(HRESULT, SetCurrent, (unsigned char))          \
  X(HRESULT, GetActiveViewState, (unsigned char&)) \
  X(HRESULT, SetActiveViewState, (unsigned char))  \
  X(HRESULT, SetActiveView, (KovITPSView*))        \
  X(HRESULT, GetComponents, (KovIUnknownList**))   \
  X(HRESULT, SetComponents, (KovIUnknownList*))
KOV_HOST_INTERFACE_IID(KovITPSCapture, KovBaseUnknown,
                       KOV_IID(0xC0074552, 0x099B, 0x11D6, 0xBE, 0x99, 0x00, 0x03, 0x47, 0x9E, 0xC6,
                               0x9D))
