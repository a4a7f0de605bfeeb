// A datum target of the drafting base (the 2D representation of a datum target).
#pragma once

#include "KovHostInterface.h"

#define KovIDftDatumTarget_OPS(X)
KOV_HOST_INTERFACE(KovIDftDatumTarget, KovBaseUnknown)
