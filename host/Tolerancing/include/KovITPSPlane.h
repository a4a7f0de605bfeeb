// A tolerancing plane: a construction plane of the annotation set.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"

#define KovITPSPlane_OPS(X) X(HRESULT, GetPlane, (KovMathPlane&))
KOV_HOST_INTERFACE(KovITPSPlane, KovBaseUnknown)
