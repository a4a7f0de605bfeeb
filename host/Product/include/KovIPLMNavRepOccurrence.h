// An occurrence of a representation in the navigated structure.
#pragma once

#include "KovHostInterface.h"

#define KovIPLMNavRepOccurrence_OPS(X)
KOV_HOST_INTERFACE(KovIPLMNavRepOccurrence, KovBaseUnknown)
