// The visualisation properties of drafting objects: whether an annotation can be picked.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovTypes.h"

class KovBaseUnknown;

#define KovDftVisPropertiesToolbox_STATICS(X, C) \
  X(C, HRESULT, SetPickMode, (KovBaseUnknown*, int, int), S_OK)

class KOVHOST_API KovDftVisPropertiesToolbox {
 public:
  KOV_HOST_STATICS(KovDftVisPropertiesToolbox)
};
