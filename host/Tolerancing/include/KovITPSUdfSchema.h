// A tolerancing schema: whether it must be updated before it is used.
#pragma once

#include "KovHostInterface.h"

#define KovITPSUdfSchema_OPS(X) X(int, NeedsUpdate, ())
KOV_HOST_INTERFACE(KovITPSUdfSchema, KovBaseUnknown)
