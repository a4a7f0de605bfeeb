// The container an object of a document belongs to: a part (or a product instance, for the part
// it places) answers its part container (KovIPrtContainer, with the sketch factory), one
// reference for the caller; E_FAIL for another interface.
#pragma once

#include "KovHostInterface.h"

#define KovIObjectToContainer_OPS(X) \
  X(HRESULT, GetContainer, (const IID&, KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovIObjectToContainer, KovBaseUnknown)
