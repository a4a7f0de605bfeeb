// Regenerates an annotation from its definition.
#pragma once

#include "KovHostInterface.h"

#define KovITPSAnnotationGenerator_OPS(X) X(HRESULT, Generate, ())
KOV_HOST_INTERFACE(KovITPSAnnotationGenerator, KovBaseUnknown)
