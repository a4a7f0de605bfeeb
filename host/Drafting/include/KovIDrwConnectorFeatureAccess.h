// A drafting connector: the element it points to.
#pragma once

#include "KovHostInterface.h"

#define KovIDrwConnectorFeatureAccess_OPS(X) X(KovBaseUnknown_var, GetTarget, ())
KOV_HOST_INTERFACE(KovIDrwConnectorFeatureAccess, KovBaseUnknown)
