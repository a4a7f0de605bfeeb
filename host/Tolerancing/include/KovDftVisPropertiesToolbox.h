// The visualisation properties of drafting objects: whether an annotation can be picked.
#pragma once

#include "KovHostExport.h"
#include "KovTypes.h"

class KovBaseUnknown;

class KOVHOST_API KovDftVisPropertiesToolbox {
 public:
  static HRESULT SetPickMode(KovBaseUnknown* object, int pickable, int recursive);
};
