// An object's display name. Every model object answers it with its name; SetAlias renames the
// object, a recorded change that undo takes back (an empty name is refused).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIAlias_OPS(X)                    \
  X(HRESULT, GetAlias, (KovUnicodeString&)) \
  X(HRESULT, SetAlias, (const KovUnicodeString&))
KOV_HOST_INTERFACE(KovIAlias, KovBaseUnknown)
