// The services presentations are made with: the presentation generator (numbered component 32),
// the annotation product's TTRS services (Pyx component 1) and the multi-context services.
#include "KovCurve.h"
#include "KovIPyxMCXServices.h"
#include "KovIPyxTTRSServices.h"
#include "KovITPSPresentationGenerator.h"
#include "KovInstantiateComponent.h"
#include "KovObjectList.h"
#include "KovPathElement.h"
#include "KovSO.h"
#include "KovTTRS.h"

namespace kovhost {

namespace {

// Makes the surface a presentation lies on and answers what a surface consists of. The generator
// turns a selection into one new TTRS over the selected geometry and gives its RGEs the paths they
// were picked through; the Pyx service lists the RGEs of a TTRS and counts its straight pieces.
// AsTTRS lets both Pyx operations accept an object through any of its facets, by going to its
// identity first.
TTRS* AsTTRS(KovBaseUnknown* object) {
  return object ? dynamic_cast<TTRS*>(const_cast<KovBaseUnknown*>(object->IdentityObject()))
                : nullptr;
}

// The geometry a presentation lies on is the selected geometry itself, reached through the
// assembly: one element per selected path, each keeping that path.
class PresentationGenerator : public virtual KovBaseUnknown,
                              public Host<KovITPSPresentationGenerator> {
 public:
  HRESULT Host_GeneratePresentation(KovSO* selection, KovBaseUnknown** result, int, int,
                                    int) override {
    if (!result) return E_INVALIDARG;
    *result = nullptr;
    if (!selection) return E_INVALIDARG;
    std::vector<ModelObject*> geometry;
    std::vector<KovPathElement*> paths;
    for (int i = 0; i < selection->GetSize(); ++i) {
      auto* path = dynamic_cast<KovPathElement*>((*selection)[i]);
      auto* leaf = path ? dynamic_cast<ModelObject*>(path->GetLeaf()) : nullptr;
      // Entries that are no path, or whose leaf is no model object, are passed over. Geometry and
      // path are added together, so the same index stays valid in both vectors.
      if (!leaf) continue;
      geometry.push_back(leaf);
      paths.push_back(path);
    }
    if (geometry.empty()) return E_FAIL;
    TTRS* made = MakeTTRS("Presentation:" + geometry.front()->Name(), geometry);
    if (!made) return E_OUTOFMEMORY;
    // RGE i takes path i, which relies on MakeTTRS keeping the order of the geometry; the double
    // bound covers counts that differ.
    std::vector<RGE*> rges = made->GetRGEs();
    for (std::size_t i = 0; i < rges.size() && i < paths.size(); ++i)
      rges[i]->SetContextPath(*paths[i]);
    *result = static_cast<KovITTRS*>(made);
    return S_OK;
  }
};

class PyxTTRSServices : public virtual KovBaseUnknown, public Host<KovIPyxTTRSServices> {
 public:
  HRESULT Host_GetRGEsOfTTRS(KovBaseUnknown* object, int, KovIUnknownList** list) override {
    if (!list) return E_INVALIDARG;
    *list = nullptr;
    TTRS* ttrs = AsTTRS(object);
    if (!ttrs) return E_FAIL;
    auto* rges = new UnknownList();
    if (!rges) return E_OUTOFMEMORY;
    for (RGE* rge : ttrs->GetRGEs()) rges->Append(static_cast<KovIRGE*>(rge));
    *list = rges;
    return S_OK;
  }
  HRESULT Host_CheckCurveElement(KovBaseUnknown* object, const char*, int& count,
                                 KovBaseUnknown** further, int) override {
    count = 0;
    if (further) *further = nullptr;
    std::vector<LineSegment*> pieces;
    // `count` is already 0 and `further` null here, so a failure leaves no stale answer.
    if (!StraightPiecesOf(AsTTRS(object), pieces)) return E_FAIL;
    count = static_cast<int>(pieces.size());
    return S_OK;
  }
};

class MCXServices : public virtual KovBaseUnknown, public Host<KovIPyxMCXServices> {};

KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_PresentationGenerator, PresentationGenerator)
KOV_NUMBERED_COMPONENT(Pyx, KovPyxComponent_TTRSServices, PyxTTRSServices)

}  // namespace

}  // namespace kovhost

HRESULT CreateKovIPyxMCXServices(KovIPyxMCXServices** services) {
  // The class is local to this file; this function makes one for other code, and the new object's
  // reference goes to the caller.
  if (!services) return E_INVALIDARG;
  *services = new kovhost::MCXServices();
  return *services ? S_OK : E_FAIL;
}
