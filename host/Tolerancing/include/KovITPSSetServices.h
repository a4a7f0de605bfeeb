// Services of an annotation set: the sketch its dittos are made in (made on first demand, a
// recorded change), and the refresh of one of its annotations (the mode is recorded).
#pragma once

#include "KovHostInterface.h"

class KovITPS;

#define KovITPSSetServices_OPS(X)                        \
  X(HRESULT, GetDittoSketch, (KovBaseUnknown**), E_FAIL) \
  X(HRESULT, RefreshAnnotation, (KovITPS*, int))
KOV_HOST_INTERFACE(KovITPSSetServices, KovBaseUnknown)
