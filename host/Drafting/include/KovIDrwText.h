// The string of a 2D drafting text (what the designer types into it) and its text flag (1: the
// text is laid out against what it is placed on).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIDrwText_OPS(X)                         \
  X(HRESULT, GetString, (KovUnicodeString&))       \
  X(HRESULT, SetString, (const KovUnicodeString&)) \
  X(HRESULT, SetTextFlag, (int))
KOV_HOST_INTERFACE(KovIDrwText, KovBaseUnknown)
