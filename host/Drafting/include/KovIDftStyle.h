// A drafting style: named string attributes ("Leader.Symbol" ...). GetAttribute fails for an
// attribute the style does not define.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIDftStyle_OPS(X) \
  X(HRESULT, GetAttribute, (const KovUnicodeString&, KovUnicodeString&, int))
KOV_HOST_INTERFACE(KovIDftStyle, KovBaseUnknown)
