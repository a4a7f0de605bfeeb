// The roughness family: roughness and weld symbols. A roughness answers KovITPSRoughness (whose
// identifier is also its kind's) and, as a drafting element, KovIDftRough; a weld answers
// KovIDftWelding as a drafting element.
#include "KovAnnotationKinds.h"
#include "KovIDftWelding.h"
#include "KovIDrwProperties.h"
#include "KovITPSComponent.h"

namespace kovhost {

namespace {

class RoughnessFacet : public Host<KovITPSRoughness>, public Host<KovIDftRough> {
  KOV_DECLARE_CLASS(RoughnessFacet)
};
KOV_IMPLEMENT_FACET(RoughnessFacet)

class WeldingFacet : public Host<KovIDftWelding> {
  KOV_DECLARE_CLASS(WeldingFacet)
};
KOV_IMPLEMENT_FACET(WeldingFacet)

constinit const KindInterface kRoughness[] = {
    {&IID_KovITPSRoughness, &FacetAs<RoughnessFacet, KovITPSRoughness>},
    {&IID_KovIDftRough, &FacetAs<RoughnessFacet, KovIDftRough>},
};

constinit const KindInterface kWeld[] = {
    {&IID_KovIDftWelding, &FacetAs<WeldingFacet, KovIDftWelding>},
};

// clang-format off
constinit const AnnotationKind kRoughnessKinds[] = {
    // kind        set names    late type          2D named     annotation  2D  identifier
    {"roughness", "Roughness", "KovTPSRoughness", "Roughness", kRoughness, {}, &IID_KovITPSRoughness},
    {"weld",      "Weld",      "KovTPSWeld",      "Weld",      kWeld,      {}},
};
// clang-format on

}  // namespace

extern constinit const KindFamily RoughnessFamily{"roughness", kRoughnessKinds};

}  // namespace kovhost
