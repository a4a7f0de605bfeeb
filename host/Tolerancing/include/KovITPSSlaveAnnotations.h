// The annotations placed relative to a master annotation (its slaves), from the links it keeps:
// GetSlaves answers a new list (one reference for the caller) of those whose position link names
// the master, in their view's order.
#pragma once

#include "KovHostInterface.h"

class KovITPSList;

#define KovITPSSlaveAnnotations_OPS(X) X(HRESULT, GetSlaves, (KovITPSList**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSSlaveAnnotations, KovBaseUnknown)
