// The drafting-base view of a welding symbol (the 2D representation of a weld).
#pragma once

#include "KovHostInterface.h"

#define KovIDftWelding_OPS(X)
KOV_HOST_INTERFACE(KovIDftWelding, KovBaseUnknown)
