// The browser-header services (component "KovTPSBrowserHeaderServices"): in browser-header mode
// they fill an object's contextual menu with the browser's own entries. The second argument is
// the menu extension that asks, for the services to find the object by.
#pragma once

#include "KovCmdContainer.h"
#include "KovHostInterface.h"

#define KovITPSBrowserHeaderServices_OPS(X) \
  X(HRESULT, FillContextualMenu, (KovCmdContainer*, KovBaseUnknown*))
KOV_HOST_INTERFACE(KovITPSBrowserHeaderServices, KovBaseUnknown)
