// Tolerances of the host's geometry: the bounds under which lengths, ratios and angles count as
// equal. One host-wide set of values serves KovGetDefaultTolerance() and KovDibTolerances; tests
// move single values with kovhost::SetMathTolerance and put them back with ResetMathTolerances.
#pragma once

#include "KovHostExport.h"
#include "KovTypes.h"

class KOVHOST_API KovTolerance {
 public:
  constexpr KovTolerance(double length, double relative, double squaredLength, double angle)
      : _length(length), _relative(relative), _squaredLength(squaredLength), _angle(angle) {}

  // Two points, lengths or depths no farther apart than this are equal (model units).
  double GetLength() const { return _length; }
  // Two dimensionless values (scales, ratios) that differ by no more than this are equal.
  double GetRelative() const { return _relative; }
  // Bound for squared lengths, so that degenerate segments can be told without a square root.
  double GetSquaredLength() const { return _squaredLength; }
  // Bound on the sine of a deviation: directions are parallel when |sin| <= it, orthogonal
  // when |cos| <= it. For small values this is the angle in radians.
  double GetAngle() const { return _angle; }

 private:
  double _length;
  double _relative;
  double _squaredLength;
  double _angle;
};

// The host's current tolerances. The reference stays valid and follows later settings.
KOVHOST_API const KovTolerance& KovGetDefaultTolerance();

namespace kovhost {

// Tolerance kinds, numbered as KovDibTolerances::GetTolerance takes them.
enum ToleranceKind : int {
  LengthTolerance = 1,         // default 1e-3
  RelativeTolerance = 2,       // default 1e-6
  SquaredLengthTolerance = 3,  // default 1e-6
  AngleTolerance = 4,          // default 1e-6
};

// Sets one tolerance for the whole host; E_INVALIDARG for an unknown kind or a negative value.
KOVHOST_API HRESULT SetMathTolerance(int kind, double value);
// Puts every tolerance back to its default.
KOVHOST_API void ResetMathTolerances();

}  // namespace kovhost
