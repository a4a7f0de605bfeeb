// Presentations: every annotation may show another one seen through the product structure. The
// link is kept as the source's path and a link state in the annotation's properties, so that
// linking, cutting and restoring are undone with the rest and the dump shows them; the source is
// found again by its path. A row of every kind in the kinds table gives each annotation its proxy.
#include <algorithm>

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovIPyxMCXProxy.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovPresentation.h"
#include "KovProduct.h"
#include "KovView.h"

namespace kovhost {

namespace {

ModelObject* ModelObjectOf(KovBaseUnknown* object) {
  return object ? dynamic_cast<ModelObject*>(const_cast<KovBaseUnknown*>(object->IdentityObject()))
                : nullptr;
}

// The chain from a root down to an object through its owners.
std::vector<ModelObject*> OwnerChain(ModelObject* object) {
  std::vector<ModelObject*> chain;
  for (ModelObject* o = object; o; o = o->Owner()) chain.insert(chain.begin(), o);
  return chain;
}

class PresentationFacet : public Host<KovIPyxMCXProxy>, public Host<KovIPyxMCXInternalSynchro> {
  KOV_DECLARE_CLASS(PresentationFacet)
 public:
  int Host_HasLinkedObject() override {
    ModelObject& self = Self();
    return self.Has(keys::PresentationOf) && self.Integer(keys::LinkState) == 1 ? 1 : 0;
  }

  HRESULT Host_GetLinkedObject(KovBaseUnknown** linked) override {
    if (!linked) return E_INVALIDARG;
    *linked = nullptr;
    if (!Host_HasLinkedObject()) return E_FAIL;
    return HandOut(Source().Leaf(), linked);
  }

  HRESULT Host_SetLinkedObject(KovBaseUnknown* linked) override {
    ModelObject* object = ModelObjectOf(linked);
    if (!object) return E_INVALIDARG;
    return Link(OwnerChain(object));
  }

  // Of the objects given, an annotation is the source (else the first other model object), an
  // instance (and its product, given or not) the way to it.
  HRESULT Host_SetSourceInContext(KovBaseUnknown* a, KovBaseUnknown* b,
                                  KovBaseUnknown* c) override {
    ModelObject* source = nullptr;
    Product* product = nullptr;
    ProductInstance* instance = nullptr;
    for (KovBaseUnknown* given : {a, b, c}) {
      ModelObject* object = ModelObjectOf(given);
      if (!object) continue;
      if (auto* p = dynamic_cast<Product*>(object))
        product = p;
      else if (auto* i = dynamic_cast<ProductInstance*>(object))
        instance = i;
      else if (!source || (dynamic_cast<Annotation*>(object) && !dynamic_cast<Annotation*>(source)))
        source = object;
    }
    if (!source) return E_INVALIDARG;
    std::vector<ModelObject*> chain = OwnerChain(source);
    if (instance) {
      // Below the part the instance places: the part itself gives way to the instance.
      auto at = std::find(chain.begin(), chain.end(), instance->GetReference());
      if (at == chain.end()) return E_INVALIDARG;
      chain.erase(chain.begin(), at + 1);
      chain.insert(chain.begin(), instance);
      // The instance's own product leads to it, given or not.
      auto* owner = dynamic_cast<Product*>(instance->Owner());
      if (product && product != owner) return E_INVALIDARG;
      if (owner) chain.insert(chain.begin(), owner);
    } else if (product) {
      return E_INVALIDARG;
    }
    return Link(chain);
  }

  HRESULT Host_GetSourceComponent(int, KovBaseUnknown** component) override {
    if (!component) return E_INVALIDARG;
    *component = nullptr;
    if (!Host_HasLinkedObject()) return E_FAIL;
    for (ModelObject* object : Source().chain)
      if (auto* instance = dynamic_cast<ProductInstance*>(object))
        return HandOut(static_cast<ModelObject*>(instance), component);
    return E_FAIL;
  }

