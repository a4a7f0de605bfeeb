// The 3D compass's choice of the object to move: the picked object's move selector, whose answer
// the compass takes as borrowed.
#include "KovISelectMoveSelector.h"

namespace kovhost {

KovBaseUnknown* CompassObjectToMove(KovPathElement* path) {
  if (!path || path->GetSize() == 0) return nullptr;
  KovBaseUnknown* leaf = path->GetLeaf();
  KovISelectMoveSelector_var selector(leaf);
  if (!selector) return leaf;
  KovBaseUnknown* moved = nullptr;
  IntoLibrary into;
  if (FAILED(selector->GetObjectToMove(path, &moved)) || !moved) return leaf;
  return moved;
}

}  // namespace kovhost
