// The tolerance family: geometrical tolerances (non-semantic, as the set makes them), answering
// their kind's interface and identifier; their 2D representation is a geometrical tolerance of the
// drafting base.
#include "KovAnnotationKinds.h"
#include "KovIDftGDT.h"
#include "KovIDrwGDT.h"
#include "KovITPSComponent.h"

namespace kovhost {

namespace {

class NonSemanticGDTFacet : public Host<KovITPSNonSemanticGDT> {
  KOV_DECLARE_CLASS(NonSemanticGDTFacet)
};
KOV_IMPLEMENT_FACET(NonSemanticGDTFacet)

class DraftingGDTFacet : public Host<KovIDrwGDT>, public Host<KovIDftGDT> {
  KOV_DECLARE_CLASS(DraftingGDTFacet)
};
KOV_IMPLEMENT_FACET(DraftingGDTFacet)

constinit const KindInterface kTolerance[] = {
    {&IID_KovITPSNonSemanticGDT, &FacetAs<NonSemanticGDTFacet, KovITPSNonSemanticGDT>}};
constinit const KindInterface kDraftingTolerance[] = {
    {&IID_KovIDrwGDT, &FacetAs<DraftingGDTFacet, KovIDrwGDT>},
    {&IID_KovIDftGDT, &FacetAs<DraftingGDTFacet, KovIDftGDT>},
};

// clang-format off
constinit const AnnotationKind kToleranceKinds[] = {
    // kind  set names                 late type               2D named  annotation  2D                  identifier
    {"gdt", "Geometrical Tolerance", "KovTPSNonSemanticGDT", "GDT",    kTolerance, kDraftingTolerance, &IID_KovITPSNonSemanticGDT},
};
// clang-format on

}  // namespace

extern constinit const KindFamily ToleranceFamily{"tolerance", kToleranceKinds};

}  // namespace kovhost
