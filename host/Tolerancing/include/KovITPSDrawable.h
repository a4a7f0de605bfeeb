// What every annotation shown in a view is, for the agents that pick annotations by type
// ("KovITPSDrawable"); it adds no operation to KovIPyxDrawable.
#pragma once

#include "KovHostInterface.h"

#define KovITPSDrawable_OPS(X)
KOV_HOST_INTERFACE(KovITPSDrawable, KovBaseUnknown)
