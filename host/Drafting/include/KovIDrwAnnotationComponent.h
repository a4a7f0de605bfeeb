// A 2D annotation as the drafting manipulators see it: its box corners in its own frame
// (bottom-left, bottom-right, top-left, top-right; they follow a Translate or SetAngle at once),
// a move by a vector, its angle in degrees (the box turns about its bottom-left corner), its
// scale, its orientation mode (how it turns with what it is placed against) and the refresh of
// its drawing after a change.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
#include "KovMathVector2D.h"

#define KovIDrwAnnotationComponent_OPS(X)                                                         \
  X(HRESULT, GetBoxCorners, (KovMathPoint2D&, KovMathPoint2D&, KovMathPoint2D&, KovMathPoint2D&)) \
  X(HRESULT, Translate, (const KovMathVector2D&))                                                 \
  X(HRESULT, GetAngle, (double&))                                                                 \
  X(HRESULT, SetAngle, (double))                                                                  \
  X(HRESULT, GetScale, (double&))                                                                 \
  X(HRESULT, GetOrientationMode, (int&))                                                          \
  X(HRESULT, SetOrientationMode, (int))                                                           \
  X(HRESULT, Refresh, ())
KOV_HOST_INTERFACE(KovIDrwAnnotationComponent, KovBaseUnknown)
