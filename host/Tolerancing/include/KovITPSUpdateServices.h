// Feature update (numbered component 24).
#pragma once

#include "KovHostInterface.h"

#define KovITPSUpdateServices_OPS(X) X(HRESULT, UpdateFeature, (IUnknown*))
KOV_HOST_INTERFACE(KovITPSUpdateServices, KovBaseUnknown)
