// A 2D affine transformation of plane coordinates: a 2x2 matrix and a translation vector,
// p -> M p + T. Products compose right to left, as in 3D; vectors take the matrix only.
#pragma once

#include "KovMathPoint2D.h"

class KOVHOST_API KovMathTransformation2D {
 public:
  // The identity.
  KovMathTransformation2D();
  // matrix is row-major: matrix[2 * row + column].
  KovMathTransformation2D(const double matrix[4], const KovMathVector2D& translation);

  static KovMathTransformation2D Translation(const KovMathVector2D& vector);
  // Counterclockwise rotation by angle (radians) about center.
  static KovMathTransformation2D Rotation(double angle, const KovMathPoint2D& center);

  void GetMatrix(double matrix[4]) const;
  // The translation part.
  KovMathVector2D GetVector() const { return _translation; }

  // A singular transformation has no inverse: the identity is answered for it.
  KovMathTransformation2D Inverse() const;
  // Matrix within the host angle tolerance of the unit matrix, translation within the length
  // tolerance of zero.
  bool IsIdentity() const;

  friend KOVHOST_API KovMathTransformation2D operator*(const KovMathTransformation2D& a,
                                                       const KovMathTransformation2D& b);
  friend KOVHOST_API KovMathVector2D operator*(const KovMathTransformation2D& t,
                                               const KovMathVector2D& v);

 private:
  double _matrix[2][2];
  KovMathVector2D _translation;
};

KOVHOST_API KovMathTransformation2D operator*(const KovMathTransformation2D& a,
                                              const KovMathTransformation2D& b);
KOVHOST_API KovMathPoint2D operator*(const KovMathTransformation2D& t, const KovMathPoint2D& p);
KOVHOST_API KovMathVector2D operator*(const KovMathTransformation2D& t, const KovMathVector2D& v);
