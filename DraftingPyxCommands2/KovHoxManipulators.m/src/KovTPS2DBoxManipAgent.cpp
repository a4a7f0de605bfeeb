// The 2D box agent of annotations in 3D. The box's plane is the plane z = 0 of the base's
// plane-to-model transformation: handles are placed by carrying plane points through it, and
// mouse rays are met with the plane it gives, then carried back.
#include "KovTPS2DBoxManipAgent.h"

#include "Kov2DBagRep.h"
#include "Kov2DIndication.h"
#include "Kov3DManipulator.h"
#include "Kov3DViewer.h"
#include "KovDbcAnnot2DBoxManipulatableProxy.h"
#include "KovFrmLayout.h"
#include "KovIDbcHandle.h"
#include "KovIDbcHandleConvertTransfo.h"
#include "KovIPyxDrawable.h"
#include "KovITPSView.h"
#include "KovMathLine.h"
#include "KovMathPlane.h"
#include "KovTPS2DBoxManipAgentPreview.h"
#include "KovTPSCheck.h"
#include "KovTPSHandle.h"
#include "KovTransformationNotification.h"

// Places a box's handles in the 3D model and turns mouse input back into box coordinates.
// GetPlaneToModelTransformation links the two sides: the setters apply it and the readers apply
// its inverse, and each operation asks for it afresh instead of keeping a copy. Mouse positions
// take one of two routes. A viewer that offers KovIDbcHandleConvertTransfo converts its own 2D
// indication, after BeginManipulate has started the conversion; for another viewer a ray is cut
// with the plane. Handles arrive as plain commands, so the setters cast them first and leave one
// of the wrong kind untouched.
KOV_IMPLEMENT_CLASS(KovTPS2DBoxManipAgent, KovDbc2DBoxManipAgent)

namespace {

// Gives null when the layout, the window or the viewer is missing. BeginManipulate passes the
// result straight to an interface variable and tests that variable instead.
KovViewer* CurrentViewer() {
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}

KovMathPoint PlanePoint(double x, double y) {
  return KovMathPoint(x, y, 0.0);
}

// The canonical plane z = 0 carried into the model.
KovMathPlane ModelPlane(const KovMathTransformation& planeToModel) {
  // The origin goes through as a point and takes the translation; the axes go through as vectors
  // and do not. With a pure translation of (10, 0, 5) the plane passes through (10, 0, 5) and
  // still runs along X and Y.
  return KovMathPlane(planeToModel * PlanePoint(0.0, 0.0),
                      planeToModel * KovMathVector(1.0, 0.0, 0.0),
                      planeToModel * KovMathVector(0.0, 1.0, 0.0));
}

}  // namespace

KovTPS2DBoxManipAgent::KovTPS2DBoxManipAgent(KovPathElement* path, KovI2DBoxManipulatable* box,
                                             unsigned int flags, unsigned char option)
    : KovDbc2DBoxManipAgent(path, box, flags, option) {
  // The base constructor has already run, so _settingsLocation holds what the base left there.
  // Neither read's result is tested, so a failed read does not stop the construction.
  KovDbcSettingsToolbox::ReadHandleRefSize(_settingsLocation, _handleRefSize);
  KovDbcSettingsToolbox::ReadHandleZoom(_settingsLocation, _handleZoom);
}

KovTPS2DBoxManipAgent::~KovTPS2DBoxManipAgent() = default;

void KovTPS2DBoxManipAgent::BeginManipulate(KovCommand* from, KovNotification* notification,
                                            KovCommandClientData data) {
  // The base starts its manipulation before the sender is tested, so a sender that is not a handle
  // still gets the base's behaviour and misses just the conversion.
  KovDbc2DBoxManipAgent::BeginManipulate(from, notification, data);
  KovIDbcHandle_var handle(from);
  if (!KOV_CHECK_PTR(handle.Get())) return;
  KovIDbcHandleConvertTransfo_var convert(static_cast<KovCommand*>(CurrentViewer()));
  if (!!convert) convert->StartHandleConversion(from);
}

KovRep* KovTPS2DBoxManipAgent::GetElementRep() {
  return nullptr;
}

KovCommand* KovTPS2DBoxManipAgent::CreateMoveBoxHandle(const char* name) {
  // The handle may translate in a plane, but no plane is passed at creation;
  // SetHandleTranslationPlane supplies it.
  return KovTPSHandle::CreateTPSHandle(this, name, _handleObservable, 2,
                                       Kov3DManipulator::TranslationInPlane, nullptr);
}

