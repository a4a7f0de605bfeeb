// The view as the drafting side knows it: its plane (set whole, and marked as moved by hand) and
// whether its normal is inverted, a flag the view keeps for whoever inverts it.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"

#define KovIPyxView_OPS(X)                       \
  X(HRESULT, SetPlane, (const KovMathPlane&))    \
  X(HRESULT, SetPlaneModified, (unsigned char))  \
  X(HRESULT, IsNormalInverted, (unsigned char&)) \
  X(HRESULT, SetNormalInverted, (unsigned char))
KOV_HOST_INTERFACE(KovIPyxView, KovBaseUnknown)
