// The edit agent and its sketcher window, the stackable command set, the sketcher's commands and
// the refusal of starts outside the command set while the sketcher runs.
#include "KovEditAgent.h"

#include <algorithm>

#include "KovApplicationFrame.h"
#include "KovBuildPathByOwner.h"
#include "KovDlgDialog.h"
#include "KovDlgPushButton.h"
#include "KovFrmEditor.h"
#include "KovHostDispatch.h"
#include "KovModelKeys.h"
#include "KovPathElement.h"
#include "KovSketch.h"
#include "KovSktEditorToolbox.h"
#include "KovStateCommand.h"

namespace kovhost {

namespace {
// Runs the sketcher as a window whose life follows an edit agent's state. When the state becomes
// current, HostStateChange asks the provider for a path and opens a SketcherWindow on its leaf;
// the buttons change the sketch, and leaving goes through HostExit, which closes the window and
// values the agent. Agents list themselves weakly in Editions, where EditionRefusesStart looks for
// a running edition whose command set lacks the command. The path helper at the end works
// independently of the window.
std::vector<KovBaseUnknown_WR>& Editions() {
  static std::vector<KovBaseUnknown_WR> editions;
  return editions;
}
}  // namespace

// The sketcher's window over one sketch.
class SketcherWindow : public KovDlgDialog {
  KOV_DECLARE_CLASS(SketcherWindow)
 public:
  SketcherWindow(KovDialog* parent, KovEditAgent* agent, Sketch* sketch)
      : KovDlgDialog(parent, "Sketcher", 0), _agent(agent), _sketch(sketch) {
    // Paired with methods by index, so both arrays must keep the same order and the loop bound
    // must match their length.
    static const char* const names[] = {"AddLine", "Break", "Exit"};
    static const KovCommandMethod methods[] = {
        static_cast<KovCommandMethod>(&SketcherWindow::OnAddLine),
        static_cast<KovCommandMethod>(&SketcherWindow::OnBreak),
        static_cast<KovCommandMethod>(&SketcherWindow::OnExit)};
    for (int i = 0; i < 3; ++i) {
      auto* button = new KovDlgPushButton(this, names[i]);
      if (!button) continue;
      AddAnalyseNotificationCB(button, button->GetPushBActivateNotification()->IsA(), methods[i],
                               nullptr);
    }
    // Closing the window by its frame counts as "Exit", so the agent is valued that way too.
    AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(),
                             static_cast<KovCommandMethod>(&SketcherWindow::OnExit), nullptr);
    SetVisibility(KovDlgShow);
  }
  // Cuts the link to the agent: the window lives on until its delayed destruction, and a late
  // notification must not reach an agent that may be gone.
  void Forget() { _agent = nullptr; }

 private:
  // Null when the window was opened without a sketch or the sketch has since died; the handlers
  // then do nothing.
  Sketch* TheSketch() const { return dynamic_cast<Sketch*>(_sketch.Get()); }
  // A line 10 mm long along the sketch's first direction, one below the other.
  void OnAddLine(KovCommand*, KovNotification*, KovCommandClientData) {
    Sketch* sketch = TheSketch();
    if (!sketch) return;
    // Takes the first free number: with "Line.1" and "Line.3" present, the new line is "Line.2".
    int n = 1;
    while (sketch->FindChild("Line." + std::to_string(n))) ++n;
    const KovMathPlane& plane = sketch->GetPlane();
    const KovMathPoint start =
        plane.GetOrigin() + 10.0 * n * KovMathVector(plane.GetSecondDirection());
    const KovMathPoint end = start + 10.0 * KovMathVector(plane.GetFirstDirection());
    KovVar<SketchLine> line;
    line.Attach(new SketchLine("Line." + std::to_string(n), start, end));
    if (line) sketch->AddChild(line.Get());
  }
  void OnBreak(KovCommand*, KovNotification*, KovCommandClientData) {
    // Sketch::Host_GetState answers 1 from now on. The window stays open.
    if (Sketch* sketch = TheSketch()) sketch->SetProperty(keys::SketchBroken, true);
  }
  void OnExit(KovCommand*, KovNotification*, KovCommandClientData) {
    // HostExit calls Forget, which clears _agent during this call, hence the local copy.
    if (KovEditAgent* agent = _agent) agent->HostExit();
  }

  KovEditAgent* _agent;  // never owns
  KovBaseUnknown_WR _sketch;
};
KOV_IMPLEMENT_CLASS(SketcherWindow, KovDlgDialog)

bool EditionRefusesStart(const std::string& className) {
  for (KovBaseUnknown_WR& weak : Editions()) {
    auto* agent = dynamic_cast<KovEditAgent*>(weak.Get());
    // Skips agents that have died or have no window open.
    if (!agent || !agent->IsEditing()) continue;
    KovStackableCommandSet* set = agent->GetCommandSet();
    // Each running edition must allow the command, so one refusal decides. An agent without a
    // command set refuses every start.
    if (!set || !set->Holds(className)) return true;
  }
  return false;
}

}  // namespace kovhost

