// The designer's 3D compass: the object it sits on, that object's select-move extension and
// custom handles, the running transformation of the move under way and the axis the compass
// shows. One per open instance.
#include "KovCompass3D.h"

#include <cmath>
#include <numbers>

#include "KovDescribe.h"
#include "KovDimAgentExt.h"
#include "KovExtAnnotManipAgent.h"
#include "KovFrmLayout.h"
#include "KovHostInstance.h"
#include "KovHostLoop.h"
#include "KovI3DCompassSnap.h"
#include "KovISelectMove3D.h"
#include "KovISelectMoveSelector.h"
#include "KovModelDump.h"
#include "KovProduct.h"
#include "KovTransactionLog.h"

// Drives either one selected object or one grabbed annotation handle through scripted compass
// moves. On binds an object and lets it attach its custom handles; Move and Turn pass
// transformations counted from the start of the drag to Step, which begins the object's move when
// needed; LetGo ends the drag and closes the undo transaction; Off releases everything On took.
// The running transformation and the moving flag belong to one drag, while a transaction can span
// several. A grabbed handle is served before the object.
KOV_IMPLEMENT_CLASS(KovCompass3D, KovBaseUnknown)

namespace {

struct CompassState : kovhost::InstanceState {
  KovVar<KovCompass3D> compass;
  // Off ends a drag under way and has the object detach its custom handles, which dropping the
  // reference would not do.
  void Shutdown() override {
    if (compass) compass->Off();
    compass = nullptr;
  }
  // Before the agents and the model go.
  int TeardownOrder() const override { return 10; }
};

KovViewer* CompassViewer() {
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}

std::string CompassVector(const KovMathVector& v) {
  return "(" + kovhost::Num(v.GetX()) + ", " + kovhost::Num(v.GetY()) + ", " +
         kovhost::Num(v.GetZ()) + ")";
}

// The cast gives the format the unsigned value it expects, so S_OK prints as 0x00000000. Ten
// characters and the terminator fit the buffer.
std::string CompassHex(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned int>(hr));
  return text;
}

}  // namespace

namespace kovhost {
// The compass is made on the first call and belongs to the instance's state, so callers borrow the
// pointer. Without a current instance there is none.
KovCompass3D* Compass() {
  auto* instance = HostInstance::Current();
  if (!instance) return nullptr;
  CompassState& state = instance->State<CompassState>();
  if (!state.compass) state.compass.Attach(new KovCompass3D());
  return state.compass.Get();
}
}  // namespace kovhost

KovCompass3D::KovCompass3D() = default;
KovCompass3D::~KovCompass3D() = default;

// The handle stays in the list until Off hides it and clears the list. Nothing checks for
// duplicates, so a handle added twice is also told of each move twice.
HRESULT KovCompass3D::Host_AddCustomHandle(KovI3DCustomHandle* handle) {
  if (!handle) return E_INVALIDARG;
  _handles.emplace_back(handle);
  kovhost::IntoLibrary into;
  handle->ShowHandle();
  return S_OK;
}

// An earlier object is always let go first, so a selection that then fails leaves the compass off.
// A failure to attach custom handles is no such failure: the object stays bound, the answer is
// empty and only _last tells of it.
std::string KovCompass3D::On(KovPathElement* path) {
  if (IsOn()) Off();
  if (!path || path->GetSize() == 0) return _last = "nothing selected";
  KovBaseUnknown* object = kovhost::CompassObjectToMove(path);
  if (!object) return _last = "nothing to move";
  // The root of the path decides which interface is asked for, with no fallback to the other. Once
  // On succeeds exactly one of _move and _asmMove is set, and the later calls choose between them
  // on that basis.
  const bool underProduct = dynamic_cast<kovhost::Product*>(path->GetRoot()) != nullptr;
  KovVar<KovISelectMove3D> move;
  KovVar<KovIAsmSelectMove3D> asmMove;
  if (underProduct)
    asmMove = KovVar<KovIAsmSelectMove3D>(object);
  else
    move = KovVar<KovISelectMove3D>(object);
  if (!move && !asmMove) return _last = "no 3D move for " + kovhost::DescribeObject(object);
  // The state is complete before the object is called, since attaching hands it this compass as
  // manager and it may call back at once.
  _path = path;
  _object = object;
  _move = move;
  _asmMove = asmMove;
  _running = KovMathTransformation();
  _axis = KovMathAxis();
  _snapMode = 0;
  KovBaseUnknown_var manager(static_cast<KovBaseUnknown*>(this));
  {
    kovhost::IntoLibrary into;
    _attach = _move ? _move->AttachCustomHandles(manager) : _asmMove->AttachCustomHandles(manager);
  }
  kovhost::RunLoop();
  _last = SUCCEEDED(_attach) ? "" : "no custom handles (" + CompassHex(_attach) + ")";
  return "";
}

