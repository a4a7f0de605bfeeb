// The part model's paths for the designer and the editor.
#include "KovModelPaths.h"

#include "KovDesigner.h"
#include "KovFrmEditor.h"
#include "KovModel.h"

namespace kovhost {

// Keeps the chain's order, so its last object is also added last; the caller receives a newly
// allocated path.
KovPathElement* MakePath(const std::vector<ModelObject*>& chain) {
  auto* path = new KovPathElement();
  if (!path) return nullptr;
  for (ModelObject* object : chain) path->AddChildElement(object);
  return path;
}

// Null means no host instance, checked before the model is touched, or a text the lookup did not
// find.
KovPathElement* ResolvePath(const std::string& text) {
  if (!HostInstance::Current()) return nullptr;
  PathLookup found = Model::Current().Lookup(text);
  return found.Found() ? MakePath(found.chain) : nullptr;
}

void ActivateModelRoot() {
  ModelObject* root = Model::Current().Root();
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!root || !editor) return;
  KovPathElement path;
  path.AddChildElement(root);
  editor->SetUIActiveObject(path);
}

namespace {
// Static initialisation runs the constructor, so the resolver is installed without any explicit
// call.
struct InstallResolver {
  InstallResolver() { Designer::SetPathResolver(&ResolvePath); }
} installResolver;
}  // namespace

}  // namespace kovhost
