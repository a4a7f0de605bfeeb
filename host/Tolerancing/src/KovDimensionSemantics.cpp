// The dimension services (TPS 42) the quick dimension commands create their 3D dimensions and
// selection records through, the drafting face of a view (its support and type), a set's view
// factory, and the annotation-plane rule a dimension breaks when it is not measured in its view.
#include <algorithm>
#include <cmath>
#include <functional>

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovBodies.h"
#include "KovDescribe.h"
#include "KovDimensionMeasure.h"
#include "KovGeometry.h"
#include "KovITPSDimensionSemantics.h"
#include "KovITTRS.h"
#include "KovIView.h"
#include "KovInstantiateComponent.h"
#include "KovModelKeys.h"
#include "KovPart.h"
#include "KovProduct.h"
#include "KovQuickDimCmdExtNew.h"
#include "KovTPSServices.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace {
// Builds dimension annotations inside a view and answers whether they can become semantic or break
// a rule. A caller takes the working view, turns a pick into a selection record and creates a
// dimension from a TTRS; the dimension becomes a child of the view and gets a drafting annotation
// sized from its measurement. It may then be registered, removed or copied as a semantic
// candidate, and the two status methods judge it from the geometry its TTRSs lead to. The one
// state kept here is the record maker slot, which has to be filled before a record is made for
// that maker to be used.
KovTPSSelectionRecordMaker& RecordMaker() {
  static KovTPSSelectionRecordMaker maker = nullptr;
  return maker;
}
}  // namespace

namespace {
// The body and product of a picked TTRS, from its first RGE: the body holding its geometry, else
// the body of the geometry's part (the part's solid holds its faces); the product instance the
// geometry was picked in. Both borrowed; null when there is none.
void BodyAndProductOf(KovBaseUnknown* element, KovBody*& body, KovIProduct*& product) {
  // Neither output is cleared here and the owner walk stops as soon as body is set, so the caller
  // has to pass both in as null. An element that is not a TTRS, or one without an RGE, leaves them
  // untouched.
  auto* ttrs = dynamic_cast<kovhost::TTRS*>(element);
  if (!ttrs) return;
  kovhost::RGE* rge = ttrs->FirstRGE();
  if (!rge) return;
  kovhost::ModelObject* geometry = rge->Geometry();
  // The walk starts at the geometry itself, so a geometry that is a body is its own answer and
  // otherwise the nearest enclosing body wins.
  for (kovhost::ModelObject* o = geometry; o && !body; o = o->Owner())
    body = dynamic_cast<kovhost::Body*>(o);
  if (!body && geometry && geometry->Owner())
    for (kovhost::ModelObject* child : geometry->Owner()->Children())
      if ((body = dynamic_cast<kovhost::Body*>(child))) break;
  product = dynamic_cast<KovIProduct*>(rge->ContextInstance());
}
}  // namespace

void KovTPSRegisterSelectionRecordMaker(KovTPSSelectionRecordMaker maker) {
  RecordMaker() = maker;
}

std::string KovDescribeValue(const KovAnnSelectionList& list) {
  std::string out = "(";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += ", ";
    out += list[i] ? kovhost::DescribeObject(list[i]->GetElement()) : std::string("null");
  }
  return out + ")";
}

namespace kovhost {

namespace {

// An interface pointer may sit on an extension instead of the model object. The step to the
// extended object makes both lead to the same node, and the cast gives null for anything that is
// not a model object.
ModelObject* SemanticsModelOf(KovBaseUnknown* object) {
  KovBaseUnknown* found = AsObject(object);
  if (found && found->ExtendedObject()) found = found->ExtendedObject();
  return dynamic_cast<ModelObject*>(found);
}

View* ActiveView() {
  AnnotationSet* set = FindOrCreateAnnotationSet(EditorContextObject(nullptr), false);
  return set ? set->GetActiveView() : nullptr;
}

// "Dimension.N", free in the whole set (its children and theirs: the views' annotations).
std::string FreeDimensionName(View* view) {
  // A view without an owner is numbered against itself. With Dimension.1 and Dimension.2 taken in
  // the set, the next name is Dimension.3.
  ModelObject* set = view->Owner();
  return "Dimension." + std::to_string((set ? set : view)->FirstFreeOrdinal("Dimension"));
}

class ViewSupport : public virtual KovBaseUnknown, public Host<KovIViewSupport> {
  KOV_DECLARE_CLASS(ViewSupport)
 public:
  explicit ViewSupport(View* view) : _view(static_cast<ModelObject*>(view)) {}
  HRESULT Host_GetPlane(KovMathPlane& plane) override {
    // The plane is read from the view at each call, so a later change of the view's plane shows
    // through. If the reference yields no view, the call fails and the caller's plane keeps its
    // value.
    auto* view = dynamic_cast<View*>(_view.Get());
    if (!view) return E_FAIL;
    plane = view->GetPlane();
    return S_OK;
  }

