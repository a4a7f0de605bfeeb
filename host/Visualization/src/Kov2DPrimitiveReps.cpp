// The 2D primitives of drafting frames, their placement matrix and the visual priority toolbox.
#include <cmath>

#include "Kov2DLineRep.h"
#include "Kov3x3Matrix.h"
#include "KovDibVisuToolbox.h"

// Stores the geometry of a line and a polygon, builds and multiplies row-major 3x3 matrices for
// placing things in the plane, and writes a drawing priority into a style word.
KOV_IMPLEMENT_CLASS(Kov2DLineRep, Kov2DRep)
KOV_IMPLEMENT_CLASS(Kov2DPolygonRep, Kov2DRep)

Kov2DLineRep::Kov2DLineRep(const KovMathPoint2D& start, const KovMathPoint2D& end)
    : _start(start), _end(end) {}

// A null array or a count of 0 or less makes both range ends null, which gives an empty polygon.
Kov2DPolygonRep::Kov2DPolygonRep(const KovMathPoint2D* points, int count, int kind)
    : _points(points && count > 0 ? points : nullptr,
              points && count > 0 ? points + count : nullptr),
      _kind(kind) {}

Kov3x3Matrix::Kov3x3Matrix() : _m{1, 0, 0, 0, 1, 0, 0, 0, 1} {}

Kov3x3Matrix::Kov3x3Matrix(const double values[9]) {
  for (int i = 0; i < 9; ++i) _m[i] = values[i];
}

// The angle is in radians. Scale 2, angle 0, x 5, y 1 takes the point (1, 1) to (7, 3).
Kov3x3Matrix Kov3x3Matrix::Placement(double scale, double angle, double x, double y) {
  const double c = std::cos(angle) * scale, s = std::sin(angle) * scale;
  const double values[9] = {c, -s, x, s, c, y, 0, 0, 1};
  return Kov3x3Matrix(values);
}

bool Kov3x3Matrix::IsIdentity() const {
  return *this == Kov3x3Matrix();
}

// With column points, as Placement lays them out, the product applies b first and then a.
Kov3x3Matrix operator*(const Kov3x3Matrix& a, const Kov3x3Matrix& b) {
  double values[9];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      double sum = 0.0;
      for (int k = 0; k < 3; ++k) sum += a.Get(r, k) * b.Get(k, c);
      values[r * 3 + c] = sum;
    }
  return Kov3x3Matrix(values);
}

void KovDibVisuToolbox::SetVisualPriority(KovGraphicAttributeSet& attributes, int objectType) {
  const std::uint32_t priority = objectType == 18 ? 12u : 8u;
  // Only bits 8-11 change: a style of 0xF00 becomes 0xC00 for type 18 and 0x800 for another type.
  attributes._style = (attributes._style & ~0xF00u) | (priority << 8);
}
