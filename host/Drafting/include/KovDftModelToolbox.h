// Deletion of specifications from the model. DeleteSpec removes the object from its owner, with
// all it owns, as one recorded change (undone with the rest). A view leaves the captures that
// showed it and, when it was the active view of its set, the set without an active view.
// E_INVALIDARG for no model object or one without an owner.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"

#define KovDftModelToolbox_STATICS(X, C) X(C, HRESULT, DeleteSpec, (KovBaseUnknown*))

class KOVHOST_API KovDftModelToolbox {
 public:
  KOV_HOST_STATICS(KovDftModelToolbox)
};
