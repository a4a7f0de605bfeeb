// The geometry services of the tolerancing product (numbered Pyx component 40). The library holds
// them where its Parts say so and calls nothing on them here.
#pragma once

#include "KovHostInterface.h"

#define KovIPyxGeometryServices_OPS(X)
KOV_HOST_INTERFACE(KovIPyxGeometryServices, KovBaseUnknown)
