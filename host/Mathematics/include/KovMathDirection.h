// A direction: a unit 3D vector. Every constructor and setter normalises; a direction built from
// a null vector stays null, so that callers can tell a missing direction. The in-place
// arithmetic of KovMathVector is withheld because it would break the unit length.
#pragma once

#include "KovMathVector.h"

class KOVHOST_API KovMathDirection : public KovMathVector {
 public:
  constexpr KovMathDirection() : KovMathVector(1.0, 0.0, 0.0) {}
  KovMathDirection(double x, double y, double z) : KovMathVector(x, y, z) { Normalize(); }
  explicit KovMathDirection(const KovMathVector& v) : KovMathVector(v) { Normalize(); }

  void SetCoord(double x, double y, double z) {
    KovMathVector::SetCoord(x, y, z);
    Normalize();
  }

  KovMathDirection operator-() const { return KovMathDirection(-_x, -_y, -_z); }

  void SetX(double) = delete;
  void SetY(double) = delete;
  void SetZ(double) = delete;
  KovMathDirection& operator+=(const KovMathVector&) = delete;
  KovMathDirection& operator-=(const KovMathVector&) = delete;
  KovMathDirection& operator*=(double) = delete;
  KovMathDirection& operator/=(double) = delete;
};

// Equal when |a - b| is within the host angle tolerance.
KOVHOST_API bool operator==(const KovMathDirection& a, const KovMathDirection& b);
inline bool operator!=(const KovMathDirection& a, const KovMathDirection& b) {
  return !(a == b);
}
