// The B-rep cell behind a geometric element: its cell kind (5 for the edges of a wire or a solid)
// and the feature that supports it (the part body for a solid's edges, the sketch for its lines);
// the features that generated it (a face of a user feature's element), appended to a list.
#pragma once

#include "KovHostInterface.h"
#include "KovListValKovBaseUnknown_var.h"

#define KovIBRepAccess_OPS(X)                       \
  X(unsigned char, TestKind, (int))                 \
  X(HRESULT, GetSupportFeature, (KovBaseUnknown**)) \
  X(HRESULT, GetGeneratingFeatures, (KovListValKovBaseUnknown_var&), E_FAIL)
KOV_HOST_INTERFACE(KovIBRepAccess, KovBaseUnknown)
