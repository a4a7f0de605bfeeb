// The 2D drafting representation of an annotation: position, moves, position and orientation links.
// GetPositionLink (GetOrientationLink) answers the link object of the annotation's link, or E_FAIL
// without one; RemovePositionLink (RemoveOrientationLink) removes the link, E_FAIL without one.
#pragma once

#include "KovHostInterface.h"

#define KovIDrwAnnotation_OPS(X)                     \
  X(HRESULT, GetPosition, (double&, double&))        \
  X(HRESULT, SetPosition, (double, double))          \
  X(HRESULT, Move, (double, double))                 \
  X(HRESULT, GetOrientationLink, (KovBaseUnknown**)) \
  X(HRESULT, GetPositionLink, (KovBaseUnknown**))    \
  X(HRESULT, RemovePositionLink, ())                 \
  X(HRESULT, RemoveOrientationLink, ())
KOV_HOST_INTERFACE(KovIDrwAnnotation, KovBaseUnknown)
