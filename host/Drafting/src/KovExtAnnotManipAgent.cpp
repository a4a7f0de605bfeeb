// The host's drafting manipulation agent: its manipulators, their drags, and the host's answers to
// the operations its heirs override.
#include "KovExtAnnotManipAgent.h"

#include <algorithm>

#include "KovDbc2DBoxManipAgent.h"
#include "KovDbc2DBoxManipAgentNotification.h"
#include "KovExtAnnotMenuHandle.h"
#include "KovHandleNotifications.h"
#include "KovHostLoop.h"
#include "KovIDbcHandle.h"
#include "KovIDrwAnnotation.h"
#include "KovIPyxDrawable.h"
#include "KovTransformationNotification.h"

// The default implementation of KovIDbcPlane, a base of classes the library sees.
#define KOV_BASE_HOST kovhost::Host<KovIDbcPlane>
// Runs the handles by which an annotation is dragged: makes them, listens to their begin, step and
// end events, and turns these into calls on overridable operations. Handles made here are recorded
// in _own with a kind, while translation manipulators given from outside have their own list,
// which is searched first when an event arrives. The compass uses the same begin and end
// operations without handle events, and must grab before it steps or releases. Once the handles
// are removed, _removed makes later events and compass steps do nothing.
KOV_HOST_INTERFACE_BASE_DEFINE(KovIDbcPlane)
#undef KOV_BASE_HOST

KOV_IMPLEMENT_CLASS(KovExtAnnotManipAgent, KovManipulatorAgent)
KOV_IMPLEMENT_CLASS(KovDbcPlane, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovDbc2DBoxManipAgentNotification, KovNotification)

KOV_HOST_METHODS_DEFINE(KovExtAnnotManipAgent)

KovExtAnnotManipAgent::KovExtAnnotManipAgent(KovPathElement* path, KovBaseUnknown* annotation,
                                             ManipulationMode mode, UndoMode undo,
                                             ManipulationContext context)
    : KovManipulatorAgent("AnnotManipAgent"),
      _manipMode(mode),
      _undoMode(undo),
      _manipContext(context),
      _path(path),
      _annotation(annotation) {}

// The handles go first, so their callbacks are disconnected before the data a drag uses is freed.
// Pointers that were never set are null, which delete accepts.
KovExtAnnotManipAgent::~KovExtAnnotManipAgent() {
  RemoveHandles();
  delete _coordConverter;
  delete _objectList;
  delete[] _points;
  delete _annotationPosition3D;
  delete _leaderPointPosition3D;
  delete _curMove;
}

HRESULT KovExtAnnotManipAgent::Host_Build() {
  // Set before the update, so code run by UpdateManipulators already finds the agent built.
  _built = true;
  UpdateManipulators();
  return S_OK;
}

void KovExtAnnotManipAgent::RequestDelayedDestruction() {
  // A repeated request returns here, so BeforeDeletion runs for the first one only. BeforeDeletion
  // comes ahead of RemoveHandles and so still finds the handles in place.
  if (IsDestructionRequested()) return;
  KovVar<KovExtAnnotManipAgent> self(this);
  BeforeDeletion();
  RemoveHandles();
  KovManipulatorAgent::RequestDelayedDestruction();
}

void KovExtAnnotManipAgent::Host_RemoveHandles() {
  // Raised before anything is taken down, so an event that arrives during the removal is ignored
  // by OnHandleEvent and the compass methods.
  _removed = true;
  _compassHandle = nullptr;
  DropLeaderMenu();
  // The callbacks are taken off while the manipulators are still there; DeleteAllManipulators
  // therefore comes last.
  for (auto& [handle, callback] : _connections) RemoveCallback(handle, callback);
  _connections.clear();
  _translationManipulators.clear();
  _own.clear();
  EndBoxAgent();
  DeleteAllManipulators();
}

// ---- manipulators
// ---------------------------------------------------------------------------------

