// A part, as the element of a path where a part's own objects begin (KovPathElement::GetSubPath
// cuts a path there).
#pragma once

#include "KovHostInterface.h"

#define KovIPrtPart_OPS(X)
KOV_HOST_INTERFACE(KovIPrtPart, KovBaseUnknown)
