// A free 2D vector (double precision): arithmetic, dot product (*), the z of the cross product
// (^), norms.
#pragma once

#include "KovHostExport.h"
#include "KovMathCoords.h"
#include "KovTypes.h"

class KOVHOST_API KovMathVector2D : public KovMathCoords2D {
 public:
  constexpr KovMathVector2D() = default;
  constexpr KovMathVector2D(double x, double y) : KovMathCoords2D(x, y) {}

  double Norm() const;
  double SquareNorm() const { return _x * _x + _y * _y; }
  // Makes the vector unit length; E_FAIL, and the vector untouched, when it is null.
  HRESULT Normalize();

  KovMathVector2D& operator+=(const KovMathVector2D& v) {
    _x += v._x;
    _y += v._y;
    return *this;
  }
  KovMathVector2D& operator-=(const KovMathVector2D& v) {
    _x -= v._x;
    _y -= v._y;
    return *this;
  }
  KovMathVector2D& operator*=(double s) {
    _x *= s;
    _y *= s;
    return *this;
  }
  KovMathVector2D& operator/=(double s) {
    _x /= s;
    _y /= s;
    return *this;
  }
};

inline KovMathVector2D operator+(KovMathVector2D a, const KovMathVector2D& b) {
  return a += b;
}
inline KovMathVector2D operator-(KovMathVector2D a, const KovMathVector2D& b) {
  return a -= b;
}
inline KovMathVector2D operator-(const KovMathVector2D& a) {
  return {-a.GetX(), -a.GetY()};
}
inline KovMathVector2D operator*(KovMathVector2D a, double s) {
  return a *= s;
}
inline KovMathVector2D operator*(double s, KovMathVector2D a) {
  return a *= s;
}
inline KovMathVector2D operator/(KovMathVector2D a, double s) {
  return a /= s;
}
// Dot product.
inline double operator*(const KovMathVector2D& a, const KovMathVector2D& b) {
  return a.GetX() * b.GetX() + a.GetY() * b.GetY();
}
// The z component of the 3D cross product: positive when b turns counterclockwise from a.
inline double operator^(const KovMathVector2D& a, const KovMathVector2D& b) {
  return a.GetX() * b.GetY() - a.GetY() * b.GetX();
}

// Equal when |a - b| is within the host length tolerance.
KOVHOST_API bool operator==(const KovMathVector2D& a, const KovMathVector2D& b);
inline bool operator!=(const KovMathVector2D& a, const KovMathVector2D& b) {
  return !(a == b);
}
