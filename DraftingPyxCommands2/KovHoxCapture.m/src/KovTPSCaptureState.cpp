// The capture commands' shared steps.
#include "KovTPSCaptureState.h"

#include "KovISpecObject.h"
#include "KovITPSVisuUpdate.h"

namespace kovlib {

// Finds the object at the end of a path, which UIActiveCapture then narrows to a capture; the walk
// moves the path's own iterator.
KovBaseUnknown* LeafObject(KovPathElement* path) {
  if (!path) return nullptr;
  path->InitToLeafElement();
  return path->NextFatherElement();
}

KovVar<KovITPSCapture> UIActiveCapture() {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  KovPathElement& active = editor->GetUIActiveObject();
  if (active.GetSize() == 0) return nullptr;
  return KovVar<KovITPSCapture>(LeafObject(&active));
}

void RefreshCapture(KovBaseUnknown* capture, bool refreshDisplay) {
  if (refreshDisplay)
    if (KovITPSVisuUpdate_var visu{capture}) visu->RefreshVisu(1);
  if (KovISpecObject_var spec{capture}) {
    // The order matters: ending on 1 leaves the object marked up to date.
    spec->SetUpToDate(0);
    spec->SetUpToDate(1);
  }
}

}  // namespace kovlib
