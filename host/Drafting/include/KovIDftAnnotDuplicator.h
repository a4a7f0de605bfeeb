// The duplication of a 2D annotation by a drafting view's factory: the copy (its properties and
// leaders) is the caller's, not yet given to any annotation.
#pragma once

#include "KovHostInterface.h"

#define KovIDftAnnotDuplicator_OPS(X) \
  X(HRESULT, Duplicate, (KovBaseUnknown*, KovBaseUnknown**, int))
KOV_HOST_INTERFACE(KovIDftAnnotDuplicator, KovBaseUnknown)
