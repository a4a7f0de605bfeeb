// The semantic family: semantic datums and datum targets (KovSemanticAnnotations.h). They add
// nothing to the annotation core; what sets them apart is their kind identifier.
#include "KovSemanticAnnotations.h"

#include "KovAnnotationKinds.h"

namespace kovhost {

namespace {

constinit const AnnotationKind kSemanticKinds[] = {
    // kind            set names  late type               2D named  annotation  2D representation
    {"semantic-datum", nullptr, "KovTPSSemanticDatum", nullptr, {}, {}},
    {"semantic-target", nullptr, "KovTPSSemanticTarget", nullptr, {}, {}},
};

}  // namespace

extern constinit const KindFamily SemanticFamily{"semantic", kSemanticKinds};

}  // namespace kovhost
