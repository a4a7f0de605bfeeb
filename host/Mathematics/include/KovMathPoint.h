// A 3D point (double precision). Point minus point is a vector; points move by vectors.
#pragma once

#include "KovMathVector.h"

class KOVHOST_API KovMathPoint : public KovMathCoords3D {
 public:
  constexpr KovMathPoint() = default;
  constexpr KovMathPoint(double x, double y, double z) : KovMathCoords3D(x, y, z) {}
  explicit KovMathPoint(const double coords[3]) : KovMathCoords3D(coords) {}

  double DistanceTo(const KovMathPoint& other) const;
  double SquareDistanceTo(const KovMathPoint& other) const;

  KovMathPoint& operator+=(const KovMathVector& v) {
    _x += v.GetX();
    _y += v.GetY();
    _z += v.GetZ();
    return *this;
  }
  KovMathPoint& operator-=(const KovMathVector& v) {
    _x -= v.GetX();
    _y -= v.GetY();
    _z -= v.GetZ();
    return *this;
  }
};

inline KovMathVector operator-(const KovMathPoint& a, const KovMathPoint& b) {
  return {a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ()};
}
inline KovMathPoint operator+(KovMathPoint p, const KovMathVector& v) {
  return p += v;
}
inline KovMathPoint operator-(KovMathPoint p, const KovMathVector& v) {
  return p -= v;
}

// Equal when the distance is within the host length tolerance.
KOVHOST_API bool operator==(const KovMathPoint& a, const KovMathPoint& b);
inline bool operator!=(const KovMathPoint& a, const KovMathPoint& b) {
  return !(a == b);
}
