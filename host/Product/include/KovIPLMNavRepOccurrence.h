// An occurrence of a representation in the navigated structure. GetContextObject answers the
// occurrence it is placed by (one reference): for the stand-in's product instance, itself.
#pragma once

#include "KovHostInterface.h"

#define KovIPLMNavRepOccurrence_OPS(X) X(HRESULT, GetContextObject, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovIPLMNavRepOccurrence, KovBaseUnknown)
