// Attribute access of a specification object: the objects that point to it, filtered by the
// interface they answer (a new list for the caller).
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"

#define KovISpecAttrAccess_OPS(X) \
  X(KovIUnknownList*, ListPointingObjects, (const IID&, int, int))
KOV_HOST_INTERFACE(KovISpecAttrAccess, KovBaseUnknown)
