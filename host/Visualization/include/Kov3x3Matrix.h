// A 3x3 matrix of the plane's homogeneous transformations (a 2D representation's placement):
// row-major, the last row (0, 0, 1) for every placement the host makes. The product applies the
// right operand first.
#pragma once

#include "KovHostExport.h"

class KOVHOST_API Kov3x3Matrix {
 public:
  Kov3x3Matrix();  // the identity
  explicit Kov3x3Matrix(const double values[9]);
  // Turned by an angle (radians), scaled, then moved.
  static Kov3x3Matrix Placement(double scale, double angle, double x, double y);

  double Get(int row, int column) const { return _m[row * 3 + column]; }
  bool IsIdentity() const;
  friend KOVHOST_API Kov3x3Matrix operator*(const Kov3x3Matrix& a, const Kov3x3Matrix& b);
  friend bool operator==(const Kov3x3Matrix&, const Kov3x3Matrix&) = default;

 private:
  double _m[9];
};
KOVHOST_API Kov3x3Matrix operator*(const Kov3x3Matrix& a, const Kov3x3Matrix& b);
