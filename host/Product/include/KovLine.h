// A straight line of the geometry (a solid's edge or a sketch line).
#pragma once

#include "KovHostInterface.h"
#include "KovMathLine.h"

#define KovLine_OPS(X) X(HRESULT, GetLine, (KovMathLine&))
KOV_HOST_INTERFACE(KovLine, KovBaseUnknown)
