// An infinite 3D line: an origin and a direction vector, kept as given. EvalPoint(t) is
// origin + t * direction, so a line through two points has them at parameters 0 and 1.
#pragma once

#include "KovMathPoint.h"

class KOVHOST_API KovMathLine {
 public:
  KovMathLine() : _direction(1.0, 0.0, 0.0) {}
  KovMathLine(const KovMathPoint& origin, const KovMathVector& direction)
      : _origin(origin), _direction(direction) {}
  // Through from (parameter 0) and to (parameter 1).
  KovMathLine(const KovMathPoint& from, const KovMathPoint& to)
      : _origin(from), _direction(to - from) {}

  const KovMathPoint& GetOrigin() const { return _origin; }
  const KovMathVector& GetDirection() const { return _direction; }
  void SetOrigin(const KovMathPoint& origin) { _origin = origin; }
  void SetDirection(const KovMathVector& direction) { _direction = direction; }

  KovMathPoint EvalPoint(double t) const { return _origin + t * _direction; }
  // Parameter of the foot of the perpendicular from point; 0 for a null direction.
  double Project(const KovMathPoint& point) const;
  double DistanceTo(const KovMathPoint& point) const;

 private:
  KovMathPoint _origin;
  KovMathVector _direction;
};
