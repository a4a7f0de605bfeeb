// The annotation manipulation agent: construction (which handles an annotation gets), placement of
// handles in the annotation plane, the subscription to the annotation, and the drags of its
// handles (translation with hot-point and grid snapping, scale, leaders and their links).
#include "KovTPSAnnotManipAgent.h"

#include <cmath>
#include <string>

#include "Kov3DBagRep.h"
#include "Kov3DViewer.h"
#include "KovDbcModifierToolbox.h"
#include "KovDbcSnapToolbox.h"
#include "KovDibTolerances.h"
#include "KovFrmEditor.h"
#include "KovFrmLayout.h"
#include "KovHoxLeaderSnapPreview.h"
#include "KovHoxReferences.h"
#include "KovI3DGeoVisu.h"
#include "KovIBuildPath.h"
#include "KovIDbcHandle.h"
#include "KovIDbcHandleConvertTransfo.h"
#include "KovIDrwAnnotation.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwLinkInfo.h"
#include "KovIPyxSet.h"
#include "KovIPyxSetVisu.h"
#include "KovITPS.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSAttachmentPointsBuilder.h"
#include "KovITPSContextServices.h"
#include "KovITPSHotPointStatus.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSMarkupableContext.h"
#include "KovITPSNotifier.h"
#include "KovITPSSemanticStatus.h"
#include "KovITPSSet.h"
#include "KovITPSView.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovInstantiateComponent.h"
#include "KovMathSetOfPoints.h"
#include "KovTPSAnnot2DBoxManipulatableProxy.h"
#include "KovTPSAnnotMenuHandle.h"
#include "KovTPSCheck.h"
#include "KovTPSHandle.h"
#include "KovTPSHandleMultiSelect.h"
#include "KovTPSPurify.h"
#include "KovTPSUIResourcesServices.h"
#include "KovTransformationNotification.h"

// Manages the handles through which an annotation is moved, scaled and given leaders in 3D. The
// constructor reads the annotation's plane, derives _rootToPlane from it and the context
// transformation, adds the handles and subscribes to the annotation. Each notification outside a
// drag rereads the plane and repositions the handles, which take their 3D place from _rootToPlane.
// The plane therefore has to be refreshed before the handles. Cursor callbacks, text handles and
// the subscription are taken down before the objects they refer to are released.
KOV_IMPLEMENT_CLASS(KovTPSAnnotManipAgent, KovExtAnnotManipAgent)

