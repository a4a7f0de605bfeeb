// Projection onto 3D and 2D lines and the distance to them.
#include "KovMathLine.h"

#include "KovMathLine2D.h"

double KovMathLine::Project(const KovMathPoint& point) const {
  const double squareNorm = _direction.SquareNorm();
  if (squareNorm == 0.0) return 0.0;
  return ((point - _origin) * _direction) / squareNorm;
}

double KovMathLine::DistanceTo(const KovMathPoint& point) const {
  return point.DistanceTo(EvalPoint(Project(point)));
}

double KovMathLine2D::Project(const KovMathPoint2D& point) const {
  const double squareNorm = _direction.SquareNorm();
  if (squareNorm == 0.0) return 0.0;
  return ((point - _origin) * _direction) / squareNorm;
}

double KovMathLine2D::DistanceTo(const KovMathPoint2D& point) const {
  const double norm = _direction.Norm();
  if (norm == 0.0) return point.DistanceTo(_origin);
  // The cross product gives the distance without going through the foot point.
  const double cross = _direction ^ (point - _origin);
  return (cross < 0.0 ? -cross : cross) / norm;
}
