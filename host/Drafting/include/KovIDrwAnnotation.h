// The 2D drafting representation of an annotation: position, moves, position and orientation links.
#pragma once

#include "KovHostInterface.h"

#define KovIDrwAnnotation_OPS(X)                     \
  X(HRESULT, GetPosition, (double&, double&))        \
  X(HRESULT, SetPosition, (double, double))          \
  X(HRESULT, Move, (double, double))                 \
  X(HRESULT, GetOrientationLink, (KovBaseUnknown**)) \
  X(HRESULT, GetPositionLink, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovIDrwAnnotation, KovBaseUnknown)
