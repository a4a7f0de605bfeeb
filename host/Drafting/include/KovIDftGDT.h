// The drafting-base view of a geometrical tolerance (the 2D representation of a geometrical
// tolerance): its frame of rows.
#pragma once

#include "KovHostInterface.h"

#define KovIDftGDT_OPS(X)
KOV_HOST_INTERFACE(KovIDftGDT, KovBaseUnknown)
