// A unit 3D vector in single precision, the form representations and viewpoints take. The
// normalisation is done in double precision before rounding; a null input stays null.
#pragma once

#include "KovMathDirection.h"

class KOVHOST_API KovMathDirectionf {
 public:
  constexpr KovMathDirectionf() = default;
  KovMathDirectionf(float x, float y, float z) : KovMathDirectionf(KovMathVector(x, y, z)) {}
  explicit KovMathDirectionf(const KovMathVector& v) {
    const KovMathDirection d(v);
    _x = static_cast<float>(d.GetX());
    _y = static_cast<float>(d.GetY());
    _z = static_cast<float>(d.GetZ());
  }

  float GetX() const { return _x; }
  float GetY() const { return _y; }
  float GetZ() const { return _z; }

  explicit operator KovMathVector() const { return {_x, _y, _z}; }
  explicit operator KovMathDirection() const { return {_x, _y, _z}; }

 private:
  float _x = 1.0f;
  float _y = 0.0f;
  float _z = 0.0f;
};
