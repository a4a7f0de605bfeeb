// A characteristic sub-element of geometry: the axis line of a revolved face (a hole's axis). It
// is picked as part of its face; what is tied to it is tied to the face.
#pragma once

#include "KovHostInterface.h"

#define KovICharacteristicAxis_OPS(X)
KOV_HOST_INTERFACE(KovICharacteristicAxis, KovBaseUnknown)
