// Attribute access of a specification object: the objects that point to it, filtered by the
// interface they answer (a new list for the caller), and its integer attributes by key.
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"

#define KovISpecAttrAccess_OPS(X)                                  \
  X(KovIUnknownList*, ListPointingObjects, (const IID&, int, int)) \
  X(HRESULT, SetInteger, (const char*, int))                       \
  X(HRESULT, GetInteger, (const char*, int&), E_FAIL)
KOV_HOST_INTERFACE(KovISpecAttrAccess, KovBaseUnknown)
