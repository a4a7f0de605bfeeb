// Kinds of annotations that manipulations treat apart: notes with attributes (NOA) and their
// representation, and captures (a capture's first leader belongs to the capture, not the designer).
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint.h"

#define KovITPSNoa_OPS(X)
KOV_HOST_INTERFACE(KovITPSNoa, KovBaseUnknown)
#define KovIPyxNoaRepresentation_OPS(X) X(HRESULT, GetDitto, (KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovIPyxNoaRepresentation, KovBaseUnknown)
// GetReferencePoint: the point of the capture's reference object (E_FAIL without one).
#define KovIPyxCapture_OPS(X)                                       \
  X(HRESULT, GetReferenceObject, (KovBaseUnknown**), E_FAIL) \
  X(HRESULT, GetReferencePoint, (KovMathPoint&), E_FAIL)
KOV_HOST_INTERFACE(KovIPyxCapture, KovBaseUnknown)
