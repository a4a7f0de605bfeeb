// What holds captures (an annotation set): the part it belongs to.
#pragma once

#include "KovHostInterface.h"

class KovIPrtPart;

// GetPart answers the part (one reference), E_FAIL for a container outside a part.
#define KovIPyxCaptureContainer_OPS(X) X(HRESULT, GetPart, (KovIPrtPart**), E_FAIL)
KOV_HOST_INTERFACE(KovIPyxCaptureContainer, KovBaseUnknown)
