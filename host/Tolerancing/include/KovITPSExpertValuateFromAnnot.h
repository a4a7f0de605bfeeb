// The tolerancing expert that evaluates an annotation again after it changed (component
// KovTPSComponent_Expert): SetTPS names the annotation, Evaluate (with its flags) works out what
// it is. The stand-in expert classifies a dimension by what its TTRS measures: "DimensionType" 1
// for a distance, 2 for an angle, 3 for a diameter or a length, and "LinearDimSubType" 0; it may
// so change both attributes, which is why its callers keep them.
#pragma once

#include "KovHostInterface.h"

class KovITPS;

#define KovITPSExpertValuateFromAnnot_OPS(X) \
  X(HRESULT, SetTPS, (KovITPS*))             \
  X(HRESULT, Evaluate, (int))
KOV_HOST_INTERFACE(KovITPSExpertValuateFromAnnot, KovBaseUnknown)

// A dimension oriented between two elements: its kind (the "oriented-kind", 1 a distance).
#define KovITPSOrientedDimension_OPS(X) X(HRESULT, GetOrientedKind, (int&))
KOV_HOST_INTERFACE(KovITPSOrientedDimension, KovBaseUnknown)

// An annotation whose representation is brought up to date after its dimension changed.
#define KovITPSAnnotationRefresh_OPS(X) X(HRESULT, Refresh, (), S_OK)
KOV_HOST_INTERFACE(KovITPSAnnotationRefresh, KovBaseUnknown)
