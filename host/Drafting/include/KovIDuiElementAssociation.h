// A 2D element another one can be associated with: it offers association (attachment) points.
// FindAssociationPoints(mode, near point, list filled with the points, index of the nearest or -1).
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
#include "KovMathSetOfPoints.h"

#define KovIDuiElementAssociation_OPS(X) \
  X(HRESULT, FindAssociationPoints, (int, const KovMathPoint2D&, KovMathSetOfPoints*, int&))
KOV_HOST_INTERFACE(KovIDuiElementAssociation, KovBaseUnknown)
