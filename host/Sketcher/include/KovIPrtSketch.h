// A sketch as a feature of its part.
#pragma once

#include "KovHostInterface.h"

#define KovIPrtSketch_OPS(X)
KOV_HOST_INTERFACE(KovIPrtSketch, KovBaseUnknown)
