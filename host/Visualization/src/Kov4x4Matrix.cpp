// Placement matrices of representation bags.
#include "Kov4x4Matrix.h"

#include "KovDescribe.h"

// Holds a 4 by 4 float matrix that starts as the identity, and writes it out as bracketed rows.
Kov4x4Matrix::Kov4x4Matrix() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) _m[r][c] = r == c ? 1.0f : 0.0f;
}

Kov4x4Matrix::Kov4x4Matrix(const float values[16]) {
  // The sixteen values are read row after row: values[6] lands in row 1, column 2.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) _m[r][c] = values[4 * r + c];
}

bool Kov4x4Matrix::IsIdentity() const {
  return *this == Kov4x4Matrix();
}

std::string KovDescribeValue(const Kov4x4Matrix& matrix) {
  std::string out = "[";
  for (int r = 0; r < 4; ++r) {
    out += r ? ", (" : "(";
    for (int c = 0; c < 4; ++c) out += (c ? ", " : "") + kovhost::Num(matrix.Get(r, c));
    out += ")";
  }
  return out + "]";
}
