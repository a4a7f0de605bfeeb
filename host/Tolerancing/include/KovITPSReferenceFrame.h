// A datum reference frame annotation: its first, second and third datum texts.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovITPSReferenceFrame_OPS(X) \
  X(HRESULT, GetDatums, (KovUnicodeString&, KovUnicodeString&, KovUnicodeString&))
KOV_HOST_INTERFACE(KovITPSReferenceFrame, KovBaseUnknown)
