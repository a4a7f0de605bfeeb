// Anchor, annotation plane and finalisation of a new annotation (numbered component 25).
// FinalizeTPS may replace the annotation it is given.
#pragma once

#include "KovHostInterface.h"
class KovITPS;

#define KovITPSAnnotationPlaneOperator_OPS(X) \
  X(HRESULT, FinalizeTPS, (KovITPS**, int))
KOV_HOST_INTERFACE(KovITPSAnnotationPlaneOperator, KovBaseUnknown)
