// The display of a view.
#pragma once

#include "KovHostInterface.h"

#define KovITPSViewRefresh_OPS(X) \
  X(HRESULT, Refresh, (int))      \
  X(HRESULT, RefreshVisu, (int))
KOV_HOST_INTERFACE(KovITPSViewRefresh, KovBaseUnknown)
