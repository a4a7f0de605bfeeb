// A constructed geometry of the tolerancing product (a geometry the annotation set builds, not the
// part's): GetTTRS answers, in a new list, the TTRS made on it.
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"

#define KovIPyxGeometry_OPS(X) X(HRESULT, GetTTRS, (KovITTRSList**))
KOV_HOST_INTERFACE(KovIPyxGeometry, KovBaseUnknown)