void KovExtAnnotManipAgent::Connect(KovCommand* handle) {
  // One connection per drag phase, all to the same method. The handle travels as the subscriber
  // data, which is how OnHandleEvent knows which handle moved. The callbacks are kept in
  // _connections so that they can be removed later.
  for (const char* name : {"KovBeginManipulate", "KovManipulate", "KovEndManipulate"})
    _connections.emplace_back(handle,
                              AddCallback(handle, name, &KovExtAnnotManipAgent::OnHandleEvent,
                                          static_cast<void*>(handle)));
}

void KovExtAnnotManipAgent::AddOwnHandle(Kind kind, const char* name, int identifier,
                                         KovBaseUnknown* leader, int index) {
  // With a leader, the handle also carries that leader and a point index, which
  // Host_Leader_BeginDragCB reads back when the drag starts.
  KovDbcHandle* handle = leader ? new KovDbcHandleLeader(this, name, identifier, leader, index)
                                : new KovDbcHandle(this, name, identifier);
  if (!handle) return;
  AddManipulator(handle, 1);
  // The kind is recorded before the handle is connected, because KindOf answers Translation for a
  // handle it does not find.
  _own.push_back({KovBaseUnknown_WR(handle), kind});
  Connect(handle);
  AddHandle(handle);
}

KovExtAnnotManipAgent::Kind KovExtAnnotManipAgent::KindOf(KovCommand* handle) const {
  for (const Own& own : _own)
    if (own.handle.Get() == handle) return own.kind;
  // An unlisted handle gets this answer, which the switch in OnHandleEvent leaves to its default
  // branch: only the end of the drag has an effect there.
  return Kind::Translation;
}

namespace {
// An element without the leader interface counts as having 0 leaders, and out is then null.
// Callers loop from 1 to the count, so they do not touch the null interface.
int LeaderCount(KovBaseUnknown* element, KovIDrwEltWithLeader_var* out = nullptr) {
  KovIDrwEltWithLeader_var leaders(element);
  int count = 0;
  if (!!leaders) leaders->GetLeaderCount(count);
  if (out) *out = leaders;
  return count;
}
}  // namespace

void KovExtAnnotManipAgent::Host_Add2DBoxManipulator() {
  if (!_annotation) return;
  {
    kovhost::IntoLibrary into;  // the heirs answer it
    Create2DBoxManipulatable(1);
  }
  // In 3D the annotation's context gives the box agent; a drawing keeps the host's own handle.
  KovIDbcContextSpecific_var specific;
  {
    kovhost::IntoLibrary into;
    specific = GetContextSpecific();
  }
  // The box is read from the member, not from the result of Create2DBoxManipulatable. If no
  // override has put a box of this type there, box is null and the host's own handle is used.
  auto* box = dynamic_cast<KovDbc2DBoxManipulatableProxy*>(_boxManipulatable.Get());
  KovDbc2DBoxManipAgent* agent = nullptr;
  if (!!specific && box && specific->Is3DContext())
    agent = specific->Create2DBoxManipAgent(_path, box, 0, 0);
  if (!agent) {
    AddOwnHandle(Kind::Box, k2DBoxName, 0);
    return;
  }
  // A box agent left from an earlier call is ended only once its replacement exists.
  EndBoxAgent();
  _boxAgent = agent;
  {
    kovhost::IntoLibrary into;  // the plane reaches the box before its agent reads it
    SetRootToManipulatedObjectPlaneTransformation();
  }
  agent->Build();
}

void KovExtAnnotManipAgent::EndBoxAgent() {
  auto* agent = dynamic_cast<KovDbc2DBoxManipAgent*>(_boxAgent);
  // Cleared before the request, so anything reached from it finds no box agent.
  _boxAgent = nullptr;
  if (!agent) return;
  agent->RequestDelayedDestruction();  // the loop drops the creation's reference
}

void KovExtAnnotManipAgent::Host_AddScaleManipulators() {
  if (!_annotation) return;
  // The corner number becomes the handle's identifier, and Host_Scale_DragCB passes it on to
  // ScalingRectUpdate. Corners therefore run from 1 to 4.
  for (int corner = 1; corner <= 4; ++corner) AddOwnHandle(Kind::Scale, kScaleName, corner);
}

void KovExtAnnotManipAgent::Host_AddMovableDatumManipulator() {
  KovIDftDatumFeature_var datum(_annotation.Get());
  if (!datum) return;
  AddOwnHandle(Kind::Datum, kDatumName, 0);
}

