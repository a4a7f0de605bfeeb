// The 3D dimension agent: handles in the annotation plane, conversions through it, grid snapping
// in the dimension's drafting view, and the view as the factory of its context-specific objects.
#include "KovTPSDimAgent.h"

#include <cstring>

#include "Kov2DBagRep.h"
#include "Kov2DIndication.h"
#include "Kov3DManipulator.h"
#include "Kov3DViewer.h"
#include "KovDbcSnapToolbox.h"
#include "KovExtAnnotManipAgent.h"
#include "KovFrmEditor.h"
#include "KovFrmLayout.h"
#include "KovHoxReferences.h"
#include "KovI3DGeoVisu.h"
#include "KovIBuildPath.h"
#include "KovIDbcHandle.h"
#include "KovIDbcHandleConvertTransfo.h"
#include "KovIDftElementInView.h"
#include "KovILineicGraphicProperties.h"
#include "KovIModelEvents.h"
#include "KovIPyxDrawable.h"
#include "KovIPyxSet.h"
#include "KovISpecAttrAccess.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSContextServices.h"
#include "KovITPSExpertValuateFromAnnot.h"
#include "KovITPSGraphicAccess.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSSet.h"
#include "KovITPSView.h"
#include "KovInstantiateComponent.h"
#include "KovTPSCheck.h"
#include "KovTPSHandle.h"
#include "KovTPSHandleMultiSelect.h"
#include "KovTPSUIResourcesServices.h"
#include "KovTransformationNotification.h"

// Creates and places the handles of a 3D dimension, reads their drags back, and follows the
// dimension when it changes. Most of this rests on _plane, the drawable's plane carried by the
// context transformation: the constructor sets it, RefreshOnDimensionModification computes it
// again, and the handles, the point conversions and the rotations use it. Where the viewer offers
// KovIDbcHandleConvertTransfo, positions and motions pass through its conversion first. The
// constructor takes the UI services, the drawable and the set's model events, any of which may be
// missing, so the methods test them before use.
KOV_IMPLEMENT_CLASS(KovTPSDimAgent, KovDimAgentExt)

namespace {
// The mask bits that give the dimension a "Move" handle.
constexpr unsigned long long kMoveBits = 0x101e7;

KovViewer* CurrentViewer() {
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}

// The drawable's plane carried by a transformation; false without one.
bool CarriedPlane(KovIPyxDrawable* drawable, const KovMathTransformation& by, KovMathPlane& plane) {
  // GetPlane hands over an object that must be deleted here, on failure as well. On failure the
  // caller's plane is left as it was.
  KovMathPlane* own = nullptr;
  if (!drawable || FAILED(drawable->GetPlane(&own)) || !own) {
    delete own;
    return false;
  }
  plane = KovMathPlane(by * own->GetOrigin(), by * KovMathVector(own->GetFirstDirection()),
                       by * KovMathVector(own->GetSecondDirection()));
  delete own;
  return true;
}
}  // namespace

KovTPSDimAgent::KovTPSDimAgent(KovPathElement* path, KovIDrwDimDimension_var dimension,
                               unsigned long long style, ManipulationContext context)
    : KovDimAgentExt(path, dimension, style, context) {
  if (path) {
    // The member takes its own reference, then the one returned by the call is released.
    KovPathElement* planePath = GetPlaneTransfoPath(path);
    _planeTransfoPath = planePath;
    if (planePath) planePath->Release();
  }
  // Paired with FreeEditorUIServices in the destructor.
  _uiServices = KovTPSUIResourcesServices::GetEditorUIServices();
  KovIPyxDrawable_var drawable(dimension.Get());
  // Without a drawable the agent stays usable but bare: no model events, and a default plane.
  if (!drawable) return;
  _drawable = drawable.Get();
  _drawable->AddRef();
  if (auto* services =
          kovlib::Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices)) {
    services->GetTransformation(_contextTransformation);
    services->Release();
  }
  // Needs _drawable, from which it reaches the annotation set, so it cannot be called earlier.
  GiveTPSEventDispatcher();
  // Comes last because it uses both the drawable and the context transformation read above.
  CarriedPlane(_drawable, _contextTransformation, _plane);
}

