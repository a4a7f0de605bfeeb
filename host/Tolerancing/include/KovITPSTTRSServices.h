// TTRS services (numbered component 1). ReleaseTTRS lets go of a TTRS made for a pick that nothing
// will keep.
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"
class KovITTRS;

#define KovITPSTTRSServices_OPS(X)                                    \
  X(HRESULT, GetRGEsOfTTRS, (KovITTRS*, int, KovIUnknownList**, int)) \
  X(HRESULT, ReleaseTTRS, (KovITTRS*), S_OK)
KOV_HOST_INTERFACE(KovITPSTTRSServices, KovBaseUnknown)
