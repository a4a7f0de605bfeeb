// The drafting base's view of what is loaded: IsLoadModeAvailable says whether the object a path
// leads to can be loaded in a mode (2: enough to link to it): 1 when the path leads somewhere and
// no representation on it is loaded in a lower mode (an instance in visualisation mode, 1), else 0.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"

class KovPathElement;

#define KovDbcLoadToolbox_STATICS(X, C) X(C, int, IsLoadModeAvailable, (KovPathElement*, int))

class KOVHOST_API KovDbcLoadToolbox {
 public:
  KOV_HOST_STATICS(KovDbcLoadToolbox)
};
