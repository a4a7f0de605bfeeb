// The coordinates points and vectors share: their storage and access, no arithmetic (a point and
// a vector add differently, and only the vector has a norm).
#pragma once

#include "KovHostExport.h"

// Holds the x, y and z that 3D points and vectors build on, all zero by default. The fields are
// protected so that derived classes can do their arithmetic directly on them. The setters store
// values as given and are not virtual: KovMathDirection hides SetCoord with a normalising version,
// which a call through a reference to this base does not reach. The array forms need room for
// three doubles and do not check the pointer.
class KOVHOST_API KovMathCoords3D {
 public:
  constexpr KovMathCoords3D() = default;
  constexpr KovMathCoords3D(double x, double y, double z) : _x(x), _y(y), _z(z) {}
  explicit KovMathCoords3D(const double coords[3]) : _x(coords[0]), _y(coords[1]), _z(coords[2]) {}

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

 protected:
  double _x = 0.0;
  double _y = 0.0;
  double _z = 0.0;
};

// The two-coordinate counterpart, without the array forms.
class KOVHOST_API KovMathCoords2D {
 public:
  constexpr KovMathCoords2D() = default;
  constexpr KovMathCoords2D(double x, double y) : _x(x), _y(y) {}

  double GetX() const { return _x; }
  double GetY() const { return _y; }
  void SetX(double x) { _x = x; }
  void SetY(double y) { _y = y; }
  void SetCoord(double x, double y) {
    _x = x;
    _y = y;
  }
  void GetCoord(double& x, double& y) const {
    x = _x;
    y = _y;
  }

 protected:
  double _x = 0.0;
  double _y = 0.0;
};
