// The traced test command and the small model of the engine's tests.
#include "EngineTestSupport.h"

#include "KovHostLoop.h"

namespace enginetest {

// Runs a scripted state command and records what the engine calls on it, in order. Start stores a
// graph function and starts "TraceCommand" by name; the registered factory builds the command with
// that function, and BuildGraph runs it. The graph adds actions, conditions and filters through
// Do, When and FilterNoting, which pack the test's functions into a Step and give its address to
// the engine as data. The engine's calls come back with that address, are noted and run the
// function. The trace and the next graph are static, so each test has to reset them.
std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

namespace {
// The factory has a fixed signature with no room for a graph, so the graph waits here. It must be
// set before the command is started.
Graph& NextGraph() {
  static Graph graph;
  return graph;
}
KovBaseUnknown* fctCreateTraceCommand(void*) {
  return new TraceCommand(NextGraph());
}
KovFillDictionary registerTrace("TraceCommand", &fctCreateTraceCommand);
}  // namespace

void SetNextGraph(Graph graph) {
  NextGraph() = std::move(graph);
}

TraceCommand::~TraceCommand() {
  for (KovDialogAgent* agent : _agents) agent->RequestDelayedDestruction();
}

void TraceCommand::BuildGraph() {
  Note("BuildGraph");
  // A graph may be empty, as it is after TearDown; the command then has no states of its own to
  // build.
  if (_graph) _graph(*this);
}

KovStatusChangeRC TraceCommand::Activate(KovCommand*, KovNotification*) {
  Note("Activate");
  if (onActivate) onActivate();
  return activateAnswer;
}

KovStatusChangeRC TraceCommand::Cancel(KovCommand*, KovNotification* notification) {
  // A state cancel is noted with its type number, other notifications with their class name and a
  // missing one as "null", so the trace tells the ways of ending apart.
  if (auto* end = dynamic_cast<KovStateCancelNotification*>(notification))
    Note("Cancel " + std::to_string(end->GetType()));
  else
    Note(std::string("Cancel ") + (notification ? notification->IsA() : "null"));
  if (onCancel) onCancel(notification);
  return 0;
}

void TraceCommand::OnEvent(const char* event, void*, KovNotification* notification, void*,
                           KovCallback) {
  Note(std::string("event ") + event);
  // Closing the workbench leaves two entries, the event and then the cancel, as this calls Cancel
  // directly.
  if (std::string(event) == "TPSWorbenchCloseNotif") Cancel(this, notification);
}

KovAction* TraceCommand::Do(const std::string& name, std::function<void()> body, bool answer,
                            std::function<void()> undo, std::function<void()> redo, bool undoable) {
  _steps.push_back({name, std::move(body), std::move(undo), std::move(redo), {}, {}, answer});
  // The engine keeps this address, so _steps must leave its elements in place when more are added,
  // as a list or a deque does and a vector does not.
  void* data = &_steps.back();
  // Without the undo and redo functions the action is registered as one that cannot be undone, and
  // any undo or redo passed in is not used.
  if (!undoable) return Action(&TraceCommand::RunStep, data);
  return Action(&TraceCommand::RunStep, &TraceCommand::UndoStep, &TraceCommand::RedoStep, data);
}

// The function must not be empty: Holds calls it without a check, unlike the optional functions of
// the other steps.
KovCondition* TraceCommand::When(std::function<bool()> holds) {
  Step step;
  step.holds = std::move(holds);
  _steps.push_back(std::move(step));
  return Condition(&TraceCommand::Holds, &_steps.back());
}

KovAcquisitionFilter* TraceCommand::FilterNoting(const std::string& name,
                                                 std::function<bool(KovDialogAgent*)> accept) {
  Step step;
  step.name = name;
  step.accept = std::move(accept);
  _steps.push_back(std::move(step));
  return Filter(&TraceCommand::Filtering, &_steps.back());
}

unsigned char TraceCommand::RunStep(void* data) {
  auto* step = static_cast<Step*>(data);
  // Noted before the body runs, so whatever the body notes itself comes after this entry. The
  // answer is the one fixed in Do, whatever the body does.
  Note("action " + step->name);
  if (step->body) step->body();
  return step->answer;
}

unsigned char TraceCommand::UndoStep(void* data) {
  auto* step = static_cast<Step*>(data);
  Note("undo " + step->name);
  if (step->undo) step->undo();
  return 1;
}

unsigned char TraceCommand::RedoStep(void* data) {
  auto* step = static_cast<Step*>(data);
  Note("redo " + step->name);
  if (step->redo) step->redo();
  return 1;
}

bool TraceCommand::Holds(void* data) {
  return static_cast<Step*>(data)->holds();
}

unsigned char TraceCommand::Filtering(KovDialogAgent* agent, void* data) {
  auto* step = static_cast<Step*>(data);
  std::string what = "?";
  // An agent of another kind, a null agent or one without a value leaves "?", so the filter call
  // is still traced.
  if (auto* path = dynamic_cast<KovPathElementAgent*>(agent); path && path->GetValue())
    what = path->GetValue()->Describe();
  KovNotification* current = agent ? agent->GetCurrentNotification() : nullptr;
  Note("filter " + step->name + " on " + what +
       (current ? " with " + std::string(current->IsA()) : ""));
  // A filter without an accept function lets everything through and serves only to record the
  // calls.
  return !step->accept || step->accept(agent);
}

void EngineTest::SetUp() {
  HostTest::SetUp();
  Trace().clear();
  part.Attach(new kovhost::ModelObject("part", "Bracket", "TestPart"));
  for (const char* name : {"Face.Top", "Face.Side"}) {
    KovVar<kovhost::ModelObject> face;
    face.Attach(new kovhost::ModelObject("face", name, "TestFace"));
    part->AddChild(face.Get());
  }
  KovVar<kovhost::ModelObject> edge;
  edge.Attach(new kovhost::ModelObject("edge", "Edge.1", "TestEdge"));
  part->AddChild(edge.Get());
}

// The frame is shut down first, while the objects its commands may use still exist. The paths and
// the part go next, then the stored graph, which may have captured things of this test, and the
// base class comes last.
void EngineTest::TearDown() {
  kovhost::ShutdownFrame();
  paths.clear();
  part = nullptr;
  SetNextGraph({});
  HostTest::TearDown();
}

kovhost::ModelObject* EngineTest::Object(const std::string& name) {
  return name == "Bracket" ? part.Get() : part->FindChild(name);
}

// The returned pointer is not owned by the caller; the copy kept in paths holds it until TearDown.
// The leaf should name a child, as "Bracket" would put the part into the path twice.
KovPathElement* EngineTest::PathTo(const std::string& leaf) {
  KovPathElement_var path;
  path.Attach(kovhost::MakePath({part.Get(), Object(leaf)}));
  paths.push_back(path);
  return path.Get();
}

// Flattens the part and its direct children into one string, so a test can compare the model
// before and after an undo with a single check.
std::string EngineTest::ModelText() {
  std::string text;
  auto add = [&text](kovhost::ModelObject* o) { text += o->Name() + ":" + o->DumpDetails() + ";"; };
  add(part.Get());
  for (kovhost::ModelObject* child : part->Children()) add(child);
  return text;
}

TraceCommand* EngineTest::Start(Graph graph) {
  SetNextGraph(std::move(graph));
  // The result is null when the started command is not a TraceCommand.
  return dynamic_cast<TraceCommand*>(designer.start("TraceCommand"));
}

}  // namespace enginetest
