// Comparison of directions: unit vectors compare by angle, not by length.
#include "KovMathDirection.h"

#include "KovTolerance.h"

bool operator==(const KovMathDirection& a, const KovMathDirection& b) {
  return (a - b).Norm() <= KovGetDefaultTolerance().GetAngle();
}
