// The custom handles an object shows beside the 3D compass, and the compass's manager that keeps
// them. The compass tells a custom handle when it is shown, when the compass moved and when it is
// hidden again (ShowHandle, CompassMoved, HideHandle). AddCustomHandle keeps a reference on the
// handle until the compass leaves the object.
#pragma once

#include "KovHostInterface.h"

#define KovI3DCustomHandle_OPS(X) \
  X(HRESULT, ShowHandle, ())      \
  X(HRESULT, CompassMoved, ())    \
  X(HRESULT, HideHandle, ())
KOV_HOST_INTERFACE(KovI3DCustomHandle, KovBaseUnknown)

#define KovI3DCustomHandleManager_OPS(X) X(HRESULT, AddCustomHandle, (KovI3DCustomHandle*))
KOV_HOST_INTERFACE(KovI3DCustomHandleManager, KovBaseUnknown)
