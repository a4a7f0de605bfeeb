// A toleranced surface: a tree of component surfaces ending in reference geometric elements.
#pragma once

#include "KovHostInterface.h"


#define KovITTRS_OPS(X) \
  X(HRESULT, GetParentTTRS, (KovITTRS**)) \
  X(HRESULT, GetGeometryType, (int&), S_OK)
KOV_HOST_INTERFACE(KovITTRS, KovBaseUnknown)
