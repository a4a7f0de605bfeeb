// An object rebuilt on demand from its specification (a drafting text after an edit).
#pragma once

#include "KovHostInterface.h"

#define KovIBuild_OPS(X) X(HRESULT, Build, ())
KOV_HOST_INTERFACE(KovIBuild, KovBaseUnknown)
