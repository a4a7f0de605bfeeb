// The view model services (the component named "KovTPSViewModelServices"). IsViewLocked writes
// whether the view is locked (its "Locked" property); a script may make it answer without
// writing the flag.
#pragma once

#include "KovHostInterface.h"
class KovITPSView;

#define KovITPSViewModelServices_OPS(X) X(HRESULT, IsViewLocked, (KovITPSView*, unsigned char&))
KOV_HOST_INTERFACE(KovITPSViewModelServices, KovBaseUnknown)
