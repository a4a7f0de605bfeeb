// The drafting base's view of what is loaded: IsLoadModeAvailable says whether the object a path
// leads to can be loaded in a mode (2: enough to link to it). Everything the stand-in holds is
// loaded, so it answers 1 for a path that leads somewhere and 0 for none.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"

class KovPathElement;

#define KovDbcLoadToolbox_STATICS(X, C) X(C, int, IsLoadModeAvailable, (KovPathElement*, int))

class KOVHOST_API KovDbcLoadToolbox {
 public:
  KOV_HOST_STATICS(KovDbcLoadToolbox)
};
