// The drafting base's associativity information of a pick on a hot point of an annotation (an
// attachment point the designer may snap to), with the point picked.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovMathPoint.h"
#include "KovMathPoint2D.h"

// GetHotPointInFactoryView: the hot point in the plane of the view it was picked in (its x, y).
#define KovDuiAssocInfosHotPoint_METHODS(X, C) \
  X(C, CONST, KovMathPoint2D, GetHotPointInFactoryView, ())

class KOVHOST_API KovDuiAssocInfosHotPoint : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDuiAssocInfosHotPoint)
 public:
  KOV_HOST_METHODS(KovDuiAssocInfosHotPoint)
  explicit KovDuiAssocInfosHotPoint(const KovMathPoint& point = KovMathPoint()) : _point(point) {}
  const KovMathPoint& GetPoint() const { return _point; }

 private:
  KovMathPoint _point;
};
