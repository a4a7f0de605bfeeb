// Where a pick hit the picked object: the 3D point of the intersection of the line of sight with
// it, carried in the path a drafting agent takes for the pick.
#pragma once

#include <string>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovMathPoint.h"

class KOVHOST_API KovGraphicElementIntersection : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovGraphicElementIntersection)
 public:
  explicit KovGraphicElementIntersection(const KovMathPoint& point) : _point(point) {}
  const KovMathPoint& GetPoint() const { return _point; }
  // "@(x, y, z)" in a path's description.
  std::string Describe() const override;

 private:
  KovMathPoint _point;
};
