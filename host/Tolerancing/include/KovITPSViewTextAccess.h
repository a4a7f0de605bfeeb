// A view's text, when it has one (S_OK and null when it has none).
#pragma once

#include "KovHostInterface.h"

#define KovITPSViewTextAccess_OPS(X) X(HRESULT, GetViewText, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovITPSViewTextAccess, KovBaseUnknown)
