// A 3D affine transformation: a 3x3 matrix and a translation vector, p -> M p + T. Products
// compose right to left: (A * B) * p is A * (B * p). Vectors take the matrix only; directions
// are normalised afterwards; planes and lines map their origin and their directions.
#pragma once

#include "KovMathAxis.h"
#include "KovMathDirection.h"
#include "KovMathLine.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"

class KOVHOST_API KovMathTransformation {
 public:
  // The identity.
  KovMathTransformation();
  // matrix is row-major: matrix[3 * row + column].
  KovMathTransformation(const double matrix[9], const KovMathVector& translation);

  static KovMathTransformation Translation(const KovMathVector& vector);
  // Rotation by angle (radians, counterclockwise seen from the tip of the line's direction)
  // about the line. A line with a null direction gives the identity.
  static KovMathTransformation Rotation(double angle, const KovMathLine& axis);
  // Maps the canonical axis (origin, X, Y, Z) onto axis (O, D1, D2, D3): p -> O + x D1 + y D2 + z
  // D3.
  static KovMathTransformation FromCanonicalAxis(const KovMathAxis& axis);
  // The inverse: coordinates in axis of a model point.
  static KovMathTransformation ToCanonicalAxis(const KovMathAxis& axis);

  void GetMatrix(double matrix[9]) const;
  double GetCoef(int row, int column) const { return _matrix[row][column]; }
  // The translation part.
  KovMathVector GetVector() const { return _translation; }
  void SetVector(const KovMathVector& translation) { _translation = translation; }

  // A singular transformation has no inverse: the identity is answered for it.
  KovMathTransformation Inverse() const;
  // Matrix within the host angle tolerance of the unit matrix, translation within the length
  // tolerance of zero.
  bool IsIdentity() const;
  // True when the transformation turns space by an angle greater than tolerance (radians)
  // about some line and moves nothing along that line. angle is then in (0, pi] and axis has
  // a unit direction oriented to make the angle counterclockwise, through the point of the
  // rotation line nearest the model origin. The identity and pure translations are no
  // rotations; neither is a screw motion. The matrix must be orthonormal with determinant +1
  // within the host angle tolerance.
  bool IsRotation(double tolerance, double& angle, KovMathLine& axis) const;

  friend KOVHOST_API KovMathTransformation operator*(const KovMathTransformation& a,
                                                     const KovMathTransformation& b);
  friend KOVHOST_API KovMathPoint operator*(const KovMathTransformation& t, const KovMathPoint& p);
  friend KOVHOST_API KovMathVector operator*(const KovMathTransformation& t,
                                             const KovMathVector& v);

 private:
  double _matrix[3][3];
  KovMathVector _translation;
};

KOVHOST_API KovMathTransformation operator*(const KovMathTransformation& a,
                                            const KovMathTransformation& b);
KOVHOST_API KovMathPoint operator*(const KovMathTransformation& t, const KovMathPoint& p);
KOVHOST_API KovMathVector operator*(const KovMathTransformation& t, const KovMathVector& v);
// The normalised image; null when the matrix flattens the direction.
KOVHOST_API KovMathDirection operator*(const KovMathTransformation& t, const KovMathDirection& d);
// Origin and both directions mapped, then made orthonormal again as KovMathPlane does.
KOVHOST_API KovMathPlane operator*(const KovMathTransformation& t, const KovMathPlane& plane);
KOVHOST_API KovMathLine operator*(const KovMathTransformation& t, const KovMathLine& line);
