// The tolerancing product's object tracking: when the switch is on (the environment variable
// "KovTPSPurifyEnv" is present), handle and adapter constructors report to KovTPSPurifyPush and
// destructors to KovTPSPurifyPop, so that an object built and never destroyed shows as an
// unbalanced push.
#pragma once

#include "KovHostExport.h"

// Non-zero when tracking is on.
KOVHOST_API int KovTPSPurifyEnv();
KOVHOST_API void KovTPSPurifyPush(const void* object);
KOVHOST_API void KovTPSPurifyPop(const void* object);

namespace kovhost {
// Pushes minus pops in the open instance.
KOVHOST_API int PurifyBalance();
// Objects pushed and not popped yet.
KOVHOST_API int PurifyTrackedCount();
}  // namespace kovhost
