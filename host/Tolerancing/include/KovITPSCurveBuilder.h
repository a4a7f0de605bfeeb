// A curve builder: a component named at run time that judges whether a selection of paths (the
// pieces picked so far, then the new one) makes a curve. BuildCurve answers S_OK when it does,
// its flag set when the selection extends an earlier curve rather than starting one; the further
// out, when given, answers an object for the caller to release (or null).
#pragma once

#include "KovHostInterface.h"

class KovSO;

#define KovITPSCurveBuilder_OPS(X) \
  X(HRESULT, BuildCurve, (KovSO*, unsigned char&, KovBaseUnknown**, int), E_FAIL)
KOV_HOST_INTERFACE_IID(KovITPSCurveBuilder, KovBaseUnknown,
                       KOV_IID(0x9AFF3A0A, 0x478E, 0x416C, 0x99, 0x9F, 0x22, 0x9C, 0xEF, 0x61, 0xF9,
                               0x4E))
