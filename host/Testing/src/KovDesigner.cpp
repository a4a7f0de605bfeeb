// The designer driver over the frame's loop and the state-command engine.
#include "KovDesigner.h"

#include <deque>
#include <memory>
#include <stdexcept>

#include "Kov3DViewer.h"
#include "Kov3DVisuHandle.h"
#include "KovCatalogStore.h"
#include "KovCommand.h"
#include "KovCommandHeader.h"
#include "KovCompass3D.h"
#include "KovDbcHandle.h"
#include "KovDbcSelectionManipulators.h"
#include "KovDlgContextualMenu.h"
#include "KovDlgDroppedFileNotification.h"
#include "KovEditAgent.h"
#include "KovExtAnnotManipAgent.h"
#include "KovExtAnnotMenuHandle.h"
#include "KovFillDictionary.h"
#include "KovFrmEditor.h"
#include "KovFrmLayout.h"
#include "KovHandleNotifications.h"
#include "KovHostInstance.h"
#include "KovHostLoop.h"
#include "KovIAfrDropExternalObject.h"
#include "KovIContextualMenu.h"
#include "KovIDbcContextSpecific.h"
#include "KovIEdit.h"
#include "KovIPyxDrawable.h"
#include "KovIRepeatableCommand.h"
#include "KovITPSView.h"
#include "KovIndicationAgent.h"
#include "KovJournal.h"
#include "KovListValKovString.h"
#include "KovListValKovUnicodeString.h"
#include "KovManipulatorAgent.h"
#include "KovMathLine.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovModelObject.h"
#include "KovMouseEvent.h"
#include "KovMultiDocumentCommand.h"
#include "KovPart.h"
#include "KovPathElementAgent.h"
#include "KovSO.h"
#include "KovSktCheckAgent.h"
#include "KovStateCommand.h"
#include "KovSysLog.h"
#include "KovTransactionLog.h"
#include "PLMICatalogUsage.h"

