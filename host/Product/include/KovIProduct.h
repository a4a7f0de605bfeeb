// A product of the product structure: the root of an assembly, or an instance placed in it.
#pragma once

#include "KovHostInterface.h"

#define KovIProduct_OPS(X)
KOV_HOST_INTERFACE(KovIProduct, KovBaseUnknown)
