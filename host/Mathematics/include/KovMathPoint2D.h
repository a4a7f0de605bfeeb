// A 2D point (double precision), mostly coordinates in an annotation plane. Point minus point
// is a vector; points also add and scale, for midpoints and weighted positions.
#pragma once

#include "KovMathVector2D.h"

class KOVHOST_API KovMathPoint2D : public KovMathCoords2D {
 public:
  constexpr KovMathPoint2D() = default;
  constexpr KovMathPoint2D(double x, double y) : KovMathCoords2D(x, y) {}

  double DistanceTo(const KovMathPoint2D& other) const;
  double SquareDistanceTo(const KovMathPoint2D& other) const;

  KovMathPoint2D& operator+=(const KovMathVector2D& v) {
    _x += v.GetX();
    _y += v.GetY();
    return *this;
  }
  KovMathPoint2D& operator-=(const KovMathVector2D& v) {
    _x -= v.GetX();
    _y -= v.GetY();
    return *this;
  }
};

inline KovMathVector2D operator-(const KovMathPoint2D& a, const KovMathPoint2D& b) {
  return {a.GetX() - b.GetX(), a.GetY() - b.GetY()};
}
inline KovMathPoint2D operator+(KovMathPoint2D p, const KovMathVector2D& v) {
  return p += v;
}
inline KovMathPoint2D operator-(KovMathPoint2D p, const KovMathVector2D& v) {
  return p -= v;
}
inline KovMathPoint2D operator+(const KovMathPoint2D& a, const KovMathPoint2D& b) {
  return {a.GetX() + b.GetX(), a.GetY() + b.GetY()};
}
inline KovMathPoint2D operator*(const KovMathPoint2D& p, double s) {
  return {p.GetX() * s, p.GetY() * s};
}
inline KovMathPoint2D operator*(double s, const KovMathPoint2D& p) {
  return p * s;
}

// Equal when the distance is within the host length tolerance.
KOVHOST_API bool operator==(const KovMathPoint2D& a, const KovMathPoint2D& b);
inline bool operator!=(const KovMathPoint2D& a, const KovMathPoint2D& b) {
  return !(a == b);
}