 private:
  KovBaseUnknown_WR _view;
};
KOV_IMPLEMENT_CLASS(ViewSupport, KovBaseUnknown)

class DimensionSemantics : public virtual KovBaseUnknown, public Host<KovITPSDimensionSemantics> {
 public:
  HRESULT Host_CreateDimension(KovIView* where, const KovAnnSelectionList&, KovITTRS* on,
                               unsigned char, int dimensionType, int subType,
                               KovDimensionDefinition* definition, int draftingType, KovITPS** out,
                               unsigned char, unsigned char, KovITTRS*) override {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    auto* view = dynamic_cast<View*>(SemanticsModelOf(where));
    auto* ttrs = dynamic_cast<TTRS*>(SemanticsModelOf(on));
    // Both inputs are resolved before anything is made, so a wrong view or TTRS fails without
    // leaving a half-built child in the view.
    if (!view || !ttrs) return E_FAIL;
    const std::string name = FreeDimensionName(view);
    const IID typeId = IIDFromName("KovTPSNonSemanticDimension");
    auto* annotation = new Annotation("dimension", name, "KovTPSNonSemanticDimension", &typeId);
    if (!annotation) return E_OUTOFMEMORY;
    view->AddChild(annotation);
    annotation->SetTTRSItems({KovVar<TTRS>(ttrs)});
    annotation->SetProperty(keys::DimType, static_cast<long long>(dimensionType));
    annotation->SetProperty(keys::DimensionTypeAttribute, static_cast<long long>(dimensionType));
    annotation->SetProperty(keys::LinearDimSubType, static_cast<long long>(subType));
    KovMathPoint2D at;
    if (definition && definition->HasLocation()) at = definition->GetLocationPoint();
    KovVar<DraftingAnnotation> drafting;
    drafting.Attach(new DraftingAnnotation(name + " 2D", at.GetX(), at.GetY()));
    if (drafting) {
      double measured = 0.0;
      // Measured only now because the annotation is the sole input and must already carry its TTRS
      // items and types. If nothing is written, measured stays 0 and the minimum length below
      // applies.
      MeasureDimension(*annotation, measured);
      // The line is as long as what it measures (a diameter across the hole, an angle a tenth
      // of its degrees), centred on the location, the extension lines' origins below it.
      double half = draftingType == KovDrwDimType_Angle ? measured / 20.0 : measured / 2.0;
      // Keeps the line at least 10 long. A diameter of 40 at (100, 50) gives half 20, a line from
      // (80, 50) to (120, 50) and extension origins at y 40; an angle of 90 gives 4.5, which is
      // raised to 5.
      half = std::max(half, 5.0);
      const double x = at.GetX(), y = at.GetY();
      drafting->SetDimensionLines({x - half, y}, {x + half, y}, {x, y}, {x - half, y - 10.0},
                                  {x + half, y - 10.0});
      drafting->SetProperty(keys::DimensionType, static_cast<long long>(draftingType));
      annotation->Host_SetDftAnnotation(drafting.Get());
    }
    *out = annotation;
    return S_OK;
  }

  HRESULT Host_CreateSelectionRecord(KovBaseUnknown* element, int, KovMathPoint2D* point, KovIView*,
                                     const KovMathPlane&, KovAnnInfo info,
                                     KovAnn3D2DSelection** record, int) override {
    if (!record) return E_INVALIDARG;
    *record = nullptr;
    if (!element) return E_FAIL;
    KovVar<KovITTRS> ttrs(element);
    KovBody* body = nullptr;
    KovIProduct* product = nullptr;
    BodyAndProductOf(element, body, product);
    // A registered maker also receives the TTRS, body and product. Without one the record carries
    // just the element, point and info, and the body and product found above are dropped.
    KovTPSSelectionRecordMaker maker = RecordMaker();
    *record = maker ? maker(element, ttrs.Get(), body, product, point, info)
                    : new KovAnn3D2DSelection(element, nullptr, point, info);
    return *record ? S_OK : E_OUTOFMEMORY;
  }

