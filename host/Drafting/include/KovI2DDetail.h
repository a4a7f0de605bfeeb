// A 2D detail of a drawing: a reusable piece of 2D geometry and texts that dittos show. The
// interface only marks a detail.
#pragma once

#include "KovHostInterface.h"

#define KovI2DDetail_OPS(X)
KOV_HOST_INTERFACE(KovI2DDetail, KovBaseUnknown)
