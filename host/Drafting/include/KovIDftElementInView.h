// A drafting element as it lies in a view: GetViewContext hands out (one reference for the
// caller) the 3D context of its view, whose GetScale answers the view's scale; E_FAIL and null
// for an element in no view.
#pragma once

#include "KovHostInterface.h"

#define KovIDftElementInView_OPS(X) X(HRESULT, GetViewContext, (KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovIDftElementInView, KovBaseUnknown)

#define KovIDft3DViewContext_OPS(X) X(HRESULT, GetScale, (double&), E_FAIL)
KOV_HOST_INTERFACE(KovIDft3DViewContext, KovBaseUnknown)
