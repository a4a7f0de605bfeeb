// 3D affine transformations: construction, composition, inversion, application and the
// recognition of rotations.
#include "KovMathTransformation.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this angle the matrix cannot be told from the unit matrix in double precision.
constexpr double numericalAngle = 1e-12;

}  // namespace

KovMathTransformation::KovMathTransformation()
    : _matrix{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}} {}

KovMathTransformation::KovMathTransformation(const double matrix[9],
                                             const KovMathVector& translation)
    : _translation(translation) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) _matrix[r][c] = matrix[3 * r + c];
}

KovMathTransformation KovMathTransformation::Translation(const KovMathVector& vector) {
  KovMathTransformation t;
  t._translation = vector;
  return t;
}

// The direction is normalised on a copy because the matrix formula below holds only for a unit
// axis.
KovMathTransformation KovMathTransformation::Rotation(double angle, const KovMathLine& axis) {
  KovMathVector a = axis.GetDirection();
  if (FAILED(a.Normalize())) return {};
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double k = 1.0 - c;
  const double x = a.GetX();
  const double y = a.GetY();
  const double z = a.GetZ();
  // This is cos I + (1 - cos) a a^T plus sin times the cross-product matrix of a. A quarter turn
  // about Z has c = 0, s = 1, k = 1 and gives rows (0,-1,0), (1,0,0), (0,0,1), taking X to Y.
  const double m[9] = {c + k * x * x,     k * x * y - s * z, k * x * z + s * y,
                       k * y * x + s * z, c + k * y * y,     k * y * z - s * x,
                       k * z * x - s * y, k * z * y + s * x, c + k * z * z};
  KovMathTransformation t(m, KovMathVector());
  // Points of the line stay where they are: T = O - M O.
  const KovMathVector origin = axis.GetOrigin() - KovMathPoint();
  // A half turn about the Z-parallel line through (1,0,0) has M O = (-1,0,0), so T = (2,0,0).
  t._translation = origin - t * origin;
  return t;
}

KovMathTransformation KovMathTransformation::FromCanonicalAxis(const KovMathAxis& axis) {
  const KovMathDirection& u = axis.GetFirstDirection();
  const KovMathDirection& v = axis.GetSecondDirection();
  const KovMathDirection& n = axis.GetThirdDirection();
  // The axis directions are the columns of the matrix, written here row by row, so (1,0,0) maps to
  // the first direction.
  const double m[9] = {u.GetX(), v.GetX(), n.GetX(), u.GetY(), v.GetY(),
                       n.GetY(), u.GetZ(), v.GetZ(), n.GetZ()};
  return {m, axis.GetOrigin() - KovMathPoint()};
}

KovMathTransformation KovMathTransformation::ToCanonicalAxis(const KovMathAxis& axis) {
  // Uses the general inverse rather than a transpose, so it does not depend on the axis directions
  // being orthonormal.
  return FromCanonicalAxis(axis).Inverse();
}

void KovMathTransformation::GetMatrix(double matrix[9]) const {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) matrix[3 * r + c] = _matrix[r][c];
}

KovMathTransformation KovMathTransformation::Inverse() const {
  const auto& m = _matrix;
  // Signed cofactors: the minus signs are already folded into the order of the products, so the
  // determinant below is a plain sum along the first row.
  const double cof[3][3] = {
      {m[1][1] * m[2][2] - m[1][2] * m[2][1], m[1][2] * m[2][0] - m[1][0] * m[2][2],
       m[1][0] * m[2][1] - m[1][1] * m[2][0]},
      {m[0][2] * m[2][1] - m[0][1] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0],
       m[0][1] * m[2][0] - m[0][0] * m[2][1]},
      {m[0][1] * m[1][2] - m[0][2] * m[1][1], m[0][2] * m[1][0] - m[0][0] * m[1][2],
       m[0][0] * m[1][1] - m[0][1] * m[1][0]}};
  const double det = m[0][0] * cof[0][0] + m[0][1] * cof[0][1] + m[0][2] * cof[0][2];
  // The second test also stops a determinant that is NaN or so small that its reciprocal
  // overflows.
  if (det == 0.0 || !std::isfinite(1.0 / det)) return {};
  double inverse[9];
  // Reading cof[c][r] transposes the cofactors, which turns them into the adjugate that the
  // inverse needs.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) inverse[3 * r + c] = cof[c][r] / det;
  KovMathTransformation t(inverse, KovMathVector());
  // From q = M p + T follows p = M^-1 q - M^-1 T. Scaling by 2 with T = (4,0,0) gives an inverse
  // translation of (-2,0,0).
  t._translation = -(t * _translation);
  return t;
}

bool KovMathTransformation::IsIdentity() const {
  const KovTolerance& tol = KovGetDefaultTolerance();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (std::fabs(_matrix[r][c] - (r == c ? 1.0 : 0.0)) > tol.GetAngle()) return false;
  return _translation.Norm() <= tol.GetLength();
}