namespace kovhost {

namespace {
// A function-local static is built on first use, so a resolver can be installed during static
// initialisation. It belongs to the process, not to one host instance.
Designer::PathResolver& Resolver() {
  static Designer::PathResolver resolver;
  return resolver;
}

// What the designer keeps alive for the commands it started.
struct DesignerState : InstanceState {
  // Arguments of started commands, which receive their addresses. A deque does not move its
  // elements on push_back, so earlier addresses stay valid when more are added; a vector would
  // break them.
  std::deque<KovString> strings;
  std::deque<int> ints;
  // Tells whether pickPoint belongs to the latest pick. A pick without a point clears this flag
  // and leaves the old coordinates in place.
  bool hasPickPoint = false;
  // The class whose next start gets repeat mode, or empty when no repeat is requested.
  std::string repeatClass;
  KovMathPoint pickPoint;
};

// Needs a current host instance, since the pointer is used unchecked.
DesignerState& State() {
  return HostInstance::Current()->State<DesignerState>();
}

int RunningStateCommands();

// The start of every designer action.
struct Action {
  // As a member, the scope opens before NewDesignerAction is called and closes after the
  // destructor's body, so both run inside it.
  CallScope scope;
  Action() { NewDesignerAction(); }
  // The selection's dimension agent lives only while no command runs: an action that started
  // one (or found one running) takes it away, so that its handles cannot change the dimension
  // inside that command's undo context.
  ~Action() {
    // Runs when the designer method returns, so commands started or ended by its last RunLoop are
    // already counted.
    if (RunningStateCommands() > 0) RefreshSelectionManipulators();
  }
};

// What the host does before it starts another command: the running state commands are
// cancelled (Cancel type 1), newest first, and the loop runs to rest.
void CancelRunningStateCommands() {
  // Works on a copy of the list, as ending a command may change the running ones. IsRunning is
  // asked at each command's turn, so one that has stopped by then is skipped. Commands that are
  // not state commands are left alone.
  std::vector<KovCommand*> running = RunningCommands();
  for (auto it = running.rbegin(); it != running.rend(); ++it)
    if (auto* s = dynamic_cast<KovStateCommand*>(*it); s && s->IsRunning())
      EndCommand(s, EndCancelled);
  RunLoop();
}

// True unless the path starts at a root of another document than the current one.
bool InCurrentDocument(const KovPathElement* path) {
  // A null or empty path passes here, so callers test for null themselves.
  if (!path || path->GetSize() == 0) return true;
  Model* model = HostInstance::Current()->FindState<Model>();
  const int document = model ? model->DocumentOf(path->GetRoot()) : -1;
  // A negative number means that no document is known, and the path passes. With document 0
  // current, a root in document 1 is refused and a root with -1 is accepted.
  return document < 0 || document == CurrentDocument();
}

// Counts state commands that are running; other kinds in the list do not count.
int RunningStateCommands() {
  int count = 0;
  for (KovCommand* command : RunningCommands())
    if (auto* s = dynamic_cast<KovStateCommand*>(command); s && s->IsRunning()) ++count;
  return count;
}

// The newest running state command, or null. It receives the picks, hovers, clicks and moves, and
// is the one cancel() ends.
KovStateCommand* ActiveState() {
  std::vector<KovCommand*> running = RunningCommands();
  for (auto it = running.rbegin(); it != running.rend(); ++it)
    if (auto* s = dynamic_cast<KovStateCommand*>(*it); s && s->IsRunning()) return s;
  return nullptr;
}
}  // namespace

void Designer::SetPathResolver(PathResolver resolver) {
  Resolver() = std::move(resolver);
}
// Returns a copy, so a caller can keep it and install it again after using another resolver.
Designer::PathResolver Designer::GetPathResolver() {
  return Resolver();
}

// Attach takes over the reference the resolver returns. A missing resolver and a null result both
// throw. The string overloads call this before their Action begins, so an unknown path throws
// without starting an action.
KovPathElement_var Designer::Path(const std::string& text) {
  if (!Resolver())
    throw std::invalid_argument("no path resolver is installed for \"" + text + "\"");
  KovPathElement_var path;
  path.Attach(Resolver()(text));
  if (!path) throw std::invalid_argument("unknown path \"" + text + "\"");
  return path;
}

// Creates the command by class name, hands it to the host, starts it and runs the loop to rest.
// Null means that the start was refused, that no command could be created, or that the command was
// already gone when the loop came to rest.
KovCommand* Designer::start(const std::string& className, void* argument) {
  Action action;
  // While the sketcher runs only the commands of its command set may start.
  if (EditionRefusesStart(className)) {
    KovSysPrint(("the sketcher refuses " + className).c_str());
    return nullptr;
  }
  // Comes after the refusal check, so a refused start leaves the running commands untouched.
  CancelRunningStateCommands();
  KovBaseUnknown* created = nullptr;
  {
    // Marks the call as one into the library. The braces end the mark before the host goes on with
    // its own work.
    IntoLibrary into;
    created = CreateByName(className.c_str(), argument);
  }
  auto* command = dynamic_cast<KovCommand*>(created);
  if (!command) {
    // The class exists but is not a command: the reference from the creation is given back.
    if (created) created->Release();
    return nullptr;
  }
  NoteHostOwned(command);
  // The command may finish and be destroyed while it starts or while the loop runs. The weak
  // reference then gives null where the raw pointer would dangle.
  KovBaseUnknown_WR weak(command);
  // Repeat mode must be set before StartCommand. The request is used up by the first start of that
  // class, even if the command has no KovIRepeatableCommand; starts of other classes leave it
  // pending.
  if (State().repeatClass == className) {
    State().repeatClass.clear();
    IntoLibrary into;
    if (KovIRepeatableCommand_var repeatable{command}) repeatable->SetRepeatMode();
  }
  StartCommand(command);
  RunLoop();
  return dynamic_cast<KovCommand*>(weak.Get());
}

// Starts nothing: it notes the class for a later start() and replaces an earlier request. An empty
// name is refused because an empty repeatClass stands for no request.
bool Designer::repeat(const std::string& className) {
  if (className.empty()) return false;
  State().repeatClass = className;
  return true;
}

// Keeps a copy in the designer's state, because the command gets only a pointer and may read it
// after this call has returned.
KovCommand* Designer::start(const std::string& className, const KovString& argument) {
  DesignerState& state = State();
  state.strings.push_back(argument);
  return start(className, static_cast<void*>(&state.strings.back()));
}

// As with strings, the command gets the address of a copy that outlives this call.
KovCommand* Designer::startWithInt(const std::string& className, int argument) {
  DesignerState& state = State();
  state.ints.push_back(argument);
  return start(className, static_cast<void*>(&state.ints.back()));
}

namespace {
// The context-specific factory of an annotation: its view's.
KovIDbcContextSpecific_var ContextSpecificOf(KovBaseUnknown* leaf) {
  // Goes from the annotation to its drawable, from there to the view, and asks the view for the
  // factory. A failure on the way gives an empty result.
  KovIPyxDrawable_var drawable(leaf);
  KovITPSView* view = nullptr;
  if (!drawable || FAILED(drawable->GetView(&view)) || !view) return {};
  KovIDbcContextSpecific_var specific(view);
  // GetView handed out a reference. It is released only after the view has been asked for its
  // factory.
  view->Release();
  return specific;
}
}  // namespace

// Tries the object's own KovIEdit first and its view's factory second. Running state commands are
// cancelled before that, so they end even if the path is null or nothing can edit the object.
KovCommand* Designer::edit(KovPathElement* path) {
  Action action;
  CancelRunningStateCommands();
  // Read after the cancellation, which may itself have changed the model.
  KovBaseUnknown* leaf = path ? path->GetLeaf() : nullptr;
  KovVar<KovIEdit> edition;
  if (leaf) leaf->QueryInterface(IID_KovIEdit, reinterpret_cast<void**>(edition.Out()));
  KovCommand* command = nullptr;
  if (edition) {
    IntoLibrary into;
    command = edition->Activate(path);
  } else if (KovIDbcContextSpecific_var specific = ContextSpecificOf(leaf)) {
    // Without an edit extension of its own, the object's context (its view) edits it.
    IntoLibrary into;
    command = specific->CreateEditionCommand(path, 2);
  }
  if (!command) return nullptr;
  // The command can end within its first loop run, and null is returned then.
  KovBaseUnknown_WR weak(command);
  // A command the library constructs is the host's from its creation and is started by the loop.
  RunLoop();
  return dynamic_cast<KovCommand*>(weak.Get());
}

namespace {
// The contextual menu the designer has open: its object's name, the container (held while open)
// and the menu's answer.
struct OpenMenuState : InstanceState {
  std::string object;
  KovVar<KovCmdContainer> menu;
  long answer = 0;
};

OpenMenuState* FindOpenMenu() {
  auto* instance = HostInstance::Current();
  return instance ? instance->FindState<OpenMenuState>() : nullptr;
}

// `dump ui` shows the open menu: each item with the header it starts and that header's
// availability.
class OpenMenuDump : public UiDumpSource {
 public:
  void DumpUi(std::string& out) const override {
    OpenMenuState* state = FindOpenMenu();
    // With no open menu the dump gets no line at all.
    if (!state || !state->menu) return;
    CallScope hostOnly;
    out += "  contextual-menu " + Quote(state->object) + " answer " + DescribeArg(state->answer) +
           "\n";
    // An item with an available header prints as: item "Edit" header "EditHdr" available. An item
    // without a header is still listed.
    for (KovCmdStarter* item : state->menu->Children()) {
      out += "    item " + Quote(item->GetName().CastToCharPtr());
      if (KovCommandHeader* header = item->GetHeader())
        out += " header " + Quote(header->GetIdentifier().CastToCharPtr()) +
               (header->IsAvailable() ? " available" : " unavailable");
      else
        out += " no header";
      out += "\n";
    }
  }
};
// The lambda runs during static initialisation just for its side effect, the registration. The
// source is static, so the registered pointer stays valid after the lambda returns.
[[maybe_unused]] const bool openMenuDumpRegistered = [] {
  static OpenMenuDump source;
  RegisterUiDumpSource(&source);
  return true;
}();
}  // namespace

// Without an item name the menu stays open for the dump; with one, the item's header is started
// and no menu stays open. Returns an empty string on success and a message otherwise. The inner
// block ends the Action before the last RunLoop.
std::string Designer::menu(KovPathElement* path, const std::string& item) {
  std::string error;
  {
    Action action;
    auto& state = HostInstance::Current()->State<OpenMenuState>();
    // An earlier menu is dropped first, so it does not stay open when this request fails.
    state.menu = nullptr;
    KovBaseUnknown* leaf = path ? path->GetLeaf() : nullptr;
    KovVar<KovIContextualMenu> target;
    if (leaf) {
      // The menu's extension is the library's, made on this first request.
      IntoLibrary into;
      leaf->QueryInterface(IID_KovIContextualMenu, reinterpret_cast<void**>(target.Out()));
    }
    if (!target) return "menu: the object has no contextual menu";
    // A right click makes the object the selection, which the menu's commands work from.
    if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor()) {
      editor->GetCSO()->Empty();
      editor->GetCSO()->AddElement(path);
    }
    KovCmdContainer* container = nullptr;
    // Recorded before the call so that the line precedes whatever the call journals. The container
    // is still null here; the arguments are rewritten once it is known.
    const std::size_t line = RecordCall(target.Get(), "KovIContextualMenu", "GetContextualMenu",
                                        DescribeArgs(container));
    long status = 0;
    {
      IntoLibrary into;
      status = target->GetContextualMenu(container);
    }
    if (line != NoJournalLine) RecordCallArgs(line, DescribeArgs(container));
    CurrentJournal().SetAnswer(line, DescribeArg(status));
    // A success status without a container counts as a failure too.
    if (FAILED(status) || !container) {
      error = "menu: the object's menu answered " + DescribeArg(status);
    } else {
      auto* object = dynamic_cast<ModelObject*>(leaf);
      state.object = object ? object->Name() : std::string(leaf->GetObjectName());
      state.menu = container;
      state.answer = status;
      if (!item.empty()) {
        KovCmdStarter* chosen = nullptr;
        // When several items share a name, the first one is taken.
        for (KovCmdStarter* child : container->Children())
          if (!chosen && child->GetName() == KovString(item.c_str())) chosen = child;
        state.menu = nullptr;
        KovCommandHeader* header = chosen ? chosen->GetHeader() : nullptr;
        if (!chosen)
          error = "menu: no item " + Quote(item);
        else if (!header)
          error = "menu: item " + Quote(item) + " starts no header";
        else if (!header->IsAvailable())
          error = "menu: item " + Quote(item) + " is unavailable";
        else
          header->StartCommand();
      }
    }
  }
  RunLoop();
  return error;
}

