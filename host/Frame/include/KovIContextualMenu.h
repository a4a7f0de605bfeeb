// The contextual menu of an object: the host asks the object's KovIContextualMenu for the
// container it shows when the designer opens the object's menu. The answer is 0 with the
// container handed out (not referenced for the caller), or a failure status.
#pragma once

#include "KovCmdContainer.h"
#include "KovHostInterface.h"

#define KovIContextualMenu_OPS(X) X(long, GetContextualMenu, (KovCmdContainer*&))
KOV_HOST_INTERFACE(KovIContextualMenu, KovBaseUnknown)
