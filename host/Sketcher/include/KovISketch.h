// A sketch feature. GetState answers 0 when the sketch is usable, anything else when it is not.
#pragma once

#include "KovHostInterface.h"

#define KovISketch_OPS(X) X(int, GetState, ())
KOV_HOST_INTERFACE(KovISketch, KovBaseUnknown)