KovTPSDimAgent::~KovTPSDimAgent() {
  // The subscription is removed while _modelEvents is still held, since the dispatcher is reached
  // through it. Left in place, it would call back into a destroyed agent.
  RemoveDimensionModificationCB();
  if (_uiServices) KovTPSUIResourcesServices::FreeEditorUIServices(_uiServices);
  if (_drawable) _drawable->Release();
  if (_modelEvents) _modelEvents->Release();
}

// Goes from the drawable to its annotation set and keeps the set's model events, whose dispatcher
// AddDimensionModificationCB subscribes to. A call that succeeds but gives no set is turned into
// E_FAIL.
HRESULT KovTPSDimAgent::GiveTPSEventDispatcher() {
  KovITPS_var annotation(_drawable);
  if (!annotation) return E_NOINTERFACE;
  KovITPSSet* set = nullptr;
  const HRESULT got = annotation->GetSet(&set);
  if (FAILED(got) || !set) return FAILED(got) ? got : E_FAIL;
  KovIModelEvents_var events(set);
  set->Release();
  if (!events) return E_NOINTERFACE;
  _modelEvents = events.Get();
  // The local variable drops its reference on return, so the member needs one of its own; the
  // destructor releases it.
  _modelEvents->AddRef();
  return S_OK;
}

// Returns 0 when there is no dispatcher, the same value that RemoveDimensionModificationCB reads
// as no subscription. The identifier is returned, not stored here, while the removal works from
// _callbackId.
unsigned long long KovTPSDimAgent::AddDimensionModificationCB() {
  KovNotificationDispatcher* dispatcher = _modelEvents ? _modelEvents->GetDispatcher() : nullptr;
  if (!dispatcher) return 0;
  const KovCallback callback =
      AddCallback(dispatcher, KovNotificationDispatcher::GetConnexion(),
                  &KovTPSDimAgent::RefreshOnDimensionModification, static_cast<void*>(this));
  return static_cast<unsigned long long>(callback);
}

void KovTPSDimAgent::RemoveDimensionModificationCB() {
  // A second call does nothing, because the identifier is set back to 0 below.
  if (!_callbackId || !_modelEvents) return;
  if (KovNotificationDispatcher* dispatcher = _modelEvents->GetDispatcher())
    RemoveCallback(dispatcher, static_cast<KovCallback>(_callbackId));
  _callbackId = 0;
}

void KovTPSDimAgent::RefreshOnDimensionModification(KovCallbackEvent, void*,
                                                    KovNotification* notification,
                                                    KovSubscriberData, KovCallback) {
  // A deletion is left out, since there would be no dimension left to refresh.
  if (!notification || !notification->IsAKindOf("KovModelEntityNotification") ||
      notification->IsAKindOf("KovDelete"))
    return;
  KovBaseUnknown* element = GetElement();
  KovBaseUnknown* object = static_cast<KovModelEntityNotification*>(notification)->GetObject();
  // The dispatcher belongs to the whole annotation set, so changes to other annotations can arrive
  // here; those of this agent's element pass.
  if (!element || !object || !element->IsEqual(object)) return;
  // The dimension may have left its plane: handles go where the dimension now lies.
  _plane = KovMathPlane();
  // CarriedPlane leaves its output alone on failure, so the plane was reset first: a dimension
  // that no longer gives a plane falls back to the default one and does not keep the old.
  CarriedPlane(_drawable, _contextTransformation, _plane);
  KovIDrwDimDimensionMdl_var model(element);
  if (!model) return;
  KovBaseUnknown* modelObject = nullptr;
  // The pointer serves just to tell whether a model object exists. It is released at once, and the
  // handles are refreshed on the strength of the flag.
  const bool hasModel = SUCCEEDED(model->GetModelObject(&modelObject)) && modelObject;
  if (modelObject) modelObject->Release();
  if (hasModel) UpdateHandlesAndManipulators();
}

void KovTPSDimAgent::UpdateHandlesAndManipulators() {
  if (GetHandles().empty()) return;
  // Asking for the representation rebuilds it from the changed dimension.
  GetDimensionRep();
  // These two come after the rebuild above; called earlier, they would work beside a
  // representation of the dimension before its change.
  RefreshHandles();
  UpdateManipulators();
}

