// The drafting 2D box agent: a move handle whose drag translates the box by the difference of
// the positions the heirs' queries answer, with a preview of the box.
#include "KovDbc2DBoxManipAgent.h"

#include "Kov2DCustomRep.h"
#include "Kov3DVisuHandle.h"
#include "KovHostInterface.h"
#include "KovNotification.h"

// Moves a 2D box by dragging one handle and draws a preview outline of it. Host_Build must run
// first: it creates the handle and subscribes OnHandleEvent, which starts the drag, turns each
// move into a translation of the box and closes the drag. Positions come from overridable queries
// whose answers here are E_NOTIMPL, so the box follows the mouse only when an heir overrides them.
// _dragging and _dragLast carry the state of a drag from one notification to the next.
KOV_IMPLEMENT_CLASS(KovDbc2DBoxManipAgent, KovManipulatorAgent)
KOV_IMPLEMENT_CLASS(KovDbc2DBoxManipAgentPreview, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovDbc2DBoxManipAgentPreviewVisuExt, KovExtIVisu)
KOV_HOST_METHODS_DEFINE(KovDbc2DBoxManipAgent)
KOV_HOST_METHODS_DEFINE(KovDbc2DBoxManipAgentPreviewVisuExt)

KovDbc2DBoxManipAgent::KovDbc2DBoxManipAgent(KovPathElement* path, KovI2DBoxManipulatable* box,
                                             unsigned int flags, unsigned char option)
    : KovManipulatorAgent("Dbc2DBoxManipAgent"),
      _path(path),
      _box(box),
      _flags(flags),
      _option(option) {
  _handleObservable = static_cast<KovIDbcHandleObservable*>(this);
}

KovDbc2DBoxManipAgent::~KovDbc2DBoxManipAgent() {
  // Gives back the reference the agent has held since CreatePreview made the preview in
  // Host_Build.
  if (_preview) _preview->Release();
}

// The order matters: the callbacks are removed while _moveHandle still names the handle they were
// added to. Clearing _moveHandle then makes OnHandleEvent drop a notification that still arrives.
void KovDbc2DBoxManipAgent::RequestDelayedDestruction() {
  for (KovCallback callback : _callbacks) RemoveCallback(_moveHandle, callback);
  _callbacks.clear();
  _moveHandle = nullptr;
  DeleteAllManipulators();
  KovManipulatorAgent::RequestDelayedDestruction();
}

KovMathTransformation KovDbc2DBoxManipAgent::GetPlaneToModelTransformation() const {
  // The box's own answer wins; the stored transformation serves only an agent without a box.
  return _box ? _box->GetRootToManipulatedObjectPlaneTransformation() : _planeToModel;
}

HRESULT KovDbc2DBoxManipAgent::Host_Build() {
  // A second call changes nothing, so the handle is not subscribed twice.
  if (_moveHandle) return S_FALSE;
  _planeToModel = GetPlaneToModelTransformation();
  InitActiveViewCoordConverter();
  KovCommand* handle = nullptr;
  {
    kovhost::IntoLibrary into;  // the heirs answer these
    handle = CreateMoveBoxHandle(kMoveHandleName);
  }
  // _moveHandle is still null here, so a later call can try the build again.
  if (!handle) return E_FAIL;
  _moveHandle = handle;
  KovDbcSettingsToolbox::ReadHandleRefSize(_settingsLocation, _handleRefSize);
  KovDbcSettingsToolbox::ReadHandleZoom(_settingsLocation, _handleZoom);
  // As the drafting handles do, the handle follows the view's scale only with the handle zoom on.
  double scaling = 1.0;
  if (_handleZoom) {
    kovhost::IntoLibrary into;
    scaling = GetManipulatorScaling(_path);
  }
  // With the zoom on, a reference size of 4 and a scaling of 0.5 give 2. A scaling of zero or less
  // counts as 1 and leaves 4, so the handle never gets a zero or negative size from it.
  _handleSize = _handleRefSize * (scaling > 0.0 ? scaling : 1.0);
  AddManipulator(handle, 1);
  // One method receives all three notifications and tells them apart by type; the callbacks are
  // kept so that RequestDelayedDestruction can remove them.
  for (const char* name : {"KovBeginManipulate", "KovManipulate", "KovEndManipulate"})
    _callbacks.push_back(AddCallback(handle, name, &KovDbc2DBoxManipAgent::OnHandleEvent));
  KovMathPoint2D corners[4];
  if (_box) _box->GetCorners(corners);
  // Unlike the narrow scopes above, this one lasts to the end of the method and covers all the
  // overridable calls below.
  kovhost::IntoLibrary into;
  SetHandleTranslationPlane(handle);
  SetHandleVisuPosition(
      handle, KovMathAxis2D(corners[0], KovMathVector2D(1.0, 0.0), KovMathVector2D(0.0, 1.0)));
  // The handle is drawn as the box's outline, which the heir lays where the box lies.
  auto* outline = new Kov2DCustomRep();
  // Corners come row by row, as in (0,0), (1,0), (0,1), (1,1). Taking them as 0, 1, 3, 2 walks
  // round the box; 0, 1, 2, 3 would draw two crossing diagonals.
  outline->AddPrimitive("polygon", {corners[0], corners[1], corners[3], corners[2]});
  SetNewHandleRepresentation(handle, outline, 1, 0);
  // A preview already held is kept, since the destructor releases just one.
  if (!_preview) _preview = CreatePreview(_path, _box);
  InitializePreview();
  return S_OK;
}