std::string Designer::menu(const std::string& path, const std::string& item) {
  KovPathElement_var held = Path(path);
  return menu(held.Get(), item);
}

// True means that the object was asked, not that it handled the drop: that is in the status,
// passed out through answer when it is not null. False means that the object takes no drops or
// that the notification could not be made. Running commands are not cancelled.
bool Designer::drop(const std::string& file, KovPathElement* path, long* answer) {
  Action action;
  KovBaseUnknown* leaf = path ? path->GetLeaf() : nullptr;
  KovVar<KovIAfrDropExternalObject> target;
  if (leaf)
    leaf->QueryInterface(IID_KovIAfrDropExternalObject, reinterpret_cast<void**>(target.Out()));
  if (!target) return false;
  KovVar<KovDlgDroppedFileNotification> notification;
  notification.Attach(
      new KovDlgDroppedFileNotification(KovUnicodeString(file), KovString(file.c_str())));
  if (!notification) return false;
  // The host's call is journaled, as few of its calls are, for its answer: whether the object
  // handled the drop. Its line comes before what the drop made the library do.
  const std::size_t line =
      RecordCall(target.Get(), "KovIAfrDropExternalObject", "ManageDropOnFeature",
                 DescribeArgs(static_cast<KovNotification*>(notification.Get())));
  HRESULT status = S_FALSE;
  {
    IntoLibrary into;
    status = target->ManageDropOnFeature(notification.Get());
  }
  CurrentJournal().SetAnswer(line, DescribeArg(status));
  if (answer) *answer = status;
  RunLoop();
  return true;
}

