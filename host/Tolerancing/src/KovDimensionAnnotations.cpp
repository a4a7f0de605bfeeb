// The dimension family. The host makes no dimension annotations of its own (fixtures and tests
// build them): the kind adds nothing to the annotation core, and its 2D representation is a 2D
// dimension, with its dimension line and extension lines (KovAnnotation.h keeps their points),
// which offers the direction of its dimension line (or its "orientation-angle") as orientation.
// Its tolerancing type is the annotation's "dim-type" property (0 when absent).
#include <cmath>

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwOrientable.h"
#include "KovMathConstants.h"
#include "KovModelKeys.h"

namespace kovhost {

namespace {

// The lines of a dimension, read from its 2D representation when asked for.
class DimensionLine : public virtual KovBaseUnknown, public Host<KovIDrwDimDimLine> {
  KOV_DECLARE_CLASS(DimensionLine)
 public:
  explicit DimensionLine(DraftingAnnotation* dimension) : _dimension(dimension) {}
  HRESULT Host_GetLinePoints(KovMathPoint2D& first, KovMathPoint2D& second,
                             KovMathPoint2D& value) override {
    return _dimension->GetDimensionLine(first, second, value) ? S_OK : E_FAIL;
  }

 private:
  KovVar<DraftingAnnotation> _dimension;
};
KOV_IMPLEMENT_CLASS(DimensionLine, KovBaseUnknown)

class LinearDimensionLine : public DimensionLine, public Host<KovIDrwDimDimensionLineLinear> {
  KOV_DECLARE_CLASS(LinearDimensionLine)
 public:
  using DimensionLine::DimensionLine;
};
KOV_IMPLEMENT_CLASS(LinearDimensionLine, DimensionLine)

class ExtensionLines : public virtual KovBaseUnknown, public Host<KovIDrwDimExtensionLines> {
  KOV_DECLARE_CLASS(ExtensionLines)
 public:
  explicit ExtensionLines(DraftingAnnotation* dimension) : _dimension(dimension) {}
  HRESULT Host_GetExtLinePoints(KovMathPoint2D& first, KovMathPoint2D& second) override {
    return _dimension->GetExtensionOrigins(first, second) ? S_OK : E_FAIL;
  }

 private:
  KovVar<DraftingAnnotation> _dimension;
};
KOV_IMPLEMENT_CLASS(ExtensionLines, KovBaseUnknown)

class DimensionFacet : public Host<KovIDrwDimDimension>, public Host<KovIDrwOrientable> {
  KOV_DECLARE_CLASS(DimensionFacet)
 public:
  HRESULT Host_GetDimensionType(int& type) override {
    type = static_cast<int>(Owner().Integer(keys::DimensionType));
    return S_OK;
  }
  int Host_GetDimType() override {
    // The type is the annotation's, whose 2D representation this is.
    ModelObject* annotation = Owner().ModelObject::Owner();
    return static_cast<int>((annotation ? *annotation : Owner()).Integer(keys::DimType));
  }
  HRESULT Host_GetDimLine(KovIDrwDimDimLine** line) override {
    if (!line) return E_INVALIDARG;
    *line = nullptr;
    KovMathPoint2D a, b, c;
    if (!Owner().GetDimensionLine(a, b, c)) return E_FAIL;
    DimensionLine* made = Owner().Has(keys::NotLinear) ? new DimensionLine(&Owner())
                                                       : new LinearDimensionLine(&Owner());
    if (!made) return E_OUTOFMEMORY;
    *line = made;
    return S_OK;
  }
  HRESULT Host_GetExtLines(KovIDrwDimExtensionLines** lines) override {
    if (!lines) return E_INVALIDARG;
    *lines = nullptr;
    KovMathPoint2D a, b;
    if (!Owner().GetExtensionOrigins(a, b)) return E_FAIL;
    *lines = new ExtensionLines(&Owner());
    return *lines ? S_OK : E_OUTOFMEMORY;
  }
  // One orientation at the point: the "orientation-angle" when given, else the dimension line's.
  HRESULT Host_GetOrientations(const KovMathPoint2D& point, double, int,
                               KovListOfKovMathPoint2D& points,
                               KovListOfKovMathVector2D& directions) override {
    KovMathVector2D direction(1.0, 0.0);
    KovMathPoint2D a, b, c;
    if (Owner().Has(keys::OrientationAngle)) {
      const double radians = Owner().Double(keys::OrientationAngle) * KovDegreeToRadian;
      direction = KovMathVector2D(std::cos(radians), std::sin(radians));
    } else if (Owner().GetDimensionLine(a, b, c) && (b - a).SquareNorm() > 0.0) {
      direction = b - a;
      direction.Normalize();
    }
    points.push_back(new KovMathPoint2D(point));
    directions.push_back(new KovMathVector2D(direction));
    return S_OK;
  }

 private:
  DraftingAnnotation& Owner() { return dynamic_cast<DraftingAnnotation&>(FacetOwner(*this)); }
};
KOV_IMPLEMENT_FACET(DimensionFacet)

// Only a 2D representation is a 2D dimension (a dimension without one answers nothing of it).
template <class I>
void* AsDimension(ModelObject& object) {
  if (!dynamic_cast<DraftingAnnotation*>(&object)) return nullptr;
  return FacetAs<DimensionFacet, I>(object);
}

constinit const KindInterface kDimension2D[] = {
    {&IID_KovIDrwDimDimension, &AsDimension<KovIDrwDimDimension>},
    {&IID_KovIDrwOrientable, &AsDimension<KovIDrwOrientable>},
};

constinit const AnnotationKind kDimensionKinds[] = {
    // kind        set names  late type  2D named  annotation  2D representation
    {"dimension", nullptr, nullptr, nullptr, {}, kDimension2D},
};

}  // namespace

extern constinit const KindFamily DimensionFamily{"dimension", kDimensionKinds};

}  // namespace kovhost