KovRep* KovTPSDimAgent::GetDimensionRep() {
  KovI3DGeoVisu_var visu(GetElement());
  return visu ? visu->GiveRep() : nullptr;
}

// Shared by the handles that slide in the annotation plane; their creators differ just in the
// name. The handle receives _plane as it is now.
KovCommand* KovTPSDimAgent::PlaneHandle(const char* name) {
  KovTPSHandle* handle = KovTPSHandle::CreateTPSHandle(
      this, name, _handleObservable, 0, Kov3DManipulator::TranslationInPlane,
      static_cast<KovDrwHandleType>(4), _settingsLocation);
  if (!KOV_CHECK_PTR(handle)) return nullptr;
  handle->SetTranslationPlane(_plane);
  return handle;
}

KovCommand* KovTPSDimAgent::CreateManipHandles(KovRep* rep, const unsigned char& flag) {
  // While a dimension is being created and grabbed whole, no Move handle is made, and null is the
  // expected answer.
  if (IsCreating() && IsWholeGrab()) {
    if (!flag) {
      // Only the handle shows while the dimension being made is grabbed whole.
      KovBaseUnknown* element = GetElement();
      KovILineicGraphicProperties_var lineic(element);
      if (lineic) lineic->SetLineicMode(0);
      KovIModelEvents_var own(element);
      // The element's own events are preferred; those of the annotation set serve when the element
      // has none.
      KovIModelEvents* events = own ? own.Get() : _modelEvents;
      if (events && element) {
        KovVar<KovModifyAttribut> changed;
        // The new notification is handed to the variable, which releases it at the end of the
        // block, after the dispatch.
        changed.Attach(new KovModifyAttribut(element, IID_KovILineicGraphicProperties));
        if (changed) events->Dispatch(changed);
      }
    }
    return nullptr;
  }
  // One common bit is enough. The compass's base mask 0x18007 shares 0x10007 with kMoveBits and so
  // gets the handle; a mask of 0x400 alone shares nothing and gets none.
  if ((_style & kMoveBits) == 0) return nullptr;
  KovTPSHandleMultiSelect* handle = KovTPSHandleMultiSelect::CreateTPSHandleMultiSelect(
      this, "Move", _handleObservable, 2, Kov3DManipulator::TranslationInPlane,
      dynamic_cast<Kov3DRep*>(rep));
  if (!KOV_CHECK_PTR(handle)) return nullptr;
  handle->SetTranslationPlane(_plane);
  handle->SetHandleActionOnCB(5);
  return handle;
}

KovCommand* KovTPSDimAgent::CreateMoveValueHandle() {
  return PlaneHandle("DimMoveValueHandle");
}

KovCommand* KovTPSDimAgent::CreateMoveDimLineHandle() {
  return PlaneHandle("DimMoveDimLineHandle");
}

KovCommand* KovTPSDimAgent::CreateMove2dPartHandle() {
  return PlaneHandle("DimMove2dPartHandle");
}

KovCommand* KovTPSDimAgent::CreateMoveLeaderHandle() {
  return PlaneHandle("DimMoveLeaderHandle");
}

KovCommand* KovTPSDimAgent::CreateForeshortenedHandle() {
  return PlaneHandle("DimForeshortenedHandle");
}

KovCommand* KovTPSDimAgent::CreateSymbolHandles() {
  // This handle does not translate, so no plane is set. A failed creation is reported by the check
  // and returned as null.
  KovTPSHandle* handle = KovTPSHandle::CreateTPSHandle(
      this, "DimMoveLeaderHandle", _handleObservable, 0, Kov3DManipulator::NoManipulation,
      static_cast<KovDrwHandleType>(-1), _settingsLocation);
  KOV_CHECK_PTR(handle);
  return handle;
}

KovCommand* KovTPSDimAgent::CreateInsertTextHandles(KovUnicodeString& name) {
  KovTPSHandle* handle = KovTPSHandle::CreateTPSHandle(
      this, KovString(name), _handleObservable, 0, Kov3DManipulator::NoManipulation,
      static_cast<KovDrwHandleType>(3), _settingsLocation);
  KOV_CHECK_PTR(handle);
  return handle;
}

