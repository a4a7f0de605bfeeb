// An axis system feature: its origin and its first two directions.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint.h"
#include "KovMathVector.h"

#define KovIMf3DAxisSystem_OPS(X)        \
  X(HRESULT, GetOrigin, (KovMathPoint&)) \
  X(HRESULT, GetVectors, (KovMathVector&, KovMathVector&))
KOV_HOST_INTERFACE(KovIMf3DAxisSystem, KovBaseUnknown)
