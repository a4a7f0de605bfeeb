// The graphic side of an annotation: its 2D annotation, one reference (E_FAIL without one).
#pragma once

#include "KovHostInterface.h"

#define KovITPSGraphicAccess_OPS(X) X(HRESULT, GetDftAnnotation, (KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSGraphicAccess, KovBaseUnknown)