namespace {

using kovlib::Instantiate;

template <class T>
void ReleaseAndNull(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

KovViewer* CurrentViewer() {
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}

// The origin is mapped as a point and the directions as vectors; the casts select the vector
// product, so the translation does not affect them.
KovMathPlane Mapped(const KovMathTransformation& t, const KovMathPlane& plane) {
  return KovMathPlane(t * plane.GetOrigin(),
                      t * static_cast<const KovMathVector&>(plane.GetFirstDirection()),
                      t * static_cast<const KovMathVector&>(plane.GetSecondDirection()));
}

}  // namespace

// ---- construction
// ---------------------------------------------------------------------------------

KovTPSAnnotManipAgent::KovTPSAnnotManipAgent(KovPathElement* path, KovBaseUnknown* annotation,
                                             ManipulationMode mode, UndoMode undo,
                                             ManipulationContext context)
    : KovExtAnnotManipAgent(path, annotation, mode, undo, context) {
  // The early returns below leave the remaining members unset and add no handles, which is why the
  // destructor and the other methods test members before using them.
  if (KovTPSPurifyEnv()) KovTPSPurifyPush(this);
  // The base keeps the caller's path until the plane path replaces it.
  _path = nullptr;
  if (path) {
    KovPathElement* planePath = GetPlaneTransfoPath(path);
    _path = planePath;
    // _path has taken its own reference, so the one from GetPlaneTransfoPath is given back.
    if (planePath) planePath->Release();
  }
  if (_path) _coordConverter = new KovDibCoordConverter(_path);

  if (!KOV_CHECK_PTR(_annotation.Get())) return;
  _uiServices = KovTPSUIResourcesServices::GetEditorUIServices();
  if (!KOV_CHECK_PTR(_uiServices)) return;

  // The visualisation is brought up to date before the plane and the handles are derived from it.
  KovITPSVisuUpdate_var visuUpdate(annotation);
  if (!!visuUpdate) visuUpdate->Update();

  KovITPS_var tps(annotation);
  if (!!tps) {
    KovITPSSet* set = nullptr;
    if (SUCCEEDED(tps->GetSet(&set)) && set) {
      KovIPyxSetVisuForDisplay_var display(set);
      // An annotation counts as shown unless its set says otherwise. For a hidden set _annotation
      // is cleared, so no handle is added and later calls that need the annotation stop early.
      unsigned char shown = 1;
      if (!!display) display->GetVisuForDisplay(shown);
      set->Release();
      if (!shown) {
        _annotation = nullptr;
        return;
      }
    }
  }

  KovIPyxDrawable_var drawable(annotation);
  if (!KOV_CHECK_PTR(drawable.Get())) return;
  _drawable = drawable;
  // This raw pointer holds its own reference, which the destructor releases.
  _drawable->AddRef();
  _drawable->GetDftAnnotation(&_dftAnnotation);
  // The Z at the start is kept so that the destructor can tell whether it changed.
  _drawable->GetZ(_lastZ);
  KovMathPlane* plane = nullptr;
  if (SUCCEEDED(_drawable->GetPlane(&plane)) && plane) _plane = *plane;
  delete plane;

  KovITPSNoa_var noa(annotation);
  KovIDftRough_var rough(annotation);
  KovIDrwEltWithLeader_var withLeaders(annotation);
  int leaderCount = 0;
  if (!!withLeaders) withLeaders->GetLeaderCount(leaderCount);
  // Only a noa or roughness without leaders is examined. _elementLink becomes true when its
  // position link leads to an element that is not itself a KovITPS, and false when it leads to
  // one. Without a linked element the flag keeps its value.
  if ((!!noa || !!rough) && !!withLeaders && leaderCount == 0) {
    KovIDrwAnnotation_var drawing(_dftAnnotation);
    if (!KOV_CHECK_PTR(drawing.Get())) return;
    KovBaseUnknown* link = nullptr;
    drawing->GetPositionLink(&link);
    KovIDrwLinkInfo_var info(link);
    if (link) link->Release();
    KovBaseUnknown* element = nullptr;
    if (!!info) info->GetElement(&element);
    if (element) {
      KovITPS_var elementTps(element);
      _elementLink = !elementTps;
      element->Release();
    }
  }

  KovITPSAssociativeVisu_var assoc(annotation);
  _assocVisu = assoc;
  if (_assocVisu) _assocVisu->AddRef();

  _objectList = new KovListPtrKovBaseUnknown();
  _points = new KovMathPoint2D[10];

  if (KovITPSContextServices* services =
          Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices)) {
    services->GetTransformation(_contextTransformation);
    services->Release();
  }
  // Both the inverse and _rootToPlane depend on the context transformation, so they are computed
  // after it is fetched and before any handle is placed.
  _inverseContextTransformation = _contextTransformation.Inverse();
  ComputeRootToPlane();

  bool hotPointsDisabled = false;
  KovITPSHotPointStatus_var hotPoints(annotation);
  if (!!hotPoints) hotPointsDisabled = hotPoints->IsHotPointDisabled() != 0;

  // With hot points disabled, the box, scale, text and datum handles are left out. The translation
  // handle and the leader manipulators are still attempted.
  if (!hotPointsDisabled) {
    Add2DBoxManipulator();
    AddScaleManipulators();
    AddNoaTextHandles();
    AddMovableDatumManipulator();
  }
  AddTranslationHandle(hotPointsDisabled);
  AddLeaderManipulators();
  UpdateManipulators();
  // The subscription comes once the handles exist, because a notification updates them.
  SubscribeToAnnotation();
  ShowBaseSurfaceSymbol();
}

