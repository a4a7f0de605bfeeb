// PLM components, and the "KovPLMLinkable" service that finds the component holding an object:
// a PLM component holds itself; a model object is held by the component of its root.
#include "KovPLMObjects.h"

#include <map>

#include "KovIPLMLinkable.h"
#include "KovInstantiateComponent.h"
#include "KovPLMChooserWindow.h"

namespace kovhost {

// Keeps PLM components findable by name and resolves an object to the component that holds it. A
// component enters a weak per-instance list as it is constructed, and FindPLMObject searches that
// list. For a model object, PLMLinkable climbs to the root with ModelRootOf and asks
// PLMComponentOf, which makes the root's component on first demand and caches it in the instance's
// state.
KOV_IMPLEMENT_CLASS(PLMComponent, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(PLMDocument, PLMComponent)
KOV_IMPLEMENT_CLASS(PLMRequirement, PLMComponent)

namespace {
// The PLM objects of the open instance, by age, for the chooser's designer.
struct PLMObjects : InstanceState {
  // Weak, so being listed does not keep a component alive.
  std::vector<KovBaseUnknown_WR> all;
};
}  // namespace

PLMComponent::PLMComponent(std::string plmType, std::string name)
    : _plmType(std::move(plmType)), _name(std::move(name)) {
  // Without an open instance the component is still made, but FindPLMObject cannot find it.
  if (auto* instance = HostInstance::Current(); instance && !instance->IsClosing())
    instance->State<PLMObjects>().all.emplace_back(this);
}

KovBaseUnknown* FindPLMObject(const std::string& name) {
  auto* instance = HostInstance::Current();
  if (!instance) return nullptr;
  auto& all = instance->State<PLMObjects>().all;
  // Dead entries are dropped here, on lookup, since a component does not unlist itself.
  std::erase_if(all, [](const KovBaseUnknown_WR& w) { return w.IsNull(); });
  // Newest first: of two components with the same name, the one made later is found.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (auto* plm = dynamic_cast<PLMComponent*>(it->Get()); plm && plm->Name() == name) return plm;
  return nullptr;
}

HRESULT PLMComponent::Host_GetPLMType(KovString& type) {
  type = _plmType;
  return S_OK;
}
HRESULT PLMComponent::Host_GetPLMName(KovUnicodeString& name) {
  name = _name;
  return S_OK;
}
HRESULT PLMComponent::Host_GetIdentifier(KovUnicodeString& identifier) {
  return Host_GetPLMName(identifier);
}
HRESULT PLMDocument::Host_GetDocumentName(KovUnicodeString& name) {
  return Host_GetPLMName(name);
}
HRESULT PLMRequirement::Host_GetRequirementId(KovUnicodeString& id) {
  return Host_GetPLMName(id);
}

namespace {

// The key is a bare address, which a new object may reuse after the old root dies, so the weak
// root beside it tells whether the entry still belongs to that object.
struct RootComponents : InstanceState {
  struct Entry {
    KovBaseUnknown_WR root;
    KovVar<PLMComponent> component;
  };
  std::map<const ModelObject*, Entry> byRoot;
  void Shutdown() override { byRoot.clear(); }
};

class PLMLinkable : public Host<KovIPLMLinkable> {
  KOV_DECLARE_CLASS(PLMLinkable)
 public:
  HRESULT Host_GetPLMComponent(KovILinkableObject* linkable,
                               KovIPLMComponent** component) override {
    if (!linkable || !component) return E_INVALIDARG;
    auto* identity = const_cast<KovBaseUnknown*>(linkable->IdentityObject());
    if (auto* plm = dynamic_cast<PLMComponent*>(identity)) {
      plm->AddRef();
      *component = plm;
      return S_OK;
    }
    auto* object = dynamic_cast<ModelObject*>(identity);
    PLMComponent* holder = object ? PLMComponentOf(ModelRootOf(object)) : nullptr;
    if (!holder) return E_FAIL;
    // The cache keeps its own reference, so the caller needs one more to release.
    holder->AddRef();
    *component = holder;
    return S_OK;
  }
  // The document of a model object is its root (a drawing, a part, a product).
  HRESULT Host_GetOwnerDocument(KovILinkableObject* linkable, KovBaseUnknown** document) override {
    if (!linkable || !document) return E_INVALIDARG;
    *document = nullptr;
    auto* object =
        dynamic_cast<ModelObject*>(const_cast<KovBaseUnknown*>(linkable->IdentityObject()));
    // ModelRootOf passes null through, so an object outside the model ends in E_FAIL here.
    ModelObject* root = ModelRootOf(object);
    if (!root) return E_FAIL;
    root->AddRef();
    *document = root;
    return S_OK;
  }
};
KOV_IMPLEMENT_CLASS(PLMLinkable, KovBaseUnknown)

KOV_NAMED_COMPONENT("KovPLMLinkable", PLMLinkable)

}  // namespace

ModelObject* ModelRootOf(ModelObject* object) {
  while (object && object->Owner()) object = object->Owner();
  return object;
}

PLMComponent* PLMComponentOf(ModelObject* root) {
  auto* instance = HostInstance::Current();
  if (!instance || !root) return nullptr;
  auto& entry = instance->State<RootComponents>().byRoot[root];
  // True for a fresh entry, which byRoot[root] has just added empty, and for an entry whose root
  // died and whose address now belongs to another object.
  if (!entry.component || entry.root.Get() != root) {
    entry.root = root;
    entry.component = nullptr;
    // The constructor also lists the component, so FindPLMObject finds it under the root's name,
    // but only after this first request.
    auto* made = new PLMComponent("KovPart", root->Name());
    if (!made) return nullptr;
    entry.component.Attach(made);
  }
  // Borrowed from the cache: a caller that hands it on must add a reference, as
  // Host_GetPLMComponent does.
  return entry.component.Get();
}

}  // namespace kovhost