void KovExtAnnotManipAgent::Host_AddDblArwManipulator() {
  KovIDftElementWithLeader_var element(_annotation.Get());
  // Having the leader interface is not enough: an element with no leaders at present gets no
  // handle.
  if (!element || LeaderCount(_annotation) == 0) return;
  AddOwnHandle(Kind::DblArw, kDblArwName, 0);
}

void KovExtAnnotManipAgent::Host_AddLdrTailManipulators() {
  KovIDrwEltWithLeader_var leaders;
  int count = LeaderCount(_annotation, &leaders);
  // Leaders are numbered from 1. One that cannot be fetched is skipped without renumbering the
  // rest: if the second of three fails, the handles are 1 and 3.
  for (int i = 1; i <= count; ++i) {
    KovIDrwLeader* leader = nullptr;
    if (FAILED(leaders->GetLeader(i, &leader)) || !leader) continue;
    AddOwnHandle(Kind::Tail, kTailName, i, leader, 0);
    // Gives back the reference received from GetLeader, once the handle has been made.
    leader->Release();
  }
}

void KovExtAnnotManipAgent::Host_AddLdrAnchorManipulators() {
  KovIDrwEltWithLeader_var leaders;
  int count = LeaderCount(_annotation, &leaders);
  for (int i = 1; i <= count; ++i) {
    KovIDrwLeader* leader = nullptr;
    if (FAILED(leaders->GetLeader(i, &leader)) || !leader) continue;
    AddOwnHandle(Kind::Anchor, kAnchorName, i, leader, 0);
    leader->Release();
  }
}

// Works on the element passed in, which need not be the agent's own annotation. The point index is
// 1 here, where the tail and anchor handles use 0; it becomes _grabbedPointKind when such a handle
// is dragged.
void KovExtAnnotManipAgent::Host_AddLeaderManipulatorsOnElement(KovIDrwEltWithLeader* element) {
  if (!element) return;
  int count = 0;
  element->GetLeaderCount(count);
  for (int i = 1; i <= count; ++i) {
    KovIDrwLeader* leader = nullptr;
    if (FAILED(element->GetLeader(i, &leader)) || !leader) continue;
    AddOwnHandle(Kind::Leader, kLeaderName, i, leader, 1);
    leader->Release();
  }
}

// The first call allocates the transformation and later calls overwrite it in place, so the
// pointer stays the same from drag to drag.
void KovExtAnnotManipAgent::SetCurMove(const KovMathTransformation& move) {
  if (_curMove)
    *_curMove = move;
  else
    _curMove = new KovMathTransformation(move);
}

void KovExtAnnotManipAgent::EmptyMethodCB(KovCommand*, KovNotification*, KovCommandClientData) {}

// ---- drags
// ----------------------------------------------------------------------------------------

KovMathPoint KovExtAnnotManipAgent::HandleOrigin(KovCommand* handle) const {
  // A handle that is not a visual one, or has no manipulator, yields a default point instead of
  // failing.
  auto* visu = dynamic_cast<Kov3DVisuHandle*>(handle);
  return visu && visu->GetManipulator() ? visu->GetManipulator()->GetPosition().GetOrigin()
                                        : KovMathPoint();
}

