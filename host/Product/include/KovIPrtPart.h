// A part: the root of a part's specifications. Commands find the part they work in by searching
// the editor's UI-active path for it.
#pragma once

#include "KovHostInterface.h"

#define KovIPrtPart_OPS(X)
KOV_HOST_INTERFACE(KovIPrtPart, KovBaseUnknown)