KovCommand* KovTPSDimAgent::CreateAmbiguitySolvingHandles(KovExtensionLineSkeleton* skeleton) {
  if (!KOV_CHECK_PTR(skeleton)) return nullptr;
  KovString name("MoveLdr");
  // Leader 0 gives the name MoveLdr1 and leader 1 gives MoveLdr2; another number leaves MoveLdr
  // without a suffix.
  if (skeleton->GetLdrNumber() == 0) name.Append("1");
  if (skeleton->GetLdrNumber() == 1) name.Append("2");
  KovTPSHandle* handle = KovTPSHandle::CreateTPSHandle(
      this, name, _handleObservable, 0, Kov3DManipulator::TranslationAlongDirection,
      static_cast<KovDrwHandleType>(2), _settingsLocation);
  if (!KOV_CHECK_PTR(handle)) return nullptr;
  KovIDbcHandle_var dbc(static_cast<KovCommand*>(handle));
  if (dbc) dbc->SetHandleActionOnCB(2);
  return handle;
}

KovRep* KovTPSDimAgent::GiveHandleRep(const KovCommand* handle) {
  auto* visu = dynamic_cast<const Kov3DVisuHandle*>(handle);
  return visu ? visu->GetRep() : nullptr;
}

KovCommand* KovTPSDimAgent::CreateOverRunOrBlankingHandles(KovExtensionLineSkeleton* skeleton,
                                                           TopAndBottomHandle* top) {
  if (!KOV_CHECK_PTR(skeleton) || !KOV_CHECK_PTR(top)) return nullptr;
  // The name joins the kind and the leader: blanking on leader 1 gives MoveBlanking2, overrun on
  // leader 0 gives MoveOverRun1.
  KovString name(top->blanking ? "MoveBlanking" : "MoveOverRun");
  if (skeleton->GetLdrNumber() == 0) name.Append("1");
  if (skeleton->GetLdrNumber() == 1) name.Append("2");
  // Form type 1 slides in the plane. The other forms turn about a line, which
  // SetHandleRotationPoint supplies, so they get no translation plane.
  const bool straight = skeleton->GetFormType() == 1;
  KovTPSHandle* handle = KovTPSHandle::CreateTPSHandle(
      this, name, _handleObservable, 0,
      straight ? Kov3DManipulator::TranslationInPlane : Kov3DManipulator::RotationAroundLine,
      static_cast<KovDrwHandleType>(0), _settingsLocation);
  if (!handle) {
    // A missing handle is a failed check for the straight form alone; for the others null is
    // returned quietly.
    if (straight) KOV_CHECK_PTR(handle);
    return nullptr;
  }
  if (straight) handle->SetTranslationPlane(_plane);
  // The handle is given to the caller twice, in the structure and as the result. On failure the
  // structure is left as it was.
  top->handle = handle;
  return handle;
}

void KovTPSDimAgent::SetManipulatorPositionAxis(KovCommand* handle, const KovMathPoint& point) {
  if (!KOV_CHECK_PTR(handle)) return;
  // A copy, because the viewer's conversion rewrites the point in place.
  KovMathPoint at = point;
  KovIDbcHandleConvertTransfo_var convert(static_cast<KovCommand*>(CurrentViewer()));
  if (!!convert) {
    KovIDbcHandle_var dbc(handle);
    if (!KOV_CHECK_PTR_D(dbc.Get(), "NULL handler")) return;
    convert->ConvertPosition(handle, at);
  }
  auto* visu = dynamic_cast<Kov3DVisuHandle*>(handle);
  Kov3DManipulator* manipulator = visu ? visu->GetManipulator() : nullptr;
  if (!KOV_CHECK_PTR(manipulator)) return;
  // The directions are read back from the manipulator, so the handle changes place without
  // turning.
  const KovMathAxis axis = manipulator->GetPosition();
  manipulator->SetPosition(KovMathAxis(at, axis.GetFirstDirection(), axis.GetSecondDirection(),
                                       axis.GetThirdDirection()));
}

