// A reference plane feature of a part.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"

#define KovIMfPlane_OPS(X) X(HRESULT, GetPlane, (KovMathPlane&))
KOV_HOST_INTERFACE(KovIMfPlane, KovBaseUnknown)
