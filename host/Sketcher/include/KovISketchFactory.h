// Sketches made in a part: the part container answers it. CreateSketchOnSupport adds to the part
// "Sketch.<n>" (n the first number free) on the plane of the support (a plane feature, a planar
// face, an axis system's XY plane), without lines; E_FAIL for a support that gives no plane.
#pragma once

#include "KovHostInterface.h"
#include "KovIPrtSketch.h"

#define KovISketchFactory_OPS(X) \
  X(HRESULT, CreateSketchOnSupport, (KovBaseUnknown*, KovIPrtSketch**), E_FAIL)
KOV_HOST_INTERFACE(KovISketchFactory, KovBaseUnknown)
