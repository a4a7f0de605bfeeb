// The sketcher's helpers on the current editor: EmptySO empties the editor's highlighted set
// (E_FAIL without an editor).
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"

#define KovSktEditorToolbox_STATICS(X, C) X(C, HRESULT, EmptySO, ())

class KOVHOST_API KovSktEditorToolbox {
 public:
  KOV_HOST_STATICS(KovSktEditorToolbox)
};