void KovDbc2DBoxManipAgent::Host_BeginManipulate(KovCommand* from, KovNotification* notification,
                                                 KovCommandClientData) {
  // Opens the gate in OnHandleEvent: moves and ends are ignored until this is set.
  _dragging = true;
  if (_box) _box->BeginManipulation();
  KovMathPoint2D start;
  kovhost::IntoLibrary into;
  if (SUCCEEDED(GetHandlePosInSnapViewCoord(from, notification, start))) _dragStart = start;
  // The first move is measured from the grab point, so the box does not jump when the drag starts.
  _dragLast = _dragStart;
}

void KovDbc2DBoxManipAgent::Host_SetRootToManipulatedObjectPlaneTransformation(
    const KovMathTransformation& transformation) {
  // Kept here as well as in the box, because GetPlaneToModelTransformation falls back on it when
  // there is no box.
  _planeToModel = transformation;
  if (_box) _box->SetRootToManipulatedObjectPlaneTransformation(transformation);
}

void KovDbc2DBoxManipAgent::OnHandleEvent(KovCallbackEvent, void*, KovNotification* notification,
                                          KovSubscriberData data, KovCallback) {
  // The handle is taken from the agent, not from the callback's arguments, and is null before the
  // build and after RequestDelayedDestruction.
  KovCommand* from = _moveHandle;
  if (!notification || !from) return;
  const char* type = notification->IsA();
  const bool begin = std::strcmp(type, "KovBeginManipulate") == 0;
  const bool end = std::strcmp(type, "KovEndManipulate") == 0;
  if (begin) {
    kovhost::IntoLibrary into;
    BeginManipulate(from, notification, data);
    return;
  }
  // A move or an end without a begin stops here, so EndManipulation stays paired with
  // BeginManipulation.
  if (!_dragging) return;
  // The end of a drag carries no new position: the last step stands.
  if (!end) {
    KovMathPoint2D at;
    HRESULT found = S_OK;
    {
      // The scope closes right after the query, so Translate below runs outside it.
      kovhost::IntoLibrary into;
      found = GetMousePosInSnapViewCoord(from, notification, at);
    }
    if (SUCCEEDED(found) && _box) {
      // Each step passes only the difference from the last one: from (10,5) to (13,4) translates
      // by (3,-1), and a next position of (14,4) by (1,0). When a query fails _dragLast stays, so
      // the next good step covers the missed distance too.
      _box->Translate(KovMathVector2D(at.GetX() - _dragLast.GetX(), at.GetY() - _dragLast.GetY()));
      _dragLast = at;
    }
    return;
  }
  _dragging = false;
  if (_box) _box->EndManipulation();
  KovMathPoint2D corners[4];
  // Read after EndManipulation, so the handle is put where the box stands once the drag is closed.
  if (_box) _box->GetCorners(corners);
  kovhost::IntoLibrary into;
  SetHandleModelPosition(from, corners[0]);
}

// ---- the host's own answers: a drawing, where plane coordinates are the model's --------------

