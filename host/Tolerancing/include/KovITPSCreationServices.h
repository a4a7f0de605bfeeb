// The creation service the command base holds for its life and never calls (numbered component 15).
#pragma once

#include "KovHostInterface.h"

#define KovITPSCreationServices_OPS(X) X(HRESULT, Reset, ())
KOV_HOST_INTERFACE(KovITPSCreationServices, KovBaseUnknown)
