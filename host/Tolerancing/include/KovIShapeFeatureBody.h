// A shape feature's body: its result geometry (one reference for the caller).
#pragma once

#include "KovHostInterface.h"

#define KovIShapeFeatureBody_OPS(X) X(HRESULT, GetResult, (KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovIShapeFeatureBody, KovBaseUnknown)
