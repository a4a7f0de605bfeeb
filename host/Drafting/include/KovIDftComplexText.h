// A complex text of the drafting base (a text made of several strings).
#pragma once

#include "KovHostInterface.h"

#define KovIDftComplexText_OPS(X)
KOV_HOST_INTERFACE(KovIDftComplexText, KovBaseUnknown)
