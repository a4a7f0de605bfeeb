// What a drafting viewer says a mouse event points at: a point of its own 2D frame.
#pragma once

#include "KovHostExport.h"
#include "KovMathPoint2D.h"

class KOVHOST_API Kov2DIndication {
 public:
  explicit Kov2DIndication(const KovMathPoint2D& point = KovMathPoint2D()) : _point(point) {}
  const KovMathPoint2D& GetPoint() const { return _point; }
  void SetPoint(const KovMathPoint2D& point) { _point = point; }

 private:
  KovMathPoint2D _point;
};
