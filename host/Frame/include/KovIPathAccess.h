// The path of a model object from the root of its document down to it.
#pragma once

#include "KovHostInterface.h"
#include "KovPathElement.h"

// GetPath answers a new path (the caller releases it), E_FAIL for an object outside a document.
#define KovIPathAccess_OPS(X) X(HRESULT, GetPath, (KovPathElement**), E_FAIL)
KOV_HOST_INTERFACE(KovIPathAccess, KovBaseUnknown)
