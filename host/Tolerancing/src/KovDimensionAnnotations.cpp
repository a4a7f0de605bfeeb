// The dimension family. The host makes no dimension annotations of its own (fixtures and tests
// build them): the kind adds nothing to the annotation core, and its 2D representation is a 2D
// dimension, with its dimension line and extension lines (KovAnnotation.h keeps their points),
// which offers the direction of its dimension line (or its "orientation-angle") as orientation.
// Its tolerancing type is the annotation's "dim-type" property (0 when absent).
#include <algorithm>
#include <cmath>
#include <functional>

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovDimensionMeasure.h"
#include "KovGeometry.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwOrientable.h"
#include "KovITPSDimensionSemantics.h"
#include "KovITPSExpertValuateFromAnnot.h"
#include "KovInstantiateComponent.h"
#include "KovMathConstants.h"
#include "KovModelKeys.h"
#include "KovTTRS.h"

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
  HRESULT Host_SetDimLinePoints(const KovMathPoint2D& first, const KovMathPoint2D& second,
                                const KovMathPoint2D& value) override {
    KovMathPoint2D a, b, c, e1, e2;
    if (!Owner().GetDimensionLine(a, b, c) || !Owner().GetExtensionOrigins(e1, e2)) return E_FAIL;
    Owner().SetDimensionLines(first, second, value, e1, e2);
    return S_OK;
  }
  HRESULT Host_GetOverRun(int number, double& length) override {
    KovMathPoint2D a, b;
    if ((number != 0 && number != 1) || !Owner().GetExtensionOrigins(a, b)) return E_FAIL;
    length = Owner().Double(number == 0 ? keys::OverRun1 : keys::OverRun2);
    return S_OK;
  }
  HRESULT Host_SetOverRun(int number, double length) override {
    KovMathPoint2D a, b;
    if ((number != 0 && number != 1) || !Owner().GetExtensionOrigins(a, b)) return E_FAIL;
    Owner().SetProperty(number == 0 ? keys::OverRun1 : keys::OverRun2, std::max(0.0, length));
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

// A 3D dimension is manipulated as its 2D representation is: its dimension operations are those
// of its 2D dimension, and fail without one.
class Dimension3DFacet : public Host<KovIDrwDimDimension> {
  KOV_DECLARE_CLASS(Dimension3DFacet)
 public:
  HRESULT Host_GetDimensionType(int& type) override {
    return Call([&](KovIDrwDimDimension& d) { return d.GetDimensionType(type); });
  }
  HRESULT Host_SetPositionPoint(const KovMathPoint2D& point, int mode) override {
    return Call([&](KovIDrwDimDimension& d) { return d.SetPositionPoint(point, mode); });
  }
  HRESULT Host_GetDimLine(KovIDrwDimDimLine** line) override {
    if (line) *line = nullptr;
    return Call([&](KovIDrwDimDimension& d) { return d.GetDimLine(line); });
  }
  HRESULT Host_GetExtLines(KovIDrwDimExtensionLines** lines) override {
    if (lines) *lines = nullptr;
    return Call([&](KovIDrwDimDimension& d) { return d.GetExtLines(lines); });
  }
  int Host_GetDimType() override { return static_cast<int>(Owner().Integer(keys::DimType)); }
  HRESULT Host_SetDimLinePoints(const KovMathPoint2D& first, const KovMathPoint2D& second,
                                const KovMathPoint2D& value) override {
    return Call([&](KovIDrwDimDimension& d) { return d.SetDimLinePoints(first, second, value); });
  }
  HRESULT Host_GetOverRun(int number, double& length) override {
    return Call([&](KovIDrwDimDimension& d) { return d.GetOverRun(number, length); });
  }
  HRESULT Host_SetOverRun(int number, double length) override {
    return Call([&](KovIDrwDimDimension& d) { return d.SetOverRun(number, length); });
  }

 private:
  Annotation& Owner() { return dynamic_cast<Annotation&>(FacetOwner(*this)); }
  template <class F>
  HRESULT Call(F f) {
    CallScope hostOnly;
    DraftingAnnotation* drafting = Owner().Drafting();
    if (!drafting) return E_FAIL;
    KovIDrwDimDimension_var flat;
    flat.Attach(
        static_cast<KovIDrwDimDimension*>(FacetAs<DimensionFacet, KovIDrwDimDimension>(*drafting)));
    return flat ? f(*flat) : E_FAIL;
  }
};
KOV_IMPLEMENT_FACET(Dimension3DFacet)

void* AsDimension3D(ModelObject& object) {
  auto* annotation = dynamic_cast<Annotation*>(&object);
  // A 2D representation answers as itself (the representation's row).
  if (!annotation || dynamic_cast<DraftingAnnotation*>(&object) || !annotation->Drafting())
    return nullptr;
  return FacetAs<Dimension3DFacet, KovIDrwDimDimension>(object);
}

// A 3D dimension's drafting model object is its 2D representation.
class DimensionModelFacet : public Host<KovIDrwDimDimensionMdl> {
  KOV_DECLARE_CLASS(DimensionModelFacet)
 public:
  HRESULT Host_GetModelObject(KovBaseUnknown** object) override {
    if (!object) return E_INVALIDARG;
    *object = nullptr;
    auto* annotation = dynamic_cast<Annotation*>(&FacetOwner(*this));
    DraftingAnnotation* drafting = annotation ? annotation->Drafting() : nullptr;
    if (!drafting) return E_FAIL;
    drafting->AddRef();
    *object = drafting;
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(DimensionModelFacet)

void* AsDimensionModel(ModelObject& object) {
  if (!dynamic_cast<Annotation*>(&object) || dynamic_cast<DraftingAnnotation*>(&object))
    return nullptr;
  return FacetAs<DimensionModelFacet, KovIDrwDimDimensionMdl>(object);
}

// An oriented dimension answers its kind; every 3D dimension refreshes after a change.
class OrientedDimensionFacet : public Host<KovITPSOrientedDimension>,
                               public Host<KovITPSAnnotationRefresh> {
  KOV_DECLARE_CLASS(OrientedDimensionFacet)
 public:
  HRESULT Host_GetOrientedKind(int& kind) override {
    kind = static_cast<int>(Owner().Integer(keys::OrientedKind));
    return S_OK;
  }

 private:
  ModelObject& Owner() { return FacetOwner(*this); }
};
KOV_IMPLEMENT_FACET(OrientedDimensionFacet)

void* AsOriented(ModelObject& object) {
  if (!dynamic_cast<Annotation*>(&object) || dynamic_cast<DraftingAnnotation*>(&object) ||
      !object.Has(keys::OrientedKind))
    return nullptr;
  return FacetAs<OrientedDimensionFacet, KovITPSOrientedDimension>(object);
}

void* AsRefreshed(ModelObject& object) {
  if (!dynamic_cast<Annotation*>(&object) || dynamic_cast<DraftingAnnotation*>(&object))
    return nullptr;
  return FacetAs<OrientedDimensionFacet, KovITPSAnnotationRefresh>(object);
}

// The expert: what the dimension's TTRS measures says what the dimension is.
class DimensionExpert : public virtual KovBaseUnknown, public Host<KovITPSExpertValuateFromAnnot> {
 public:
  HRESULT Host_SetTPS(KovITPS* annotation) override {
    _annotation = KovBaseUnknown_WR(annotation);
    return annotation ? S_OK : E_INVALIDARG;
  }
  HRESULT Host_Evaluate(int) override {
    auto* dimension = dynamic_cast<Annotation*>(_annotation.Get());
    if (!dimension || dimension->Kind() != "dimension") return E_FAIL;
    std::vector<ModelObject*> geometry;
    // A dimension between two picks holds a TTRS of their TTRS.
    std::function<void(TTRS*)> collect = [&](TTRS* ttrs) {
      for (const KovVar<ModelObject>& component : ttrs->Components()) {
        if (auto* rge = dynamic_cast<RGE*>(component.Get())) geometry.push_back(rge->Geometry());
        if (auto* inner = dynamic_cast<TTRS*>(component.Get())) collect(inner);
      }
    };
    for (const KovVar<TTRS>& ttrs : dimension->TTRSItems()) collect(ttrs.Get());
    double value = 0.0;
    if (!MeasureDimension(*dimension, value)) return S_FALSE;
    long long type = 3;
    if (geometry.size() == 2) {
      auto* a = dynamic_cast<Face*>(geometry[0]);
      auto* b = dynamic_cast<Face*>(geometry[1]);
      const bool planes = a && b && a->IsPlanar() && b->IsPlanar();
      const bool parallel = planes && (KovMathVector(a->GetSurface().plane.GetNormal()) ^
                                       KovMathVector(b->GetSurface().plane.GetNormal()))
                                              .Norm() < 1e-9;
      type = planes && !parallel ? 2 : 1;
    }
    dimension->SetProperty(keys::DimensionTypeAttribute, type);
    dimension->SetProperty(keys::LinearDimSubType, 0LL);
    return S_OK;
  }

 private:
  KovBaseUnknown_WR _annotation;
};

// Every 3D dimension has a Z control flag (its "control-z", off when absent).
class ControlZFacet : public Host<KovIPyxDimControlZ> {
  KOV_DECLARE_CLASS(ControlZFacet)
 public:
  HRESULT Host_GetControlZ(unsigned char& control) override {
    control = FacetOwner(*this).Integer(keys::ControlZ) != 0 ? 1 : 0;
    return S_OK;
  }
  HRESULT Host_SetControlZ(int control) override {
    FacetOwner(*this).SetProperty(keys::ControlZ, static_cast<long long>(control));
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(ControlZFacet)

void* AsControlZ(ModelObject& object) {
  if (!dynamic_cast<Annotation*>(&object) || dynamic_cast<DraftingAnnotation*>(&object))
    return nullptr;
  return FacetAs<ControlZFacet, KovIPyxDimControlZ>(object);
}

constinit const KindInterface kDimension3D[] = {
    {&IID_KovIPyxDimControlZ, &AsControlZ},           {&IID_KovIDrwDimDimension, &AsDimension3D},
    {&IID_KovITPSOrientedDimension, &AsOriented},     {&IID_KovITPSAnnotationRefresh, &AsRefreshed},
    {&IID_KovIDrwDimDimensionMdl, &AsDimensionModel},
};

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
    {"dimension", nullptr, nullptr, nullptr, kDimension3D, kDimension2D},
};

}  // namespace

KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_Expert, DimensionExpert)

extern constinit const KindFamily DimensionFamily{"dimension", kDimensionKinds};

}  // namespace kovhost
