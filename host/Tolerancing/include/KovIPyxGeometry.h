// A constructed geometry of the tolerancing product (a geometry the annotation set builds, not the
// part's): GetTTRS answers, in a new list, the TTRS made on it. SetTTRS gives it the TTRS it is
// built from (a curve then runs through their straight pieces); others refuse it.
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"

#define KovIPyxGeometry_OPS(X)          \
  X(HRESULT, GetTTRS, (KovITTRSList**)) \
  X(HRESULT, SetTTRS, (KovITTRSList*), E_FAIL)
KOV_HOST_INTERFACE(KovIPyxGeometry, KovBaseUnknown)