std::string KovCompass3D::Off() {
  if (!IsOn()) return "the compass is on nothing";
  // The drag must end before the interfaces are cleared below, because EndMove goes through them.
  if (_moving || _grabbedAgent) LetGo();
  {
    kovhost::IntoLibrary into;
    if (_move)
      _move->DetachCustomHandles();
    else if (_asmMove)
      _asmMove->DetachCustomHandles();
    for (auto& handle : _handles)
      if (handle) handle->HideHandle();
  }
  _handles.clear();
  _move = nullptr;
  _asmMove = nullptr;
  _object = nullptr;
  _path = nullptr;
  _last.clear();
  kovhost::RunLoop();
  return "";
}

// The object may overwrite the transformation, and Step reads its answer from there.
HRESULT KovCompass3D::CallMove(KovMathTransformation& transformation) {
  kovhost::IntoLibrary into;
  if (_move) return _move->Move(transformation);
  if (_asmMove) return _asmMove->Move(transformation);
  return E_FAIL;
}

// Further calls while a transaction is open do nothing, so the steps of several drags gather in
// one undo step.
void KovCompass3D::OpenTransaction() {
  if (_transactionOpen) return;
  _transaction = kovhost::TransactionLog::Current().NewTransaction("Compass");
  _transactionOpen = true;
}

void KovCompass3D::CloseTransaction() {
  if (!_transactionOpen) return;
  _transactionOpen = false;
  kovhost::TransactionLog& log = kovhost::TransactionLog::Current();
  log.CommitTransaction(_transaction);
  // A transaction in which nothing changed is committed but registers no undo step.
  if (!log.IsEmptyTransaction(_transaction)) log.RegisterTransactionStep(_transaction, "Compass");
}

// Only agents on the annotation being moved are marked, and only when the object has custom
// handles.
void KovCompass3D::MarkAgentsStale() {
  if (_handles.empty()) return;
  for (KovManipulatorAgent* agent : kovhost::LiveManipulatorAgents())
    if (auto* annotationAgent = dynamic_cast<KovExtAnnotManipAgent*>(agent))
      if (KovComCmp(annotationAgent->GetAnnotation().Get(), _object.Get()))
        annotationAgent->HostSetPendingRefresh();
}

// The candidate is the whole transformation since the drag began, not an increment. The answer is
// false when the object refuses, and the running transformation and the axis then stay as they
// were.
bool KovCompass3D::Step(const KovMathTransformation& candidate) {
  if (!_moving) {
    OpenTransaction();
    HRESULT hr;
    {
      kovhost::IntoLibrary into;
      const KovMathTransformation start = _running;
      hr = _move ? _move->BeginMove(start) : _asmMove->BeginMove(start);
    }
    _moving = true;
    _last = "BeginMove " + CompassHex(hr);
  }
  // Move works on a copy, so the candidate is still there to compare with the answer and to store.
  KovMathTransformation answered = candidate;
  const HRESULT hr = CallMove(answered);
  // An object that refuses the step sets the transformation back to the identity.
  // A failure moved nothing either.
  const bool refused = FAILED(hr) || (answered.IsIdentity() && !candidate.IsIdentity());
  // An identity candidate is not mistaken for a refusal: after a move by 10 and one by -10 the
  // candidate is the identity, and it counts as moved when the call succeeds.
  if (!refused) {
    // The axis already carries the accepted part, so only the difference is applied to it. With a
    // running translation of 10 and a candidate of 15, the axis moves by 5.
    const KovMathTransformation step = candidate * _running.Inverse();
    _axis = KovMathAxis(step * _axis.GetOrigin(),
                        step * static_cast<const KovMathVector&>(_axis.GetFirstDirection()),
                        step * static_cast<const KovMathVector&>(_axis.GetSecondDirection()),
                        step * static_cast<const KovMathVector&>(_axis.GetThirdDirection()));
    _running = candidate;
    MarkAgentsStale();
    kovhost::IntoLibrary into;
    for (auto& handle : _handles)
      if (handle) handle->CompassMoved();
  }
  _last = std::string(refused ? "refused" : "moved") + " (Move " + CompassHex(hr) + ")";
  kovhost::RunLoop();
  return !refused;
}