void KovTPS2DBoxManipAgent::SetHandleTranslationPlane(KovCommand* handle) {
  auto* tps = dynamic_cast<KovTPSHandle*>(handle);
  if (!KOV_CHECK_PTR(tps)) return;
  // The handle gets the plane as it is at this call, so the call must be repeated when the
  // plane-to-model transformation changes.
  tps->SetTranslationPlane(ModelPlane(GetPlaneToModelTransformation()));
}

void KovTPS2DBoxManipAgent::SetHandleVisuPosition(KovCommand* handle, const KovMathAxis2D& axis) {
  auto* tps = dynamic_cast<KovTPSHandle*>(handle);
  if (!KOV_CHECK_PTR(tps) || !KOV_CHECK_PTR(tps->GetManipulator())) return;
  // Read once, so that the origin and both directions come from the same state of the plane.
  const KovMathTransformation t = GetPlaneToModelTransformation();
  const KovMathPoint origin = t * PlanePoint(axis.GetOrigin().GetX(), axis.GetOrigin().GetY());
  const KovMathVector first =
      t * KovMathVector(axis.GetFirstDirection().GetX(), axis.GetFirstDirection().GetY(), 0.0);
  const KovMathVector second =
      t * KovMathVector(axis.GetSecondDirection().GetX(), axis.GetSecondDirection().GetY(), 0.0);
  // The third direction is first ^ second, in that order, which keeps the frame right-handed: X ^
  // Y gives Z, while the reverse would point the handle to the other side of the plane.
  tps->GetManipulator()->SetPosition(KovMathAxis(origin, first, second, first ^ second));
}

void KovTPS2DBoxManipAgent::SetHandleModelPosition(KovCommand* handle,
                                                   const KovMathPoint2D& point) {
  auto* visu = dynamic_cast<Kov3DVisuHandle*>(handle);
  Kov3DManipulator* manipulator = visu ? visu->GetManipulator() : nullptr;
  if (!KOV_CHECK_PTR(manipulator)) return;
  // The present axis is read back for its three directions, so the handle moves to the new point
  // without turning.
  const KovMathAxis axis = manipulator->GetPosition();
  manipulator->SetPosition(
      KovMathAxis(GetPlaneToModelTransformation() * PlanePoint(point.GetX(), point.GetY()),
                  axis.GetFirstDirection(), axis.GetSecondDirection(), axis.GetThirdDirection()));
}

void KovTPS2DBoxManipAgent::SetNewHandleRepresentation(KovCommand* handle, Kov2DRep* rep, int first,
                                                       int second) {
  auto* tps = dynamic_cast<KovTPSHandle*>(handle);
  if (!KOV_CHECK_PTR(tps)) return;
  auto* bag = new Kov2DBagRep();
  if (!KOV_CHECK_PTR(bag)) return;
  // A null representation is accepted: the handle then receives an empty bag.
  if (rep) bag->AddChild(rep);
  const KovMathTransformation t = GetPlaneToModelTransformation();
  tps->SetNewHandleRepresentation(bag, KovMathPointf(t * PlanePoint(0.0, 0.0)),
                                  KovMathDirectionf(t * KovMathVector(1.0, 0.0, 0.0)),
                                  KovMathDirectionf(t * KovMathVector(0.0, 1.0, 0.0)), first,
                                  second);
}

HRESULT KovTPS2DBoxManipAgent::GetHandlePosInSnapViewCoord(KovCommand* from,
                                                           KovNotification* notification,
                                                           KovMathPoint2D& point) {
  // The mouse position stands for the handle's position; no offset between the two is added.
  return GetMousePosInSnapViewCoord(from, notification, point);
}

