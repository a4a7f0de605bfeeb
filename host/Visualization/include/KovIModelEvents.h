// Events of a set of model objects: its observers (the visualisation) learn what was created,
// modified or deleted in it; Dispatch hands them a notification of the object's own (a KovModify
// of a 2D text).
#pragma once

#include "KovHostInterface.h"

class KovNotification;

#define KovIModelEvents_OPS(X)                  \
  X(HRESULT, DispatchCreate, (KovBaseUnknown*)) \
  X(HRESULT, DispatchModify, (KovBaseUnknown*)) \
  X(HRESULT, DispatchDelete, (KovBaseUnknown*)) \
  X(HRESULT, Dispatch, (KovNotification*))
KOV_HOST_INTERFACE_BASE(KovIModelEvents, KovBaseUnknown)
