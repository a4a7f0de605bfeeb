// Default annotations: an annotation of any kind that carries a default mode (the property
// "default-mode") is a default annotation, answering its mode through KovITPSDefaultAnnotation.
#include "KovAnnotationKinds.h"
#include "KovITPSDefaultAnnotation.h"
#include "KovModelKeys.h"

namespace kovhost {

namespace {

class DefaultAnnotationFacet : public Host<KovITPSDefaultAnnotation> {
  KOV_DECLARE_CLASS(DefaultAnnotationFacet)
 public:
  HRESULT Host_GetMode(int& mode) override {
    mode = static_cast<int>(FacetOwner(*this).Integer(keys::DefaultMode));
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(DefaultAnnotationFacet)

void* AsDefaultAnnotation(ModelObject& annotation) {
  if (!annotation.Has(keys::DefaultMode)) return nullptr;
  return FacetAs<DefaultAnnotationFacet, KovITPSDefaultAnnotation>(annotation);
}

constinit const KindInterface kDefaultAnnotation[] = {
    {&IID_KovITPSDefaultAnnotation, &AsDefaultAnnotation}};

constinit const AnnotationKind kDefaultKinds[] = {
    // kind      set names  late type  2D named  annotation           2D representation
    {EveryKind, nullptr, nullptr, nullptr, kDefaultAnnotation, {}},
};

}  // namespace

extern constinit const KindFamily DefaultFamily{"default", kDefaultKinds};

}  // namespace kovhost
