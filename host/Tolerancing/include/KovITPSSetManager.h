// The annotation sets of a part. GetSets answers a new list of every set the part holds (ordinary
// sets, result sets and light sets alike, in the part's order); the four further arguments
// select kinds of sets, and 0 for each asks for all of them. GetPartCaptures answers a new list of
// the captures of all its sets, set after set.
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"

#define KovITPSSetManager_OPS(X)                                       \
  X(HRESULT, GetSets, (KovIUnknownList**, int, int, int, int), E_FAIL) \
  X(HRESULT, GetPartCaptures, (KovIPyxCaptureList**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSSetManager, KovBaseUnknown)
