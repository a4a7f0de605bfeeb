// Distances and tolerance comparison of 3D points.
#include "KovMathPoint.h"

#include "KovTolerance.h"

// Measures points through the norm of their difference vector; equality means a distance within
// the host length tolerance, so it is not transitive.
double KovMathPoint::DistanceTo(const KovMathPoint& other) const {
  return (other - *this).Norm();
}

double KovMathPoint::SquareDistanceTo(const KovMathPoint& other) const {
  return (other - *this).SquareNorm();
}

bool operator==(const KovMathPoint& a, const KovMathPoint& b) {
  return a.DistanceTo(b) <= KovGetDefaultTolerance().GetLength();
}
