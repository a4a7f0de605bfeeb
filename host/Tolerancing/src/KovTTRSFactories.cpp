// The TTRS and RGE factories: new surfaces and elements go to the product's annotation set, and
// what they change is recorded, so that an application of the connection graph is undone as one.
#include "KovTTRSFactories.h"

#include "KovAnnotationSet.h"
#include "KovDescribe.h"
#include "KovTPSServices.h"
#include "KovTTRS.h"

namespace kovhost {

namespace {

std::string FreeName(ModelObject* set, const std::string& stem) {
  for (int n = 1;; ++n) {
    std::string name = stem + "." + std::to_string(n);
    if (!set || !set->FindChild(name)) return name;
  }
}

class FactoryBase : public virtual KovBaseUnknown {
 public:
  explicit FactoryBase(ModelObject* product) : _product(product) {}

 protected:
  AnnotationSet* Set() const {
    return FindOrCreateAnnotationSet(dynamic_cast<ModelObject*>(_product.Get()), false);
  }
  // Takes a new object into the set (a recorded change).
  void Keep(ModelObject* object) const {
    if (AnnotationSet* set = Set()) set->AddChild(object);
  }

 private:
  KovBaseUnknown_WR _product;
};

class TTRSFactory : public FactoryBase, public Host<KovITTRSFactory> {
  KOV_DECLARE_CLASS(TTRSFactory)
 public:
  using FactoryBase::FactoryBase;
  HRESULT Host_CreateTTRS(const KovUnicodeString& name, int type, KovITTRS** ttrs) override {
    if (!ttrs) return E_INVALIDARG;
    *ttrs = nullptr;
    std::string given = Utf8Of(name);
    auto* made = new TTRS(given.empty() ? FreeName(Set(), "TTRS") : given, type);
    if (!made) return E_OUTOFMEMORY;
    Keep(made);
    *ttrs = made;
    return S_OK;
  }
  HRESULT Host_SetComponents(KovITTRS* ttrs,
                             const KovListValKovBaseUnknown_var& components) override {
    auto* target = dynamic_cast<TTRS*>(AsObject(ttrs));
    if (!target) return E_INVALIDARG;
    std::vector<KovVar<ModelObject>> held;
    for (const KovBaseUnknown_var& component : components) {
      auto* object = dynamic_cast<ModelObject*>(
          component ? const_cast<KovBaseUnknown*>(component->IdentityObject()) : nullptr);
      if (!AsTTRSComponent(object)) return E_INVALIDARG;
      held.emplace_back(object);
    }
    target->SetComponents(std::move(held));
    return S_OK;
  }
};

class RGEFactory : public FactoryBase, public Host<KovIRGEFactory> {
  KOV_DECLARE_CLASS(RGEFactory)
 public:
  using FactoryBase::FactoryBase;
  HRESULT Host_CreateRGE(KovBaseUnknown* geometry, KovIRGE** rge) override {
    if (!rge) return E_INVALIDARG;
    *rge = nullptr;
    auto* target = Geometry(geometry);
    if (!target) return E_INVALIDARG;
    auto* made = new RGE(FreeName(Set(), "RGE"), target);
    if (!made) return E_OUTOFMEMORY;
    Keep(made);
    *rge = made;
    return S_OK;
  }
  HRESULT Host_SetGeometry(KovIRGE* rge, KovBaseUnknown* geometry) override {
    auto* target = dynamic_cast<RGE*>(AsObject(rge));
    ModelObject* element = Geometry(geometry);
    if (!target || !element) return E_INVALIDARG;
    target->Retarget(element);
    return S_OK;
  }

 private:
  static ModelObject* Geometry(KovBaseUnknown* geometry) {
    return dynamic_cast<ModelObject*>(
        geometry ? const_cast<KovBaseUnknown*>(geometry->IdentityObject()) : nullptr);
  }
};

KOV_IMPLEMENT_CLASS(TTRSFactory, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(RGEFactory, KovBaseUnknown)

}  // namespace

bool MakeTTRSFactories(ModelObject* product, KovITTRSFactory** ttrsFactory,
                       KovIRGEFactory** rgeFactory) {
  if (!ttrsFactory || !rgeFactory) return false;
  *ttrsFactory = nullptr;
  *rgeFactory = nullptr;
  auto* ttrs = new TTRSFactory(product);
  auto* rge = new RGEFactory(product);
  if (!ttrs || !rge) {
    if (ttrs) ttrs->Release();
    if (rge) rge->Release();
    return false;
  }
  *ttrsFactory = ttrs;
  *rgeFactory = rge;
  return true;
}

}  // namespace kovhost
