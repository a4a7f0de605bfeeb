// An annotation whose lock the drafting services can read.
#pragma once

#include "KovHostInterface.h"

#define KovIAnnLockAccess_OPS(X)
KOV_HOST_INTERFACE(KovIAnnLockAccess, KovBaseUnknown)