bool Designer::drop(const std::string& file, const std::string& path, long* answer) {
  // The temporary path lives until the end of the full expression, so it stays held during the
  // whole call.
  return drop(file, Path(path).Get(), answer);
}

// For commands made by a constructor rather than by class name. The callback runs after the
// running state commands were cancelled, and a null result returns without running the loop.
KovCommand* Designer::construct(const std::function<KovCommand*()>& make) {
  Action action;
  CancelRunningStateCommands();
  KovCommand* command = nullptr;
  {
    IntoLibrary into;
    command = make();
  }
  if (!command) return nullptr;
  // Constructed, the command is the host's; the loop starts it.
  KovBaseUnknown_WR weak(command);
  RunLoop();
  return dynamic_cast<KovCommand*>(weak.Get());
}

KovCommand* Designer::edit(const std::string& path) {
  KovPathElement_var held = Path(path);
  return edit(held.Get());
}

// Replaces the selection and keeps the given order, which matters to compass("on"): it takes the
// last element. Running commands are not cancelled, and without an editor nothing happens.
void Designer::select(const std::vector<KovPathElement*>& paths) {
  Action action;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!editor) return;
  KovCSO* cso = editor->GetCSO();
  cso->Empty();
  for (KovPathElement* path : paths) cso->AddElement(path);
  RunLoop();
  // Refreshed after the loop has settled, so the manipulators follow the final selection.
  RefreshSelectionManipulators();
}

