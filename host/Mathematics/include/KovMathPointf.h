// A 3D point in single precision, the form representations take. Built from a double point
// and converted back explicitly, so that a loss of precision is always visible in the code.
#pragma once

#include "KovMathPoint.h"

class KOVHOST_API KovMathPointf {
 public:
  constexpr KovMathPointf() = default;
  constexpr KovMathPointf(float x, float y, float z) : _x(x), _y(y), _z(z) {}
  explicit KovMathPointf(const KovMathPoint& p)
      : _x(static_cast<float>(p.GetX())),
        _y(static_cast<float>(p.GetY())),
        _z(static_cast<float>(p.GetZ())) {}

  float GetX() const { return _x; }
  float GetY() const { return _y; }
  float GetZ() const { return _z; }
  void SetCoord(float x, float y, float z) {
    _x = x;
    _y = y;
    _z = z;
  }

  explicit operator KovMathPoint() const { return {_x, _y, _z}; }

 private:
  float _x = 0.0f;
  float _y = 0.0f;
  float _z = 0.0f;
};
