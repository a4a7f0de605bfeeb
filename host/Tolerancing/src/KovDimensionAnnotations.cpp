// The dimension family. The host makes no dimension annotations of its own (tests build them): a
// dimension answers KovIDrwDimDimension, its type being its "dim-type" property (0 when absent).
#include "KovAnnotationKinds.h"
#include "KovIDrwDimDimension.h"
#include "KovModelKeys.h"

namespace kovhost {

namespace {

class DimensionFacet : public Host<KovIDrwDimDimension> {
  KOV_DECLARE_CLASS(DimensionFacet)
 public:
  int Host_GetDimType() override {
    return static_cast<int>(FacetOwner(*this).Integer(keys::DimType));
  }
};
KOV_IMPLEMENT_FACET(DimensionFacet)

constinit const KindInterface kDimension[] = {
    {&IID_KovIDrwDimDimension, &FacetAs<DimensionFacet, KovIDrwDimDimension>}};

constinit const AnnotationKind kDimensionKinds[] = {
    // kind        set names  late type  2D named  annotation  2D representation
    {"dimension", nullptr, nullptr, nullptr, kDimension, {}},
};

}  // namespace

extern constinit const KindFamily DimensionFamily{"dimension", kDimensionKinds};

}  // namespace kovhost
