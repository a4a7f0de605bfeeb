// Placement of product instances. GetPosition(relative to, context, mode) answers the
// transformation that places the instance; the stand-in places every instance where its part
// is (the identity).
#pragma once

#include "KovHostInterface.h"
#include "KovMathTransformation.h"

#define KovIMovable_OPS(X) \
  X(KovMathTransformation, GetPosition, (KovBaseUnknown*, KovBaseUnknown*, int))
KOV_HOST_INTERFACE(KovIMovable, KovBaseUnknown)
