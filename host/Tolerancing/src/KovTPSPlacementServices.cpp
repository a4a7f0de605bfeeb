// Where annotations go: the annotation-plane operator (component 25), the anchor vector helper
// (3), the Z-offset computer (6), the plane checker (7) and the view geometry services (41). Their
// answers come from the part's geometry and the set's views, so that the anchors, planes and 2D
// positions a creation gets are those of the fixture.
#include "Kov3DViewer.h"
#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovAxisSystem.h"
#include "KovGeometry.h"
#include "KovIAnnFactory.h"
#include "KovITPSAnnotationPlaneOperator.h"
#include "KovITPSPlacementServices.h"
#include "KovInstantiateComponent.h"
#include "KovObjectList.h"
#include "KovPathElement.h"
#include "KovSO.h"
#include "KovSketch.h"
#include "KovTTRS.h"
#include "KovView.h"
#include "KovZuhViewCreationToolbox.h"

namespace kovhost {
namespace {

// Finds where an annotation sits: a picked path is reduced to a geometry, the geometry to an
// anchor point and a reference vector, and the vector to a view of the annotation set, in whose
// plane the anchor gets its 2D position and its offset. AnnotationPlaneOperator runs these steps,
// with AnchorVectorHelper giving a vector where the geometry has none and PlaneChecker holding a
// plane to test or to project into. The caller passes the outputs of one step on to the next. The
// view services turn planes over and carry annotations from one view to another.
constexpr double kTiny = 1e-12;

// The geometry a picked path designates: the element behind the path's TTRS, else its leaf.
ModelObject* PickedGeometry(KovPathElement* path) {
  if (!path) return nullptr;
  KovBaseUnknown_var found;
  found.Attach(path->Search(IID_KovITTRS));
  if (auto* ttrs = dynamic_cast<TTRS*>(found.Get())) {
    std::vector<RGE*> rges = ttrs->GetRGEs();
    if (!rges.empty() && rges.front()->Geometry()) return rges.front()->Geometry();
  }
  // Walks up from the leaf and stops at the first model object that is no TTRS, so entries of
  // other kinds at the end of the path are passed over.
  for (int i = path->GetSize() - 1; i >= 0; --i)
    if (auto* object = dynamic_cast<ModelObject*>((*path)[i]);
        object && !dynamic_cast<TTRS*>(object))
      return object;
  return nullptr;
}

KovMathVector Perpendicular(const KovMathVector& axis) {
  KovMathVector x(1, 0, 0);
  KovMathVector u = x - axis * ((x * axis) / axis.SquareNorm());
  if (u.SquareNorm() < 1e-6) {
    KovMathVector y(0, 1, 0);
    u = y - axis * ((y * axis) / axis.SquareNorm());
  }
  u.Normalize();
  return u;
}

// Anchor point, vector kind (0 a face normal, 2 a direction along the element, -1 none) and
// reference vector of a geometric element; false for an element without a place.
bool AnchorOf(ModelObject* geometry, KovMathPoint& point, int& type, KovMathVector& vector) {
  if (auto* thread = dynamic_cast<Thread*>(geometry)) geometry = thread->Owner();
  if (auto* face = dynamic_cast<Face*>(geometry)) {
    const Surface& surface = face->GetSurface();
    if (face->IsPlanar()) {
      point = surface.plane.GetOrigin();
      vector = surface.plane.GetNormal();
      type = 0;
    } else {
      // The anchor lies one radius out from the axis origin: with the axis along Z through the
      // model origin and radius 10 it is (10, 0, 0). The vector is the axis, hence kind 2.
      const KovMathVector axis = surface.axis.GetDirection();
      point = surface.axis.GetOrigin() + Perpendicular(axis) * surface.radius;
      vector = axis;
      type = 2;
    }
    return true;
  }
  auto alongLine = [&](const KovMathPoint& a, const KovMathPoint& b) {
    // Midpoint and unit direction: from (0, 0, 0) to (10, 0, 0) the anchor is (5, 0, 0) and the
    // vector (1, 0, 0).
    point = a + (b - a) * 0.5;
    vector = b - a;
    vector.Normalize();
    type = 2;
    return true;
  };
  if (auto* edge = dynamic_cast<Edge*>(geometry))
    return alongLine(edge->GetStart(), edge->GetEnd());
  if (auto* line = dynamic_cast<SketchLine*>(geometry))
    return alongLine(line->GetStart(), line->GetEnd());
  if (auto* axis = dynamic_cast<Axis*>(geometry)) {
    point = axis->GetLine().GetOrigin();
    vector = axis->GetLine().GetDirection();
    type = 2;
    return true;
  }
  if (auto* system = dynamic_cast<AxisSystem*>(geometry)) {
    // A point without a direction: the caller asks the anchor vector service for one.
    point = system->GetAxis().GetOrigin();
    vector = KovMathVector(0, 0, 0);
    type = -1;
    return true;
  }
  return false;
}

AnnotationSet* SetOf(KovBaseUnknown* subject) {
  for (auto* o = dynamic_cast<ModelObject*>(AsObject(subject)); o; o = o->Owner())
    if (auto* set = dynamic_cast<AnnotationSet*>(o)) return set;
  return nullptr;
}

// Moves an annotation under another view (recorded changes).
void MoveToView(Annotation* annotation, View* view) {
  if (!annotation || !view || annotation->Owner() == view) return;
  // RemoveChild may drop the last reference to the annotation; the hold keeps it alive until the
  // new view has it.
  KovVar<Annotation> hold(annotation);
  if (ModelObject* owner = annotation->Owner()) owner->RemoveChild(annotation);
  view->AddChild(annotation);
}

// A plane through the model origin whose normal is `normal`.
KovMathPlane PlaneNormalTo(const KovMathVector& normal) {
  KovMathVector n = normal;
  n.Normalize();
  // With u square to n, the pair (u, n ^ u) has n as its cross product: n = (0, 0, 1) gives (1, 0,
  // 0) and (0, 1, 0).
  KovMathVector u = Perpendicular(n);
  return KovMathPlane(KovMathPoint(0, 0, 0), u, n ^ u);
}

// The setters only store what they are given, and Host_Run alone computes the result. It has to
// come after them; until the first run Host_GetResult answers false.
class PlaneChecker : public virtual KovBaseUnknown, public Host<KovITPSPlaneChecker> {
 public:
  HRESULT Host_SetPlane(const KovMathPlane& plane, int viewType) override {
    _plane = plane;
    _viewType = viewType;
    return S_OK;
  }
  HRESULT Host_SetTPS(KovITPS*) override { return S_OK; }
  HRESULT Host_SetAnchorPoint(const KovMathPoint&) override { return S_OK; }
  HRESULT Host_SetDirection(const KovMathVector& direction, int) override {
    _direction = direction;
    return S_OK;
  }
  // A plane suits when it contains the direction; a section cut never does.
  HRESULT Host_Run() override {
    // kTiny is compared with a squared length, so a direction no longer than 1e-6 counts as none
    // and the plane does not suit.
    _result = _viewType != View::SectionCut && _direction.SquareNorm() > kTiny &&
              _direction.IsOrthogonal(_plane.GetNormal());
    return S_OK;
  }
  HRESULT Host_GetResult(bool& result) override {
    result = _result;
    return S_OK;
  }
  const KovMathPlane& Plane() const { return _plane; }

