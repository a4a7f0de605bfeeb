// The datum family: datums and datum targets (non-semantic, as the set makes them). The 2D
// representation of a datum target is a datum target; a datum adds nothing to the annotation
// core.
#include "KovAnnotationKinds.h"
#include "KovIDftDatumTarget.h"

namespace kovhost {

namespace {

class DatumTargetFacet : public Host<KovIDftDatumTarget> {
  KOV_DECLARE_CLASS(DatumTargetFacet)
};
KOV_IMPLEMENT_FACET(DatumTargetFacet)

constinit const KindInterface kDatumTarget[] = {
    {&IID_KovIDftDatumTarget, &FacetAs<DatumTargetFacet, KovIDftDatumTarget>}};

constinit const AnnotationKind kDatumKinds[] = {
    // kind           set names        late type                   2D named   annotation  2D
    // representation
    {"datum", "Datum", "KovTPSNonSemanticDatum", "Datum", {}, {}},
    {"datum-target", "Datum Target", "KovTPSNonSemanticTarget", "Target", {}, kDatumTarget},
};

}  // namespace

extern constinit const KindFamily DatumFamily{"datum", kDatumKinds};

}  // namespace kovhost
