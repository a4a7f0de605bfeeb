// Norms, tolerance comparisons and angles of 3D vectors.
#include "KovMathVector.h"

#include <cmath>
#include <numbers>

#include "KovTolerance.h"

// Provides lengths, normalisation and angle tests for 3D vectors. The parallel and orthogonal
// tests multiply the tolerance by both norms instead of dividing by them, so vector length does
// not matter and null vectors pass.
double KovMathVector::Norm() const {
  return std::hypot(_x, _y, _z);
}

HRESULT KovMathVector::Normalize() {
  const double norm = Norm();
  // Only an exactly zero norm fails; the host length tolerance plays no part.
  if (norm == 0.0) return E_FAIL;
  _x /= norm;
  _y /= norm;
  _z /= norm;
  return S_OK;
}

bool KovMathVector::IsOrthogonal(const KovMathVector& other) const {
  return std::fabs(*this * other) <= KovGetDefaultTolerance().GetAngle() * Norm() * other.Norm();
}

bool KovMathVector::IsParallel(const KovMathVector& other) const {
  return (*this ^ other).Norm() <= KovGetDefaultTolerance().GetAngle() * Norm() * other.Norm();
}

double KovMathVector::GetAngleTo(const KovMathVector& other) const {
  // atan2 keeps its precision near 0 and pi, where acos of the cosine would not.
  return std::atan2((*this ^ other).Norm(), *this * other);
}

double KovMathVector::GetAngleTo(const KovMathVector& other, const KovMathVector& reference) const {
  const double angle = GetAngleTo(other);
  // The triple product's sign gives the side: X to Y about -Z turns pi/2 into 3 pi/2.
  if ((*this ^ other) * reference >= 0.0) return angle;
  const double oriented = 2.0 * std::numbers::pi - angle;
  // Subtracting a tiny angle can round to 2 pi itself, which must become 0.
  return oriented < 2.0 * std::numbers::pi ? oriented : 0.0;
}

bool operator==(const KovMathVector& a, const KovMathVector& b) {
  return (a - b).Norm() <= KovGetDefaultTolerance().GetLength();
}
