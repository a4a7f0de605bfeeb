// An annotation feature: its set and its toleranced surfaces.
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"
class KovITPSSet;

#define KovITPS_OPS(X)                  \
  X(HRESULT, GetSet, (KovITPSSet**))    \
  X(HRESULT, GetTTRS, (KovITTRSList**)) \
  X(HRESULT, SetTTRS, (KovITTRSList*))
KOV_HOST_INTERFACE(KovITPS, KovBaseUnknown)