void KovExtAnnotManipAgent::OnHandleEvent(KovCallbackEvent event, void*,
                                          KovNotification* notification, KovSubscriberData data,
                                          KovCallback) {
  auto* handle = static_cast<KovCommand*>(data);
  // The _removed test also covers events still on their way when the handles were taken down.
  if (!handle || !event || _removed) return;
  KovVar<KovExtAnnotManipAgent> self(this);
  // From here the host calls into the heirs' operations.
  kovhost::IntoLibrary into;
  const std::string what(event);
  const bool begin = what == "KovBeginManipulate", step = what == "KovManipulate",
             end = what == "KovEndManipulate";
  auto translation =
      std::find(_translationManipulators.begin(), _translationManipulators.end(), handle);
  // This list has to be searched before the kinds: these manipulators are not in _own, so KindOf
  // could not tell them from an unknown handle.
  if (translation != _translationManipulators.end()) {
    if (begin) {
      _isTranslation = true;
      _pendingRefresh = false;  // a mouse drag starts from where the handles are
      // Counted from 1, so that 0 can mean that no translation handle is held: grabbing the first
      // in the list gives 1, the third gives 3.
      _grabbedIndex = static_cast<int>(translation - _translationManipulators.begin()) + 1;
      _dragStart = HandleOrigin(handle);
      InitializeManipulation(handle, nullptr);
      TranslateBeginManipulate(handle, notification);
    } else if (step && _isTranslation) {
      // The move is the whole displacement since the drag began, not since the last step. With a
      // start at (10, 0, 0) and the handle now at (14, 3, 0), it is (4, 3, 0).
      KovMathTransformation move =
          KovMathTransformation::Translation(HandleOrigin(handle) - _dragStart);
      TranslateManipulate(move, handle, notification, nullptr);
    } else if (end && _isTranslation) {
      // The flag and the index are reset only after both calls, so overrides can still read them
      // while the drag ends.
      TranslateEndManipulate(handle, notification);
      EndManipulateModel();
      _isTranslation = false;
      _grabbedIndex = 0;
    }
    return;
  }
  switch (KindOf(handle)) {
    case Kind::Scale:
      // A step or an end without a begin before it is ignored. EndManipulateModel is not called
      // from this branch because the host's Scale_EndDragCB answer does so itself; the leader
      // branch works the same way.
      if (begin) {
        _isScaling = true;
        Scale_BeginDragCB(handle, notification);
      } else if (step && _isScaling) {
        Scale_DragCB(handle, notification);
      } else if (end && _isScaling) {
        Scale_EndDragCB(handle, notification);
        _isScaling = false;
      }
      break;
    case Kind::Leader:
      if (begin) {
        _isLeaderManip = true;
        Leader_BeginDragCB(handle, notification);
      } else if (step && _isLeaderManip) {
        Leader_DragCB(handle, notification);
      } else if (end && _isLeaderManip) {
        Leader_EndDragCB(handle, notification);
        _isLeaderManip = false;
      }
      break;
    case Kind::Tail:
      // A tail handle acts at each step and again at the end, with no begin flag to keep. An
      // anchor handle acts only at the end.
      if (step || end) MoveWithLeaderHandle(handle, notification);
      break;
    case Kind::Anchor:
      if (end) MoveToNearestLeaderAnchor(handle, notification);
      break;
    case Kind::Box:
      // True from the begin event, kept through the steps that follow it, and false again at the
      // end. A step with no begin leaves it false.
      _is2DBox = begin || (step && _is2DBox);
      if (end) EndManipulateModel();
      break;
    default:
      if (end) EndManipulateModel();
      break;
  }
}

// ---- host answers of the virtual operations ---------------------------------------------------

HRESULT KovExtAnnotManipAgent::RemoveAnnotationCallback() {
  return S_OK;
}
void KovExtAnnotManipAgent::Host_TranslateBeginManipulate(KovCommand*, KovNotification*) {
  // Each drag starts from the identity transformation and a newly read position, against which
  // Host_TranslateManipulate measures its steps.
  SetCurMove(KovMathTransformation());
  kovhost::IntoLibrary into;  // the heirs answer it
  ComputeAnnotationPosition3D();
}

void KovExtAnnotManipAgent::Host_TranslateManipulate(KovMathTransformation& transformation,
                                                     KovCommand*, KovNotification*, void*) {
  KovIDrwAnnotation_var annotation(_annotation.Get());
  if (!annotation || !_annotationPosition3D) return;
  // The target is reckoned from the position at the start of the drag, and Move gets only what is
  // still missing, so repeated steps do not add up. Start (10, 5), total move (4, 0), annotation
  // already at (12, 5): the target is (14, 5) and the call is Move(2, 0).
  KovMathPoint target = transformation * *_annotationPosition3D;
  double x = 0, y = 0;
  annotation->GetPosition(x, y);
  annotation->Move(target.GetX() - x, target.GetY() - y);
}

