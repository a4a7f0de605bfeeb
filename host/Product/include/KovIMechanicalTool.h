// A body of a part (its solid, "PartBody"): a container of the part's solid geometry that a
// logical import may reroute annotations onto.
#pragma once

#include "KovHostInterface.h"

#define KovIMechanicalTool_OPS(X)
KOV_HOST_INTERFACE(KovIMechanicalTool, KovBaseUnknown)
