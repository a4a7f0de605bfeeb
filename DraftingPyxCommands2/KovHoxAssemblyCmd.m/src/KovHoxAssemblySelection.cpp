// The selection of the current window's editor.
#include "KovHoxAssemblySelection.h"

#include "KovFrmEditor.h"
#include "KovFrmLayout.h"

namespace kovlib {

KovCSO* LayoutSelection() {
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  if (!layout) return nullptr;
  KovFrmWindow* window = layout->GetCurrentWindow();
  if (!window) return nullptr;
  KovFrmEditor* editor = window->GetEditor();
  return editor ? editor->GetCSO() : nullptr;
}

}  // namespace kovlib
