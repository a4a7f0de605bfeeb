// A free 3D vector (double precision): arithmetic, dot product (*), cross product (^), norms,
// angles. Comparisons follow the host tolerances of KovGetDefaultTolerance().
#pragma once

#include "KovHostExport.h"
#include "KovMathCoords.h"
#include "KovTypes.h"

class KOVHOST_API KovMathVector : public KovMathCoords3D {
 public:
  constexpr KovMathVector() = default;
  constexpr KovMathVector(double x, double y, double z) : KovMathCoords3D(x, y, z) {}
  explicit KovMathVector(const double coords[3]) : KovMathCoords3D(coords) {}

  double Norm() const;
  double SquareNorm() const { return _x * _x + _y * _y + _z * _z; }
  // Makes the vector unit length; E_FAIL, and the vector untouched, when it is null.
  HRESULT Normalize();

  KovMathVector& operator+=(const KovMathVector& v) {
    _x += v._x;
    _y += v._y;
    _z += v._z;
    return *this;
  }
  KovMathVector& operator-=(const KovMathVector& v) {
    _x -= v._x;
    _y -= v._y;
    _z -= v._z;
    return *this;
  }
  KovMathVector& operator*=(double s) {
    _x *= s;
    _y *= s;
    _z *= s;
    return *this;
  }
  KovMathVector& operator/=(double s) {
    _x /= s;
    _y /= s;
    _z /= s;
    return *this;
  }

  // Within the host angle tolerance: |cos| <= tol for orthogonal, |sin| <= tol for parallel
  // (either sense). A null vector is both orthogonal and parallel to every vector.
  bool IsOrthogonal(const KovMathVector& other) const;
  bool IsParallel(const KovMathVector& other) const;

  // Unoriented angle to other, in [0, pi]; 0 when either vector is null.
  double GetAngleTo(const KovMathVector& other) const;
  // Oriented angle to other about reference, in [0, 2 pi): the unoriented angle when
  // (this ^ other) points along reference, 2 pi minus it when it points against it.
  double GetAngleTo(const KovMathVector& other, const KovMathVector& reference) const;
};

inline KovMathVector operator+(KovMathVector a, const KovMathVector& b) {
  return a += b;
}
inline KovMathVector operator-(KovMathVector a, const KovMathVector& b) {
  return a -= b;
}
inline KovMathVector operator-(const KovMathVector& a) {
  return {-a.GetX(), -a.GetY(), -a.GetZ()};
}
inline KovMathVector operator*(KovMathVector a, double s) {
  return a *= s;
}
inline KovMathVector operator*(double s, KovMathVector a) {
  return a *= s;
}
inline KovMathVector operator/(KovMathVector a, double s) {
  return a /= s;
}

// Dot product.
inline double operator*(const KovMathVector& a, const KovMathVector& b) {
  return a.GetX() * b.GetX() + a.GetY() * b.GetY() + a.GetZ() * b.GetZ();
}
// Cross product.
inline KovMathVector operator^(const KovMathVector& a, const KovMathVector& b) {
  return {a.GetY() * b.GetZ() - a.GetZ() * b.GetY(), a.GetZ() * b.GetX() - a.GetX() * b.GetZ(),
          a.GetX() * b.GetY() - a.GetY() * b.GetX()};
}

// Equal when |a - b| is within the host length tolerance.
KOVHOST_API bool operator==(const KovMathVector& a, const KovMathVector& b);
inline bool operator!=(const KovMathVector& a, const KovMathVector& b) {
  return !(a == b);
}
