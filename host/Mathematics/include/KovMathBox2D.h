// An axis-aligned 2D box, made from two opposite corners in any order. A default box is empty
// and contains nothing.
#pragma once

#include "KovMathPoint2D.h"

class KOVHOST_API KovMathBox2D {
 public:
  KovMathBox2D() = default;
  KovMathBox2D(const KovMathPoint2D& corner1, const KovMathPoint2D& corner2);

  bool IsEmpty() const { return _xMin > _xMax; }
  // The edges belong to the box, and so does a point outside by no more than the host
  // length tolerance: a pick on the border counts as inside.
  bool IsContaining(const KovMathPoint2D& point) const;

  double GetXMin() const { return _xMin; }
  double GetXMax() const { return _xMax; }
  double GetYMin() const { return _yMin; }
  double GetYMax() const { return _yMax; }

 private:
  double _xMin = 1.0;
  double _xMax = 0.0;
  double _yMin = 1.0;
  double _yMax = 0.0;
};