void KovExtAnnotManipAgent::ComputeAnnotationPosition3D() {
  KovIDrwAnnotation_var annotation(_annotation.Get());
  if (!annotation) return;
  double x = 0, y = 0;
  annotation->GetPosition(x, y);
  delete _annotationPosition3D;
  // The annotation's position is two-dimensional, so the third coordinate is 0. The point belongs
  // to the agent, which frees the previous one above.
  _annotationPosition3D = new KovMathPoint(x, y, 0.0);
}

HRESULT KovExtAnnotManipAgent::Host_AddTranslationManipulator(KovCommand* manipulator) {
  if (!manipulator) return E_INVALIDARG;
  // A manipulator already listed is refused with S_FALSE; connecting it twice would deliver each
  // of its events twice.
  if (std::find(_translationManipulators.begin(), _translationManipulators.end(), manipulator) !=
      _translationManipulators.end())
    return S_FALSE;
  AddManipulator(manipulator, 1);
  _translationManipulators.push_back(manipulator);
  Connect(manipulator);
  return S_OK;
}

HRESULT KovExtAnnotManipAgent::Host_RemoveTranslationManipulator(KovCommand* manipulator) {
  auto it =
      std::find(_translationManipulators.begin(), _translationManipulators.end(), manipulator);
  if (it == _translationManipulators.end()) return S_FALSE;
  _translationManipulators.erase(it);
  // Connect made three entries for this manipulator, so the loop runs to the end instead of
  // stopping at the first match. Taking the iterator from erase keeps it valid.
  for (auto c = _connections.begin(); c != _connections.end();) {
    if (c->first == manipulator) {
      RemoveCallback(manipulator, c->second);
      c = _connections.erase(c);
    } else {
      ++c;
    }
  }
  return S_OK;
}

void KovExtAnnotManipAgent::ComputeLeaderPointPosition3D() {}
// Without an override this makes no box, so Host_Add2DBoxManipulator finds none made by it.
HRESULT KovExtAnnotManipAgent::Create2DBoxManipulatable(unsigned char) {
  return E_NOTIMPL;
}
void KovExtAnnotManipAgent::SetRootToManipulatedObjectPlaneTransformation() {}

void KovExtAnnotManipAgent::Host_Scale_DragCB(KovCommand* handle, KovNotification*) {
  if (auto* dbc = dynamic_cast<KovDbcHandle*>(handle))
    ScalingRectUpdate(dbc->GetIdentifier(), dbc->GetPosition());
}
void KovExtAnnotManipAgent::Host_Scale_EndDragCB(KovCommand*, KovNotification*) {
  kovhost::IntoLibrary into;  // the heirs answer these
  // The scaled model is updated before the manipulation is closed. Both calls may reach overrides.
  ManipulateScaleModel();
  EndManipulateModel();
}

void KovExtAnnotManipAgent::AnalyseLeaderHandle(KovCommand*) {}

void KovExtAnnotManipAgent::Host_Leader_BeginDragCB(KovCommand* handle, KovNotification*) {
  auto* leader = dynamic_cast<KovDbcHandleLeader*>(handle);
  // The leader and point index are stored and the link state is reset before AnalyseLeaderHandle,
  // so an override starts from this drag's values. A handle of another class leaves an empty
  // leader and 0.
  _draggedLeader = leader ? leader->GetLeader() : KovIDrwLeader_var();
  _grabbedPointKind = leader ? leader->GetLeaderIndexInfo() : 0;
  _linkedElement = nullptr;
  _linking = false;
  kovhost::IntoLibrary into;  // the heirs answer it
  AnalyseLeaderHandle(handle);
}
void KovExtAnnotManipAgent::Host_Leader_EndDragCB(KovCommand*, KovNotification*) {
  {
    kovhost::IntoLibrary into;  // the heirs answer these
    EndManipulateLeaderModel();
    EndManipulateModel();
  }
  // Released after the overrides have run, since they may still need to know which leader and
  // point were dragged.
  _draggedLeader = nullptr;
  _grabbedPointKind = 0;
}
HRESULT KovExtAnnotManipAgent::Host_MoveWithLeader(KovCommand*, KovNotification*,
                                                   const KovMathPoint2D& point,
                                                   KovBaseUnknown* object, int kind) {
  if (!object) return E_FAIL;
  // An object that is itself a leader has its point 0 set, whatever the kind; kind is looked at
  // only for annotations.
  if (KovIDrwLeader_var leader(object); !!leader)
    return leader->SetPoint(0, point.GetX(), point.GetY());
  // The annotation itself: its leaders' ends stay, their starts follow it.
  KovIDrwAnnotation_var annotation(object);
  if (!annotation) {
    // A 3D annotation moves through its 2D one.
    KovIPyxDrawable_var drawable(object);
    KovBaseUnknown_var dft;
    if (!!drawable && SUCCEEDED(drawable->GetDftAnnotation(dft.Out())))
      annotation = KovIDrwAnnotation_var(dft.Get());
  }
  // An annotation can be moved only as a whole, which is kind 0. Another kind, or an object with
  // no 2D annotation behind it, fails without moving anything.
  if (kind != 0 || !annotation) return E_FAIL;
  double x = 0, y = 0;
  if (FAILED(annotation->GetPosition(x, y))) return E_FAIL;
  // Move takes an offset, so the current position is subtracted: from (3, 4) to the point (10, 4)
  // it is Move(7, 0).
  return annotation->Move(point.GetX() - x, point.GetY() - y);
}