void Designer::select(std::initializer_list<std::string> paths) {
  // Holds the references while the raw pointers are in use. All paths are resolved before the
  // selection is touched, so one unknown path throws and leaves the old selection in place.
  std::vector<KovPathElement_var> held;
  for (auto& text : paths) held.push_back(Path(text));
  std::vector<KovPathElement*> raw;
  for (auto& p : held) raw.push_back(p.Get());
  select(raw);
}

bool Designer::hover(KovPathElement* path) {
  Action action;
  KovStateCommand* command = ActiveState();
  // Dispatches like pick, but with false as the last argument where pick passes true. A path in
  // another document is not offered to the command.
  bool seen = command && path && InCurrentDocument(path) && command->HostDispatchPath(path, false);
  RunLoop();
  return seen;
}

bool Designer::hover(const std::string& path) {
  return hover(Path(path).Get());
}

bool Designer::toggle(const std::string& name) {
  Action action;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovSO* sdo = editor ? editor->GetSDO() : nullptr;
  KovSktCheckAgent* found = nullptr;
  // Stops at the first check agent with that name. The set counts from 0, unlike the KovListVal
  // lists, and without an editor the loop does not run.
  for (int i = 0; sdo && i < sdo->GetSize() && !found; ++i)
    if (auto* agent = dynamic_cast<KovSktCheckAgent*>((*sdo)[i]))
      if (agent->GetName() == KovString(name.c_str())) found = agent;
  if (found) found->Toggle();
  RunLoop();
  return found != nullptr;
}

// Publishes keys and pick details, then offers the path to the newest state command. The details
// must be in place before the dispatch, as they are not among its arguments. Returns whether the
// command took the path.
bool Designer::pick(KovPathElement* path, const KovMathPoint* at, bool ctrl,
                    KovBaseUnknown* associativity) {
  Action action;
  // Also clears the keys when ctrl is false, so those of an earlier drag do not carry over.
  SetKeyboardModifier(ctrl ? KovIndicationAgent::ControlModifier : 0);
  DesignerState& state = State();
  state.hasPickPoint = at != nullptr;
  if (at) state.pickPoint = *at;
  KovStateCommand* command = ActiveState();
  PickDetails details;
  details.hasPoint = at != nullptr;
  if (at) details.point = *at;
  details.associativity = associativity;
  // The current details hold only during the dispatch; the latest ones stay until the next pick.
  SetCurrentPickDetails(details);
  SetLatestPickDetails(details);
  bool valued = command && path && InCurrentDocument(path) && command->HostDispatchPath(path, true);
  // Reset before the loop, so what runs there no longer finds a current pick but can still read
  // the latest one.
  SetCurrentPickDetails(PickDetails());
  RunLoop();
  return valued;
}

bool Designer::pick(const std::string& path) {
  return pick(Path(path).Get(), nullptr);
}
bool Designer::pick(const std::string& path, const KovMathPoint& at) {
  return pick(Path(path).Get(), &at);
}

// Offers the click to the active command as a sight line without a 2D position. True if the
// command or the viewer took it.
bool Designer::clickEmpty(const KovMathPoint& origin, const KovMathVector& direction) {
  Action action;
  KovStateCommand* command = ActiveState();
  KovMathLine sight(origin, direction);
  bool valued = command && command->HostDispatchIndication(nullptr, &sight, 0);
  // The viewer's indicator catches the click too ("nothing was picked"), unless a command started
  // beside another took it as its point: the click is that command's, not an exit of the one
  // below it.
  const bool besideAnother = valued && RunningStateCommands() > 1;
  bool caught = !besideAnother && kovhost::OfferEmptyClickToViewer(origin, direction);
  RunLoop();
  return valued || caught;
}

