// A capture of an annotation set: the views it shows, whether it is the current one, and the
// annotations (components) it holds, as a list of KovITPSComponent.
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"

#define KovITPSCapture_OPS(X)                    \
  X(unsigned char, IsCurrent, ())                \
  X(HRESULT, SetCurrent, (unsigned char))        \
  X(HRESULT, GetComponents, (KovIUnknownList**)) \
  X(HRESULT, SetComponents, (KovIUnknownList*))
KOV_HOST_INTERFACE(KovITPSCapture, KovBaseUnknown)
