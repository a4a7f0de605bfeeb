// The reference frame family: a datum reference frame annotation answers KovITPSReferenceFrame
// with its three datum texts (properties, empty when absent).
#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovITPSReferenceFrame.h"
#include "KovModelKeys.h"

namespace kovhost {

namespace {

class ReferenceFrameKindFacet : public Host<KovITPSReferenceFrame> {
  KOV_DECLARE_CLASS(ReferenceFrameKindFacet)
 public:
  HRESULT Host_GetDatums(KovUnicodeString& first, KovUnicodeString& second,
                         KovUnicodeString& third) override {
    ModelObject& owner = FacetOwner(*this);
    first = KovUnicodeString(owner.Text(keys::FrameDatum1));
    second = KovUnicodeString(owner.Text(keys::FrameDatum2));
    third = KovUnicodeString(owner.Text(keys::FrameDatum3));
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(ReferenceFrameKindFacet)

constinit const KindInterface kReferenceFrame[] = {
    {&IID_KovITPSReferenceFrame, &FacetAs<ReferenceFrameKindFacet, KovITPSReferenceFrame>}};

// clang-format off
constinit const AnnotationKind kReferenceFrameKinds[] = {
    // kind              set names          late type               2D named  annotation
    {"reference-frame", "Reference Frame", "KovTPSReferenceFrame", nullptr,  kReferenceFrame, {}},
};
// clang-format on

}  // namespace

extern constinit const KindFamily ReferenceFrameFamily{"reference-frame", kReferenceFrameKinds};

}  // namespace kovhost
