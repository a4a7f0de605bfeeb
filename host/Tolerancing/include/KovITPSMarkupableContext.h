// A toleranced surface or other element serving as the 3D reference of a leader end or a link:
// it is told the drafting view (or none) and the Z before a leader is linked to it.
#pragma once

#include "KovHostInterface.h"

#define KovITPSMarkupableContext_OPS(X)  \
  X(HRESULT, SetView, (KovBaseUnknown*)) \
  X(HRESULT, SetZ, (double))
KOV_HOST_INTERFACE(KovITPSMarkupableContext, KovBaseUnknown)