// The displacement adds to what was accepted so far: two moves of (5, 0, 0) send 5 and then 10 to
// the object, whereas a grabbed handle gets each displacement by itself. A refusal still returns
// an empty string and shows only in _last.
std::string KovCompass3D::Move(const KovMathVector& displacement) {
  if (_grabbedAgent) {
    OpenTransaction();
    _grabbedAgent->HostCompassStep(KovMathTransformation::Translation(displacement),
                                   CompassViewer());
    _last = "handle " + kovhost::Quote(_grabbedName) + " moved";
    kovhost::RunLoop();
    return "";
  }
  if (!IsOn()) return "the compass is on nothing";
  // A drag of the compass's translation handle after a turn is a drag of its own.
  if (_moving && _turning) EndDrag();
  _turning = false;
  Step(KovMathTransformation::Translation(displacement) * _running);
  return "";
}

std::string KovCompass3D::Turn(double degrees, const KovMathLine& axis) {
  // The negated comparison below also rejects a direction whose norm is not a number, which a test
  // for zero would let through.
  const double angle = degrees * std::numbers::pi / 180.0;
  // No turn about a null direction, nor by no angle.
  if (!(axis.GetDirection().Norm() > 0.0) || !std::isfinite(angle) || angle == 0.0) {
    _last = "no turn";
    return "";
  }
  if (_grabbedAgent) {
    OpenTransaction();
    _grabbedAgent->HostCompassStep(KovMathTransformation::Rotation(angle, axis), CompassViewer());
    _last = "handle " + kovhost::Quote(_grabbedName) + " turned";
    kovhost::RunLoop();
    return "";
  }
  if (!IsOn()) return "the compass is on nothing";
  // Each turn is a drag of the compass's rotation handle, from the identity.
  if (_moving) EndDrag();
  // Set after EndDrag, which clears it. Move reads it to tell that the drag under way is a turn
  // and must end first.
  _turning = true;
  // Both steps count from the same start: a turn of 90 degrees sends 45 and then 90, not 45 twice.
  // If the object refuses the half, the whole is not sent.
  const KovMathTransformation start = _running;
  if (Step(KovMathTransformation::Rotation(angle / 2.0, axis) * start))
    Step(KovMathTransformation::Rotation(angle, axis) * start);
  return "";
}

std::string KovCompass3D::Snap() {
  if (!IsOn()) return "the compass is on nothing";
  KovI3DCompassSnap_var snap(_object.Get());
  if (!snap) {
    _last = "no snap";
    return "";
  }
  // The answer goes into locals, so a failed call leaves the shown axis and mode untouched.
  // Snapping changes only these two; the object is not moved.
  KovMathAxis axis;
  int mode = 0;
  HRESULT hr;
  {
    kovhost::IntoLibrary into;
    hr = snap->GetSnapAxis(nullptr, nullptr, &axis, &mode);
  }
  if (SUCCEEDED(hr)) {
    _axis = axis;
    _snapMode = mode;
  }
  _last = "snap " + CompassHex(hr);
  return "";
}

std::string KovCompass3D::LetGo() {
  if (_grabbedAgent) {
    // The local reference keeps the agent alive while the members are cleared, so code run by the
    // release already finds nothing grabbed.
    KovVar<KovExtAnnotManipAgent> agent = _grabbedAgent;
    _grabbedAgent = nullptr;
    _grabbedName.clear();
    agent->HostCompassRelease();
    // The loop runs before the transaction closes, so changes made by work the release posted
    // still belong to the same undo step.
    kovhost::RunLoop();
    CloseTransaction();
    _last = "handle released";
    return "";
  }
  if (!_moving) return "no move to release";
  EndDrag();
  CloseTransaction();
  return "";
}

// Ends the object's move but leaves the transaction open, so a following drag joins the same undo
// step; LetGo closes it. The running transformation restarts from the identity while the axis
// stays where the drag left it.
void KovCompass3D::EndDrag() {
  HRESULT hr;
  {
    kovhost::IntoLibrary into;
    hr = _move ? _move->EndMove() : _asmMove ? _asmMove->EndMove() : E_FAIL;
  }
  _moving = false;
  _turning = false;
  _running = KovMathTransformation();
  kovhost::RunLoop();
  _last = "EndMove " + CompassHex(hr);
}