KovMathPoint KovTPSDimAgent::GetViewerCoord(const KovMathPoint2D& point) {
  // Without the UI services the 2D coordinates are taken as they stand, at z = 0. GetViewCoord
  // mirrors this by dropping z, so the two still undo each other for points at z = 0.
  if (!_uiServices) return KovMathPoint(point.GetX(), point.GetY(), 0.0);
  return _uiServices->Translate2DTo3DPoint(point, _plane);
}

KovMathPoint2D KovTPSDimAgent::GetViewCoord(const KovMathPoint& point) {
  if (!_uiServices) return KovMathPoint2D(point.GetX(), point.GetY());
  return _uiServices->Translate3DTo2DPoint(point, _plane);
}

HRESULT KovTPSDimAgent::GetViewerCoordinatesOnNotification(KovCommand* command,
                                                           KovNotification* notification,
                                                           KovMathPoint& point) {
  if (!KOV_CHECK_PTR(command) || !KOV_CHECK_PTR(notification)) return E_UNEXPECTED;
  KovViewer* viewer =
      static_cast<KovViewer*>(command->SendCommandSpecificObject("KovViewer", notification));
  KovIDbcHandleConvertTransfo_var convert(static_cast<KovCommand*>(viewer));
  if (!convert) {
    auto* at = static_cast<KovMathPoint*>(
        command->SendCommandSpecificObject("KovGraphicElementIntersection", notification));
    // The value 1 counts as a success for SUCCEEDED, yet the point has not been written. A caller
    // must compare with S_OK before using it.
    if (!at) return 1;
    point = *at;
    return S_OK;
  }
  auto* indication = static_cast<Kov2DIndication*>(
      command->SendCommandSpecificObject("Kov2DIndication", notification));
  if (!KOV_CHECK_PTR(indication)) return E_UNEXPECTED;
  KovIDbcHandle_var handle(command);
  if (!KOV_CHECK_PTR(handle.Get())) return E_UNEXPECTED;
  KovMathPoint2D converted = indication->GetPoint();
  // A failed conversion is also answered with 1, before the caller's point is touched.
  if (FAILED(convert->ConvertPoint2D(command, converted, 1))) return 1;
  // The converted point is a pair of plane coordinates; evaluating it on _plane gives the 3D point
  // that the caller expects.
  point = _plane.EvalPoint(converted);
  return S_OK;
}

HRESULT KovTPSDimAgent::ReadAutoSnapRotationValue(double& value) {
  return KovDbcSettingsToolbox::ReadDoubleSetting(_settingsLocation, "RotSnapAngle", value);
}

HRESULT KovTPSDimAgent::SnapDimension(KovIDrwDimDimension* dimension, KovMathPoint2D& point) {
  if (!KOV_CHECK_PTR(dimension)) return E_UNEXPECTED;
  KovIPyxDrawable_var drawable(_drawable);
  if (!KOV_CHECK_PTR(drawable.Get())) return E_UNEXPECTED;
  KovBaseUnknown* view = nullptr;
  if (!KOV_CHECK(SUCCEEDED(drawable->GetDftView(&view)) && view)) return E_UNEXPECTED;
  // Starts at -1, which is in none of the ranges below, so a type that was not read means no
  // snapping.
  int type = -1;
  dimension->GetDimensionType(type);
  const bool snaps =
      (type >= 0 && type <= 2) || (type >= 4 && type <= 12) || type == 14 || type == 26;
  // Types 0 to 2, 4 to 12, 14 and 26 snap; type 3 or 13, for instance, does not. The caller then
  // gets E_FAIL and its point unchanged.
  HRESULT snapped = E_FAIL;
  if (snaps) {
    KovPathElement viewPath;
    viewPath.AddChildElement(view);
    snapped = KovDbcSnapToolbox::SnapOnGrid(3, point, &viewPath);
  }
  // The view is released after the snap, because the path used for it is built on that view.
  view->Release();
  return snapped;
}

