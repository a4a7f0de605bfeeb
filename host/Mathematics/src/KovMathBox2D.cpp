// Construction and containment of 2D boxes.
#include "KovMathBox2D.h"

#include <algorithm>

#include "KovTolerance.h"

// Sorts two opposite corners, given in either order, into lower and upper bounds, and tests points
// against those bounds widened by the host length tolerance.
KovMathBox2D::KovMathBox2D(const KovMathPoint2D& corner1, const KovMathPoint2D& corner2)
    : _xMin(std::min(corner1.GetX(), corner2.GetX())),
      _xMax(std::max(corner1.GetX(), corner2.GetX())),
      _yMin(std::min(corner1.GetY(), corner2.GetY())),
      _yMax(std::max(corner1.GetY(), corner2.GetY())) {}

bool KovMathBox2D::IsContaining(const KovMathPoint2D& point) const {
  // Tested first, so that the tolerance below never lets a point into an empty box.
  if (IsEmpty()) return false;
  const double tol = KovGetDefaultTolerance().GetLength();
  return point.GetX() >= _xMin - tol && point.GetX() <= _xMax + tol &&
         point.GetY() >= _yMin - tol && point.GetY() <= _yMax + tol;
}
