// 2D affine transformations: construction, composition, inversion and application.
#include "KovMathTransformation2D.h"

#include <cmath>

#include "KovTolerance.h"

// Holds affine maps of plane coordinates and derives, combines and applies them. The product with
// a vector uses the matrix alone, and the other operations build on it: Rotation and Inverse use
// it to find their translation, composition to carry one translation through the other matrix, and
// the point product adds the translation afterwards.
KovMathTransformation2D::KovMathTransformation2D() : _matrix{{1.0, 0.0}, {0.0, 1.0}} {}

KovMathTransformation2D::KovMathTransformation2D(const double matrix[4],
                                                 const KovMathVector2D& translation)
    : _matrix{{matrix[0], matrix[1]}, {matrix[2], matrix[3]}}, _translation(translation) {}

KovMathTransformation2D KovMathTransformation2D::Translation(const KovMathVector2D& vector) {
  KovMathTransformation2D t;
  t._translation = vector;
  return t;
}

KovMathTransformation2D KovMathTransformation2D::Rotation(double angle,
                                                          const KovMathPoint2D& center) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // A quarter turn gives rows (0,-1) and (1,0), taking (1,0) to (0,1).
  const double m[4] = {c, -s, s, c};
  KovMathTransformation2D t(m, KovMathVector2D());
  // The center stays where it is: T = C - M C.
  const KovMathVector2D toCenter = center - KovMathPoint2D();
  // A half turn about (1,2) gives T = (1,2) - (-1,-2) = (2,4).
  t._translation = toCenter - t * toCenter;
  return t;
}

void KovMathTransformation2D::GetMatrix(double matrix[4]) const {
  matrix[0] = _matrix[0][0];
  matrix[1] = _matrix[0][1];
  matrix[2] = _matrix[1][0];
  matrix[3] = _matrix[1][1];
}

KovMathTransformation2D KovMathTransformation2D::Inverse() const {
  const double det = _matrix[0][0] * _matrix[1][1] - _matrix[0][1] * _matrix[1][0];
  // A determinant whose reciprocal overflows counts as singular too.
  if (det == 0.0 || !std::isfinite(1.0 / det)) return {};
  // Swaps the diagonal, negates the rest and divides by the determinant: diagonal (2,4) has det 8
  // and becomes (0.5,0.25).
  const double m[4] = {_matrix[1][1] / det, -_matrix[0][1] / det, -_matrix[1][0] / det,
                       _matrix[0][0] / det};
  KovMathTransformation2D t(m, KovMathVector2D());
  // Undoes the translation after the matrix: p = M^-1 q - M^-1 T.
  t._translation = -(t * _translation);
  return t;
}

bool KovMathTransformation2D::IsIdentity() const {
  const KovTolerance& tol = KovGetDefaultTolerance();
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      if (std::fabs(_matrix[r][c] - (r == c ? 1.0 : 0.0)) > tol.GetAngle()) return false;
  return _translation.Norm() <= tol.GetLength();
}

KovMathTransformation2D operator*(const KovMathTransformation2D& a,
                                  const KovMathTransformation2D& b) {
  double m[4];
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      m[2 * r + c] = a._matrix[r][0] * b._matrix[0][c] + a._matrix[r][1] * b._matrix[1][c];
  // b acts first, so its translation is turned by a: a quarter turn times a shift by (1,0) has
  // translation (0,1).
  return {m, a * b._translation + a._translation};
}

KovMathPoint2D operator*(const KovMathTransformation2D& t, const KovMathPoint2D& p) {
  return KovMathPoint2D() + (t * (p - KovMathPoint2D()) + t.GetVector());
}

KovMathVector2D operator*(const KovMathTransformation2D& t, const KovMathVector2D& v) {
  return {t._matrix[0][0] * v.GetX() + t._matrix[0][1] * v.GetY(),
          t._matrix[1][0] * v.GetX() + t._matrix[1][1] * v.GetY()};
}
