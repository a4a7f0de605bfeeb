// The tolerance family: geometrical tolerances (non-semantic, as the set makes them). They add
// nothing to the annotation core.
#include "KovAnnotationKinds.h"

namespace kovhost {

namespace {

constinit const AnnotationKind kToleranceKinds[] = {
    // kind  set names                 late type                2D named  annotation  2D
    // representation
    {"gdt", "Geometrical Tolerance", "KovTPSNonSemanticGDT", "GDT", {}, {}},
};

}  // namespace

extern constinit const KindFamily ToleranceFamily{"tolerance", kToleranceKinds};

}  // namespace kovhost
