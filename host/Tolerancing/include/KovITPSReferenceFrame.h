// A datum reference frame annotation: its first, second and third datum texts. GetDatumLabels
// answers the three as a list, SetDatumLabels writes them (recorded); the stand-in keeps them in
// "datum-labels", joined by ",".
#pragma once

#include "KovHostInterface.h"
#include "KovListValKovUnicodeString.h"
#include "KovUnicodeString.h"

#define KovITPSReferenceFrame_OPS(X)                                               \
  X(HRESULT, GetDatums, (KovUnicodeString&, KovUnicodeString&, KovUnicodeString&)) \
  X(HRESULT, GetDatumLabels, (KovListValKovUnicodeString&), E_FAIL)                \
  X(HRESULT, SetDatumLabels, (const KovListValKovUnicodeString&))
KOV_HOST_INTERFACE(KovITPSReferenceFrame, KovBaseUnknown)
