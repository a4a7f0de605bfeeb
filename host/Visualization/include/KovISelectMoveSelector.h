// Which object the 3D compass moves when the designer picks an object with it: the picked
// object's move selector answers it from the picked path. The answer is borrowed: the selector
// adds no reference and the compass releases none.
#pragma once

#include "KovHostInterface.h"
#include "KovPathElement.h"

#define KovISelectMoveSelector_OPS(X) \
  X(HRESULT, GetObjectToMove, (KovPathElement*, KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovISelectMoveSelector, KovBaseUnknown)

namespace kovhost {
// The compass picked on the leaf of `path`: the object its move selector answers (borrowed), the
// leaf itself when it has no selector or the selector fails, null for an empty path.
KOVHOST_API KovBaseUnknown* CompassObjectToMove(KovPathElement* path);
}  // namespace kovhost
