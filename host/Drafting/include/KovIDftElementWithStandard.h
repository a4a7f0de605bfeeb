// A drafting element that has a drafting standard.
#pragma once

#include "KovHostInterface.h"
class KovIDftStandard;

#define KovIDftElementWithStandard_OPS(X) X(HRESULT, GetStandard, (KovIDftStandard**))
KOV_HOST_INTERFACE(KovIDftElementWithStandard, KovBaseUnknown)
