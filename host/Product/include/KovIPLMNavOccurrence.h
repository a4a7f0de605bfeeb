// An occurrence of a product in the navigated structure.
#pragma once

#include "KovHostInterface.h"

#define KovIPLMNavOccurrence_OPS(X)
KOV_HOST_INTERFACE(KovIPLMNavOccurrence, KovBaseUnknown)