KovTPSAnnotManipAgent::~KovTPSAnnotManipAgent() {
  if (KovTPSPurifyEnv()) KovTPSPurifyPop(this);
  // The callbacks are registered on handles, so they go before RemoveHandles. The annotation
  // subscription is removed while _annotation can still lead to its sender.
  for (auto& [handle, callback] : _cursorCallbacks) RemoveAnalyseNotificationCB(callback);
  _cursorCallbacks.clear();
  DismantleNoaTextHandles();
  RemoveHandles();
  RemoveAnnotationCallback();

  if (_drawable && _assocVisu && _annotation) {
    double z = _lastZ;
    _drawable->GetZ(z);
    // The update flag is touched only if Z moved by more than the tolerance since construction;
    // smaller differences count as unchanged.
    if (std::fabs(z - _lastZ) > KovDibTolerances::GetTolerance(1)) _assocVisu->SetUpdateFlag(0);
  }
  ReleaseAndNull(_drawable);
  ReleaseAndNull(_dftAnnotation);
  DestroyAttachmentPoints();
  ReleaseAndNull(_assocVisu);
  if (_uiServices) KovTPSUIResourcesServices::FreeEditorUIServices(_uiServices);
  _uiServices = nullptr;
  if (_baseSurfaceSymbol) {
    if (KovViewer* viewer = CurrentViewer()) {
      // The symbol leaves the viewer before it is destroyed, so the viewer does not keep a
      // representation that is gone. Without a viewer it is still destroyed.
      viewer->RemoveRep(_baseSurfaceSymbol);
      viewer->Draw();
    }
    _baseSurfaceSymbol->Destroy();  // gives the owning reference back
    _baseSurfaceSymbol = nullptr;
  }
}

void KovTPSAnnotManipAgent::RequestDelayedDestruction() {
  // The list is emptied as its callbacks are removed, so a repeated request, or the destructor
  // later, does not remove them twice.
  for (auto& [handle, callback] : _cursorCallbacks) RemoveAnalyseNotificationCB(callback);
  _cursorCallbacks.clear();
  // The text handles' callbacks hold the agent: they go before its end can come.
  if (!IsDestructionRequested()) DismantleNoaTextHandles();
  KovExtAnnotManipAgent::RequestDelayedDestruction();
}

// Adds the main translation handle when the annotation has a 3D representation, then the arrow,
// leader tail and leader anchor handles unless hot points are disabled. If the main handle cannot
// be made or lacks KovIDbcHandle, the method returns without adding the others.
void KovTPSAnnotManipAgent::AddTranslationHandle(bool hotPointsDisabled) {
  if (!_annotation || !_uiServices || !_dftAnnotation) return;
  KovI3DGeoVisu_var geo(_annotation.Get());
  if (!!geo) {
    KovTPSHandleMultiSelect* handle = KovTPSHandleMultiSelect::CreateTPSHandleMultiSelect(
        this, "RepTranslator", this, 2, Kov3DManipulator::TranslationInPlane,
        static_cast<Kov3DRep*>(geo->GiveRep()));
    if (!KOV_CHECK_PTR(handle)) return;
    KovIDbcHandle_var dbc(static_cast<KovCommand*>(handle));
    if (!KOV_CHECK_PTR(dbc.Get())) {
      handle->RequestDelayedDestruction();
      return;
    }
    dbc->SetHandleActionOnCB(KovTPSHandle::StayVisible | KovTPSHandle::NoPreactivation);
    // _plane is in the annotation's own space, so it goes through the context transformation, the
    // same one that enters _rootToPlane.
    handle->SetTranslationPlane(Mapped(_contextTransformation, _plane));
    AddTranslationManipulator(handle);
  }
  if (!hotPointsDisabled) {
    AddDblArwManipulator();
    AddLdrTailManipulators();
    AddLdrAnchorManipulators();
  }
}

HRESULT KovTPSAnnotManipAgent::AddTranslationManipulator(KovCommand* manipulator) {
  if (!KOV_CHECK_PTR(manipulator)) return E_INVALIDARG;
  HRESULT hr = KovExtAnnotManipAgent::AddTranslationManipulator(manipulator);
  // Only manipulators named with "RepTranslator", as in AddTranslationHandle, change the cursor.
  // Each gets three callbacks: two set the move cursor and one resets it. They are stored with the
  // manipulator so that they can be found again on removal.
  if (std::string(manipulator->GetIdentifier().CastToCharPtr()).find("RepTranslator") !=
      std::string::npos) {
    for (const char* name : {"KovPreactivate", "KovManipulate"})
      _cursorCallbacks.emplace_back(
          manipulator, AddAnalyseNotificationCB(manipulator, name,
                                                &KovExtAnnotManipAgent::SetMoveWithMouseCursor));
    _cursorCallbacks.emplace_back(manipulator,
                                  AddAnalyseNotificationCB(manipulator, "KovEndPreactivate",
                                                           &KovExtAnnotManipAgent::ResetCursor));
  }
  return hr;
}

