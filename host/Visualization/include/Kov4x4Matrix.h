// A 4x4 placement matrix in single precision, as representation bags take it: the upper 3x3
// block turns, the last column translates. The default is the identity.
#pragma once

#include <string>

#include "KovHostExport.h"

class KOVHOST_API Kov4x4Matrix {
 public:
  Kov4x4Matrix();
  // Sixteen values, row by row.
  explicit Kov4x4Matrix(const float values[16]);

  float Get(int row, int column) const { return _m[row][column]; }
  void Set(int row, int column, float value) { _m[row][column] = value; }
  bool IsIdentity() const;

  friend bool operator==(const Kov4x4Matrix&, const Kov4x4Matrix&) = default;

 private:
  float _m[4][4];
};

// The rows, "[(a, b, c, d), ...]".
KOVHOST_API std::string KovDescribeValue(const Kov4x4Matrix& matrix);
