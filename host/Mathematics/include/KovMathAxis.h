// A 3D axis system: an origin and three directions (O, D1, D2, D3), each normalised but kept
// as given otherwise. The default is the canonical axis (origin, X, Y, Z).
#pragma once

#include "KovMathDirection.h"
#include "KovMathPoint.h"

class KOVHOST_API KovMathAxis {
 public:
  KovMathAxis() : _second(0.0, 1.0, 0.0), _third(0.0, 0.0, 1.0) {}
  KovMathAxis(const KovMathPoint& origin, const KovMathVector& first, const KovMathVector& second,
              const KovMathVector& third)
      : _origin(origin), _first(first), _second(second), _third(third) {}

  const KovMathPoint& GetOrigin() const { return _origin; }
  const KovMathDirection& GetFirstDirection() const { return _first; }
  const KovMathDirection& GetSecondDirection() const { return _second; }
  const KovMathDirection& GetThirdDirection() const { return _third; }
  void SetOrigin(const KovMathPoint& origin) { _origin = origin; }
  void SetDirections(const KovMathVector& first, const KovMathVector& second,
                     const KovMathVector& third) {
    _first = KovMathDirection(first);
    _second = KovMathDirection(second);
    _third = KovMathDirection(third);
  }

 private:
  KovMathPoint _origin;
  KovMathDirection _first;
  KovMathDirection _second;
  KovMathDirection _third;
};
