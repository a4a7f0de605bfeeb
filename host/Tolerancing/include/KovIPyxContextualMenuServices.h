// The contextual-menu services of the tolerancing product (numbered component 62): whether the
// host fills the menus of its objects from the browser's headers instead of letting each object
// fill its own. The stand-in reads it from the setting "BrowserHeaderMenu" of the repository
// "KovPyxContextualMenuServices" (a byte; off when unset).
#pragma once

#include "KovHostInterface.h"

#define KovIPyxContextualMenuServices_OPS(X) X(unsigned char, UseBrowserHeaderMenu, ())
KOV_HOST_INTERFACE(KovIPyxContextualMenuServices, KovBaseUnknown)