HRESULT KovTPSAnnotManipAgent::RemoveTranslationManipulator(KovCommand* manipulator) {
  HRESULT hr = KovExtAnnotManipAgent::RemoveTranslationManipulator(manipulator);
  // All callbacks of this manipulator are removed before it is deleted. Erasing returns the next
  // valid position, so the loop advances by itself only when nothing was erased.
  for (auto it = _cursorCallbacks.begin(); it != _cursorCallbacks.end();) {
    if (it->first == manipulator) {
      RemoveAnalyseNotificationCB(it->second);
      it = _cursorCallbacks.erase(it);
    } else {
      ++it;
    }
  }
  if (manipulator) DeleteManipulator(manipulator);
  return hr;
}

void KovTPSAnnotManipAgent::AddLeaderManipulators() {
  KovIDrwEltWithLeader_var element(_dftAnnotation);
  if (!element) return;
  int count = 0;
  element->GetLeaderCount(count);
  if (count < 1) return;
  // Modification and creation have separate visibility settings for the leader handles, so the key
  // follows the manipulation mode.
  const char* key = _manipMode == ManipModification ? "ManipMoveLeaderMod" : "ManipMoveLeaderCre";
  if (IsManipulatorVisible(key)) AddLeaderManipulatorsOnElement(element);
}

// ---- the annotation's notifications
// -----------------------------------------------------------------

KovEventSubscriber* KovTPSAnnotManipAgent::FindSender() {
  // Walks from the annotation to its visualisation update, then to the notifier and its sender.
  // Null at any step gives null. The sender is not stored, so subscribing and unsubscribing each
  // look it up again.
  if (!KOV_CHECK_PTR(_annotation.Get())) return nullptr;
  KovITPSVisuUpdate_var visuUpdate(_annotation.Get());
  KovBaseUnknown* notifierObject = nullptr;
  if (!!visuUpdate) visuUpdate->GetNotifier(&notifierObject);
  KovITPSNotifier_var notifier(notifierObject);
  if (notifierObject) notifierObject->Release();
  KovEventSubscriber* sender = !!notifier ? notifier->GetSender() : nullptr;
  KOV_CHECK_PTR(sender);
  return sender;
}

void KovTPSAnnotManipAgent::SubscribeToAnnotation() {
  if (KovEventSubscriber* sender = FindSender())
    _annotationCallback = AddCallback(sender, "KovNotification",
                                      &KovTPSAnnotManipAgent::OnAnnotationNotification, nullptr);
}

HRESULT KovTPSAnnotManipAgent::RemoveAnnotationCallback() {
  if (!_annotationCallback) return S_OK;
  KovEventSubscriber* sender = FindSender();
  // The callback is kept when the sender cannot be found, so a later call can try again. Having no
  // callback counts as success.
  if (!sender) return E_FAIL;
  RemoveCallback(sender, _annotationCallback);
  _annotationCallback = 0;
  return S_OK;
}

void KovTPSAnnotManipAgent::OnAnnotationNotification(KovCallbackEvent, void*,
                                                     KovNotification* notification,
                                                     KovSubscriberData, KovCallback) {
  if (!KOV_CHECK_PTR(notification)) return;
  if (notification->IsAKindOf("KovDrwSubStringSelectionChange")) return;
  // A creation or deletion notification ends the subscription, and the handles are not updated for
  // it.
  if (notification->IsAKindOf("KovCreate") || notification->IsAKindOf("KovDelete")) {
    RemoveAnnotationCallback();
    return;
  }
  // During a drag the notification is ignored, so the handles being moved are not repositioned
  // from the annotation in the middle of it.
  if (IsTranslation() || IsScaling() || IsLeaderManip() || Is2DBoxManipulation()) return;
  // The plane comes first, since the updates that follow place handles through _rootToPlane.
  RecomputePlaneTransformations();
  Update2DBoxManipulator();
  UpdateScaleManipulators();
  RefreshLeadersRelatedManipulators();
  if (_manipMode == ManipModification)
    RefreshLeadersManipulators();
  else
    UpdateLeaderManipulators();
  UpdateEditTextHandles();
  UpdateMovableDatumManipulator();
  UpdateManipulators();
}