// Checks that the matrix is rigid and not a mirror, reads the angle, then the axis direction,
// rejects any slide along it and last places the line. angle and axis are written only on success.
bool KovMathTransformation::IsRotation(double tolerance, double& angle, KovMathLine& axis) const {
  const KovTolerance& tol = KovGetDefaultTolerance();
  const auto& m = _matrix;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // Dot product of columns r and c, which must be 1 on the diagonal and 0 elsewhere.
      const double dot = m[0][r] * m[0][c] + m[1][r] * m[1][c] + m[2][r] * m[2][c];
      if (std::fabs(dot - (r == c ? 1.0 : 0.0)) > tol.GetAngle()) return false;
    }
  const KovMathVector c0(m[0][0], m[1][0], m[2][0]);
  const KovMathVector c1(m[0][1], m[1][1], m[2][1]);
  const KovMathVector c2(m[0][2], m[1][2], m[2][2]);
  // The triple product is the determinant. Orthonormal columns leave it near +1 or -1, so its sign
  // alone tells a rotation from a mirror.
  if ((c0 ^ c1) * c2 <= 0.0) return false;

  // The skew part is 2 sin(angle) a, the trace 1 + 2 cos(angle).
  const KovMathVector skew(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]);
  const double cosine = (m[0][0] + m[1][1] + m[2][2] - 1.0) / 2.0;
  // The sine is taken as a norm and cannot be negative, so turn lies in [0, pi] and the sense of
  // rotation goes into the axis. A quarter turn about Z has skew (0,0,2) and cosine 0, hence
  // atan2(1, 0) = pi/2.
  const double turn = std::atan2(skew.Norm() / 2.0, cosine);
  // The numerical bound still applies when the caller passes a zero or negative tolerance.
  if (turn <= tolerance || turn <= numericalAngle) return false;

  KovMathVector a = skew;
  if (cosine < 0.0) {
    // Near a half turn the skew part vanishes; the symmetric part (1 - cos) a a^T + cos I
    // still holds the axis: take its strongest column.
    int best = 0;
    // The largest diagonal entry marks the largest component of the axis, so the chosen column is
    // far from null. A half turn about Z has diagonal (-1,-1,1) and yields column (0,0,2).
    for (int i = 1; i < 3; ++i)
      if (m[i][i] > m[best][best]) best = i;
    double column[3];
    for (int i = 0; i < 3; ++i)
      column[i] = (m[i][best] + m[best][i]) / 2.0 - (i == best ? cosine : 0.0);
    a = KovMathVector(column);
    // The column fixes the line but not its sense, which comes from skew. At an exact half turn
    // both senses describe the same rotation.
    if (a * skew < 0.0) a = -a;
  }
  if (FAILED(a.Normalize())) return false;

  // A rotation about a line moves its points only across the axis.
  if (std::fabs(_translation * a) > tol.GetLength()) return false;
  // Drops the remainder along the axis that the tolerance let through. For a half turn about Z
  // with T = (2,0,0), the cotangent term vanishes and toLine is (1,0,0).
  const KovMathVector across = _translation - (_translation * a) * a;
  // For a point P of the line orthogonal to a: T = P - R P, so P = (T + cot(angle/2) a ^ T) / 2.
  const KovMathVector toLine = (across + (a ^ across) / std::tan(turn / 2.0)) / 2.0;
  angle = turn;
  axis = KovMathLine(KovMathPoint() + toLine, a);
  return true;
}

KovMathTransformation operator*(const KovMathTransformation& a, const KovMathTransformation& b) {
  double m[9];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      m[3 * r + c] = a._matrix[r][0] * b._matrix[0][c] + a._matrix[r][1] * b._matrix[1][c] +
                     a._matrix[r][2] * b._matrix[2][c];
  // b acts first: A (B p + Tb) + Ta, so b's translation passes through a's matrix before a's is
  // added.
  return {m, a * b._translation + a._translation};
}

KovMathPoint operator*(const KovMathTransformation& t, const KovMathPoint& p) {
  // Subtracting the model origin turns the point into a vector, which takes the matrix only; the
  // translation is then added once.
  return KovMathPoint() + (t * (p - KovMathPoint()) + t._translation);
}

KovMathVector operator*(const KovMathTransformation& t, const KovMathVector& v) {
  const auto& m = t._matrix;
  return {m[0][0] * v.GetX() + m[0][1] * v.GetY() + m[0][2] * v.GetZ(),
          m[1][0] * v.GetX() + m[1][1] * v.GetY() + m[1][2] * v.GetZ(),
          m[2][0] * v.GetX() + m[2][1] * v.GetY() + m[2][2] * v.GetZ()};
}

KovMathDirection operator*(const KovMathTransformation& t, const KovMathDirection& d) {
  // The cast selects the vector overload; without it this operator would call itself.
  return KovMathDirection(t * static_cast<const KovMathVector&>(d));
}

KovMathPlane operator*(const KovMathTransformation& t, const KovMathPlane& plane) {
  // The casts keep the images unnormalised and leave orthonormalising to the plane constructor. If
  // the matrix makes them parallel, that constructor keeps its XY frame at the mapped origin.
  return {t * plane.GetOrigin(), t * static_cast<const KovMathVector&>(plane.GetFirstDirection()),
          t * static_cast<const KovMathVector&>(plane.GetSecondDirection())};
}

KovMathLine operator*(const KovMathTransformation& t, const KovMathLine& line) {
  return {t * line.GetOrigin(), t * line.GetDirection()};
}
