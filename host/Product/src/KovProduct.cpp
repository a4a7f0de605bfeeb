// Parts, products and instances with their load mode.
#include "KovProduct.h"

#include "KovBuildPathByOwner.h"
#include "KovDescribe.h"
#include "KovModelKeys.h"
#include "KovPathElement.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(Part, ModelObject)
KOV_IMPLEMENT_CLASS(Product, ModelObject)
KOV_IMPLEMENT_CLASS(ProductInstance, ModelObject)

ProductInstance::ProductInstance(const std::string& name, Part* reference, int loadMode)
    : ModelObject("instance", name), _reference(reference) {
  SetProperty(keys::LoadMode, static_cast<long long>(loadMode));
}

int ProductInstance::LoadMode() const {
  return static_cast<int>(Integer(keys::LoadMode, Design));
}

void ProductInstance::ChangeLoadMode(int mode) {
  SetProperty(keys::LoadMode, static_cast<long long>(mode));
}

std::string ProductInstance::DumpDetails() const {
  return " reference=" + Quote(_reference ? _reference->Name() : std::string()) +
         ModelObject::DumpDetails();
}

}  // namespace kovhost

namespace kovhost {

HRESULT ProductInstance::Host_GetLoadMode(int& mode) {
  mode = LoadMode();
  return S_OK;
}

HRESULT ProductInstance::Host_SetLoadMode(int mode) {
  ChangeLoadMode(mode);
  return S_OK;
}

}  // namespace kovhost

namespace kovhost {

HRESULT ProductInstance::Host_GetContextObject(KovBaseUnknown** context) {
  return HandOut(static_cast<ModelObject*>(this), context);
}

KovPathElement* BuildPathInContext(ModelObject* object, const KovPathElement* father) {
  if (!object || !father || father->GetSize() == 0) return nullptr;
  auto* instance = dynamic_cast<ProductInstance*>(father->GetLeaf());
  Part* part = instance ? instance->GetReference() : nullptr;
  if (!part) return BuildPathBelow(object, father);
  std::vector<ModelObject*> chain;
  for (ModelObject* o = object; o; o = o->Owner()) {
    if (o == part) {
      auto* path = new KovPathElement(*father);
      if (!path) return nullptr;
      for (auto it = chain.rbegin(); it != chain.rend(); ++it) path->AddChildElement(*it);
      return path;
    }
    chain.push_back(o);
  }
  return nullptr;
}

}  // namespace kovhost