 private:
  KovMathPlane _plane;
  int _viewType = View::Front;
  KovMathVector _direction;
  bool _result = false;
};

class AnnotationPlaneOperator : public virtual KovBaseUnknown,
                                public Host<KovITPSAnnotationPlaneOperator> {
 public:
  HRESULT Host_ComputeAnchor(KovSO* values, const KovMathTransformation& transformation,
                             KovMathPoint& point, int& type, KovMathVector& vector) override {
    // The last entry of the selection decides. The anchor is found in local variables, so a
    // failure leaves the caller's values untouched.
    if (!values || values->GetSize() == 0) return E_INVALIDARG;
    auto* path = dynamic_cast<KovPathElement*>((*values)[values->GetSize() - 1]);
    KovMathPoint p;
    KovMathVector v;
    int t = -1;
    if (!AnchorOf(PickedGeometry(path), p, t, v)) return E_FAIL;
    point = transformation * p;
    vector = transformation * v;
    type = t;
    return S_OK;
  }

  HRESULT Host_ComputeAnchorWithHelper(KovITPSAnchorVectorHelper* service, KovITPS* annotation,
                                       KovMathPoint& point, int& type,
                                       KovMathVector& vector) override {
    if (!service) return E_INVALIDARG;
    KovMathVector found;
    HRESULT hr = service->ComputeVector(annotation, point, found);
    if (FAILED(hr) || found.SquareNorm() < kTiny) return E_FAIL;
    vector = found;
    // Kind 0 makes Host_RunAnnotPlaneOperator take the vector as a plane normal.
    type = 0;
    return S_OK;
  }

  // The anchor in the checker's plane: its signed distance, its point, the vector's direction.
  HRESULT Host_ComputeAnchorWithPlaneChecker(KovITPSPlaneChecker* checker, KovITPS*,
                                             KovMathPoint& anchor, int&, KovMathVector& vector,
                                             unsigned char, double& z, KovMathPoint2D& point,
                                             KovMathVector2D& direction) override {
    // The plane is read through Plane() of the class above, so another implementation of the
    // checker is refused.
    auto* planeChecker = dynamic_cast<PlaneChecker*>(AsObject(checker));
    if (!planeChecker) return E_INVALIDARG;
    const KovMathPlane& plane = planeChecker->Plane();
    z = plane.GetSignedDistance(anchor);
    point = plane.GetParams(anchor);
    direction = plane.ProjectVector(vector);
    // A vector along the plane's normal projects to nothing; the plane's first axis then serves,
    // so the caller gets a unit direction in both cases.
    if (direction.SquareNorm() < kTiny)
      direction = KovMathVector2D(1, 0);
    else
      direction.Normalize();
    return S_OK;
  }

  HRESULT Host_RunAnnotPlaneOperator(KovBaseUnknown* subject, const KovMathPoint& anchor,
                                     int& refType, const KovMathVector& refVector, unsigned char,
                                     KovIDrwAnnotationFactory** factory, double& zOffset,
                                     KovMathVector2D& direction, KovMathPoint2D& anchor2D,
                                     int& status, KovITPSView** viewOut) override {
    AnnotationSet* set = SetOf(subject);
    if (!set) return E_FAIL;
    View* view = set->GetActiveView();
    const bool noVector = refVector.SquareNorm() < kTiny;
    // A vector of kind 1 lies in the annotation's plane; any other is the plane's normal.
    const bool inPlane = refType == 1;
    if (!view || (!noVector && (inPlane ? !refVector.IsOrthogonal(view->GetPlane().GetNormal())
                                        : !refVector.IsParallel(view->GetPlane().GetNormal())))) {
      view = nullptr;
      if (noVector) {
        // With neither an active view nor a vector to choose by, the set's first view serves; a
        // set without views ends in E_FAIL below.
        if (!set->GetViews().empty()) view = set->GetViews().front();
      } else {
        for (View* candidate : set->GetViews())
          if (refVector.IsParallel(candidate->GetPlane().GetNormal())) {
            view = candidate;
            break;
          }
        // No view of the set faces along the vector, so one is made through the model origin, and
        // the anchor's distance from that plane becomes the offset. With the normal (0, 0, 1) and
        // the anchor (3, 4, 5), the offset is 5 and the 2D anchor (3, 4).
        if (!view) view = CreateSetView(set, PlaneNormalTo(refVector), View::Front);
      }
    }
    if (!view) return E_FAIL;
    MoveToView(dynamic_cast<Annotation*>(AsObject(subject)), view);

    const KovMathPlane& plane = view->GetPlane();
    zOffset = plane.GetSignedDistance(anchor);
    anchor2D = plane.GetParams(anchor);
    direction = plane.ProjectVector(refVector);
    if (direction.SquareNorm() < kTiny)
      direction = KovMathVector2D(1, 0);
    else
      direction.Normalize();
    status = 0;
    // Either output may be left null; each one filled carries its own reference.
    if (factory) {
      *factory = view;
      view->AddRef();
    }
    if (viewOut) {
      *viewOut = view;
      view->AddRef();
    }
    return S_OK;
  }
};

class AnchorVectorHelper : public virtual KovBaseUnknown, public Host<KovITPSAnchorVectorHelper> {
 public:
  // The normal of the annotation's view, else the model's Z.
  HRESULT Host_ComputeVector(KovITPS* annotation, const KovMathPoint&,
                             KovMathVector& vector) override {
    auto* a = dynamic_cast<Annotation*>(AsObject(annotation));
    View* view = a ? a->GetOwningView() : nullptr;
    vector = view ? KovMathVector(view->GetPlane().GetNormal()) : KovMathVector(0, 0, 1);
    return S_OK;
  }
};

// Nothing is computed: the offset answered is the one set last, 0.0 before that. Host_Compute only
// tells whether an annotation is set; setting null answers E_INVALIDARG and also forgets the
// former one.
class ZOffsetComputer : public virtual KovBaseUnknown, public Host<KovITPSZOffsetComputer> {
 public:
  HRESULT Host_SetTPS(KovITPS* annotation) override {
    _annotation = annotation;
    return annotation ? S_OK : E_INVALIDARG;
  }
  HRESULT Host_SetInitialOffset(double offset) override {
    _offset = offset;
    return S_OK;
  }
  HRESULT Host_Compute() override { return _annotation ? S_OK : E_FAIL; }
  HRESULT Host_GetOffset(double& offset) override {
    offset = _offset;
    return S_OK;
  }

