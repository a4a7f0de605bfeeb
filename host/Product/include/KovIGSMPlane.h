// A plane element of a geometrical set, and what can be measured of a plane (its position).
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"

#define KovIGSMPlane_OPS(X)
KOV_HOST_INTERFACE(KovIGSMPlane, KovBaseUnknown)

#define KovIMeasurablePlane_OPS(X) X(HRESULT, GetPlane, (KovMathPlane&))
KOV_HOST_INTERFACE(KovIMeasurablePlane, KovBaseUnknown)
