// The products of the navigated structure, as a path's element answers them.
#pragma once

#include "KovHostInterface.h"

#define KovIPLMProducts_OPS(X)
KOV_HOST_INTERFACE(KovIPLMProducts, KovBaseUnknown)
