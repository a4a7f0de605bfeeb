// The annotations placed relative to an annotation (its slaves), from the links it keeps.
#pragma once

#include "KovHostInterface.h"

class KovIUnknownList;

#define KovITPSSlaveAnnotations_OPS(X) X(HRESULT, GetSlaves, (KovIUnknownList**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSSlaveAnnotations, KovBaseUnknown)
