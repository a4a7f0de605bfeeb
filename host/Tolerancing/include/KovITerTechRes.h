// A technological result: the feature (a hole, a pocket) that a piece of geometry was made by, as
// the annotation services find it. The model holds none of its own; tests make them.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovITerTechRes_OPS(X) X(HRESULT, GetResultName, (KovUnicodeString&))
KOV_HOST_INTERFACE(KovITerTechRes, KovBaseUnknown)
