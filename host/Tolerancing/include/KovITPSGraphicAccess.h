// The graphic side of an annotation: its 2D representation (one reference for the caller), as
// the panels and the copy between tolerances reach it; GetPlane gives a new copy of the plane it
// lies in (the caller deletes it).
#pragma once

#include "KovHostInterface.h"

class KovMathPlane;

#define KovITPSGraphicAccess_OPS(X)                        \
  X(HRESULT, GetDftAnnotation, (KovBaseUnknown**), E_FAIL) \
  X(HRESULT, GetPlane, (KovMathPlane**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSGraphicAccess, KovBaseUnknown)
