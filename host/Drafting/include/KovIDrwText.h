// The string of a 2D drafting text: what the designer types into it.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIDrwText_OPS(X)                   \
  X(HRESULT, GetString, (KovUnicodeString&)) \
  X(HRESULT, SetString, (const KovUnicodeString&))
KOV_HOST_INTERFACE(KovIDrwText, KovBaseUnknown)
