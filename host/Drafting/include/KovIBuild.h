// An object rebuilt on demand from what defines it (a drafting text after an edit).
#pragma once

#include "KovHostInterface.h"

#define KovIBuild_OPS(X) X(HRESULT, Build, ())
KOV_HOST_INTERFACE(KovIBuild, KovBaseUnknown)
