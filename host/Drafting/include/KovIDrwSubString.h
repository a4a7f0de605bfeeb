// The substrings of a 2D drafting text (its formatted runs), brought in line with its string.
#pragma once

#include "KovHostInterface.h"

#define KovIDrwSubString_OPS(X) X(HRESULT, Update, ())
KOV_HOST_INTERFACE(KovIDrwSubString, KovBaseUnknown)
