// A geometrical tolerance of the drafting base (the 2D representation of a geometrical
// tolerance), as the creation on a picked annotation tells it apart.
#pragma once

#include "KovHostInterface.h"

#define KovIDrwGDT_OPS(X)
KOV_HOST_INTERFACE(KovIDrwGDT, KovBaseUnknown)