void Designer::move(double u, double v, bool shift, bool ctrl) {
  Action action;
  KovStateCommand* command = ActiveState();
  KovMathPoint2D uv(u, v);
  int modifier = (shift ? KovIndicationAgent::ShiftModifier : 0) |
                 (ctrl ? KovIndicationAgent::ControlModifier : 0);
  // Passes the 2D position and no sight line, the reverse of clickEmpty.
  if (command) command->HostDispatchIndication(&uv, nullptr, modifier);
  RunLoop();
}

// Plays a whole drag on the named handle: preactivation, activation, begin, one manipulation, end.
// Returns false, with nothing sent, if no live agent has such a handle.
bool Designer::drag(const std::string& name, double fromU, double fromV, double toU, double toV,
                    bool shift, bool ctrl) {
  Action action;
  Kov3DVisuHandle* handle = nullptr;
  std::vector<KovManipulatorAgent*> agents = LiveManipulatorAgents();
  // Newest agent first, so it wins when two agents have a handle of the same name. A manipulator
  // that is not a Kov3DVisuHandle is passed over.
  for (auto it = agents.rbegin(); it != agents.rend() && !handle; ++it)
    handle = dynamic_cast<Kov3DVisuHandle*>((*it)->FindManipulator(name.c_str()));
  if (!handle) return false;
  // Holds the handle to the end, as one of the notifications may end the command that owns it.
  KovVar<Kov3DVisuHandle> hold(handle);
  // The same two keys are given twice: as KovMouseEvent flags for the handle and as
  // KovIndicationAgent flags for the keyboard state.
  const int modifier = (shift ? KovMouseEvent::Shift : 0) | (ctrl ? KovMouseEvent::Control : 0);
  // The keys held during the drag are the designer's latest keys, as the grid snapping reads them.
  SetKeyboardModifier((shift ? KovIndicationAgent::ShiftModifier : 0) |
                      (ctrl ? KovIndicationAgent::ControlModifier : 0));
  auto place = [&](double u, double v) {
    // A KovDbcHandle takes the 2D point directly. For others, u and v are evaluated in the
    // manipulator's translation plane.
    if (auto* dbc = dynamic_cast<KovDbcHandle*>(handle)) {
      dbc->SetPosition2D(KovMathPoint2D(u, v));
    } else if (Kov3DManipulator* manipulator = handle->GetManipulator()) {
      KovMathAxis axis = manipulator->GetPosition();
      // Only the origin moves; the three directions are kept.
      KovMathAxis moved(manipulator->GetTranslationPlane().EvalPoint(u, v),
                        axis.GetFirstDirection(), axis.GetSecondDirection(),
                        axis.GetThirdDirection());
      manipulator->SetPosition(moved);
    }
  };
  auto send = [&](KovNotification* notification) {
    KovVar<KovNotification> keep;
    // Takes over the new notification's reference, so it is released when the lambda returns,
    // after the loop has run.
    keep.Attach(notification);
    SendToHandle(handle, keep, modifier);
    RunLoop();
  };
  send(new KovPreactivate());
  send(new KovEndPreactivate());
  send(new KovActivate());
  // The handle is placed before each notification that concerns its position: at the start point
  // for the begin, at the end point for the manipulation.
  place(fromU, fromV);
  send(new KovBeginManipulate());
  place(toU, toV);
  send(new KovManipulate());
  send(new KovEndManipulate(KovIndicationSegment(KovMathPoint(), KovMathVector(0.0, 0.0, -1.0))));
  return true;
}

// Runs one compass action and returns its answer, or a message for an unknown action. For "move"
// the vector is the argument itself; for "turn" it is the direction of the line through point,
// about which the turn is made.
std::string Designer::compass(const std::string& what, const KovMathVector& vector, double degrees,
                              const KovMathPoint& point, const std::string& handle) {
  Action action;
  KovCompass3D* compass = Compass();
  if (!compass) return "no instance";
  std::string answer;
  if (what == "on") {
    KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
    KovCSO* cso = editor ? editor->GetCSO() : nullptr;
    // The last selected element, or null if nothing is selected or that element is not a path.
    KovPathElement* path = cso && cso->GetSize() > 0
                               ? dynamic_cast<KovPathElement*>((*cso)[cso->GetSize() - 1])
                               : nullptr;
    answer = compass->On(path);
  } else if (what == "off") {
    answer = compass->Off();
  } else if (what == "move") {
    answer = compass->Move(vector);
  } else if (what == "turn") {
    answer = compass->Turn(degrees, KovMathLine(point, vector));
  } else if (what == "snap") {
    answer = compass->Snap();
  } else if (what == "release") {
    answer = compass->LetGo();
  } else if (what == "grab") {
    answer = compass->Grab(handle);
  } else {
    answer = "no compass action " + Quote(what);
  }
  RunLoop();
  return answer;
}

