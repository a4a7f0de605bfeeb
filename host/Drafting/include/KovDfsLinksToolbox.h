// Links of drafting objects to geometry: PathElementToDftLinkable turns a path into the drafting
// linkable object of its leaf element (one reference for the caller; E_FAIL for an empty path).
#pragma once

#include "KovHostInterface.h"

class KovPathElement;

#define KovDfsLinksToolbox_STATICS(X, C) \
  X(C, HRESULT, PathElementToDftLinkable, (KovPathElement*, KovBaseUnknown**))

class KOVHOST_API KovDfsLinksToolbox {
 public:
  KOV_HOST_STATICS(KovDfsLinksToolbox)
};
