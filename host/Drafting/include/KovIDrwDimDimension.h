// A 2D dimension.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"

#define KovIDrwDimDimension_OPS(X)     \
  X(HRESULT, GetDimensionType, (int&)) \
  X(HRESULT, SetPositionPoint, (const KovMathPoint2D&, int))
KOV_HOST_INTERFACE(KovIDrwDimDimension, KovBaseUnknown)