// Opens the contextual menu of a manipulation handle. With an empty item it only reports the
// entries through offered; otherwise it chooses the item and returns the resulting error, if there
// is one.
std::string Designer::menu(const std::string& name, int point, const std::string& item,
                           std::vector<std::string>* offered, bool shift) {
  Action action;
  KovCommand* handle = nullptr;
  KovExtAnnotManipAgent* owner = nullptr;
  std::vector<KovManipulatorAgent*> agents = LiveManipulatorAgents();
  for (auto it = agents.rbegin(); it != agents.rend() && !handle; ++it) {
    handle = (*it)->FindManipulator(name.c_str());
    // The loop stops once the handle is found, so owner is the agent that has it, or null if that
    // agent is not a KovExtAnnotManipAgent.
    owner = dynamic_cast<KovExtAnnotManipAgent*>(*it);
  }
  if (!handle) return "no handle \"" + name + "\" in a running manipulation";
  KovVar<KovCommand> hold(handle);
  SetKeyboardModifier(shift ? KovIndicationAgent::ShiftModifier : 0);
  // A new menu for every request; the agent that fills it gives it back to the host.
  auto* menu = new KovDlgContextualMenu(nullptr, "LeaderMenu");
  KovCommand* made = owner ? owner->HostLeaderMenu(handle, menu, point) : nullptr;
  auto* menuHandle = dynamic_cast<KovExtAnnotMenuHandle*>(made);
  // Nothing was made from the menu, so it is disposed of here.
  if (!made) menu->RequestDelayedDestruction();
  RunLoop();
  if (!menuHandle) return "handle \"" + name + "\" offers no contextual menu";
  // Filled before the choice, so the caller gets the entries even when the item cannot be chosen.
  if (offered) *offered = menuHandle->HostItems();
  if (item.empty()) return "";
  // Keeps the menu handle alive through the choice and the loop run after it.
  KovVar<KovCommand> keep(menuHandle);
  std::string error = menuHandle->HostChoose(item);
  RunLoop();
  return error;
}

bool Designer::document(int document) {
  Action action;
  Model* model = HostInstance::Current()->FindState<Model>();
  // Without a model there is one document, so only 0 is accepted. With three documents, 0 to 2
  // are.
  const int documents = model ? model->DocumentCount() : 1;
  if (document < 0 || document >= documents) return false;
  TurnToDocument(document);
  RunLoop();
  return true;
}

bool Designer::document(const std::string& root) {
  Model* model = HostInstance::Current()->FindState<Model>();
  ModelObject* found = model ? model->FindRoot(root) : nullptr;
  // DocumentOf is asked only if a root was found; an unknown name gives false.
  return found && document(model->DocumentOf(found));
}

// Returns a message if the catalog lacks the entry or the entry lacks the usage. Other failures
// return an empty string as well, so an empty answer does not prove that something was
// instantiated.
std::string Designer::useCatalogEntry(const std::string& name, const std::string& usage) {
  Action action;
  CancelRunningStateCommands();
  KovBaseUnknown_var stored, catalogDocument;
  {
    KovBaseUnknown* object = nullptr;
    KovBaseUnknown* document = nullptr;
    const HRESULT made = MaterialiseCatalogEntry(name, &object, &document);
    // Attached before the status is checked, so the early returns release whatever was handed out.
    stored.Attach(object);
    catalogDocument.Attach(document);
    // S_FALSE is a success code that FAILED does not catch, so it needs its own test.
    if (made == S_FALSE) return "the catalog lists no entry " + name.substr(0, 200);
    if (FAILED(made)) return "";
  }
  KovVar<PLMICatalogUsage> use(stored.Get());
  if (!use) {
    HostInstance::Current()->Log("error", "catalog: the entry offers no usage");
    return "";
  }
  KovListValKovString usages;
  KovListValKovUnicodeString descriptions;
  HRESULT listed = E_FAIL;
  {
    IntoLibrary into;
    listed = use->GetUsages(usages, descriptions);
  }
  bool offered = false;
  // The list counts from 1 and the names must match exactly. If GetUsages failed, the loop does
  // not run and the usage counts as not offered.
  for (int i = 1; SUCCEEDED(listed) && i <= usages.Size(); ++i)
    if (std::string(usages[i].CastToCharPtr()) == usage) offered = true;
  if (!offered) return "the entry offers no usage " + usage;
  int notHandled = 1;
  {
    IntoLibrary into;
    use->Instantiate(KovString(usage.c_str()), nullptr, notHandled);
  }
  // What the usage constructed holds the catalog document as long as it needs it.
  stored.Attach(nullptr);
  catalogDocument.Attach(nullptr);
  RunLoop();
  return "";
}

