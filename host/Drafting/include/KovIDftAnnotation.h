// A 2D drafting annotation as the drafting base creates it: its position and angle (degrees) in
// its view, and the dimension it may be attached to. SetPosition with a point and a mode (0:
// the annotation's own position) places it as the two coordinates do.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"

#define KovIDftAnnotation_OPS(X)                        \
  X(HRESULT, GetPosition, (double&, double&))           \
  X(HRESULT, SetPosition, (double, double))             \
  X(HRESULT, SetPosition, (const KovMathPoint2D&, int)) \
  X(HRESULT, GetAngle, (double&))                       \
  X(HRESULT, SetAngle, (double))                        \
  X(HRESULT, AttachToDimension, (KovBaseUnknown*, int))
KOV_HOST_INTERFACE(KovIDftAnnotation, KovBaseUnknown)
