// The display name of an object, as the designer reads it in the part's feature tree ("Annotation
// Set.1"). Every model object answers it: its alias is its name, and setting it renames the
// object (a recorded model change).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIAlias_OPS(X)            \
  X(KovUnicodeString, GetAlias, ()) \
  X(void, SetAlias, (const KovUnicodeString&))
KOV_HOST_INTERFACE_BASE(KovIAlias, KovBaseUnknown)
