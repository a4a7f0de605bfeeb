// An infinite 2D line: an origin and a direction vector, kept as given. EvalPoint(t) is
// origin + t * direction; Project answers the parameter of a point's foot, so
// EvalPoint(Project(p)) is p projected onto the line.
#pragma once

#include "KovMathPoint2D.h"

class KOVHOST_API KovMathLine2D {
 public:
  KovMathLine2D() : _direction(1.0, 0.0) {}
  KovMathLine2D(const KovMathPoint2D& origin, const KovMathVector2D& direction)
      : _origin(origin), _direction(direction) {}
  // Through from (parameter 0) and to (parameter 1).
  KovMathLine2D(const KovMathPoint2D& from, const KovMathPoint2D& to)
      : _origin(from), _direction(to - from) {}

  const KovMathPoint2D& GetOrigin() const { return _origin; }
  const KovMathVector2D& GetDirection() const { return _direction; }
  void SetOrigin(const KovMathPoint2D& origin) { _origin = origin; }
  void SetDirection(const KovMathVector2D& direction) { _direction = direction; }

  KovMathPoint2D EvalPoint(double t) const { return _origin + t * _direction; }
  // 0 for a null direction: the line then stands for its origin.
  double Project(const KovMathPoint2D& point) const;
  double DistanceTo(const KovMathPoint2D& point) const;

 private:
  KovMathPoint2D _origin;
  KovMathVector2D _direction;
};
