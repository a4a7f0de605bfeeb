// The annotation services (numbered Pyx component 0). GetTechnologicalResult answers the
// technological result a geometry belongs to (one reference), E_FAIL when it has none, as no
// geometry of the fixtures has; GetTechResultPath answers the path of such a result (a new path).
// IsTTRSCompatible answers 1 when the annotation may apply to the TTRS, as it may unless a script
// says otherwise. CheckGeometricElement answers 1 for geometry of a part (a face, an edge, an axis,
// a measurable plane) something may be tied to, 0 for anything else (an annotation, a part).
#pragma once

#include "KovHostInterface.h"
#include "KovPathElement.h"
class KovITPS;
class KovITTRS;

#define KovIPyxAnnotationServices_OPS(X)                                          \
  X(HRESULT, GetTechnologicalResult, (KovBaseUnknown*, KovBaseUnknown**), E_FAIL) \
  X(HRESULT, GetTechResultPath, (KovBaseUnknown*, KovPathElement**), E_FAIL)      \
  X(int, IsTTRSCompatible, (KovITPS*, KovITTRS*), 1)                              \
  X(int, CheckGeometricElement, (KovBaseUnknown*), 0)
KOV_HOST_INTERFACE(KovIPyxAnnotationServices, KovBaseUnknown)
