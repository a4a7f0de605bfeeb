// The name a model object shows the designer (its alias). Every model object answers it: the alias
// is the object's name, and setting it renames the object, a change recorded like any other.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIAlias_OPS(X)                    \
  X(HRESULT, GetAlias, (KovUnicodeString&)) \
  X(HRESULT, SetAlias, (const KovUnicodeString&))
KOV_HOST_INTERFACE_BASE(KovIAlias, KovBaseUnknown)
