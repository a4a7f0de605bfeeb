// Distances and tolerance comparison of 2D points.
#include "KovMathPoint2D.h"

#include "KovTolerance.h"

// Takes 2D distances from the difference vector; equality accepts a gap up to the host length
// tolerance, so chained equal points may drift apart.
double KovMathPoint2D::DistanceTo(const KovMathPoint2D& other) const {
  return (other - *this).Norm();
}

double KovMathPoint2D::SquareDistanceTo(const KovMathPoint2D& other) const {
  return (other - *this).SquareNorm();
}

bool operator==(const KovMathPoint2D& a, const KovMathPoint2D& b) {
  return a.DistanceTo(b) <= KovGetDefaultTolerance().GetLength();
}