// An empty result means that there is no drawable or that it gives no view, so callers must test
// it.
KovIDbcContextSpecific_var KovTPSDimAgent::GetContextSpecific() {
  if (!_drawable) return {};
  KovITPSView* view = nullptr;
  if (FAILED(_drawable->GetView(&view)) || !view) return {};
  KovIDbcContextSpecific_var specific(view);
  view->Release();
  return specific;
}

// Gives a new path that ends in the annotation's plane instead of the annotation; the reference
// belongs to the caller. The result stays null on failure, which the constructor allows for.
void KovTPSDimAgent::GetPlaneTransfoPath(KovPathElement* path, KovPathElement** result) {
  if (!KOV_CHECK_PTR(path) || !KOV_CHECK_PTR(result)) return;
  *result = nullptr;
  if (!KOV_CHECK(path->GetSize() > 0)) return;
  KovIPyxDrawable_var drawable(path->GetLeaf());
  if (!KOV_CHECK_PTR(drawable.Get())) return;
  KovMathPlane* plane = nullptr;
  if (!KOV_CHECK(SUCCEEDED(drawable->GetPlane(&plane)) && plane)) {
    delete plane;
    return;
  }
  // The plane is copied so that the one handed over can be deleted before the search, which has
  // its own way out.
  const KovMathPlane kept = *plane;
  delete plane;
  // Cut below the annotation set; a path without one is refused rather than emptied.
  int setAt = -1;
  // Searched from the leaf upwards, so with nested sets the one nearest the annotation is taken.
  for (int i = path->GetSize() - 1; i >= 0 && setAt < 0; --i) {
    KovIPyxSet_var set((*path)[i]);
    if (!!set) setAt = i;
  }
  if (!KOV_CHECK_D(setAt >= 0, "no annotation set in the path")) return;
  // The caller's path is not changed. With four elements and the set at index 2, the copy loses
  // its leaf, keeps three elements and then receives the plane as the fourth.
  auto* copy = new KovPathElement(*path);
  while (copy->GetSize() > setAt + 1) copy->RemoveLeafElement();
  KovVar<KovDbcPlane> planeElement;
  planeElement.Attach(new KovDbcPlane(kept));
  copy->AddChildElement(planeElement);
  *result = copy;
}

namespace {
KovMathDirectionf UnitOrX(const KovMathVector& direction) {
  KovMathVector unit = direction;
  // A direction of zero length cannot be normalised, so X stands in for it and the representation
  // still gets a unit axis.
  if (FAILED(unit.Normalize())) unit = KovMathVector(1.0, 0.0, 0.0);
  return KovMathDirectionf(unit);
}
}  // namespace

void KovTPSDimAgent::SetNewHandleRepresentation(KovCommand* handle, KovRep* rep, int raise) {
  // The representation must be a Kov2DBagRep; with another kind the handle keeps what it has.
  auto* tps = dynamic_cast<KovTPSHandle*>(handle);
  auto* bag = dynamic_cast<Kov2DBagRep*>(rep);
  if (!KOV_CHECK_PTR(tps) || !KOV_CHECK_PTR(bag)) return;
  tps->SetNewHandleRepresentation(bag, KovMathPointf(_plane.GetOrigin()),
                                  UnitOrX(KovMathVector(_plane.GetFirstDirection())),
                                  UnitOrX(KovMathVector(_plane.GetSecondDirection())), 1, raise);
}

void KovTPSDimAgent::SetHandleTranslationDirection(KovCommand*, const KovMathVector2D&) {}

void KovTPSDimAgent::SetHandleRotationPoint(KovCommand* handle, const KovMathPoint2D& point) {
  auto* tps = dynamic_cast<KovTPSHandle*>(handle);
  if (!KOV_CHECK_PTR(tps)) return;
  // The rotation line passes through the point along the plane's normal, so the turn keeps the
  // handle in the annotation plane.
  tps->SetRotationLine(KovMathLine(GetViewerCoord(point), KovMathVector(_plane.GetNormal())));
}

