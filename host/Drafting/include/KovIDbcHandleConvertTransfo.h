// What a viewer that shows drafting handles in its own frame offers: the conversion of a handle's
// transformation into the model, after the start of the handle's conversion.
#pragma once

#include "KovHostInterface.h"
#include "KovMathTransformation.h"

#define KovIDbcHandleConvertTransfo_OPS(X)                                     \
  X(HRESULT, ConvertTransformation, (KovMathTransformation&, KovBaseUnknown*)) \
  X(HRESULT, StartHandleConversion, (KovBaseUnknown*))
KOV_HOST_INTERFACE(KovIDbcHandleConvertTransfo, KovBaseUnknown)
