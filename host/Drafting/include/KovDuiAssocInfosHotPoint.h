// The drafting base's associativity information of a pick on a hot point of an annotation (an
// attachment point the designer may snap to), with the point picked.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovMathPoint.h"

class KOVHOST_API KovDuiAssocInfosHotPoint : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDuiAssocInfosHotPoint)
 public:
  explicit KovDuiAssocInfosHotPoint(const KovMathPoint& point = KovMathPoint()) : _point(point) {}
  const KovMathPoint& GetPoint() const { return _point; }

 private:
  KovMathPoint _point;
};