bool KovExtAnnotManipAgent::HostCompassGrab(KovCommand* handle) {
  if (!handle || _removed) return false;
  bool own = false;
  // Only a handle among this agent's manipulators can be grabbed; false tells the caller that
  // nothing was started.
  for (const KovVar<KovCommand>& manipulator : GetManipulators())
    own = own || manipulator.Get() == handle;
  if (!own) return false;
  KovVar<KovExtAnnotManipAgent> self(this);
  auto translation =
      std::find(_translationManipulators.begin(), _translationManipulators.end(), handle);
  // A handle that is not a translation manipulator, such as the box handle, can still be grabbed
  // but leaves the index at 0.
  _grabbedIndex = translation == _translationManipulators.end()
                      ? 0
                      : static_cast<int>(translation - _translationManipulators.begin()) + 1;
  _compassHandle = handle;
  SetCurMove(KovMathTransformation());
  kovhost::IntoLibrary into;
  InitializeManipulation(handle, nullptr);
  TranslateBeginManipulate(handle, nullptr);
  return true;
}

void KovExtAnnotManipAgent::HostCompassStep(const KovMathTransformation& step, KovViewer* viewer) {
  if (!_compassHandle || _removed) return;
  KovVar<KovExtAnnotManipAgent> self(this);
  KovVar<KovCommand> handle(_compassHandle);
  KovVar<KovNotification> event;
  // The viewer is wrapped in an event and the step in a notification around it, so the compass
  // goes through OnTransformationNotification.
  event.Attach(new KovViewerEvent(viewer));
  KovVar<KovNotification> moved;
  moved.Attach(new KovTransformationNotification(step, event));
  kovhost::IntoLibrary into;
  OnTransformationNotification(handle, moved);
}

void KovExtAnnotManipAgent::HostCompassRelease() {
  if (!_compassHandle) return;
  KovVar<KovExtAnnotManipAgent> self(this);
  KovVar<KovCommand> handle(_compassHandle);
  // Cleared before the closing calls, so a release made from inside them returns at once. The
  // local handle keeps the value for TranslateEndManipulate.
  _compassHandle = nullptr;
  if (!_removed) {
    kovhost::IntoLibrary into;
    TranslateEndManipulate(handle, nullptr);
    EndManipulateModel();
  }
  _grabbedIndex = 0;
}

