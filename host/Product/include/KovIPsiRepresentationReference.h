// The reference of a representation (what an instance in a product places): GetRepType answers
// its type as a text ("KovPart" for a part).
#pragma once

#include "KovHostInterface.h"
#include "KovString.h"

#define KovIPsiRepresentationReference_OPS(X) X(HRESULT, GetRepType, (KovString&), E_FAIL)
KOV_HOST_INTERFACE(KovIPsiRepresentationReference, KovBaseUnknown)
