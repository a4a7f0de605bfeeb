// A 2D drafting annotation as the drafting base creates it: its position and angle (degrees) in
// its view, and the dimension it may be attached to.
#pragma once

#include "KovHostInterface.h"

#define KovIDftAnnotation_OPS(X)              \
  X(HRESULT, GetPosition, (double&, double&)) \
  X(HRESULT, SetPosition, (double, double))   \
  X(HRESULT, GetAngle, (double&))             \
  X(HRESULT, SetAngle, (double))              \
  X(HRESULT, AttachToDimension, (KovBaseUnknown*, int))
KOV_HOST_INTERFACE(KovIDftAnnotation, KovBaseUnknown)
