// The current selection as the presentation loading and removal commands reach it: the current
// layout, its current window, that window's editor and the editor's selection; and the first
// selected path that holds an element answering an interface (searched from the leaf up).
#pragma once

#include "KovPathElement.h"
#include "KovSO.h"
#include "KovVar.h"

namespace kovlib {

// Null when the layout, the window, the editor or its selection is missing.
KovCSO* LayoutSelection();

// The element of the first selected path that answers I, or null; later paths are not looked at.
template <class I>
KovVar<I> FirstSelected(KovCSO* selection) {
  if (!selection) return nullptr;
  for (int i = 0; i < selection->GetSize(); ++i) {
    auto* path = dynamic_cast<KovPathElement*>((*selection)[i]);
    if (!path) continue;
    if (KovVar<I> found = path->FindElement<I>()) return found;
  }
  return nullptr;
}

}  // namespace kovlib
