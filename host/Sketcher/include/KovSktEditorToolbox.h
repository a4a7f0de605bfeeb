// The sketcher's helpers on the current editor: EmptySO empties the editor's highlighted set
// (E_FAIL without an editor). BuildPathInEditor answers the path of an object in the editor (a
// new path for the caller): below the UI-active path when the object lies there, else from the
// model's root through its owners; E_FAIL for an object of no model.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"

class KovPathElement;

#define KovSktEditorToolbox_STATICS(X, C) \
  X(C, HRESULT, EmptySO, ())              \
  X(C, HRESULT, BuildPathInEditor, (KovBaseUnknown*, KovPathElement**))

class KOVHOST_API KovSktEditorToolbox {
 public:
  KOV_HOST_STATICS(KovSktEditorToolbox)
};
