// The dimension family. The host makes no dimension annotations of its own (a 2D dimension
// answers KovIDrwDimDimension where a test builds one): the kind adds nothing to the annotation
// core.
#include "KovAnnotationKinds.h"

namespace kovhost {

namespace {

constinit const AnnotationKind kDimensionKinds[] = {
    // kind        set names  late type  2D named  annotation  2D representation
    {"dimension", nullptr, nullptr, nullptr, {}, {}},
};

}  // namespace

extern constinit const KindFamily DimensionFamily{"dimension", kDimensionKinds};

}  // namespace kovhost
