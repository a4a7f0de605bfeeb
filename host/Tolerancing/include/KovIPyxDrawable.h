// What places an annotation: its plane (a new plane the caller deletes), view, drafting view, 2D
// representation and Z offset.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"
class KovITPSView;

#define KovIPyxDrawable_OPS(X)                     \
  X(HRESULT, GetPlane, (KovMathPlane**))           \
  X(HRESULT, GetView, (KovITPSView**))             \
  X(HRESULT, GetDftView, (KovBaseUnknown**))       \
  X(HRESULT, GetDftAnnotation, (KovBaseUnknown**)) \
  X(HRESULT, SetDftAnnotation, (KovBaseUnknown*))  \
  X(HRESULT, GetZ, (double&))                      \
  X(HRESULT, SetZ, (double))                       \
  X(HRESULT, GetDefaultZ, (double&))
KOV_HOST_INTERFACE(KovIPyxDrawable, KovBaseUnknown)
