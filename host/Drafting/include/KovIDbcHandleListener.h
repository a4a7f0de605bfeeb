// What a handle hears of its observable: every notification of any handle the observable
// watches, with the observable and the handle concerned, and the transparency to show with.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
#include "KovPathElement.h"

// Each operation but the last takes (observable, handle concerned).
#define KovIDbcHandleListener_OPS(X)                                             \
  X(HRESULT, Preactivate, (KovBaseUnknown*, KovBaseUnknown*))                    \
  X(HRESULT, EndPreactivate, (KovBaseUnknown*, KovBaseUnknown*))                 \
  X(HRESULT, Activate, (KovBaseUnknown*, KovBaseUnknown*, KovPathElement*))      \
  X(HRESULT, BeginManipulate, (KovBaseUnknown*, KovBaseUnknown*))                \
  X(HRESULT, Manipulate, (KovBaseUnknown*, KovBaseUnknown*))                     \
  X(HRESULT, EndManipulate, (KovBaseUnknown*, KovBaseUnknown*, KovMathPoint2D*)) \
  X(HRESULT, HandleRemove, (KovBaseUnknown*, KovBaseUnknown*))                   \
  X(HRESULT, Update, (KovBaseUnknown*, KovBaseUnknown*))                         \
  X(HRESULT, SetTransparencyValue, (unsigned int))
KOV_HOST_INTERFACE(KovIDbcHandleListener, KovBaseUnknown)
