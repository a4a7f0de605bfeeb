// A drafting view (the 2D side of an annotation plane) and its generative definition, which
// gives the view's plane and takes a new one. GetGeometryKind is handed the kind of geometry a
// caller proposes for a plane check of the view (12 by default) and gives back the kind the view
// stands for, which may be another.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"

#define KovIDftView_OPS(X) X(HRESULT, GetGeometryKind, (int&))
KOV_HOST_INTERFACE(KovIDftView, KovBaseUnknown)

#define KovIGenerSpec_OPS(X)            \
  X(HRESULT, GetPlane, (KovMathPlane&)) \
  X(HRESULT, SetPlane, (const KovMathPlane&))
KOV_HOST_INTERFACE(KovIGenerSpec, KovBaseUnknown)