void KovExtAnnotManipAgent::MoveWithLeaderHandle(KovCommand*, KovNotification*) {}
void KovExtAnnotManipAgent::MoveToNearestLeaderAnchor(KovCommand*, KovNotification*) {}
HRESULT KovExtAnnotManipAgent::ApplyLeaderModification(double, double, KovMathPoint2D*) {
  return E_NOTIMPL;
}
// The empty answer makes Host_Add2DBoxManipulator choose the host's own box handle.
KovIDbcContextSpecific_var KovExtAnnotManipAgent::GetContextSpecific() {
  return {};
}
// A scale of 1 agrees with the conversions below, which return the length unchanged.
double KovExtAnnotManipAgent::GetAnnotationScale() {
  return 1.0;
}
double KovExtAnnotManipAgent::GetViewScale() {
  return 1.0;
}
double KovExtAnnotManipAgent::ConvertFromViewScale(double& length) {
  return length;
}
double KovExtAnnotManipAgent::ConvertToViewScale(double& length) {
  return length;
}
void KovExtAnnotManipAgent::SetHandleModelPosition(KovCommand* handle,
                                                   const KovMathPoint2D& point) {
  if (auto* dbc = dynamic_cast<KovDbcHandle*>(handle)) dbc->SetPosition2D(point);
}
// Only the origin of the axis is used; its direction has no effect on the handle.
void KovExtAnnotManipAgent::SetHandleVisuPosition(KovCommand* handle, const KovMathAxis2D& axis) {
  if (auto* dbc = dynamic_cast<KovDbcHandle*>(handle)) dbc->SetPosition2D(axis.GetOrigin());
}
void KovExtAnnotManipAgent::DropLeaderMenu() {
  // The host owns both from their creation: each is given back to it.
  if (_menuHandle) _menuHandle->RequestDelayedDestruction();
  _menuHandle = nullptr;
  if (_menu) _menu->RequestDelayedDestruction();
  _menu = nullptr;
}

KovCommand* KovExtAnnotManipAgent::HostLeaderMenu(KovCommand* handle, KovDlgContextualMenu* menu,
                                                  int point) {
  auto* leaderHandle = dynamic_cast<KovDbcHandleLeader*>(handle);
  // The class alone does not decide: tail and anchor handles are KovDbcHandleLeader too, so the
  // kind must also be Leader.
  if (!leaderHandle || KindOf(handle) != Kind::Leader || !menu || _removed) return nullptr;
  KovVar<KovExtAnnotManipAgent> self(this);
  DropLeaderMenu();
  // Stored before the heirs are asked, so DropLeaderMenu can give the menu back even when no menu
  // handle is made.
  _menu = menu;
  KovCommand* made = nullptr;
  {
    kovhost::IntoLibrary into;  // the heirs make it
    made = CreateMenuHandle(menu, leaderHandle->GetLeader(), point);
  }
  if (!made) return nullptr;
  _menuHandle = made;
  // Only a KovExtAnnotMenuHandle is filled here; a command of another class is returned as it was
  // made.
  if (auto* menuHandle = dynamic_cast<KovExtAnnotMenuHandle*>(made)) menuHandle->HostFill();
  return made;
}

KovCommand* KovExtAnnotManipAgent::CreateMenuHandle(KovDlgContextualMenu*, const KovIDrwLeader_var&,
                                                    int) {
  return nullptr;
}
void KovExtAnnotManipAgent::UpdateAllManipulators() {
  UpdateManipulators();
}
HRESULT KovExtAnnotManipAgent::ComputePointOnAnnotationPlane(KovCommand*, KovNotification*,
                                                             KovMathPoint2D&) {
  return E_NOTIMPL;
}
KovPathElement* KovExtAnnotManipAgent::GetAnnotationPath() {
  return nullptr;
}
KovPathElement* KovExtAnnotManipAgent::GetManipulatedPath() {
  return nullptr;
}
KovPathElement* KovExtAnnotManipAgent::GetPlaneTransfoPath(KovPathElement*) {
  return nullptr;
}
KovDbcLeaderSnapPreview* KovExtAnnotManipAgent::CreateLeaderSnapPreview() {
  return nullptr;
}
HRESULT KovExtAnnotManipAgent::UpdatePSO(KovFrmEditor*, KovPathElement*, int, int) {
  return E_NOTIMPL;
}
void KovExtAnnotManipAgent::AddLeaderManipulators() {
  KovIDrwEltWithLeader_var element(_annotation.Get());
  if (!!element) AddLeaderManipulatorsOnElement(element);
}
KovMathTransformation KovExtAnnotManipAgent::GetLocalTransfoForConversion() {
  return KovMathTransformation();
}
