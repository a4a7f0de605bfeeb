// Whether the attachment points (hot points) of an annotation may be picked.
#pragma once

#include "KovHostInterface.h"

#define KovITPSHotPointStatus_OPS(X) X(unsigned char, IsHotPointDisabled, ())
KOV_HOST_INTERFACE(KovITPSHotPointStatus, KovBaseUnknown)
