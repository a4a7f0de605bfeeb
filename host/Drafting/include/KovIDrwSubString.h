// The substrings of a 2D drafting text (its formatted runs), brought in line with its string, and
// their numbered properties (13: the runs follow the annotation they are placed against).
#pragma once

#include "KovHostInterface.h"

#define KovIDrwSubString_OPS(X) \
  X(HRESULT, Update, ())        \
  X(HRESULT, SetProperty, (int, int))
KOV_HOST_INTERFACE(KovIDrwSubString, KovBaseUnknown)
