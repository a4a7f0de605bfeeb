// The family of notes with attributes (NOA): a note answers KovITPSNoa, which manipulations treat
// apart, and KovITPSNoaData, by which its comment's edition is decided.
#include "KovAnnotationKinds.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSNoaData.h"

namespace kovhost {

namespace {

class NoaFacet : public Host<KovITPSNoa> {
  KOV_DECLARE_CLASS(NoaFacet)
};
KOV_IMPLEMENT_FACET(NoaFacet)

class NoaDataFacet : public Host<KovITPSNoaData> {
  KOV_DECLARE_CLASS(NoaDataFacet)
};
KOV_IMPLEMENT_FACET(NoaDataFacet)

constinit const KindInterface kNoa[] = {
    {&IID_KovITPSNoa, &FacetAs<NoaFacet, KovITPSNoa>},
    {&IID_KovITPSNoaData, &FacetAs<NoaDataFacet, KovITPSNoaData>}};

constinit const AnnotationKind kNoaKinds[] = {
    // kind  set names  late type     2D named  annotation  2D representation
    {"noa", "NOA", "KovTPSNoa", nullptr, kNoa, {}},
};

}  // namespace

extern constinit const KindFamily NoaFamily{"noa", kNoaKinds};

}  // namespace kovhost
