// The registry of numbered and named host components. A component the script made missing, or one
// no framework registered, answers E_FAIL and a null pointer; a component that does not answer the
// interface asked for answers E_NOINTERFACE.
#include "KovInstantiateComponent.h"

#include <map>
#include <string>

#include "KovHostInterface.h"

namespace {

std::map<std::pair<int, int>, kovhost::ComponentMaker>& Numbered() {
  static auto* table = new std::map<std::pair<int, int>, kovhost::ComponentMaker>;
  return *table;
}

std::map<std::string, kovhost::ComponentMaker>& Named() {
  static auto* table = new std::map<std::string, kovhost::ComponentMaker>;
  return *table;
}

const char* FamilyFunction(kovhost::ComponentFamily family) {
  switch (family) {
    case kovhost::ComponentFamily::TPS:
      return "KovTPSInstantiateComponent";
    case kovhost::ComponentFamily::Pyx:
      return "KovPyxInstantiateComponent";
    default:
      return "KovPyxInstantiateComponentBase";
  }
}

HRESULT Make(kovhost::ComponentMaker maker, bool missing, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (missing || !maker) return E_FAIL;
  KovBaseUnknown* component = maker();
  if (!component) return E_FAIL;
  HRESULT hr = component->QueryInterface(iid, out);
  component->Release();
  return hr;
}

// The entry points are free functions: journaled under their own name with no operation
// ("KovTPSInstantiateComponent(1, \"KovITPSTTRSServices\")"), the number or name and the interface
// asked for.
HRESULT Numbered(kovhost::ComponentFamily family, int number, const IID& iid, void** out) {
  return kovhost::Dispatch<HRESULT, int, const IID&>(
      nullptr, FamilyFunction(family), "",
      [&] {
        bool missing = kovhost::HostInstance::Current() &&
                       kovhost::CurrentScript().IsComponentMissing(family, number);
        auto it = Numbered().find({static_cast<int>(family), number});
        // The Pyx services answer through both entry points.
        if (it == Numbered().end() && family == kovhost::ComponentFamily::PyxBase)
          it = Numbered().find({static_cast<int>(kovhost::ComponentFamily::Pyx), number});
        return Make(it == Numbered().end() ? nullptr : it->second, missing, iid, out);
      },
      number, iid);
}

}  // namespace

HRESULT KovTPSInstantiateComponent(KovTPSComponent number, const IID& iid, void** out) {
  return Numbered(kovhost::ComponentFamily::TPS, number, iid, out);
}

HRESULT KovPyxInstantiateComponent(KovPyxComponent number, const IID& iid, void** out) {
  return Numbered(kovhost::ComponentFamily::Pyx, number, iid, out);
}

HRESULT KovPyxInstantiateComponentBase(KovPyxComponent number, const IID& iid, void** out) {
  return Numbered(kovhost::ComponentFamily::PyxBase, number, iid, out);
}

HRESULT KovInstantiateComponent(const char* name, const IID& iid, void** out) {
  std::string key = name ? name : "";
  return kovhost::Dispatch<HRESULT, const std::string&, const IID&>(
      nullptr, "KovInstantiateComponent", "",
      [&] {
        bool missing = kovhost::HostInstance::Current() &&
                       kovhost::CurrentScript().IsNamedComponentMissing(key);
        auto it = Named().find(key);
        return Make(it == Named().end() ? nullptr : it->second, missing, iid, out);
      },
      key, iid);
}

namespace kovhost {

bool RegisterNumberedComponent(ComponentFamily family, int number, ComponentMaker maker) {
  Numbered()[{static_cast<int>(family), number}] = maker;
  return true;
}

bool RegisterNamedComponent(const char* name, ComponentMaker maker) {
  Named()[name ? name : ""] = maker;
  return true;
}

}  // namespace kovhost
