// A 2D dimension. GetDimType answers the dimension's type (3 for a dimension between constructed
// geometries, as the tolerancing product makes them).
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"

#define KovIDrwDimDimension_OPS(X)                           \
  X(HRESULT, GetDimensionType, (int&))                       \
  X(HRESULT, SetPositionPoint, (const KovMathPoint2D&, int)) \
  X(int, GetDimType, ())
KOV_HOST_INTERFACE(KovIDrwDimDimension, KovBaseUnknown)
