// Graphic services of the drafting base on 2D dimensions: the middle point of a dimension's
// dimension line and the line's unit direction (E_FAIL, both untouched, for a dimension without a
// dimension line or one of zero length).
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
#include "KovMathVector2D.h"

class KovIDrwDimDimension;

#define KovDrwDimDimensionGraphicServices_STATICS(X, C) \
  X(C, HRESULT, GetDimLineMiddlePoint, (KovIDrwDimDimension*, KovMathPoint2D&, KovMathVector2D&))

class KOVHOST_API KovDrwDimDimensionGraphicServices {
 public:
  KOV_HOST_STATICS(KovDrwDimDimensionGraphicServices)
};
