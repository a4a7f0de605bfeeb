// Geometry of drafting supports: the plane a support lies in (a planar face, a reference plane,
// a sketch's plane, a drafting plane, a view's plane).
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovMathPlane.h"

// GetPlaneFromSupport: S_OK with the plane, E_FAIL (the plane left alone) for an object that
// lies in no plane, E_INVALIDARG without one.
#define KovDbcMath_STATICS(X, C) \
  X(C, HRESULT, GetPlaneFromSupport, (KovBaseUnknown*, KovMathPlane&))

class KOVHOST_API KovDbcMath {
 public:
  KOV_HOST_STATICS(KovDbcMath)
};