void KovTPSDimAgent::GetManipulatorPositionAxis(KovCommand* handle, KovMathPoint& point) {
  auto* visu = dynamic_cast<Kov3DVisuHandle*>(handle);
  Kov3DManipulator* manipulator = visu ? visu->GetManipulator() : nullptr;
  if (!KOV_CHECK_PTR(manipulator)) return;
  // Written before the viewer is looked at: without a converting viewer this 3D position is the
  // answer, and the method ends below.
  point = manipulator->GetPosition().GetOrigin();
  KovIDbcHandleConvertTransfo_var convert(static_cast<KovCommand*>(CurrentViewer()));
  if (!convert) return;
  KovIDbcHandle_var dbc(handle);
  if (!KOV_CHECK_PTR_D(dbc.Get(), "NULL handler")) return;
  // The conversion works in 2D, so z is dropped here and the result is set back on _plane
  // afterwards.
  KovMathPoint2D converted(point.GetX(), point.GetY());
  convert->ConvertPoint2D(handle, converted, 0);
  point = _plane.EvalPoint(converted);
}

int KovTPSDimAgent::ProcessDimensionAfterInvertDimensionLineSymbol() {
  if (auto* builder = kovlib::Instantiate<KovITPSLeaderBuilder>(KovTPSComponent_LeaderBuilder)) {
    // The leaders are brought up to date with the changed symbol. Without a builder this step is
    // skipped, and the result is still 0.
    builder->UpdateAfterChange(_drawable, 1);
    builder->Release();
  }
  return 0;
}

HRESULT KovTPSDimAgent::GetManipulatedPath(KovPathElement** path) {
  if (!KOV_CHECK_PTR(path)) return E_UNEXPECTED;
  *path = nullptr;
  KovIBuildPath_var builder(GetElement());
  // Relies on the plane path that the constructor prepared. The caller's path has already been set
  // to null, so a failure leaves no stale value in it.
  if (!KOV_CHECK_PTR(builder.Get()) || !KOV_CHECK_PTR(_planeTransfoPath.Get())) return E_UNEXPECTED;
  return builder->BuildPath(_planeTransfoPath, path);
}

HRESULT KovTPSDimAgent::ReadSetting(const char* name, int& value) {
  return KovDbcSettingsToolbox::ReadIntSetting(_settingsLocation, name, value);
}

void KovTPSDimAgent::RefreshSkeletonRep(KovBaseUnknown* object, KovRep*) {
  KovI3DGeoVisu_var visu(object);
  // Called for its effect: asking for the representation makes the object rebuild it, and the
  // returned pointer is not needed.
  if (visu) visu->GiveRep();
}

namespace {
// An interface found in a path, with the search's reference taken over.
template <class I>
KovVar<I> Found(KovPathElement* path, const IID& iid) {
  KovBaseUnknown* found = path->Search(iid);
  KovVar<I> held(found);
  // The variable already holds the object here, so giving back the search's reference cannot free
  // it.
  if (found) found->Release();
  return held;
}
}  // namespace

// Works on the editor's current selection, not on this agent's element alone. Oriented dimensions
// are evaluated again and updated; each path that offers a refresh is refreshed, whether or not it
// holds such a dimension.
void KovTPSDimAgent::SendModify() {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!cso) return;
  auto* expert = kovlib::Instantiate<KovITPSExpertValuateFromAnnot>(KovTPSComponent_Expert);
  if (!expert) return;
  static const char* const kKept[] = {"DimensionType", "LinearDimSubType"};
  for (int i = 0; i < cso->GetSize(); ++i) {
    auto* path = dynamic_cast<KovPathElement*>((*cso)[i]);
    if (!path) continue;
    KovVar<KovITPSOrientedDimension> oriented =
        Found<KovITPSOrientedDimension>(path, IID_KovITPSOrientedDimension);
    KovITPS_var annotation(oriented.Get());
    KovISpecAttrAccess_var attributes(oriented.Get());
    if (oriented && annotation && attributes) {
      // An attribute that cannot be read counts as 0.
      int before[2] = {0, 0};
      for (int k = 0; k < 2; ++k) attributes->GetInteger(kKept[k], before[k]);
      // Sub-type 3 skips the evaluation but is still updated and refreshed below.
      if (before[1] != 3) {
        // One expert serves the whole loop, so it must be pointed at the annotation before each
        // evaluation.
        expert->SetTPS(annotation);
        expert->Evaluate(1);
        // The evaluation may reclassify the dimension: the designer's kind stays.
        for (int k = 0; k < 2; ++k) {
          // Starts from the old value, so a read that fails leaves the two equal and nothing is
          // written. If the type was 2 and the evaluation made it 5, then 2 is written back.
          int after = before[k];
          attributes->GetInteger(kKept[k], after);
          if (after != before[k]) attributes->SetInteger(kKept[k], before[k]);
        }
      }
      // The update follows the write-back, so it runs with the kept type and not with the
      // evaluated one.
      KovISpecObject_var feature(oriented.Get());
      if (feature) feature->Update(nullptr);
    }
    KovVar<KovITPSAnnotationRefresh> refresh =
        Found<KovITPSAnnotationRefresh>(path, IID_KovITPSAnnotationRefresh);
    if (refresh) refresh->Refresh();
  }
  expert->Release();
}

