// The geometry services of the tolerancing product (numbered Pyx component 40). CreateGeometry
// (type, TTRS, context, component name, out) makes a constructed geometry of the type in the
// context (a part): type 27 is a curve through the straight pieces of the TTRS, named "Curve.N"
// with the first free N; other types are refused. GetGeometryTTRS (geometry, context, out)
// answers the geometry's own TTRS (made on first request, one reference for the caller).
#pragma once

#include "KovHostInterface.h"

class KovITTRS;

#define KovIPyxGeometryServices_OPS(X)                                              \
  X(HRESULT, CreateGeometry,                                                        \
    (int, KovBaseUnknown*, KovBaseUnknown*, const char*, KovBaseUnknown**), E_FAIL) \
  X(HRESULT, GetGeometryTTRS, (KovBaseUnknown*, KovBaseUnknown*, KovITTRS**), E_FAIL)
KOV_HOST_INTERFACE(KovIPyxGeometryServices, KovBaseUnknown)
