// Whether an annotation may be modified, and whether it may be moved into another view (its
// "not-transferable" property absent). IsAccessGranted: the designer has access to it at all.
// IsModificationAllowed is what an edition asks first: the annotation's "not-modifiable" property
// absent, as for IsModifiable.
#pragma once

#include "KovHostInterface.h"

#define KovITPSModificationAccess_OPS(X)     \
  X(unsigned char, IsModifiable, (), 1)      \
  X(unsigned char, IsTransferAllowed, (), 1) \
  X(unsigned char, IsAccessGranted, (), 1)   \
  X(unsigned char, IsModificationAllowed, (), 1)
KOV_HOST_INTERFACE(KovITPSModificationAccess, KovBaseUnknown)
