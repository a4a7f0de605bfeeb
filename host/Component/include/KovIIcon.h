// The icon an object shows beside its name in lists and trees. Every model object answers it:
// the icon its model gives it (the "icon" property), or an empty name when it has none.
#pragma once

#include "KovHostInterface.h"
#include "KovString.h"

#define KovIIcon_OPS(X) X(HRESULT, GetIconName, (KovString&))
KOV_HOST_INTERFACE_BASE(KovIIcon, KovBaseUnknown)
