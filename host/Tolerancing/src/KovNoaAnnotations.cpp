// The family of notes with attributes (NOA): a note answers KovITPSNoa, which manipulations treat
// apart.
#include "KovAnnotationKinds.h"
#include "KovITPSAnnotationKinds.h"

namespace kovhost {

namespace {

class NoaFacet : public Host<KovITPSNoa> {
  KOV_DECLARE_CLASS(NoaFacet)
};
KOV_IMPLEMENT_FACET(NoaFacet)

constinit const KindInterface kNoa[] = {{&IID_KovITPSNoa, &FacetAs<NoaFacet, KovITPSNoa>}};

constinit const AnnotationKind kNoaKinds[] = {
    // kind  set names  late type     2D named  annotation  2D representation
    {"noa", "NOA", "KovTPSNoa", nullptr, kNoa, {}},
};

}  // namespace

extern constinit const KindFamily NoaFamily{"noa", kNoaKinds};

}  // namespace kovhost