// Builds the symbol anew and swaps it for the one on display. If the builder gives none, the old
// symbol is still removed and nothing replaces it. Without a viewer the new symbol is destroyed at
// once and the old one is left alone.
void KovTPSAnnotManipAgent::ShowBaseSurfaceSymbol() {
  KovITPS_var tps(_annotation.Get());
  if (!_drawable || !tps) return;
  KovITPSLeaderBuilder* builder = Instantiate<KovITPSLeaderBuilder>(KovTPSComponent_LeaderBuilder);
  if (!builder) return;
  KovRep* symbol = nullptr;
  builder->BuildBaseSurfaceSymbol(tps, &symbol, 0);
  builder->Release();
  KovViewer* viewer = CurrentViewer();
  if (!viewer) {
    if (symbol) symbol->Destroy();
    return;
  }
  if (_baseSurfaceSymbol) {
    viewer->RemoveRep(_baseSurfaceSymbol);
    viewer->Draw();
    _baseSurfaceSymbol->Destroy();  // gives the owning reference back
    _baseSurfaceSymbol = nullptr;
  }
  if (symbol) {
    _baseSurfaceSymbol = symbol;
    viewer->AddRep(symbol);
    viewer->Draw();
  }
}

// ---- planes and paths
// ---------------------------------------------------------------------------------

void KovTPSAnnotManipAgent::ComputeRootToPlane() {
  // The third axis is the cross product of the plane's two directions. The result carries plane
  // coordinates into the context's space: with an identity context and a plane at (10, 0, 0) along
  // x and y, the plane point (2, 3) lands on (12, 3, 0).
  KovMathVector first = _plane.GetFirstDirection(), second = _plane.GetSecondDirection();
  KovMathAxis axis(_plane.GetOrigin(), first, second, first ^ second);
  _rootToPlane = _contextTransformation * KovMathTransformation::FromCanonicalAxis(axis);
}

void KovTPSAnnotManipAgent::RecomputePlaneTransformations() {
  if (!KOV_CHECK_PTR(_drawable)) return;
  KovMathPlane* plane = nullptr;
  // If the plane cannot be read, the previous plane and transformation stay in force.
  if (!KOV_CHECK(SUCCEEDED(_drawable->GetPlane(&plane)) && plane)) {
    delete plane;
    return;
  }
  _plane = *plane;
  delete plane;
  ComputeRootToPlane();
  // The box proxy holds its own copy of the transformation and has to be told of the change.
  SetRootToManipulatedObjectPlaneTransformation();
}

void KovTPSAnnotManipAgent::SetRootToManipulatedObjectPlaneTransformation() {
  if (!_boxAgent) return;
  auto* proxy = dynamic_cast<KovTPSAnnot2DBoxManipulatableProxy*>(_boxManipulatable.Get());
  if (!KOV_CHECK_PTR(proxy)) return;
  proxy->SetRootToManipulatedObjectPlaneTransformation(_rootToPlane);
}

KovPathElement* KovTPSAnnotManipAgent::GetPlaneTransfoPath(KovPathElement* path) {
  if (!KOV_CHECK_PTR(path) || path->GetSize() == 0) return nullptr;
  KovIPyxDrawable_var drawable(path->GetLeaf());
  if (!KOV_CHECK_PTR(drawable.Get())) return nullptr;
  KovMathPlane* plane = nullptr;
  if (!KOV_CHECK(SUCCEEDED(drawable->GetPlane(&plane)) && plane)) {
    delete plane;
    return nullptr;
  }
  KovPathElement* copy = new KovPathElement(*path);
  // Leaves are stripped up to the nearest set, and the plane is added below it:
  // root/set/view/annotation becomes root/set/plane. Without a set in the path only the plane
  // remains. The caller's path is untouched, as the work is done on a copy.
  while (copy->GetSize() > 0) {
    KovIPyxSet_var set(copy->GetLeaf());
    if (!!set) break;
    copy->RemoveLeafElement();
  }
  KovVar<KovDbcPlane> planeElement;
  planeElement.Attach(new KovDbcPlane(*plane));
  delete plane;
  copy->AddChildElement(planeElement);
  return copy;
}