  HRESULT Host_SetLinkState(int state) override {
    ModelObject& self = Self();
    if (!self.Has(keys::PresentationOf)) return E_FAIL;
    self.SetProperty(keys::LinkState, static_cast<long long>(state ? 1 : 0));
    return S_OK;
  }

 private:
  // The annotation it belongs to, found once: a facet lives as long as its annotation.
  ModelObject& Self() {
    if (!_self) _self = &FacetOwner(*this);
    return *_self;
  }
  PathLookup Source() { return Model::Current().Lookup(Self().Text(keys::PresentationOf)); }
  HRESULT Link(const std::vector<ModelObject*>& chain) {
    if (chain.empty()) return E_INVALIDARG;
    ModelObject& self = Self();
    if (chain.back() == &self) return E_INVALIDARG;
    self.SetProperty(keys::PresentationOf, Model::PathOf(chain));
    self.SetProperty(keys::LinkState, 1LL);
    return S_OK;
  }
  ModelObject* _self = nullptr;
};
KOV_IMPLEMENT_FACET(PresentationFacet)

void* AsProxy(ModelObject& annotation) {
  return FacetAs<PresentationFacet, KovIPyxMCXProxy>(annotation);
}
void* AsSynchro(ModelObject& annotation) {
  return FacetAs<PresentationFacet, KovIPyxMCXInternalSynchro>(annotation);
}

constinit const KindInterface kPresentation[] = {{&IID_KovIPyxMCXProxy, &AsProxy},
                                                 {&IID_KovIPyxMCXInternalSynchro, &AsSynchro}};

constinit const AnnotationKind kPresentationKinds[] = {
    // kind      set names  late type  2D named  annotation      2D representation
    {EveryKind, nullptr, nullptr, nullptr, kPresentation, {}},
};

bool IsLinkProperty(const std::string& key) {
  return key == keys::PresentationOf || key == keys::LinkState || key == keys::Drafting;
}

}  // namespace

extern constinit const KindFamily PresentationFamily{"presentation", kPresentationKinds};

std::string PresentationSourcePath(const ModelObject& annotation) {
  return annotation.Text(keys::PresentationOf);
}

Annotation* PasteAnnotationCopy(const Annotation& source, View* into,
                                std::vector<KovVar<TTRS>> ttrs) {
  if (!into) return nullptr;
  auto& original = const_cast<Annotation&>(source);
  const IID* typeId = nullptr;
  const IID* subTypeId = nullptr;
  original.Host_GetTypeId(&typeId);
  original.Host_GetSubTypeId(&subTypeId);
  auto* set = dynamic_cast<AnnotationSet*>(into->Owner());
  const std::string name = set ? set->NextAnnotationName(source.Kind()) : source.Name();
  KovVar<Annotation> copy;
  copy.Attach(new Annotation(source.Kind(), name, source.GetLateType(), typeId, subTypeId));
  if (!copy) return nullptr;
  into->AddChild(copy.Get());
  for (const auto& [key, value] : source.Properties())
    if (!IsLinkProperty(key)) copy->SetProperty(key, value);
  if (DraftingAnnotation* drafting = source.Drafting()) {
    KovVar<DraftingAnnotation> twin;
    twin.Attach(new DraftingAnnotation(drafting->Name(), 0.0, 0.0, source.KindRow()));
    if (twin) {
      for (const auto& [key, value] : drafting->Properties()) twin->SetProperty(key, value);
      for (DraftingLeader* leader : drafting->Leaders())
        if (DraftingLeader* made = twin->AddLeader(0.0, 0.0))
          for (const auto& [key, value] : leader->Properties()) made->SetProperty(key, value);
      copy->Host_SetDftAnnotation(twin.Get());
    }
  }
  copy->SetTTRSItems(std::move(ttrs));
  return copy.Get();
}

}  // namespace kovhost
