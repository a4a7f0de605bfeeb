// The TTRS factory of the tolerancing product (Pyx component 76) and its factory services: one
// toleranced surface over every element of a selection, made only of geometry the part holds.
#include "KovAxisSystem.h"
#include "KovGeometry.h"
#include "KovIPyxFactoryTTRS.h"
#include "KovITTRSFactoryServices.h"
#include "KovInstantiateComponent.h"
#include "KovPathElement.h"
#include "KovSO.h"
#include "KovTTRS.h"

namespace kovhost {
namespace {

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

class TTRSFactory : public virtual KovBaseUnknown, public Host<KovIPyxFactoryTTRS> {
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
    TTRS* made = MakeTTRS(name, geometry, type);
    if (!made) return E_OUTOFMEMORY;
    *ttrs = made;
    return S_OK;
  }
};
KOV_NUMBERED_COMPONENT(Pyx, KovPyxComponent_TTRSFactory, TTRSFactory)

class TTRSFactoryServices : public virtual KovBaseUnknown, public Host<KovITTRSFactoryServices> {
 public:
  static constexpr const char* kName = "KovTTRSFactoryServices";
  HRESULT Host_SetFactoryArgument(void*) override { return S_OK; }
};
KOV_NAMED_COMPONENT(TTRSFactoryServices::kName, TTRSFactoryServices)

}  // namespace
}  // namespace kovhost

HRESULT CreateKovITTRSFactoryServices(KovITTRSFactoryServices** services) {
  if (!services) return E_INVALIDARG;
  *services = nullptr;
  return KovInstantiateComponent(kovhost::TTRSFactoryServices::kName, IID_KovITTRSFactoryServices,
                                 reinterpret_cast<void**>(services));
}
