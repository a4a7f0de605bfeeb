// A drafting view (the 2D side of an annotation plane) and its generative definition, which
// gives the view's plane and takes a new one.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"

#define KovIDftView_OPS(X)
KOV_HOST_INTERFACE(KovIDftView, KovBaseUnknown)

#define KovIGenerSpec_OPS(X)            \
  X(HRESULT, GetPlane, (KovMathPlane&)) \
  X(HRESULT, SetPlane, (const KovMathPlane&))
KOV_HOST_INTERFACE(KovIGenerSpec, KovBaseUnknown)
