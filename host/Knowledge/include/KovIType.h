// A knowledge type: what the host's type dictionary answers for a type name ("PLMDmtDocument",
// "Requirement"...). The PLM chooser offers objects of the types it is given.
#pragma once

#include "KovHostInterface.h"
#include "KovString.h"

#define KovIType_OPS(X) X(HRESULT, GetName, (KovString&))
KOV_HOST_INTERFACE(KovIType, KovBaseUnknown)
