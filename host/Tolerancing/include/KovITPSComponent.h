// What an annotation is as a component of a set or a capture (the items of their lists); the
// roughness and text kinds of annotation.
#pragma once

#include "KovHostInterface.h"

#define KovITPSComponent_OPS(X)
KOV_HOST_INTERFACE(KovITPSComponent, KovBaseUnknown)

#define KovITPSRoughness_OPS(X)
KOV_HOST_INTERFACE(KovITPSRoughness, KovBaseUnknown)

#define KovITPSText_OPS(X)
KOV_HOST_INTERFACE(KovITPSText, KovBaseUnknown)