HRESULT KovTPS2DBoxManipAgent::GetMousePosInSnapViewCoord(KovCommand* from,
                                                          KovNotification* notification,
                                                          KovMathPoint2D& point) {
  if (!KOV_CHECK_PTR(from)) return E_UNEXPECTED;
  // The object is asked for by class name and cast without a check, so the string and the cast
  // type must be changed together. The other requests of this kind follow the same rule.
  auto* viewer =
      static_cast<KovViewer*>(from->SendCommandSpecificObject("KovViewer", notification));
  if (!KOV_CHECK_PTR(viewer)) return E_UNEXPECTED;
  KovIDbcHandleConvertTransfo_var convert(static_cast<KovCommand*>(viewer));
  if (!!convert) {
    // A drafting viewer: its own indication, converted for the handle; never a ray.
    auto* indication = static_cast<Kov2DIndication*>(
        from->SendCommandSpecificObject("Kov2DIndication", notification));
    if (!KOV_CHECK_PTR(indication)) return E_UNEXPECTED;
    KovIDbcHandle_var handle(from);
    if (!KOV_CHECK_PTR(handle.Get())) return E_UNEXPECTED;
    // The conversion works on a local copy, so the caller's point is written just once, at the end
    // of this branch.
    KovMathPoint2D converted = indication->GetPoint();
    convert->ConvertPoint2D(from, converted, 1);
    point = converted;
    return S_OK;
  }
  auto* segment = static_cast<KovIndicationSegment*>(
      from->SendCommandSpecificObject("KovIndicationSegment", notification));
  if (!KOV_CHECK_PTR(segment)) return E_UNEXPECTED;
  const KovMathTransformation t = GetPlaneToModelTransformation();
  const KovMathPlane plane = ModelPlane(t);
  KovMathPoint hit;
  const KovMathLine line(segment->GetOrigin(), segment->GetDirection());
  // One single common point is required. A ray parallel to the plane has none, and the call fails
  // with the caller's point unchanged.
  if (!KOV_CHECK(plane.Intersect(line, hit) == 1)) return E_UNEXPECTED;
  // The hit lies on the plane, so once carried back its z is 0 up to rounding and can be dropped.
  // With a plane moved by (10, 20, 5), a hit at (13, 24, 5) comes back as (3, 4).
  const KovMathPoint back = t.Inverse() * hit;
  point = KovMathPoint2D(back.GetX(), back.GetY());
  return S_OK;
}

HRESULT KovTPS2DBoxManipAgent::GetTranslationVector(KovCommand* from, KovNotification* notification,
                                                    KovMathVector2D& vector) {
  if (!KOV_CHECK_PTR(from) || !KOV_CHECK_PTR(notification)) return E_UNEXPECTED;
  auto* moved = static_cast<KovTransformationNotification*>(
      from->SendCommandSpecificObject("KovTransformationNotification", notification));
  if (!KOV_CHECK_PTR(moved)) return E_UNEXPECTED;
  // The inverse is applied to a vector, so the plane's position does not enter, and the part of
  // the drag along the normal is dropped. If the box's axes lie along the model's Y and Z, a drag
  // of (3, 7, 2) gives (7, 2).
  const KovMathVector inPlane =
      GetPlaneToModelTransformation().Inverse() * moved->GetTransformation().GetVector();
  vector = KovMathVector2D(inPlane.GetX(), inPlane.GetY());
  return S_OK;
}

void KovTPS2DBoxManipAgent::InitActiveViewCoordConverter() {}

KovDbc2DBoxManipAgentPreview* KovTPS2DBoxManipAgent::CreatePreview(KovPathElement* path,
                                                                   KovI2DBoxManipulatable* box) {
  return new KovTPS2DBoxManipAgentPreview(path, box);
}

// Goes from the box to the annotation's path, its drawable, its view and the view's scale. A step
// that fails gives 1.0, so the caller always receives a factor above 0.
double KovTPS2DBoxManipAgent::GetManipulatorScaling(KovPathElement* path) {
  auto* box = dynamic_cast<KovDbcAnnot2DBoxManipulatableProxy*>(GetElement());
  if (!KOV_CHECK_PTR(box)) return 1.0;
  KovPathElement* annotationPath = box->BuildAnnotationPath(path);
  if (!KOV_CHECK_PTR(annotationPath)) return 1.0;
  KovBaseUnknown* found = annotationPath->Search(IID_KovIPyxDrawable);
  annotationPath->Release();
  // The variable takes its own hold on the drawable before the search's reference is released; the
  // reverse order could free the object in between.
  KovIPyxDrawable_var drawable(found);
  if (found) found->Release();
  if (!KOV_CHECK_PTR(drawable.Get())) return 1.0;
  KovITPSView* view = nullptr;
  if (!KOV_CHECK(SUCCEEDED(drawable->GetView(&view)) && view)) return 1.0;
  double scale = 0.0;
  // The status is kept aside so that the view can be released before either return. A scale of 0.5
  // is returned as it is; a scale of 0 becomes 1.0.
  const HRESULT read = view->GetScale(scale);
  view->Release();
  // A view with no scale, or a scale that is not above 0, drags at the natural size.
  if (FAILED(read) || scale <= 0.0) return 1.0;
  return scale;
}
