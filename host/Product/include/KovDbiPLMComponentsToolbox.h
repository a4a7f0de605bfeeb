// PLM components of drafting objects: the PLM representation that holds a feature (the root of
// its model), one reference for the caller.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"

class KovISpecObject;

#define KovDbiPLMComponentsToolbox_STATICS(X, C) \
  X(C, HRESULT, GetPLMRepresentation, (KovISpecObject*, KovBaseUnknown**))

class KOVHOST_API KovDbiPLMComponentsToolbox {
 public:
  KOV_HOST_STATICS(KovDbiPLMComponentsToolbox)
};
