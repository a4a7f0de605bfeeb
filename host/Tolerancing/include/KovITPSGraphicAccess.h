// The graphic side of an annotation: its 2D representation (one reference for the caller), as
// the panels and the copy between tolerances reach it.
#pragma once

#include "KovHostInterface.h"

#define KovITPSGraphicAccess_OPS(X) X(HRESULT, GetDftAnnotation, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovITPSGraphicAccess, KovBaseUnknown)
