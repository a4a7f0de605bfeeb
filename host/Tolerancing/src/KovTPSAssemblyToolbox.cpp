// Paths in the editor's assembly context: in a document whose root is a product, valid when they
// go through a product instance whose representation is loaded in a design mode (a path of a
// part alone, or through an instance in visualisation mode, is refused); a document of a part
// edited on its own has no assembly context to refuse in, so every path there is valid.
#include "KovTPSAssemblyToolbox.h"

#include "KovFrmEditor.h"
#include "KovHostInstance.h"
#include "KovHostInterface.h"
#include "KovModel.h"
#include "KovPathElement.h"
#include "KovProduct.h"

KOV_HOST_STATICS_DEFINE(KovTPSAssemblyToolbox)

namespace {
// Whether the editor's document is an assembly: one of its roots is a product.
bool InAssembly(KovFrmEditor* editor) {
  auto* instance = kovhost::HostInstance::Current();
  kovhost::Model* model = instance ? instance->FindState<kovhost::Model>() : nullptr;
  if (!model) return false;
  int document = kovhost::CurrentDocument();
  for (int d = 0; d < model->DocumentCount(); ++d)
    if (kovhost::DocumentEditor(d) == editor) document = d;
  for (kovhost::ModelObject* root : model->RootsOf(document))
    if (dynamic_cast<kovhost::Product*>(root)) return true;
  return false;
}
}  // namespace

HRESULT KovTPSAssemblyToolbox::Host_IsPathValid(KovFrmEditor* editor, KovPathElement* path) {
  if (!editor || !path) return E_FAIL;
  bool throughDesignInstance = false;
  for (int i = 0; i < path->GetSize(); ++i) {
    if (auto* instance = dynamic_cast<kovhost::ProductInstance*>((*path)[i])) {
      if (instance->LoadMode() == kovhost::ProductInstance::Visualisation) return S_FALSE;
      throughDesignInstance = true;
    }
  }
  if (throughDesignInstance) return S_OK;
  return InAssembly(editor) ? S_FALSE : S_OK;
}

HRESULT KovTPSAssemblyToolbox::IsPathValid(KovPathElement* path) {
  return IsPathValid(KovFrmEditor::GetCurrentEditor(), path);
}
