// Parts, products and instances with their load mode.
#include "KovProduct.h"

#include "KovDescribe.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(Part, ModelObject)
KOV_IMPLEMENT_CLASS(Product, ModelObject)
KOV_IMPLEMENT_CLASS(ProductInstance, ModelObject)

namespace {
const char* const kLoadMode = "load-mode";
}

ProductInstance::ProductInstance(const std::string& name, Part* reference, int loadMode)
    : ModelObject("instance", name), _reference(reference) {
  SetProperty(kLoadMode, static_cast<long long>(loadMode));
}

int ProductInstance::LoadMode() const {
  const PropertyValue* mode = GetProperty(kLoadMode);
  const long long* value = mode ? std::get_if<long long>(mode) : nullptr;
  return value ? static_cast<int>(*value) : Design;
}

void ProductInstance::ChangeLoadMode(int mode) { SetProperty(kLoadMode, static_cast<long long>(mode)); }

std::string ProductInstance::DumpDetails() const {
  return " reference=" + Quote(_reference ? _reference->Name() : std::string()) + ModelObject::DumpDetails();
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
