// A view that builds its name from naming parameters. Its one parameter, "Prefix", holds the
// text its name is made of (a view never renamed has its name as prefix); GetNameParameters
// answers a new list of them for the caller.
#pragma once

#include "KovHostInterface.h"
class KovIParmList;

#define KovIViewNameOwner_OPS(X) X(HRESULT, GetNameParameters, (KovIParmList**), E_FAIL)
KOV_HOST_INTERFACE(KovIViewNameOwner, KovBaseUnknown)
