// Every annotation answers the drafting standard of the set it lies in
// (KovIDftElementWithStandard); an annotation outside a set has none.
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovDftStandard.h"
#include "KovIDftElementWithStandard.h"
#include "KovModelKeys.h"

namespace kovhost {

namespace {

class StandardFacet : public Host<KovIDftElementWithStandard> {
  KOV_DECLARE_CLASS(StandardFacet)
 public:
  HRESULT Host_GetStandard(KovIDftStandard** standard) override {
    if (!standard) return E_INVALIDARG;
    *standard = nullptr;
    for (ModelObject* owner = FacetOwner(*this).Owner(); owner; owner = owner->Owner())
      if (auto* set = dynamic_cast<AnnotationSet*>(owner)) return set->Host_GetStandard(standard);
    return E_FAIL;
  }
};
KOV_IMPLEMENT_FACET(StandardFacet)

constinit const KindInterface kStandard[] = {
    {&IID_KovIDftElementWithStandard, &FacetAs<StandardFacet, KovIDftElementWithStandard>}};

constinit const AnnotationKind kStandardKinds[] = {
    // kind      set names  late type  2D named  annotation  2D representation
    {EveryKind, nullptr, nullptr, nullptr, kStandard, {}},
};

}  // namespace

extern constinit const KindFamily StandardFamily{"standard", kStandardKinds};

}  // namespace kovhost
