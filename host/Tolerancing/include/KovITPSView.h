// An annotation plane (view): its plane, scale and set, and the annotations lying in it (a new
// list for the caller).
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"
class KovITPSSet;
class KovITPSList;

#define KovITPSView_OPS(X)                          \
  X(HRESULT, GetPlane, (KovMathPlane&))             \
  X(HRESULT, GetScale, (double&))                   \
  X(HRESULT, GetSet, (KovITPSSet**))                \
  X(HRESULT, GetViewTypeAccess, (KovBaseUnknown**)) \
  X(HRESULT, GetAnnotations, (KovITPSList**))
KOV_HOST_INTERFACE(KovITPSView, KovBaseUnknown)