KovPathElement* KovTPSAnnotManipAgent::GetManipulatedPath() {
  if (!_path || !_drawable) return nullptr;
  KovPathElement* copy = new KovPathElement(*_path);
  // _path ends in the plane added at construction, so it is cut back to the set before the view
  // and the annotation are added: root/set/plane becomes root/set/view/annotation. The view is
  // left out if there is none. The new path belongs to the caller.
  while (copy->GetSize() > 0) {
    KovIPyxSet_var set(copy->GetLeaf());
    if (!!set) break;
    copy->RemoveLeafElement();
  }
  KovITPSView* view = nullptr;
  if (SUCCEEDED(_drawable->GetView(&view)) && view) {
    copy->AddChildElement(view);
    view->Release();
  }
  copy->AddChildElement(_annotation.Get());
  return copy;
}

KovPathElement* KovTPSAnnotManipAgent::GetAnnotationPath() {
  KovIBuildPath_var build(_annotation.Get());
  if (!KOV_CHECK_PTR(build.Get())) return nullptr;
  KovPathElement* out = nullptr;
  if (FAILED(build->BuildPath(_path, &out))) return nullptr;
  return out;
}

KovIDbcContextSpecific_var KovTPSAnnotManipAgent::GetContextSpecific() {
  // Without a drawable or a view the result is empty, so the caller has to test it.
  if (!_drawable) return {};
  KovITPSView* view = nullptr;
  if (FAILED(_drawable->GetView(&view)) || !view) return {};
  KovIDbcContextSpecific_var specific(view);
  view->Release();
  return specific;
}

KovDbcLeaderSnapPreview* KovTPSAnnotManipAgent::CreateLeaderSnapPreview() {
  return new KovHoxLeaderSnapPreview(_path, _rootToPlane);
}

HRESULT KovTPSAnnotManipAgent::UpdatePSO(KovFrmEditor* editor, KovPathElement* path, int first,
                                         int second) {
  if (!KOV_CHECK_PTR(path) || path->GetSize() == 0 || !KOV_CHECK_PTR(editor)) return E_FAIL;
  KovBaseUnknown* element = path->GetLeaf();
  KovITPSContextServices* services =
      Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices);
  if (!KOV_CHECK_PTR(services)) return E_FAIL;
  HRESULT hr = S_OK;
  // The two flags choose one of four actions. A non-zero first works on the highlight, and zero
  // works on the editor's PSO; a non-zero second takes the element away, and zero adds it. So (1,
  // 0) highlights and (0, 1) removes from the PSO.
  if (first) {
    hr = second ? services->UnhighlightElement(element, editor)
                : services->HighlightElement(element, editor);
  } else {
    KovPathElement* built = nullptr;
    services->BuildElementPath(element, editor, &built);
    KovPSO* pso = editor->GetPSO();
    if (!KOV_CHECK_PTR(built) || !KOV_CHECK_PTR(pso)) {
      hr = E_FAIL;
    } else if (second) {
      pso->RemovePathElement(built);
    } else {
      pso->AddPathElement(built);
    }
    if (built) built->Release();
  }
  services->Release();
  return hr;
}

KovCommand* KovTPSAnnotManipAgent::CreateMenuHandle(KovDlgContextualMenu* menu,
                                                    const KovIDrwLeader_var& leader, int index) {
  KovIDrwAnnotationComponent_var annotation(_annotation.Get());
  return new KovTPSAnnotMenuHandle(this, "DrwAnnotationMenuHandle", menu, _path, annotation, leader,
                                   index, _manipMode == ManipModification);
}

