// Paths in the editor's assembly context: valid when they go through a product instance whose
// representation is loaded in a design mode; a path of a part alone, or through an instance in
// visualisation mode, is refused.
#include "KovTPSAssemblyToolbox.h"

#include "KovFrmEditor.h"
#include "KovHostInterface.h"
#include "KovPathElement.h"
#include "KovProduct.h"

KOV_HOST_STATICS_DEFINE(KovTPSAssemblyToolbox)

HRESULT KovTPSAssemblyToolbox::Host_IsPathValid(KovFrmEditor* editor, KovPathElement* path) {
  if (!editor || !path) return E_FAIL;
  bool throughDesignInstance = false;
  for (int i = 0; i < path->GetSize(); ++i)
    if (auto* instance = dynamic_cast<kovhost::ProductInstance*>((*path)[i])) {
      if (instance->LoadMode() == kovhost::ProductInstance::Visualisation) return S_FALSE;
      throughDesignInstance = true;
    }
  return throughDesignInstance ? S_OK : S_FALSE;
}

HRESULT KovTPSAssemblyToolbox::IsPathValid(KovPathElement* path) {
  return IsPathValid(KovFrmEditor::GetCurrentEditor(), path);
}
