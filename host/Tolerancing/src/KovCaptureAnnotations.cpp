// The capture family: an annotation of kind "capture" answers KovIPyxCapture (its first leader
// belongs to the capture, not to the designer). The set makes none; the host's captures of a set
// are another model class (KovCapture.h).
#include "KovAnnotationKinds.h"
#include "KovITPSAnnotationKinds.h"

namespace kovhost {

namespace {

class CaptureFacet : public Host<KovIPyxCapture> {
  KOV_DECLARE_CLASS(CaptureFacet)
};
KOV_IMPLEMENT_FACET(CaptureFacet)

constinit const KindInterface kCapture[] = {
    {&IID_KovIPyxCapture, &FacetAs<CaptureFacet, KovIPyxCapture>}};

constinit const AnnotationKind kCaptureKinds[] = {
    // kind      set names  late type  2D named  annotation  2D representation
    {"capture", nullptr, nullptr, nullptr, kCapture, {}},
};

}  // namespace

extern constinit const KindFamily CaptureFamily{"capture", kCaptureKinds};

}  // namespace kovhost