// Ends only the newest state command; older ones go on. Returns whether there was one to end.
bool Designer::cancel() {
  Action action;
  KovStateCommand* command = ActiveState();
  if (command) EndCommand(command, EndCancelled);
  RunLoop();
  return command != nullptr;
}

namespace {
// Geometry of a part: below a part, and neither an annotation set nor anything it holds.
bool IsPartGeometry(ModelObject* object) {
  if (!object || !object->Owner()) return false;
  ModelObject* top = object;
  // Climbs to the root and gives up at an annotation set on the way. An object without an owner
  // was refused above, so a part itself is not geometry.
  for (; top->Owner(); top = top->Owner())
    if (top->Kind() == "annotation-set") return false;
  return dynamic_cast<Part*>(top) != nullptr;
}
}  // namespace

bool Designer::deleteGeometry(KovPathElement* path) {
  Action action;
  auto* leaf = dynamic_cast<ModelObject*>(path ? path->GetLeaf() : nullptr);
  bool deleted = IsPartGeometry(leaf);
  if (deleted) {
    // The host's delete is a command of its own: the running one ends first.
    KovBaseUnknown_WR kept(leaf);
    CancelRunningStateCommands();
    leaf = dynamic_cast<ModelObject*>(kept.Get());
    deleted = IsPartGeometry(leaf);
  }
  if (deleted) {
    TransactionLog& log = TransactionLog::Current();
    // The removal happens inside its own transaction, which is committed before it is registered
    // as the "Delete" step.
    unsigned int transaction = log.NewTransaction("Delete");
    leaf->Owner()->RemoveChild(leaf);
    log.CommitTransaction(transaction);
    log.RegisterTransactionStep(transaction, "Delete");
  }
  RunLoop();
  return deleted;
}

bool Designer::deleteGeometry(const std::string& path) {
  KovPathElement_var held = Path(path);
  return deleteGeometry(held.Get());
}

bool Designer::undo() {
  Action action;
  bool done = TransactionLog::Current().Undo();
  RunLoop();
  // The step may have changed what the selection's manipulators show, so they are rebuilt after
  // the loop.
  RefreshSelectionManipulators();
  return done;
}

bool Designer::redo() {
  Action action;
  bool done = TransactionLog::Current().Redo();
  RunLoop();
  RefreshSelectionManipulators();
  return done;
}

// Announces the closing first and runs the loop, so commands can react while they still run. Then
// all that remain are ended, newest first, not just the state commands.
void Designer::closeWorkbench() {
  Action action;
  PublishLayoutEvent(KovTPSWorkbenchCloseEvent);
  RunLoop();
  // Taken after the loop, so commands that ended on the event are no longer in it.
  std::vector<KovCommand*> running = RunningCommands();
  for (auto it = running.rbegin(); it != running.rend(); ++it) EndCommand(*it, EndWorkbench);
  RunLoop();
}

void Designer::send(KovCommand* sender, KovCommand* target, KovNotification* notification) {
  Action action;
  // Only queues the notification; the loop run that follows delivers it.
  PostSend(sender, target, notification);
  RunLoop();
}

void Designer::run() {
  Action action;
  RunLoop();
}

// Merely looks: no Action is opened and the loop does not run.
KovStateCommand* Designer::activeCommand() const {
  return ActiveState();
}

// Points into the designer's state, so the next pick with a point overwrites it. Null if the
// latest pick gave none.
const KovMathPoint* Designer::lastPickPoint() const {
  DesignerState& state = State();
  return state.hasPickPoint ? &state.pickPoint : nullptr;
}

}  // namespace kovhost
