// Whether an annotation may be modified.
#pragma once

#include "KovHostInterface.h"

#define KovITPSModificationAccess_OPS(X) X(unsigned char, IsModifiable, (), 1)
KOV_HOST_INTERFACE(KovITPSModificationAccess, KovBaseUnknown)
