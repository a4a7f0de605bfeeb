// The annotation product's TTRS services (numbered Pyx component 1): GetRGEsOfTTRS lists the
// geometric elements of a toleranced surface (a new list; the mode is recorded).
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"

#define KovIPyxTTRSServices_OPS(X) \
  X(HRESULT, GetRGEsOfTTRS, (KovBaseUnknown*, int, KovIUnknownList**))
KOV_HOST_INTERFACE(KovIPyxTTRSServices, KovBaseUnknown)
