// The result geometry of a feature: how many faces it has.
#pragma once

#include "KovHostInterface.h"

#define KovIMfGeometryAccess_OPS(X) X(int, GetFaceCount, ())
KOV_HOST_INTERFACE(KovIMfGeometryAccess, KovBaseUnknown)
