// Norms and tolerance comparison of 2D vectors.
#include "KovMathVector2D.h"

#include <cmath>

#include "KovTolerance.h"

// Takes lengths with hypot, which avoids overflow in the squares, normalises any vector of nonzero
// norm, and compares by the length of the difference.
double KovMathVector2D::Norm() const {
  return std::hypot(_x, _y);
}

HRESULT KovMathVector2D::Normalize() {
  const double norm = Norm();
  if (norm == 0.0) return E_FAIL;
  _x /= norm;
  _y /= norm;
  return S_OK;
}

bool operator==(const KovMathVector2D& a, const KovMathVector2D& b) {
  return (a - b).Norm() <= KovGetDefaultTolerance().GetLength();
}
