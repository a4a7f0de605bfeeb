// Events of a set of model objects: its observers (the visualisation) learn what was created,
// modified or deleted in it.
#pragma once

#include "KovHostInterface.h"

#define KovIModelEvents_OPS(X)                  \
  X(HRESULT, DispatchCreate, (KovBaseUnknown*)) \
  X(HRESULT, DispatchModify, (KovBaseUnknown*)) \
  X(HRESULT, DispatchDelete, (KovBaseUnknown*))
KOV_HOST_INTERFACE_BASE(KovIModelEvents, KovBaseUnknown)
