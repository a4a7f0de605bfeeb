// The drafting editor's helpers on the editor's sets of objects. Set kinds: 1 the current
// selection (CSO), 2 the highlighted set (HSO). EmptySO empties the highlighted set of the
// current editor; PutElemInEditorSO puts an element into the set of that kind (mode 0 adds it,
// 1 replaces what the set held), E_FAIL without an editor or element or for another kind.
// GetUIActiveObject answers the current editor's UI-active object as the interface asked (one
// reference), E_FAIL without an editor or UI-active object or when it is not one.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"

enum { KovDbuCSO = 1, KovDbuHSO = 2 };

#define KovDbuEditorToolbox_STATICS(X, C)                       \
  X(C, HRESULT, EmptySO, ())                                    \
  X(C, HRESULT, PutElemInEditorSO, (KovBaseUnknown*, int, int)) \
  X(C, HRESULT, GetUIActiveObject, (const IID&, void**))

class KOVHOST_API KovDbuEditorToolbox {
 public:
  KOV_HOST_STATICS(KovDbuEditorToolbox)
};
