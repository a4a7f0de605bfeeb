// A characteristic sub-element of geometry: an end point of an edge, picked as part of its edge.
// Nothing of the fixtures carries one; objects made by tests may.
#pragma once

#include "KovHostInterface.h"

#define KovICharacteristicExtremity_OPS(X)
KOV_HOST_INTERFACE(KovICharacteristicExtremity, KovBaseUnknown)
