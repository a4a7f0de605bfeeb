// What the 3D compass asks of the object it sits on: to put its own handles beside the compass
// (AttachCustomHandles with the compass's custom-handle manager, DetachCustomHandles), and to
// follow a move: BeginMove with the compass's running transformation (the identity at the start),
// Move with it at each step (an object that refuses the step sets it back to the identity), and
// EndMove. KovIAsmSelectMove3D is asked instead when the object is reached under a product.
#pragma once

#include "KovHostInterface.h"
#include "KovMathTransformation.h"

#define KovISelectMove3D_OPS(X)                                  \
  X(HRESULT, AttachCustomHandles, (KovBaseUnknown_var&), E_FAIL) \
  X(HRESULT, DetachCustomHandles, (), E_FAIL)                    \
  X(HRESULT, BeginMove, (const KovMathTransformation&), E_FAIL)  \
  X(HRESULT, Move, (KovMathTransformation&), E_FAIL)             \
  X(HRESULT, EndMove, (), E_FAIL)
KOV_HOST_INTERFACE(KovISelectMove3D, KovBaseUnknown)

#define KovIAsmSelectMove3D_OPS(X)                               \
  X(HRESULT, AttachCustomHandles, (KovBaseUnknown_var&), E_FAIL) \
  X(HRESULT, DetachCustomHandles, (), E_FAIL)                    \
  X(HRESULT, BeginMove, (const KovMathTransformation&), E_FAIL)  \
  X(HRESULT, Move, (KovMathTransformation&), E_FAIL)             \
  X(HRESULT, EndMove, (), E_FAIL)
KOV_HOST_INTERFACE(KovIAsmSelectMove3D, KovBaseUnknown)
