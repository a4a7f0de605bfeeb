// A 2D dimension.
#pragma once

#include "KovHostInterface.h"


#define KovIDrwDimDimension_OPS(X) \
  X(HRESULT, GetDimensionType, (int&))
KOV_HOST_INTERFACE(KovIDrwDimDimension, KovBaseUnknown)
