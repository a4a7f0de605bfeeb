// The graphic side of an annotation: GetPlane gives a new copy of the plane it lies in (the
// caller deletes it).
#pragma once

#include "KovHostInterface.h"

class KovMathPlane;

#define KovITPSGraphicAccess_OPS(X) X(HRESULT, GetPlane, (KovMathPlane**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSGraphicAccess, KovBaseUnknown)
