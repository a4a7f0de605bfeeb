// A tolerancing schema: whether it must be updated before it is used, and what it was made for
// (the identifier of its user feature's faces and the user feature's type).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovITPSUdfSchema_OPS(X) \
  X(int, NeedsUpdate, ())       \
  X(HRESULT, GetIdentification, (KovUnicodeString&, KovUnicodeString&))
KOV_HOST_INTERFACE(KovITPSUdfSchema, KovBaseUnknown)
