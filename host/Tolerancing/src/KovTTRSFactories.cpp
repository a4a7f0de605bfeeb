// The TTRS and RGE factories: new surfaces and elements go to the product's annotation set, and
// what they change is recorded, so that an application of the connection graph is undone as one.
// The tolerancing product's TTRS factory (Pyx component 76) makes its surface over a selection
// through them, in the part the geometry belongs to; its factory services sit beside it.
#include "KovTTRSFactories.h"

#include "KovAnnotationSet.h"
#include "KovAxisSystem.h"
#include "KovDescribe.h"
#include "KovGeometry.h"
#include "KovIPyxFactoryTTRS.h"
#include "KovITTRSFactoryServices.h"
#include "KovInstantiateComponent.h"
#include "KovPathElement.h"
#include "KovSO.h"
#include "KovSpecObject.h"
#include "KovTPSServices.h"
#include "KovTTRS.h"

namespace kovhost {

namespace {

// The first "STEM.N" no child of the set is named (a set holds a TTRS for each pick of a long
// curve).
std::string FreeName(ModelObject* set, const std::string& stem) {
  return set ? set->FreeChildName(stem) : stem + ".1";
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

// A TTRS made of other TTRS for a dimension: a feature of its own.
class FeatureTTRS : public TTRS, public SpecObject {
  KOV_DECLARE_CLASS(FeatureTTRS)
 public:
  using TTRS::TTRS;
};
KOV_IMPLEMENT_CLASS(FeatureTTRS, TTRS)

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
  HRESULT Host_CreateTTRSFromList(const KovListValKovBaseUnknown_var& list, KovITTRS** ttrs,
                                  int) override {
    if (!ttrs) return E_INVALIDARG;
    *ttrs = nullptr;
    std::vector<KovVar<ModelObject>> held;
    for (const KovBaseUnknown_var& entry : list) {
      auto* object = dynamic_cast<TTRS*>(
          entry ? const_cast<KovBaseUnknown*>(entry->IdentityObject()) : nullptr);
      if (!object) return E_FAIL;
      held.emplace_back(object);
    }
    if (held.empty()) return E_FAIL;
    auto* made = new FeatureTTRS(FreeName(Set(), "TTRS"), 6);
    if (!made) return E_OUTOFMEMORY;
    Keep(made);
    made->SetComponents(std::move(held));
    *ttrs = made;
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

// The element a selection entry stands for: a path's leaf, or the object itself.
ModelObject* ElementOf(KovBaseUnknown* entry) {
  if (auto* path = dynamic_cast<KovPathElement*>(entry))
    return path->GetSize() > 0 ? dynamic_cast<ModelObject*>(path->GetLeaf()) : nullptr;
  return dynamic_cast<ModelObject*>(entry);
}

// Faces, edges and sketch lines, axes, threads, axis systems and what an axis system holds.
bool CarriesTTRS(ModelObject* element) {
  if (!element) return false;
  if (dynamic_cast<Face*>(element) || dynamic_cast<LineSegment*>(element) ||
      dynamic_cast<Axis*>(element) || dynamic_cast<Thread*>(element) ||
      dynamic_cast<AxisSystem*>(element))
    return true;
  return dynamic_cast<AxisSystem*>(element->Owner()) != nullptr;
}

// One TTRS over the selection's geometry, named after it ("TTRS:Face.Top+Face.Front"), with an
// RGE per element: made by the TTRS and RGE factories bound to no product, so that the surface is
// the caller's alone, as this factory promises, and a large selection is not slowed by the search
// for free names in a set.
class SelectionTTRSFactory : public virtual KovBaseUnknown, public Host<KovIPyxFactoryTTRS> {
 public:
  HRESULT Host_CreateTTRS(KovSO* selection, KovITTRS** ttrs, int, void*, int, unsigned char, int,
                          int) override {
    if (!selection || !ttrs) return E_INVALIDARG;
    std::vector<ModelObject*> geometry;
    std::string name = "TTRS:";
    for (int i = 0; i < selection->GetSize(); ++i) {
      ModelObject* element = ElementOf((*selection)[i]);
      if (!CarriesTTRS(element)) return E_FAIL;
      name += (geometry.empty() ? "" : "+") + element->Name();
      geometry.push_back(element);
    }
    if (geometry.empty()) return E_FAIL;
    int type = 6;
    if (geometry.size() == 1) {
      if (auto* face = dynamic_cast<Face*>(geometry[0]); face && face->IsPlanar()) type = 2;
      if (dynamic_cast<LineSegment*>(geometry[0]) || dynamic_cast<Axis*>(geometry[0])) type = 1;
    }
    KovVar<KovITTRSFactory> ttrsFactory;
    KovVar<KovIRGEFactory> rgeFactory;
    {
      KovITTRSFactory* t = nullptr;
      KovIRGEFactory* r = nullptr;
      if (!MakeTTRSFactories(nullptr, &t, &r)) return E_OUTOFMEMORY;
      ttrsFactory.Attach(t);
      rgeFactory.Attach(r);
    }
    KovListValKovBaseUnknown_var components;
    for (ModelObject* element : geometry) {
      KovIRGE* rge = nullptr;
      if (FAILED(rgeFactory->CreateRGE(element, &rge)) || !rge) return E_FAIL;
      components.Append(KovBaseUnknown_var(rge));
      rge->Release();
    }
    KovITTRS* made = nullptr;
    if (FAILED(ttrsFactory->CreateTTRS(KovUnicodeString(name), type, &made)) || !made)
      return E_OUTOFMEMORY;
    if (FAILED(ttrsFactory->SetComponents(made, components))) {
      made->Release();
      return E_FAIL;
    }
    *ttrs = made;
    return S_OK;
  }
};
KOV_NUMBERED_COMPONENT(Pyx, KovPyxComponent_TTRSFactory, SelectionTTRSFactory)

class TTRSFactoryServices : public virtual KovBaseUnknown, public Host<KovITTRSFactoryServices> {
 public:
  static constexpr const char* kName = "KovTTRSFactoryServices";
  HRESULT Host_SetFactoryArgument(void*) override { return S_OK; }
};
KOV_NAMED_COMPONENT(TTRSFactoryServices::kName, TTRSFactoryServices)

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

HRESULT CreateKovITTRSFactoryServices(KovITTRSFactoryServices** services) {
  if (!services) return E_INVALIDARG;
  *services = nullptr;
  return KovInstantiateComponent(kovhost::TTRSFactoryServices::kName, IID_KovITTRSFactoryServices,
                                 reinterpret_cast<void**>(services));
}
