// A 2D annotation as the drafting manipulators see it: its box corners in its own frame
// (bottom-left, bottom-right, top-left, top-right), a move by a vector, its angle in degrees and
// its scale.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
#include "KovMathVector2D.h"

#define KovIDrwAnnotationComponent_OPS(X)                                                         \
  X(HRESULT, GetBoxCorners, (KovMathPoint2D&, KovMathPoint2D&, KovMathPoint2D&, KovMathPoint2D&)) \
  X(HRESULT, Translate, (const KovMathVector2D&))                                                 \
  X(HRESULT, GetAngle, (double&))                                                                 \
  X(HRESULT, SetAngle, (double))                                                                  \
  X(HRESULT, GetScale, (double&))
KOV_HOST_INTERFACE(KovIDrwAnnotationComponent, KovBaseUnknown)
