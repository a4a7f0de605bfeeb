// An annotation plane (view): its plane, scale and set.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"
class KovITPSSet;

#define KovITPSView_OPS(X) \
  X(HRESULT, GetPlane, (KovMathPlane&)) \
  X(HRESULT, GetScale, (double&)) \
  X(HRESULT, GetSet, (KovITPSSet**)) \
  X(HRESULT, GetViewTypeAccess, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovITPSView, KovBaseUnknown)