HRESULT KovTPSAnnotManipAgent::Create2DBoxManipulatable(unsigned char flag) {
  if (!KOV_CHECK_PTR(_annotation.Get())) return E_FAIL;
  KovVar<KovBaseUnknown> proxy;
  proxy.Attach(new KovTPSAnnot2DBoxManipulatableProxy(_path, &_annotation, flag));
  // SetRootToManipulatedObjectPlaneTransformation casts this member back to the same proxy type,
  // so another type here would leave the box without its plane.
  _boxManipulatable = proxy;
  return S_OK;
}

void KovTPSAnnotManipAgent::UpdateAllManipulators() {
  // The plane is recomputed first because the updates below rely on it. Unlike the notification
  // handler, this method does not check for a running drag.
  RecomputePlaneTransformations();
  UpdateScaleManipulators();
  UpdateLeaderManipulators();
  UpdateDblArwManipulator();
  UpdateLdrTailManipulators();
  UpdateLdrAnchorManipulators();
  UpdateEditTextHandles();
  UpdateMovableDatumManipulator();
  UpdateManipulators();
}

void KovTPSAnnotManipAgent::SetHandleVisuPosition(KovCommand* handle, const KovMathAxis2D& axis) {
  // The host's own drafting handles keep their plane position themselves.
  if (dynamic_cast<KovDbcHandle*>(handle))
    return KovExtAnnotManipAgent::SetHandleVisuPosition(handle, axis);
  auto* tpsHandle = dynamic_cast<KovTPSHandle*>(handle);
  if (!KOV_CHECK_PTR(tpsHandle)) return;
  const KovMathPoint2D& o = axis.GetOrigin();
  // The 2D axis lies in the annotation plane, so its Z is 0 before mapping. The origin is mapped
  // as a point and the directions as vectors, and their cross product gives the third direction.
  KovMathPoint origin = _rootToPlane * KovMathPoint(o.GetX(), o.GetY(), 0.0);
  KovMathVector first = _rootToPlane * KovMathVector(axis.GetFirstDirection().GetX(),
                                                     axis.GetFirstDirection().GetY(), 0.0);
  KovMathVector second = _rootToPlane * KovMathVector(axis.GetSecondDirection().GetX(),
                                                      axis.GetSecondDirection().GetY(), 0.0);
  tpsHandle->SetPosition(KovMathAxis(origin, first, second, first ^ second));
}

void KovTPSAnnotManipAgent::SetHandleModelPosition(KovCommand* handle,
                                                   const KovMathPoint2D& point) {
  // Only the origin is given; the directions are those of a newly made axis.
  KovMathAxis2D axis;
  axis.SetOrigin(point);
  SetHandleVisuPosition(handle, axis);
}

// ---- scales
// ---------------------------------------------------------------------------------------

double KovTPSAnnotManipAgent::GetAnnotationScale() {
  // A missing annotation gives 0.0, whereas GetViewScale falls back to 1.0, so callers must not
  // divide by this result unchecked.
  if (!KOV_CHECK_PTR(_annotation.Get())) return 0.0;
  double scale = 0.0;
  _annotation->GetScale(scale);
  return scale;
}

double KovTPSAnnotManipAgent::GetViewScale() {
  // Without a drawable or a view the scale is 1.0, which leaves lengths unchanged in the two
  // conversions below.
  if (!KOV_CHECK_PTR(_drawable)) return 1.0;
  KovITPSView* view = nullptr;
  if (FAILED(_drawable->GetView(&view)) || !view) {
    KOV_CHECK_PTR(view);
    return 1.0;
  }
  double scale = 1.0;
  view->GetScale(scale);
  view->Release();
  return scale;
}

double KovTPSAnnotManipAgent::ConvertFromViewScale(double& length) {
  double scale = GetViewScale();
  // Zero, negative and non-finite scales are refused and the length comes back unchanged. With a
  // view scale of 2, a length of 10 gives 5. The argument itself is not modified.
  if (!KOV_CHECK(scale > 0.0 && std::isfinite(scale))) return length;
  return length / scale;
}

double KovTPSAnnotManipAgent::ConvertToViewScale(double& length) {
  double scale = GetViewScale();
  // The inverse of ConvertFromViewScale under the same check: with a view scale of 2, a length of
  // 5 gives 10.
  if (!KOV_CHECK(scale > 0.0 && std::isfinite(scale))) return length;
  return length * scale;
}
