// The B-rep cell behind a geometric element: its cell kind (5 for the edges of a wire or a solid)
// and the feature that supports it (the part body for a solid's edges, the sketch for its lines).
#pragma once

#include "KovHostInterface.h"

#define KovIBRepAccess_OPS(X)       \
  X(unsigned char, TestKind, (int)) \
  X(HRESULT, GetSupportFeature, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovIBRepAccess, KovBaseUnknown)