 private:
  KovVar<KovITPS> _annotation;
  double _offset = 0.0;
};

class ViewGeometryServices : public virtual KovBaseUnknown,
                             public Host<KovITPSViewGeometryServices> {
 public:
  // A plane whose normal points along the sight (away from the viewer) is turned over.
  HRESULT Host_AdjustPlaneToViewpoint(KovMathPlane& plane,
                                      const KovMathTransformation& transformation) override {
    Kov3DViewer* viewer = DefaultViewer();
    if (!viewer) return E_FAIL;
    const KovMathDirectionf sight = viewer->GetMain3DViewpoint().GetSightDirection();
    const KovMathVector toward(sight.GetX(), sight.GetY(), sight.GetZ());
    // The test uses the plane where the transformation puts it, but it is the caller's plane that
    // is turned. With the sight (0, 0, -1), a normal (0, 0, 1) gives -1 and stays, while (0, 0,
    // -1) gives 1 and is turned. A plane seen edge-on gives 0 and stays.
    const KovMathPlane placed = transformation * plane;
    if (KovMathVector(placed.GetNormal()) * toward <= 0.0) return S_OK;
    KovMathVector second = plane.GetSecondDirection();
    return plane.SetDirections(plane.GetFirstDirection(), -second);
  }
  HRESULT Host_InvertViewNormal(KovITPSView* view) override {
    auto* v = dynamic_cast<View*>(AsObject(view));
    if (!v) return E_INVALIDARG;
    KovMathPlane plane = v->GetPlane();
    // The normal is the cross product of the two directions, so reversing the second reverses it
    // while the first direction stays. The work is done on a copy, so a refusal leaves the view as
    // it was.
    if (FAILED(plane.SetDirections(plane.GetFirstDirection(),
                                   -KovMathVector(plane.GetSecondDirection()))))
      return E_FAIL;
    v->ChangePlane(plane);
    return S_OK;
  }
  HRESULT Host_UpdateViewGeometry(KovITPSView* view, const KovMathPlane* plane) override {
    auto* v = dynamic_cast<View*>(AsObject(view));
    if (!v) return E_INVALIDARG;
    if (plane) {
      v->ChangePlane(*plane);
      return S_OK;
    }
    // Without a plane given, the view goes back to the plane of its first reference. S_FALSE tells
    // that the view was left alone; it still passes a SUCCEEDED test.
    KovMathPlane followed;
    if (!v->FollowsReference() || v->GetReference().empty() ||
        !ViewPlaneOf(v->GetReference().front().Get(), followed))
      return S_FALSE;
    v->ChangePlane(followed);
    return S_OK;
  }
  // Each annotation keeps its place in space: its 2D position and Z are recomputed in the target.
  HRESULT Host_TransferAnnotationsToView(KovITPSView* target, KovITPSList* annotations, int,
                                         unsigned char& failed, unsigned char, double) override {
    failed = 0;
    auto* view = dynamic_cast<View*>(AsObject(target));
    if (!view || !annotations) {
      failed = 1;
      return E_INVALIDARG;
    }
    int count = 0;
    annotations->GetCount(&count);
    for (int i = 0; i < count; ++i) {
      KovITPS* item = nullptr;
      annotations->GetItem(i, &item);
      KovVar<KovITPS> hold;
      hold.Attach(item);
      auto* annotation = dynamic_cast<Annotation*>(AsObject(item));
      View* from = annotation ? annotation->GetOwningView() : nullptr;
      // An annotation without a view, or of another set, is skipped and flagged. The others are
      // still moved and the answer is S_OK, so the caller has to read `failed`.
      if (!from || SetOf(static_cast<KovITPSView*>(from)) != SetOf(target)) {
        failed = 1;
        continue;
      }
      double z = 0.0, x = 0.0, y = 0.0;
      annotation->Host_GetZ(z);
      DraftingAnnotation* drafting = annotation->Drafting();
      if (drafting) drafting->Host_GetPosition(x, y);
      // The point in space is worked out from the old plane before the move. At (2, 3) with Z 5
      // over the XY plane it is (2, 3, 5); a target plane with the same axes and its origin at (0,
      // 0, 4) then gives (2, 3) and Z 1.
      const KovMathPoint place =
          from->GetPlane().EvalPoint(x, y) + KovMathVector(from->GetPlane().GetNormal()) * z;
      MoveToView(annotation, view);
      const KovMathPoint2D uv = view->GetPlane().GetParams(place);
      if (drafting) drafting->Host_SetPosition(uv.GetX(), uv.GetY());
      annotation->Host_SetZ(view->GetPlane().GetSignedDistance(place));
    }
    return S_OK;
  }
};

// The classes above are local to this file, so other code gets one through the component constant
// paired with it here.
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_AnnotationPlaneOperator, AnnotationPlaneOperator)
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_AnchorVectorHelper, AnchorVectorHelper)
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_ZOffsetComputer, ZOffsetComputer)
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_PlaneChecker, PlaneChecker)
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_ViewGeometry, ViewGeometryServices)

}  // namespace
}  // namespace kovhost
