// The picked object of a drafting agent's path. A pick at a point ends the path with where it
// hit (a KovGraphicElementIntersection): the picked leaf and its father are the elements before
// it.
#pragma once

#include "KovGraphicElementIntersection.h"
#include "KovPathElement.h"

namespace kovlib {

// The position of the picked leaf in the path, or -1 for an empty path.
inline int PickedLeafPosition(const KovPathElement* path) {
  if (!path) return -1;
  int leaf = path->GetSize() - 1;
  if (leaf >= 0 && dynamic_cast<KovGraphicElementIntersection*>((*path)[leaf])) --leaf;
  return leaf;
}

inline KovBaseUnknown* PickedLeaf(const KovPathElement* path) {
  const int leaf = PickedLeafPosition(path);
  return leaf >= 0 ? (*path)[leaf] : nullptr;
}

// The father of the picked leaf, or null when the leaf is the path's root.
inline KovBaseUnknown* PickedLeafFather(const KovPathElement* path) {
  const int leaf = PickedLeafPosition(path);
  return leaf >= 1 ? (*path)[leaf - 1] : nullptr;
}

}  // namespace kovlib
