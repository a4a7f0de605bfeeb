// What the annotation pick agents look for: an annotation drawn in a view.
#pragma once

#include "KovHostInterface.h"

#define KovITPSDrawable_OPS(X)
KOV_HOST_INTERFACE(KovITPSDrawable, KovBaseUnknown)
