// A reference geometric element: points to a piece of the part's geometry.
#pragma once

#include "KovHostInterface.h"

#define KovIRGE_OPS(X) X(HRESULT, GetGeometry, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovIRGE, KovBaseUnknown)
