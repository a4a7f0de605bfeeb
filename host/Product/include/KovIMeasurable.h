// Geometry that can be measured (a reference plane of a geometrical set): an element a leader's
// end may be tied to besides faces, edges and axes.
#pragma once

#include "KovHostInterface.h"

#define KovIMeasurable_OPS(X)
KOV_HOST_INTERFACE(KovIMeasurable, KovBaseUnknown)
