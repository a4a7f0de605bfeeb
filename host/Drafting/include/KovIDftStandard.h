// A drafting standard.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

// The name comes back through the reference argument; the HRESULT carries only status.
#define KovIDftStandard_OPS(X) X(HRESULT, GetName, (KovUnicodeString&))
KOV_HOST_INTERFACE(KovIDftStandard, KovBaseUnknown)
