// The presentation generator (numbered component 32): from a selection set of geometry paths in
// the assembly context, GeneratePresentation derives the geometry a presentation lies on and
// answers it as a toleranced surface (one reference), whose elements build their paths under any
// head of the path they were selected by. E_FAIL for a set holding no geometry.
#pragma once

#include "KovHostInterface.h"
class KovSO;

#define KovITPSPresentationGenerator_OPS(X) \
  X(HRESULT, GeneratePresentation, (KovSO*, KovBaseUnknown**, int, int, int))
KOV_HOST_INTERFACE(KovITPSPresentationGenerator, KovBaseUnknown)