  HRESULT Host_GetWorkingView(KovIView** view) override {
    if (!view) return E_INVALIDARG;
    *view = nullptr;
    View* active = ActiveView();
    if (!active) return E_FAIL;
    *view = active;
    // The active view comes back as a borrowed pointer, so a reference is added for the caller to
    // release.
    active->AddRef();
    return S_OK;
  }

  HRESULT Host_RegisterDimension(KovITPS* annotation, int) override {
    ModelObject* object = SemanticsModelOf(annotation);
    if (!object) return E_INVALIDARG;
    // Registration is a flag on the model object and moves nothing in the tree.
    object->SetProperty(keys::Registered, 1LL);
    return S_OK;
  }

  HRESULT Host_GetUpgradeCandidate(KovITPS* annotation, KovITPS** out) override {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    auto* from = dynamic_cast<Annotation*>(SemanticsModelOf(annotation));
    // Only a dimension that sits in a view can have a candidate. The source is left in place and
    // unchanged, so both exist side by side until one is removed.
    View* view = from && from->Kind() == "dimension" ? from->GetOwningView() : nullptr;
    if (!view) return E_FAIL;
    const std::string name = FreeDimensionName(view);
    const IID typeId = IIDFromName("KovTPSDimension");
    auto* candidate = new Annotation("dimension", name, "KovTPSDimension", &typeId);
    if (!candidate) return E_OUTOFMEMORY;
    // The candidate is in the view from here on, so a caller that gives it up has to remove it as
    // well as release its reference.
    view->AddChild(candidate);
    candidate->SetTTRSItems(from->TTRSItems());
    // The registered flag is left behind so that the candidate starts unregistered even when its
    // source was registered.
    for (const auto& [key, value] : from->Properties())
      if (key != keys::Registered) candidate->SetProperty(key, value);
    // Set after the copy, so that a value carried over from the source cannot replace it.
    candidate->SetProperty(keys::Semantic, 1LL);
    if (DraftingAnnotation* drafting = from->Drafting()) {
      double x = 0.0, y = 0.0;
      drafting->Host_GetPosition(x, y);
      KovVar<DraftingAnnotation> copy;
      // The candidate gets a drafting annotation of its own, so moving or editing one dimension's
      // drawing does not change the other's. The position goes in through the constructor and the
      // remaining values through the properties.
      copy.Attach(new DraftingAnnotation(name + " 2D", x, y));
      if (copy) {
        for (const auto& [key, value] : drafting->Properties()) copy->SetProperty(key, value);
        candidate->Host_SetDftAnnotation(copy.Get());
      }
    }
    *out = candidate;
    return S_OK;
  }

  HRESULT Host_RemoveDimension(KovITPS* annotation) override {
    ModelObject* object = SemanticsModelOf(annotation);
    if (!object || !object->Owner()) return E_INVALIDARG;
    // The owner gives the object up here; afterwards it lives only as long as someone else, such
    // as the caller, holds a reference.
    object->Owner()->RemoveChild(object);
    return S_OK;
  }
};

}  // namespace

KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_DimensionSemantics, DimensionSemantics)

HRESULT View::Host_GetSupport(KovIViewSupport** support) {
  if (!support) return E_INVALIDARG;
  *support = new ViewSupport(this);
  return *support ? S_OK : E_OUTOFMEMORY;
}

