// The object that imports specifications from another document into its own context: a product
// instance, where a path through a placed part is cut to reach that part's context.
#pragma once

#include "KovHostInterface.h"

#define KovISpecImportManager_OPS(X)
KOV_HOST_INTERFACE(KovISpecImportManager, KovBaseUnknown)
