// A tolerancing geometry of an annotation set (a construction element the annotations may refer
// to, which captures may show) answers this marker interface.
#pragma once

#include "KovHostInterface.h"

#define KovITPSGeometry_OPS(X)
KOV_HOST_INTERFACE(KovITPSGeometry, KovBaseUnknown)