KOV_IMPLEMENT_CLASS(KovStackableCommandSet, KovBaseUnknown)
KOV_HOST_METHODS_DEFINE(KovStackableCommandSet)

KovStackableCommandSet::KovStackableCommandSet() = default;
KovStackableCommandSet::~KovStackableCommandSet() = default;

void KovStackableCommandSet::Host_AddCommand(const KovString& name) {
  _commands.emplace_back(name.CastToCharPtr());
}

bool KovStackableCommandSet::Holds(const std::string& name) const {
  // Exact, case-sensitive match on the whole name.
  return std::find(_commands.begin(), _commands.end(), name) != _commands.end();
}

KOV_HOST_STATICS_DEFINE(KovSketcherCommands)

HRESULT KovSketcherCommands::Host_GetListOfCommands(KovListValKovString& commands) {
  // Appends to the caller's list without emptying it first.
  for (const char* name :
       {"SketchLine", "SketchProfile", "SketchCircle", "SketchConstraint", "SketchExit"})
    commands.Append(KovString(name));
  return S_OK;
}

KOV_IMPLEMENT_CLASS(KovEditAgent, KovDialogAgent)
KOV_HOST_METHODS_DEFINE(KovEditAgent)

KovEditAgent::KovEditAgent(KovStateCommand* command, const KovString& name, KovFrmEditor* editor)
    : KovDialogAgent(name) {
  kovhost::JournalConstruction(this, "KovEditAgent", command, name, editor);
  kovhost::Editions().emplace_back(this);
}

KovEditAgent::~KovEditAgent() {
  // The window holds a bare pointer to this agent, so it must be cut off before the agent goes.
  HostCloseWindow();
}

void KovEditAgent::Host_SetPanel(KovDialog* panel) {
  _panel = panel;
}

void KovEditAgent::Host_SetElementProvider(kovhost::ElementProvider provider) {
  _provider = std::move(provider);
}

void KovEditAgent::Host_SetCommandSet(KovStackableCommandSet* set) {
  _set = set;
}

void KovEditAgent::HostStateChange(bool entered) {
  if (!entered) {
    // Leaving the state closes the window without valuing the agent; only HostExit does both.
    HostCloseWindow();
    return;
  }
  // A valued agent does not reopen the sketcher when its state returns, until
  // InitializeAcquisition re-arms it.
  if (_window || IsOutputSet()) return;
  KovPathElement_var path;
  if (_provider) {
    kovhost::IntoLibrary into;
    path.Attach(_provider());
  }
  // No provider, an empty path or a leaf that is not a sketch all give null. The window opens all
  // the same, and "Exit" still values the agent.
  auto* sketch =
      path && path->GetSize() > 0 ? dynamic_cast<kovhost::Sketch*>(path->GetLeaf()) : nullptr;
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  _window = new kovhost::SketcherWindow(frame ? frame->GetMainWindow() : nullptr, this, sketch);
}

void KovEditAgent::HostExit() {
  // Closed before valuing, so IsEditing is already false and this agent no longer refuses starts
  // when Accept runs.
  HostCloseWindow();
  Accept();
}

void KovEditAgent::HostCloseWindow() {
  if (!_window) return;
  kovhost::SketcherWindow* window = _window;
  // Cleared first, so a call that comes back here while the window hides returns at the check
  // above.
  _window = nullptr;
  window->Forget();
  window->SetVisibility(KovDlgHide);
  // Delayed because this can run inside the window's own button callback, through OnExit.
  window->RequestDelayedDestruction();
}

HRESULT KovSktEditorToolbox::Host_BuildPathInEditor(KovBaseUnknown* object, KovPathElement** path) {
  if (!path) return E_INVALIDARG;
  *path = nullptr;
  auto* model = dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(object));
  if (!model) return E_FAIL;
  // Falls through to the owner chain when there is no editor, no active path, or the object does
  // not lie below that path.
  if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor())
    if (editor->GetUIActiveObject().GetSize() > 0)
      if (KovPathElement* below = kovhost::BuildPathBelow(model, &editor->GetUIActiveObject())) {
        *path = below;
        return S_OK;
      }
  std::vector<kovhost::ModelObject*> chain;
  for (kovhost::ModelObject* at = model; at; at = at->Owner()) chain.push_back(at);
  auto* made = new KovPathElement();
  if (!made) return E_OUTOFMEMORY;
  // The chain was collected from the object upwards, so it is read backwards: line, sketch, part
  // becomes the path part, sketch, line.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) made->AddChildElement(*it);
  *path = made;
  return S_OK;
}
