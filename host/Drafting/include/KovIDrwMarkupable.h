// What a leader or a link can point at.
#pragma once

#include "KovHostInterface.h"

#define KovIDrwMarkupable_OPS(X)
KOV_HOST_INTERFACE(KovIDrwMarkupable, KovBaseUnknown)
