// The drafting side of view texts: CreateAndPositionViewText gives a view its text (named after
// the view) under the view, placed at the view's origin; with the second option set it is placed
// at the origin of the UI-active object's part instead (the part's origin, in the stand-in, is the
// model origin). A view keeps one text: a second call answers S_FALSE and changes nothing.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovPathElement.h"
#include "KovTypes.h"
#include "KovVar.h"

#define KovDlcViewTextToolbox_STATICS(X, C) \
  X(C, HRESULT, CreateAndPositionViewText,  \
    (const KovBaseUnknown_var&, const KovPathElement&, unsigned char, unsigned char))

class KOVHOST_API KovDlcViewTextToolbox {
 public:
  KOV_HOST_STATICS(KovDlcViewTextToolbox)
};
