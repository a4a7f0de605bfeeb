// The kind and sub-kind of an annotation, as pointers to identifiers (null when it has none).
#pragma once

#include "KovHostInterface.h"


#define KovITPSSemanticStatus_OPS(X) \
  X(HRESULT, GetTypeId, (const IID**)) \
  X(HRESULT, GetSubTypeId, (const IID**))
KOV_HOST_INTERFACE(KovITPSSemanticStatus, KovBaseUnknown)
