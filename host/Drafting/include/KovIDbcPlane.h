// A drafting plane as an element of a path: the plane a drafting object lives in.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"

#define KovIDbcPlane_OPS(X) X(HRESULT, GetPlane, (KovMathPlane&))
KOV_HOST_INTERFACE_BASE(KovIDbcPlane, KovBaseUnknown)
