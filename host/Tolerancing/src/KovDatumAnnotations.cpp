// The datum family: datums and datum targets (non-semantic, as the set makes them), each answering
// its kind's interface and identifier. The 2D representation of a datum is a datum feature with
// its label ("label"), that of a datum target a datum target with its text (its string) and the
// drafting standard of its set (named as the set's "standard", "ISO" by default).
#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovDftStandard.h"
#include "KovIDftDatumTarget.h"
#include "KovIDftElementWithStandard.h"
#include "KovIDrwProperties.h"
#include "KovITPSComponent.h"
#include "KovModelKeys.h"

namespace kovhost {

namespace {

class NonSemanticDatumFacet : public Host<KovITPSNonSemanticDatum> {
  KOV_DECLARE_CLASS(NonSemanticDatumFacet)
};
KOV_IMPLEMENT_FACET(NonSemanticDatumFacet)

class NonSemanticTargetFacet : public Host<KovITPSNonSemanticTarget> {
  KOV_DECLARE_CLASS(NonSemanticTargetFacet)
};
KOV_IMPLEMENT_FACET(NonSemanticTargetFacet)

class DatumFeatureFacet : public Host<KovIDftDatumFeature> {
  KOV_DECLARE_CLASS(DatumFeatureFacet)
 public:
  HRESULT Host_SetLabel(const KovUnicodeString& label) override {
    FacetOwner(*this).SetProperty(keys::Label, Utf8Of(label));
    return S_OK;
  }
  HRESULT Host_GetLabel(KovUnicodeString& label) override {
    label = KovUnicodeString(FacetOwner(*this).Text(keys::Label));
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(DatumFeatureFacet)

class DatumTargetFacet : public Host<KovIDftDatumTarget> {
  KOV_DECLARE_CLASS(DatumTargetFacet)
 public:
  HRESULT Host_SetText(const KovUnicodeString& text) override {
    FacetOwner(*this).SetProperty(keys::Text, Utf8Of(text));
    return S_OK;
  }
  HRESULT Host_GetText(KovUnicodeString& text) override {
    text = KovUnicodeString(FacetOwner(*this).Text(keys::Text));
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(DatumTargetFacet)

class DatumTargetStandardFacet : public Host<KovIDftElementWithStandard> {
  KOV_DECLARE_CLASS(DatumTargetStandardFacet)
 public:
  HRESULT Host_GetStandard(KovIDftStandard** standard) override {
    if (!standard) return E_INVALIDARG;
    std::string name = "ISO";
    for (const ModelObject* at = &FacetOwner(*this); at; at = at->Owner()) {
      if (auto* drafting = dynamic_cast<const DraftingAnnotation*>(at))
        if (Annotation* annotation = drafting->BelongingAnnotation()) at = annotation;
      if (auto* set = dynamic_cast<const AnnotationSet*>(at)) {
        name = set->Text(keys::Standard, name);
        break;
      }
    }
    *standard = NewDraftingStandard(name);
    return *standard ? S_OK : E_OUTOFMEMORY;
  }
};
KOV_IMPLEMENT_FACET(DatumTargetStandardFacet)

constinit const KindInterface kDatum[] = {
    {&IID_KovITPSNonSemanticDatum, &FacetAs<NonSemanticDatumFacet, KovITPSNonSemanticDatum>}};
constinit const KindInterface kDatumFeature[] = {
    {&IID_KovIDftDatumFeature, &FacetAs<DatumFeatureFacet, KovIDftDatumFeature>}};
constinit const KindInterface kTarget[] = {
    {&IID_KovITPSNonSemanticTarget, &FacetAs<NonSemanticTargetFacet, KovITPSNonSemanticTarget>}};
constinit const KindInterface kDatumTarget[] = {
    {&IID_KovIDftDatumTarget, &FacetAs<DatumTargetFacet, KovIDftDatumTarget>},
    {&IID_KovIDftElementWithStandard,
     &FacetAs<DatumTargetStandardFacet, KovIDftElementWithStandard>}};

// clang-format off
constinit const AnnotationKind kDatumKinds[] = {
    // kind           set names       late type                  2D named  annotation  2D          identifier
    {"datum",        "Datum",        "KovTPSNonSemanticDatum",  "Datum",  kDatum,     kDatumFeature, &IID_KovITPSNonSemanticDatum},
    {"datum-target", "Datum Target", "KovTPSNonSemanticTarget", "Target", kTarget,    kDatumTarget,  &IID_KovITPSNonSemanticTarget},
};
// clang-format on

}  // namespace

extern constinit const KindFamily DatumFamily{"datum", kDatumKinds};

}  // namespace kovhost
