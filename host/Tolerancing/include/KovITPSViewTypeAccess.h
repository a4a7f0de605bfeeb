// The type of a view (1 front, 9 section, 10 section cut, 16 axonometric), read through its
// type-access object, which is also the view's drafting view.
#pragma once

#include "KovHostInterface.h"

#define KovITPSViewTypeAccess_OPS(X) X(HRESULT, GetViewType, (int&))
KOV_HOST_INTERFACE(KovITPSViewTypeAccess, KovBaseUnknown)
