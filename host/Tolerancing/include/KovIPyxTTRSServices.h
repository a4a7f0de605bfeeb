// The annotation product's TTRS services (numbered Pyx component 1): GetRGEsOfTTRS lists the
// geometric elements of a toleranced surface (a new list; the mode is recorded). CheckCurveElement
// (TTRS, curve component name, count out, further out, mode) counts the straight pieces (edges,
// sketch lines) of the TTRS's tree, which a curve can run through; E_FAIL without a TTRS or when
// one of its elements is no straight piece (the count is then 0). The further out is null.
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"

#define KovIPyxTTRSServices_OPS(X)                                     \
  X(HRESULT, GetRGEsOfTTRS, (KovBaseUnknown*, int, KovIUnknownList**)) \
  X(HRESULT, CheckCurveElement, (KovBaseUnknown*, const char*, int&, KovBaseUnknown**, int), E_FAIL)
KOV_HOST_INTERFACE(KovIPyxTTRSServices, KovBaseUnknown)
