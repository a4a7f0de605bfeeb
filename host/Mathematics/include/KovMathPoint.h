// A 3D point (double precision). Point minus point is a vector; points move by vectors.
#pragma once

#include "KovMathVector.h"

class KOVHOST_API KovMathPoint {
 public:
  constexpr KovMathPoint() = default;
  constexpr KovMathPoint(double x, double y, double z) : _x(x), _y(y), _z(z) {}
  explicit KovMathPoint(const double coords[3]) : _x(coords[0]), _y(coords[1]), _z(coords[2]) {}

  double GetX() const { return _x; }
  double GetY() const { return _y; }
  double GetZ() const { return _z; }
  void SetX(double x) { _x = x; }
  void SetY(double y) { _y = y; }
  void SetZ(double z) { _z = z; }
  void SetCoord(double x, double y, double z) {
    _x = x;
    _y = y;
    _z = z;
  }
  void GetCoord(double& x, double& y, double& z) const {
    x = _x;
    y = _y;
    z = _z;
  }
  void GetCoord(double coords[3]) const {
    coords[0] = _x;
    coords[1] = _y;
    coords[2] = _z;
  }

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

 private:
  double _x = 0.0;
  double _y = 0.0;
  double _z = 0.0;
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
