// A 2D axis system: an origin and two directions, each normalised (a null one stays null). The
// default is the canonical axis (origin, X, Y).
#pragma once

#include "KovMathPoint2D.h"

class KOVHOST_API KovMathAxis2D {
 public:
  KovMathAxis2D() : _first(1.0, 0.0), _second(0.0, 1.0) {}
  KovMathAxis2D(const KovMathPoint2D& origin, const KovMathVector2D& first,
                const KovMathVector2D& second)
      : _origin(origin), _first(first), _second(second) {
    _first.Normalize();
    _second.Normalize();
  }

  const KovMathPoint2D& GetOrigin() const { return _origin; }
  const KovMathVector2D& GetFirstDirection() const { return _first; }
  const KovMathVector2D& GetSecondDirection() const { return _second; }
  void SetOrigin(const KovMathPoint2D& origin) { _origin = origin; }

 private:
  KovMathPoint2D _origin;
  KovMathVector2D _first;
  KovMathVector2D _second;
};