KovRep* KovDbc2DBoxManipAgent::GetElementRep() {
  return nullptr;
}
KovCommand* KovDbc2DBoxManipAgent::CreateMoveBoxHandle(const char* name) {
  return new Kov3DVisuHandle(this, name, 0, 0, 0, nullptr, Kov3DManipulator::TranslationInPlane);
}
void KovDbc2DBoxManipAgent::SetHandleTranslationPlane(KovCommand*) {}
void KovDbc2DBoxManipAgent::SetHandleVisuPosition(KovCommand*, const KovMathAxis2D&) {}
void KovDbc2DBoxManipAgent::SetHandleModelPosition(KovCommand*, const KovMathPoint2D&) {}
void KovDbc2DBoxManipAgent::SetNewHandleRepresentation(KovCommand*, Kov2DRep*, int, int) {}
HRESULT KovDbc2DBoxManipAgent::GetHandlePosInSnapViewCoord(KovCommand*, KovNotification*,
                                                           KovMathPoint2D&) {
  // This failure code makes the callers skip their use of the point, which is left unwritten.
  return E_NOTIMPL;
}
HRESULT KovDbc2DBoxManipAgent::GetMousePosInSnapViewCoord(KovCommand*, KovNotification*,
                                                          KovMathPoint2D&) {
  return E_NOTIMPL;
}
HRESULT KovDbc2DBoxManipAgent::GetTranslationVector(KovCommand*, KovNotification*,
                                                    KovMathVector2D&) {
  return E_NOTIMPL;
}
void KovDbc2DBoxManipAgent::InitActiveViewCoordConverter() {}
KovDbc2DBoxManipAgentPreview* KovDbc2DBoxManipAgent::CreatePreview(KovPathElement* path,
                                                                   KovI2DBoxManipulatable* box) {
  return new KovDbc2DBoxManipAgentPreview(path, box);
}
double KovDbc2DBoxManipAgent::GetManipulatorScaling(KovPathElement*) {
  // Neutral factor: the handle keeps its reference size even with the zoom on.
  return 1.0;
}
void KovDbc2DBoxManipAgent::InitializePreview() {}
void KovDbc2DBoxManipAgent::ConvertFromToSnapView(KovMathPoint2D&, int) {}
void KovDbc2DBoxManipAgent::ConvertFromSnapViewTo(KovMathPoint2D&, int) {}

// ---- the preview --------------------------------------------------------------------------------

KovDbc2DBoxManipAgentPreview::KovDbc2DBoxManipAgentPreview(KovPathElement* path,
                                                           KovI2DBoxManipulatable* box)
    : _path(path), _box(box) {}
KovDbc2DBoxManipAgentPreview::~KovDbc2DBoxManipAgentPreview() = default;
const char* KovDbc2DBoxManipAgentPreview::GetLateType() const {
  return IsA();
}
KovMathTransformation KovDbc2DBoxManipAgentPreview::GetRootToManipulatedObjectPlaneTransformation()
    const {
  return _box ? _box->GetRootToManipulatedObjectPlaneTransformation() : KovMathTransformation();
}

KovDbc2DBoxManipAgentPreviewVisuExt::KovDbc2DBoxManipAgentPreviewVisuExt(const IID& iid)
    : KovExtIVisu(iid) {}
KovDbc2DBoxManipAgentPreviewVisuExt::~KovDbc2DBoxManipAgentPreviewVisuExt() = default;

Kov2DRep* KovDbc2DBoxManipAgentPreviewVisuExt::Host_Build2DRep() {
  auto* preview = dynamic_cast<KovDbc2DBoxManipAgentPreview*>(GetExtendedObject());
  // Nothing is drawn when the extended object is not a preview or its box is missing.
  if (!preview || !preview->GetBox()) return nullptr;
  KovMathPoint2D corners[4];
  if (FAILED(preview->GetBox()->GetCorners(corners))) return nullptr;
  auto* rep = new Kov2DCustomRep();
  if (!rep) return nullptr;
  rep->AddPrimitive("polygon", {corners[0], corners[1], corners[3], corners[2]});
  return rep;
}

KovRep* KovDbc2DBoxManipAgentPreviewVisuExt::BuildRep() {
  // Both entry points give the same drawing, so an override of Build2DRep serves this one too.
  return Build2DRep();
}
