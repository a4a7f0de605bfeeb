// The part container of a part's document (its applicative container "KovPrtCont"): GetPart
// answers the part it holds, with a reference the caller releases.
#pragma once

#include "KovHostInterface.h"
#include "KovIPrtPart.h"

#define KovIPrtContainer_OPS(X) X(HRESULT, GetPart, (KovIPrtPart**), E_FAIL)
KOV_HOST_INTERFACE(KovIPrtContainer, KovBaseUnknown)
