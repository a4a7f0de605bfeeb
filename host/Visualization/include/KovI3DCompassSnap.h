// Where the 3D compass snaps on an object: the object's axis and the snap mode it asks for. The
// first two arguments are the compass's (its path and viewer) and may be null.
#pragma once

#include "KovHostInterface.h"
#include "KovMathAxis.h"

#define KovI3DCompassSnap_OPS(X) \
  X(HRESULT, GetSnapAxis, (KovBaseUnknown*, KovBaseUnknown*, KovMathAxis*, int*), E_FAIL)
KOV_HOST_INTERFACE(KovI3DCompassSnap, KovBaseUnknown)
