// A characteristic sub-element of geometry: a planar piece of a face, picked as part of its face.
// Nothing of the fixtures carries one; objects made by tests may.
#pragma once

#include "KovHostInterface.h"

#define KovICharacteristicPlanarSubElement_OPS(X)
KOV_HOST_INTERFACE(KovICharacteristicPlanarSubElement, KovBaseUnknown)
