// The host-wide tolerance values behind KovGetDefaultTolerance() and KovDibTolerances, and the
// test hooks that move them.
#include "KovTolerance.h"

#include "KovDibTolerances.h"

namespace {

constexpr KovTolerance defaultValues(1e-3, 1e-6, 1e-6, 1e-6);

// Constant-initialised, so that static objects of other files may read it at load.
KovTolerance current = defaultValues;

}  // namespace

const KovTolerance& KovGetDefaultTolerance() {
  return current;
}

double KovDibTolerances::GetTolerance(int kind) {
  switch (kind) {
    case kovhost::LengthTolerance:
      return current.GetLength();
    case kovhost::RelativeTolerance:
      return current.GetRelative();
    case kovhost::SquaredLengthTolerance:
      return current.GetSquaredLength();
    case kovhost::AngleTolerance:
      return current.GetAngle();
    default:
      return 0.0;
  }
}

namespace kovhost {

HRESULT SetMathTolerance(int kind, double value) {
  if (!(value >= 0.0)) return E_INVALIDARG;
  double length = current.GetLength();
  double relative = current.GetRelative();
  double squaredLength = current.GetSquaredLength();
  double angle = current.GetAngle();
  switch (kind) {
    case LengthTolerance:
      length = value;
      break;
    case RelativeTolerance:
      relative = value;
      break;
    case SquaredLengthTolerance:
      squaredLength = value;
      break;
    case AngleTolerance:
      angle = value;
      break;
    default:
      return E_INVALIDARG;
  }
  current = KovTolerance(length, relative, squaredLength, angle);
  return S_OK;
}

void ResetMathTolerances() {
  current = defaultValues;
}

}  // namespace kovhost