// Turns the handle's 3D motion into a rotation or a translation in plane coordinates. A missing
// argument or a failed check gives the default transformation.
KovMathTransformation2D KovTPSDimAgent::GetTransformationInView(KovCommand* command,
                                                                KovNotification* notification) {
  if (!command || !notification) return KovMathTransformation2D();
  KovIDbcHandle_var handle(command);
  if (!KOV_CHECK_PTR_D(handle.Get(), "NULL handler")) return KovMathTransformation2D();
  auto* moved = static_cast<KovTransformationNotification*>(
      command->SendCommandSpecificObject("KovTransformationNotification", notification));
  if (!KOV_CHECK_PTR(moved)) return KovMathTransformation2D();
  KovMathTransformation transformation = moved->GetTransformation();
  KovIDbcHandleConvertTransfo_var convert(
      static_cast<KovCommand*>(GetViewerFromNotif(command, notification)));
  // The conversion comes before the motion is taken apart, so the angle, the axis and the step
  // below are those of the converted motion.
  if (!!convert) convert->ConvertTransformation(transformation, command);
  double angle = 0.0;
  KovMathLine axis;
  if (transformation.IsRotation(0.0, angle, axis)) {
    // The 2D angle is counted about the plane's normal. A turn of 30 degrees about an axis
    // pointing against it is a turn of -30 degrees in the plane.
    if (KovMathVector(axis.GetDirection()) * KovMathVector(_plane.GetNormal()) < 0.0)
      angle = -angle;
    return KovMathTransformation2D::Rotation(angle, _plane.GetParams(axis.GetOrigin()));
  }
  // The dot products keep the part of the step that lies in the plane. With plane axes along the
  // model's Y and Z, a step of (5, 3, 2) gives (3, 2) and the 5 along the normal is dropped.
  const KovMathVector step = transformation.GetVector();
  return KovMathTransformation2D::Translation(
      KovMathVector2D(step * KovMathVector(_plane.GetFirstDirection()),
                      step * KovMathVector(_plane.GetSecondDirection())));
}

HRESULT KovTPSDimAgent::ReadHandleRefSize(double& size) {
  const HRESULT read = KovDbcSettingsToolbox::ReadHandleRefSize(_settingsLocation, size);
  // Starts at 0, which means no zoom; the size from the settings is then returned as read.
  int zoom = 0;
  KovDbcSettingsToolbox::ReadHandleZoom(_settingsLocation, zoom);
  if (!zoom) return read;
  KovITPSGraphicAccess_var access(GetElement());
  KovBaseUnknown* drafting = nullptr;
  // The scale is reached through the drafting annotation and its view context. A missing link
  // returns the unscaled size with the status of the settings read, so a dimension without a view
  // is not an error.
  if (!access || FAILED(access->GetDftAnnotation(&drafting)) || !drafting) return read;
  KovIDftElementInView_var inView(drafting);
  drafting->Release();
  KovBaseUnknown* context = nullptr;
  if (!inView || FAILED(inView->GetViewContext(&context)) || !context) return read;
  KovIDft3DViewContext_var view(context);
  context->Release();
  double scale = 0.0;
  // A view with no scale, or one not above 0, keeps the natural size.
  if (view && SUCCEEDED(view->GetScale(scale)) && scale > 0.0) size *= scale;
  return read;
}
