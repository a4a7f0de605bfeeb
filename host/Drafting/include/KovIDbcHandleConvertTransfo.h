// What a viewer that shows drafting handles in its own frame offers: the conversion of a handle's
// transformation into the model, after the start of the handle's conversion, and of its points
// (ConvertPoint2D: direction 1 from the viewer's frame into the handle's plane).
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint.h"
#include "KovMathPoint2D.h"
#include "KovMathTransformation.h"

#define KovIDbcHandleConvertTransfo_OPS(X)                                     \
  X(HRESULT, ConvertTransformation, (KovMathTransformation&, KovBaseUnknown*)) \
  X(HRESULT, StartHandleConversion, (KovBaseUnknown*))                         \
  X(HRESULT, ConvertPoint2D, (KovBaseUnknown*, KovMathPoint2D&, int))          \
  X(HRESULT, ConvertPosition, (KovBaseUnknown*, KovMathPoint&))
KOV_HOST_INTERFACE(KovIDbcHandleConvertTransfo, KovBaseUnknown)
