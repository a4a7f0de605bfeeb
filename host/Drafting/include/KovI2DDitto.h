// A ditto: an instance of a 2D detail, shown at its own scale and angle. It answers the detail it
// shows (E_FAIL when it has lost it).
#pragma once

#include "KovHostInterface.h"

#define KovI2DDitto_OPS(X) X(HRESULT, GetDetail, (KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovI2DDitto, KovBaseUnknown)
