// The tolerancing expert that evaluates an annotation again after it changed (component
// KovTPSComponent_Expert): SetTPS names the annotation, Evaluate (with its flags) works out what
// it is. The stand-in expert classifies a dimension by what its TTRS measures: "DimensionType" 1
// for a distance, 2 for an angle, 3 for a diameter or a length, and "LinearDimSubType" 0; it may
// so change both attributes, which is why its callers keep them. Evaluate (valid, upgradable)
// judges it: valid when it carries a "tolerance", upgradable when its TPS status is 1 (a size:
// two opposite parallel planar faces, a hole's diameter; or a toleranced dimension).
#pragma once

#include "KovHostInterface.h"

class KovITPS;

#define KovITPSExpertValuateFromAnnot_OPS(X) \
  X(HRESULT, SetTPS, (KovITPS*))             \
  X(HRESULT, Evaluate, (int))                \
  X(HRESULT, Evaluate, (unsigned char*, unsigned char*))
KOV_HOST_INTERFACE(KovITPSExpertValuateFromAnnot, KovBaseUnknown)

// A dimension oriented between two elements: its kind (the "oriented-kind", 1 a distance), which
// may be changed (a recorded change).
#define KovITPSOrientedDimension_OPS(X) \
  X(HRESULT, GetOrientedKind, (int&))   \
  X(HRESULT, SetOrientedKind, (int))
KOV_HOST_INTERFACE(KovITPSOrientedDimension, KovBaseUnknown)

// An annotation whose representation is brought up to date after its dimension changed.
#define KovITPSAnnotationRefresh_OPS(X) X(HRESULT, Refresh, (), S_OK)
KOV_HOST_INTERFACE(KovITPSAnnotationRefresh, KovBaseUnknown)

// A dimension's general tolerance: the classes a set offers ("f", "m", "c", "v", a new list in
// the caller's), the one chosen ("general-tolerance-class") and its application, which gives
// the dimension that class as its "tolerance" (recorded changes).
class KovListValKovUnicodeString;
class KovUnicodeString;
#define KovITPSGeneralTolerance_OPS(X)                  \
  X(HRESULT, GetClasses, (KovListValKovUnicodeString&)) \
  X(HRESULT, SetClass, (const KovUnicodeString&))       \
  X(HRESULT, Apply, (int))
KOV_HOST_INTERFACE(KovITPSGeneralTolerance, KovBaseUnknown)
