// TTRS services (numbered component 1).
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"
class KovITTRS;

#define KovITPSTTRSServices_OPS(X) \
  X(HRESULT, GetRGEsOfTTRS, (KovITTRS*, int, KovIUnknownList**, int))
KOV_HOST_INTERFACE(KovITPSTTRSServices, KovBaseUnknown)
