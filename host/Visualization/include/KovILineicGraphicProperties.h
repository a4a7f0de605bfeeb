// How an annotation's lines are drawn: SetLineicMode 0 hides them (while the dimension being
// created is grabbed whole, only its handle shows), 1 draws them; GetLineicMode answers the mode.
#pragma once

#include "KovHostInterface.h"

#define KovILineicGraphicProperties_OPS(X) \
  X(HRESULT, SetLineicMode, (int), E_FAIL) \
  X(HRESULT, GetLineicMode, (int&), E_FAIL)
KOV_HOST_INTERFACE(KovILineicGraphicProperties, KovBaseUnknown)