std::string KovCompass3D::Grab(const std::string& name) {
  if (_grabbedAgent) LetGo();
  // The drag of the object under way ends; the undo step goes on.
  if (_moving) EndDrag();
  std::vector<KovManipulatorAgent*> agents = kovhost::LiveManipulatorAgents();
  // The list is searched from its end, so the last agent with a handle of that name is asked
  // first. One that declines the grab is passed over and the search goes on.
  for (auto it = agents.rbegin(); it != agents.rend(); ++it) {
    auto* agent = dynamic_cast<KovExtAnnotManipAgent*>(*it);
    KovCommand* handle = agent ? agent->FindManipulator(name.c_str()) : nullptr;
    if (!handle) continue;
    KovVar<KovExtAnnotManipAgent> held(agent);
    // Opened before the grab, so that anything the grab itself changes is recorded too.
    OpenTransaction();
    if (!agent->HostCompassGrab(handle)) continue;
    _grabbedAgent = held;
    _grabbedName = name;
    _last = "grabbed " + kovhost::Quote(name);
    kovhost::RunLoop();
    return "";
  }
  _last = "no handle " + kovhost::Quote(name);
  return "";
}

std::string KovCompass3D::Describe() const {
  if (!IsOn() && !_grabbedAgent) return "";
  std::string out = "  compass on " + kovhost::DescribeObject(_object.Get()) + " through " +
                    (_asmMove ? "KovIAsmSelectMove3D" : "KovISelectMove3D") +
                    (_moving ? ", moving" : ", idle") + ", " + std::to_string(_handles.size()) +
                    " custom handle(s)\n";
  out += "    axis origin " + CompassVector(_axis.GetOrigin() - KovMathPoint()) + " directions " +
         CompassVector(_axis.GetFirstDirection()) + " " +
         CompassVector(_axis.GetSecondDirection()) + " " +
         CompassVector(_axis.GetThirdDirection()) + " snap mode " + std::to_string(_snapMode) +
         "\n";
  out += "    running translation " + CompassVector(_running.GetVector());
  double angle = 0.0;
  KovMathLine line;
  if (_running.IsRotation(0.0, angle, line))
    out += " rotation " + kovhost::Num(angle * 180.0 / std::numbers::pi) + " deg about " +
           CompassVector(line.GetDirection());
  out += "\n";
  // The custom handles' agents on the object, with their manipulators.
  for (KovManipulatorAgent* agent : kovhost::LiveManipulatorAgents()) {
    auto* annotationAgent = dynamic_cast<KovExtAnnotManipAgent*>(agent);
    auto* dimensionAgent = dynamic_cast<KovDimAgentExt*>(agent);
    KovBaseUnknown* on = annotationAgent  ? annotationAgent->GetAnnotation().Get()
                         : dimensionAgent ? dimensionAgent->GetElement()
                                          : nullptr;
    // Agents of other kinds have no object here, and agents on another object are left out.
    if (!on || !KovComCmp(on, _object.Get())) continue;
    out += "    agent " + std::string(agent->GetMetaObject()->GetClassName());
    if (dimensionAgent) {
      char mask[32];
      // The longest text is 8 characters, 16 hexadecimal digits and the terminator, 25 in all,
      // which fits the 32.
      std::snprintf(mask, sizeof mask, " mask 0x%llX", dimensionAgent->GetStyle());
      out += mask;
    }
    out += ":";
    for (const KovVar<KovCommand>& handle : agent->GetManipulators())
      if (handle) out += " " + kovhost::Quote(handle->GetIdentifier().CastToCharPtr());
    out += "\n";
  }
  if (_grabbedAgent) out += "    grabbed " + kovhost::Quote(_grabbedName) + "\n";
  if (!_last.empty()) out += "    last " + _last + "\n";
  return out;
}

namespace {
// `dump ui` shows the compass while it sits on something.
class CompassDump : public kovhost::UiDumpSource {
 public:
  void DumpUi(std::string& out) const override {
    auto* instance = kovhost::HostInstance::Current();
    // Looks the state up instead of calling Compass, which would create a compass just to describe
    // it.
    CompassState* state = instance ? instance->FindState<CompassState>() : nullptr;
    if (state && state->compass) out += state->compass->Describe();
  }
};
// The registration happens while this constant is initialised, before any dump is asked for. The
// source is a static local, so the registered pointer stays valid after the lambda returns.
[[maybe_unused]] const bool compassDumpRegistered = [] {
  static CompassDump source;
  kovhost::RegisterUiDumpSource(&source);
  return true;
}();
}  // namespace
