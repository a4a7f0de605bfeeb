// A toleranced surface or other element serving as the 3D reference of a leader end or a link.
#pragma once

#include "KovHostInterface.h"

#define KovITPSMarkupableContext_OPS(X)         \
  X(HRESULT, SetDrawingView, (KovBaseUnknown*)) \
  X(HRESULT, SetZ, (double))
KOV_HOST_INTERFACE(KovITPSMarkupableContext, KovBaseUnknown)
