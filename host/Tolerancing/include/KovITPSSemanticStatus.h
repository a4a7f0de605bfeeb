// The kind and sub-kind of an annotation, as pointers to identifiers (null when it has none), and
// its semantic statuses: the rule status, and the annotation status that follows from it.
#pragma once

#include "KovHostInterface.h"

#define KovITPSSemanticStatus_OPS(X)      \
  X(HRESULT, GetTypeId, (const IID**))    \
  X(HRESULT, GetSubTypeId, (const IID**)) \
  X(HRESULT, GetRuleStatus, (int&))       \
  X(HRESULT, GetTPSStatus, (int, int&, int))
KOV_HOST_INTERFACE(KovITPSSemanticStatus, KovBaseUnknown)