// A size (two opposite parallel planar faces, a hole's diameter) or a toleranced dimension can
// become semantic: status 1; any other dimension 0.
HRESULT Annotation::Host_GetTPSStatus(int, int& status, int) {
  status = 0;
  if (Kind() != "dimension") return S_OK;
  // A tolerance settles the answer whatever the geometry is, so it is tested before any is
  // collected.
  if (Has(keys::Tolerance)) {
    status = 1;
    return S_OK;
  }
  std::vector<ModelObject*> geometry;
  // Follows nested TTRSs to any depth; the named std::function lets the lambda call itself. RGEs
  // without geometry are skipped, which matters because the cases below depend on how many were
  // found.
  std::function<void(TTRS*)> collect = [&](TTRS* ttrs) {
    for (const KovVar<ModelObject>& component : ttrs->Components()) {
      if (auto* rge = dynamic_cast<RGE*>(component.Get()); rge && rge->Geometry())
        geometry.push_back(rge->Geometry());
      if (auto* inner = dynamic_cast<TTRS*>(component.Get())) collect(inner);
    }
  };
  for (const KovVar<TTRS>& ttrs : TTRSItems()) collect(ttrs.Get());
  if (geometry.size() == 1) {
    auto* face = dynamic_cast<Face*>(geometry[0]);
    // A lone face counts when it is not planar; a lone edge or planar face has no size and keeps
    // status 0.
    if (face && !face->IsPlanar()) status = 1;
  } else if (geometry.size() == 2) {
    auto* a = dynamic_cast<Face*>(geometry[0]);
    auto* b = dynamic_cast<Face*>(geometry[1]);
    if (a && b && a->IsPlanar() && b->IsPlanar()) {
      const KovMathVector na(a->GetSurface().plane.GetNormal());
      const KovMathVector nb(b->GetSurface().plane.GetNormal());
      // The cross product tests for parallel and the negative dot product for opposite. Normals
      // (0,0,1) and (0,0,-1) give 0 and -1, hence status 1; two steps both facing (0,0,1) give +1
      // and stay at 0.
      if ((na ^ nb).Norm() < 1e-9 && na * nb < 0.0) status = 1;
    }
  }
  return S_OK;
}

// A distance between parallel faces measured along a direction out of the view's plane, or a
// length along such a direction, breaks the annotation-plane rule (7).
HRESULT Annotation::Host_GetRuleStatus(int& status) {
  status = 0;
  View* view = GetOwningView();
  if (Kind() != "dimension" || !view) return S_OK;
  std::vector<ModelObject*> geometry;
  // Geometry is taken from each TTRS and from the TTRSs directly inside it. Any total other than
  // one or two leaves the status at 0.
  for (const KovVar<TTRS>& ttrs : TTRSItems())
    for (const KovVar<ModelObject>& component : ttrs->Components()) {
      if (auto* rge = dynamic_cast<RGE*>(component.Get())) {
        if (rge->Geometry()) geometry.push_back(rge->Geometry());
      } else if (auto* inner = dynamic_cast<TTRS*>(component.Get())) {
        for (const KovVar<ModelObject>& part : inner->Components())
          if (auto* rge = dynamic_cast<RGE*>(part.Get()); rge && rge->Geometry())
            geometry.push_back(rge->Geometry());
      }
    }
  const KovMathVector normal(view->GetPlane().GetNormal());
  KovMathVector measured;
  if (geometry.size() == 2) {
    auto* a = dynamic_cast<Face*>(geometry[0]);
    auto* b = dynamic_cast<Face*>(geometry[1]);
    if (!a || !b || !a->IsPlanar() || !b->IsPlanar()) return S_OK;
    // The distance between parallel faces runs along their normal, so either normal gives the
    // measured direction; faces that are not parallel have no such direction and end with status
    // 0.
    measured = KovMathVector(a->GetSurface().plane.GetNormal());
    if ((measured ^ KovMathVector(b->GetSurface().plane.GetNormal())).Norm() > 1e-9) return S_OK;
  } else if (geometry.size() == 1) {
    auto* segment = dynamic_cast<LineSegment*>(geometry[0]);
    if (!segment) return S_OK;
    measured = segment->GetEnd() - segment->GetStart();
  } else {
    return S_OK;
  }
  const double norm = measured.Norm();
  // The tolerance is scaled by the length so that long segments are judged like short ones. With a
  // view normal of (0,0,1), a segment (0,0,50) gives 50 against 5e-8 and so 7, while (50,0,0)
  // gives 0 and passes. A zero-length segment has no direction and is left out.
  if (norm > 0.0 && std::fabs(measured * normal) > 1e-9 * norm) status = 7;
  return S_OK;
}

}  // namespace kovhost
