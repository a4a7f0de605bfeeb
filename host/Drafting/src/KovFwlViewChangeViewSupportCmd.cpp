// The change-view-support command: its graph, its panel, and what each widget asks of the view.
// The command is host code: its own calls are not the library's (a CallScope in each callback),
// and what it asks of its heir's hooks runs as library code.
#include "KovFwlViewChangeViewSupportCmd.h"

#include <cstdint>
#include <functional>

#include "KovAnnotation.h"
#include "KovD2bViewpointAgent.h"
#include "KovDlgCheckButton.h"
#include "KovDlgCombo.h"
#include "KovDlgDialog.h"
#include "KovDlgEditor.h"
#include "KovDlgLabel.h"
#include "KovDlgPushButton.h"
#include "KovDlgSpinner.h"
#include "KovFrmEditor.h"
#include "KovIDbcPlane.h"
#include "KovListValKovString.h"
#include "KovModel.h"
#include "KovPathElementAgent.h"
#include "KovTPSTTRSAgent.h"
#include "KovView.h"

// Lets the designer change the support, placement, kind, scale or prefix of one view from a panel.
// BuildGraph makes the agents, states and panel and ties each agent to an action; Action_Begin
// then binds the command to a view through SwitchTo, which also subscribes it as an observer.
// Edits go to the view's support interface, and RefreshPanel reads the result back into the
// widgets. When Recreate replaces the view the command moves to the new one, and the pairs kept by
// NoteSwitch let undo and redo move it back and forth.
KOV_IMPLEMENT_CLASS(KovFwlViewChangeViewSupportCmd, KovStateCommand)
KOV_HOST_METHODS_DEFINE(KovFwlViewChangeViewSupportCmd)

namespace {

constexpr KovDlgEngBehavior kViewBehavior = 0x800800;
// The combo's selected index is used directly as the view kind, so this order is the numbering:
// SectionCut is 2, and an entry inserted before it would shift it.
constexpr const char* kKinds[] = {"FrontView", "SectionView", "SectionCut", "AxonometricView"};

// What the command asks of its heir runs as the library's code.
template <class F>
auto AsLibrary(F&& f) {
  // Lives until f has returned, so the whole call runs in library scope and the scope is closed
  // even if f throws.
  kovhost::IntoLibrary into;
  return f();
}

// The plane the viewpoint gives, as the element a support may be.
class ViewpointPlane : public virtual KovBaseUnknown, public kovhost::Host<KovIDbcPlane> {
 public:
  explicit ViewpointPlane(const KovMathPlane& plane) : _plane(plane) {}
  HRESULT Host_GetPlane(KovMathPlane& plane) override {
    plane = _plane;
    return S_OK;
  }

 private:
  // A copy, because the plane handed in by Action_ApplyViewpoint is a local that ends with that
  // action.
  KovMathPlane _plane;
};

// The notification sets the agent's output, which is what the transitions in BuildGraph test.
// Further notifications can be added to the agent afterwards, as BuildPanel does for the window's
// close.
KovDialogAgent* NotifiedBy(KovBaseUnknown* sender, const char* notification, const char* name) {
  auto* agent = new KovDialogAgent(name);
  if (agent) agent->AcceptOnNotify(sender, notification);
  return agent;
}

}  // namespace

// The mode travels as a number inside the pointer value and is never followed as an address; the
// step through intptr_t is what allows the conversion to int.
KovFwlViewChangeViewSupportCmd::KovFwlViewChangeViewSupportCmd(void* mode,
                                                               const KovUnicodeString& name)
    : KovStateCommand("KovFwlViewChangeViewSupportCmd", KovCommandModeExclusive),
      _mode(static_cast<int>(reinterpret_cast<std::intptr_t>(mode))),
      _name(name) {}

KovFwlViewChangeViewSupportCmd::~KovFwlViewChangeViewSupportCmd() {
  kovhost::CallScope hostCode;
  // The view must stop announcing to this object before it is gone. If Cancel has already run,
  // LeaveView finds its members null and has nothing left to undo.
  LeaveView();
  DestroyAgents();
  if (_panel) _panel->RequestDelayedDestruction();
  _panel = nullptr;
}

void KovFwlViewChangeViewSupportCmd::DestroyAgents() {
  // Walks the addresses of the members so that each can be nulled once its agent's destruction is
  // requested. That makes a repeated call harmless: BuildGraph starts with one and the destructor
  // makes another. A new agent member has to be added to this list.
  for (KovDialogAgent** agent :
       {reinterpret_cast<KovDialogAgent**>(&_viewAgent), &_supportAgent, &_orientationAgent,
        &_viewpointAgent, &_okAgent, &_cancelAgent, &_kindAgent, &_supportButtonAgent,
        &_viewpointButtonAgent, &_originAgent, &_normalAgent, &_angleAgent, &_scaleAgent,
        &_prefixAgent}) {
    if (*agent) (*agent)->RequestDelayedDestruction();
    *agent = nullptr;
  }
}

// ---- the hooks' answers of the base ----------------------------------------------------------

KovDialogAgent* KovFwlViewChangeViewSupportCmd::CreateSupportAgent() {
  // A heir may return another kind of agent or null. On null BuildGraph leaves out the pick
  // transition, and the code that reads the agent casts it first.
  return new KovPathElementAgent("SupportAgent");
}
KovDialogAgent* KovFwlViewChangeViewSupportCmd::CreateOrientationReferenceAgent() {
  return new KovPathElementAgent("OrientationAgent");
}
KovDialogAgent* KovFwlViewChangeViewSupportCmd::CreateViewpointAgent() {
  return new KovD2bViewpointAgent();
}
KovDialogState* KovFwlViewChangeViewSupportCmd::CreateInitialState(const KovString& name) {
  // BuildGraph hangs the view pick on the state returned here, and a null ends the command before
  // the panel is built.
  return GetInitialState(name);
}
KovDialogState* KovFwlViewChangeViewSupportCmd::CreateState(const KovString& name) {
  return AddDialogState(name);
}
int KovFwlViewChangeViewSupportCmd::ReservedHook6() {
  return 0;
}
HRESULT KovFwlViewChangeViewSupportCmd::HighlightReference(const KovBaseUnknown_var&,
                                                           unsigned char) {
  // The callers do not test this result: _highlighted records the reference either way, so that
  // the call with 0 can follow the call with 1.
  return E_NOTIMPL;
}
unsigned char KovFwlViewChangeViewSupportCmd::ReservedHook8() {
  return 0;
}
unsigned char KovFwlViewChangeViewSupportCmd::ReservedHook9() {
  return 0;
}
int KovFwlViewChangeViewSupportCmd::ReservedHook10() {
  return 1;
}
int KovFwlViewChangeViewSupportCmd::ReservedHook11() {
  return 1;
}
HRESULT KovFwlViewChangeViewSupportCmd::RecreateView(KovBaseUnknown_var&, const KovBaseUnknown_var&,
                                                     unsigned char, int,
                                                     const KovMathTransformation&) {
  // With this answer Recreate puts the parked annotations back on the old view and the command
  // stays there.
  return E_NOTIMPL;
}
HRESULT KovFwlViewChangeViewSupportCmd::GetInstanceTransformation(
    KovPathElement*, KovMathTransformation& transformation) {
  // The same default value that the callers without a picked path pass on themselves.
  transformation = KovMathTransformation();
  return S_OK;
}
unsigned char KovFwlViewChangeViewSupportCmd::ReservedHook14() {
  return 0;
}
HRESULT KovFwlViewChangeViewSupportCmd::ReservedHook15() {
  return E_NOTIMPL;
}
HRESULT KovFwlViewChangeViewSupportCmd::ReservedHook16() {
  return E_NOTIMPL;
}
HRESULT KovFwlViewChangeViewSupportCmd::ReservedHook17() {
  return E_NOTIMPL;
}
HRESULT KovFwlViewChangeViewSupportCmd::ReservedHook18() {
  return E_NOTIMPL;
}
int KovFwlViewChangeViewSupportCmd::ReservedHook19() {
  return 0;
}
KovUnicodeString KovFwlViewChangeViewSupportCmd::GetViewNameFromReference(
    const KovBaseUnknown_var&) {
  return KovUnicodeString();
}
int KovFwlViewChangeViewSupportCmd::ReservedHook21() {
  return 0;
}

HRESULT KovFwlViewChangeViewSupportCmd::Host_GetResultView(KovBaseUnknown_var& view) {
  // Action_Ok fills _result, so before that the caller receives a null view together with E_FAIL.
  view = _result;
  return _result ? S_OK : E_FAIL;
}

// ---- the graph ---------------------------------------------------------------------------

void KovFwlViewChangeViewSupportCmd::BuildGraph() {
  kovhost::CallScope hostCode;
  // Agents of an earlier build are let go first, since the assignments below would overwrite the
  // only pointers kept to them.
  DestroyAgents();
  // With a start view set, Condition_ViewKnown holds and the selection state is left without a
  // pick; if nothing suitable is highlighted the designer still has to pick.
  if (IsNested()) _startView = LastHighlightedView();

  _viewAgent = new KovPathElementAgent("ViewAgent", "KovITPSView", kViewBehavior);
  _supportAgent = AsLibrary([&] { return CreateSupportAgent(); });
  _orientationAgent = AsLibrary([&] { return CreateOrientationReferenceAgent(); });
  _viewpointAgent = AsLibrary([&] { return CreateViewpointAgent(); });
  KovDialogState* select = AsLibrary([&] { return CreateInitialState("SelectViewState"); });
  KovDialogState* edition = AsLibrary([&] { return CreateState("EditionState"); });
  KovDialogState* supportPick = AsLibrary([&] { return CreateState("SupportState"); });
  KovDialogState* viewpoint = AsLibrary([&] { return CreateState("ViewpointState"); });
  // The agents from the hooks may be null and are tested one by one below, but without the view
  // agent or one of the four states the graph cannot be linked.
  if (!_viewAgent || !select || !edition || !supportPick || !viewpoint) {
    // Nothing to run: the command ends at once.
    RequestDelayedDestruction();
    return;
  }
  // Must come before the transitions, because it creates the widget agents they wait for. Where a
  // widget or the panel is missing, its agent stays null and the matching transition is left out.
  BuildPanel();

  _viewAgent->SetFilter(Filter(&KovFwlViewChangeViewSupportCmd::FilterView));
  AddCSOClient(_viewAgent);
  select->AddDialogAgent(_viewAgent);
  // Any mode other than the two named starts in edition; the pick states lead back to edition once
  // their agent has a value.
  KovDialogState* first = _mode == SupportPickMode ? supportPick
                          : _mode == ViewpointMode ? viewpoint
                                                   : edition;
  AddTransition(select, first,
                OrCondition(IsOutputSetCondition(_viewAgent),
                            Condition(&KovFwlViewChangeViewSupportCmd::Condition_ViewKnown)),
                Action(&KovFwlViewChangeViewSupportCmd::Action_Begin));

  // The panel's buttons end the command from every state it shows in.
  for (KovDialogState* state : {edition, supportPick, viewpoint}) {
    if (_okAgent) {
      state->AddDialogAgent(_okAgent);
      // The null target is the normal end, with Action_Ok keeping the view as result. Cancel goes
      // to the cancel state instead and needs no action.
      AddTransition(state, nullptr, IsOutputSetCondition(_okAgent),
                    Action(&KovFwlViewChangeViewSupportCmd::Action_Ok));
    }
    if (_cancelAgent) {
      state->AddDialogAgent(_cancelAgent);
      AddTransition(state, GetCancelState(), IsOutputSetCondition(_cancelAgent));
    }
  }

  using Cmd = KovFwlViewChangeViewSupportCmd;
  struct Change {
    KovDialogAgent* agent;
    unsigned char (Cmd::*action)(void*);
  };
  // The table copies the agent pointers, so it has to be filled after BuildPanel; before that it
  // would hold nulls and the loop would skip every row.
  const Change changes[] = {{_originAgent, &Cmd::Action_Origin},
                            {_normalAgent, &Cmd::Action_Normal},
                            {_angleAgent, &Cmd::Action_Angle},
                            {_scaleAgent, &Cmd::Action_Scale},
                            {_prefixAgent, &Cmd::Action_Prefix}};
  for (const Change& change : changes) {
    if (!change.agent) continue;
    edition->AddDialogAgent(change.agent);
    // The transition comes back to the state it left, so its action has to re-arm the agent for
    // the next change; ApplyChange does that.
    AddTransition(edition, edition, IsOutputSetCondition(change.agent), Action(change.action));
  }
  if (_kindAgent) {
    edition->AddDialogAgent(_kindAgent);
    // A new kind can replace the view itself, so unlike the plain value changes this transition
    // carries methods that bring the command back to the former view and forward again.
    AddTransition(edition, edition, IsOutputSetCondition(_kindAgent),
                  Action(&Cmd::Action_ChangeKind, &Cmd::UndoSwitch, &Cmd::RedoSwitch));
  }
  if (_orientationAgent) edition->AddDialogAgent(_orientationAgent);
  if (_supportButtonAgent) {
    edition->AddDialogAgent(_supportButtonAgent);
    // The button's agent is handed over as the action's data for Action_Rearm to reset. With its
    // output still set, returning to edition would lead straight back to the pick.
    AddTransition(edition, supportPick, IsOutputSetCondition(_supportButtonAgent),
                  Action(&Cmd::Action_Rearm, nullptr, nullptr, _supportButtonAgent));
  }
  if (_viewpointButtonAgent) {
    edition->AddDialogAgent(_viewpointButtonAgent);
    AddTransition(edition, viewpoint, IsOutputSetCondition(_viewpointButtonAgent),
                  Action(&Cmd::Action_Rearm, nullptr, nullptr, _viewpointButtonAgent));
  }
  if (_supportAgent) {
    _supportAgent->SetFilter(Filter(&Cmd::FilterSupport));
    supportPick->AddDialogAgent(_supportAgent);
    AddTransition(supportPick, edition, IsOutputSetCondition(_supportAgent),
                  Action(&Cmd::Action_ApplySupport, &Cmd::UndoSwitch, &Cmd::RedoSwitch));
  }
  if (_viewpointAgent) {
    viewpoint->AddDialogAgent(_viewpointAgent);
    // No undo methods are given: Action_ApplyViewpoint sets a support on the same view and never
    // switches to another.
    AddTransition(viewpoint, edition, IsOutputSetCondition(_viewpointAgent),
                  Action(&Cmd::Action_ApplyViewpoint));
  }
}

void KovFwlViewChangeViewSupportCmd::BuildPanel() {
  _panel = new KovDlgDialog(nullptr, "ChangeViewSupport", 0);
  if (!_panel) return;
  _panel->SetFather(this);
  // Stays hidden until Action_Begin has a view and has filled the widgets from it.
  _panel->SetVisibility(KovDlgHide);
  if (_name.GetLengthInChar() > 0) _panel->SetTitle(_name);
  _kind = new KovDlgCombo(_panel, "ViewKind");
  if (_kind)
    for (const char* kind : kKinds) _kind->SetLine(KovUnicodeString(kind));
  auto* supportButton = new KovDlgPushButton(_panel, "SupportButton");
  _useAsReference = new KovDlgCheckButton(_panel, "UseAsReference");
  auto* viewpointButton = new KovDlgPushButton(_panel, "ViewpointButton");
  _referenceName = new KovDlgLabel(_panel, "ReferenceName");
  const char* originNames[] = {"OriginX", "OriginY", "OriginZ"};
  // Index 0, 1, 2 stands for x, y, z; RefreshPanel and Action_Origin rely on the same order.
  for (int i = 0; i < 3; ++i) _origin[i] = new KovDlgSpinner(_panel, originNames[i]);
  _invertNormal = new KovDlgCheckButton(_panel, "InvertNormal");
  _angle = new KovDlgSpinner(_panel, "Angle");
  if (_angle) _angle->SetRange(-180.0, 180.0, 0);
  _scale = new KovDlgSpinner(_panel, "Scale");
  // The lower bound lies above zero, so the spinner offers neither a zero nor a negative scale.
  if (_scale) _scale->SetRange(0.001, 1000.0, 0);
  _prefix = new KovDlgEditor(_panel, "Prefix");

  _okAgent = NotifiedBy(_panel, "KovDlgDiaOKNotification", "OkAgent");
  _cancelAgent = NotifiedBy(_panel, "KovDlgDiaCANCELNotification", "CancelAgent");
  // Closing the window sets the same agent's output as the Cancel button, so both take the same
  // transition.
  if (_cancelAgent) _cancelAgent->AcceptOnNotify(_panel, "KovDlgWindCloseNotification");
  if (_kind) _kindAgent = NotifiedBy(_kind, "KovDlgComboSelectNotification", "KindAgent");
  if (supportButton)
    _supportButtonAgent =
        NotifiedBy(supportButton, "KovDlgButtonActivateNotification", "SupportButtonAgent");
  if (viewpointButton)
    _viewpointButtonAgent =
        NotifiedBy(viewpointButton, "KovDlgButtonActivateNotification", "ViewpointButtonAgent");
  // One agent listens to the three spinners, since the origin is sent as a whole point whichever
  // coordinate changed.
  _originAgent = new KovDialogAgent("OriginAgent");
  for (KovDlgSpinner* spinner : _origin)
    if (spinner && _originAgent)
      _originAgent->AcceptOnNotify(spinner, "KovDlgSpinnerModifyNotification");
  if (_invertNormal)
    _normalAgent = NotifiedBy(_invertNormal, "KovDlgCheckButtonModifyNotification", "NormalAgent");
  if (_angle) _angleAgent = NotifiedBy(_angle, "KovDlgSpinnerModifyNotification", "AngleAgent");
  if (_scale) _scaleAgent = NotifiedBy(_scale, "KovDlgSpinnerModifyNotification", "ScaleAgent");
  if (_prefix) _prefixAgent = NotifiedBy(_prefix, "KovDlgEditorModifyNotification", "PrefixAgent");
}

// Takes a path or a bare object. A path stands for its leaf and an empty path gives null; the view
// must then offer KovIFwlChangeViewSupport and say it is modifiable. No reference is added to the
// returned pointer.
KovBaseUnknown* KovFwlViewChangeViewSupportCmd::WorkableView(KovBaseUnknown* object) {
  auto* path = dynamic_cast<KovPathElement*>(object);
  KovBaseUnknown* view = path ? (path->GetSize() > 0 ? path->GetLeaf() : nullptr) : object;
  KovVar<KovIFwlChangeViewSupport> support(view);
  if (!support) return nullptr;
  unsigned char modifiable = 0;
  // A failed question counts as a refusal, the same as an answer of 0.
  if (FAILED(support->IsModifiable(&modifiable)) || !modifiable) return nullptr;
  return view;
}

KovBaseUnknown* KovFwlViewChangeViewSupportCmd::LastHighlightedView() {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovHSO* highlighted = editor ? editor->GetHSO() : nullptr;
  if (!highlighted) return nullptr;
  // Walks from the end, so the last workable entry wins: if entries 0 and 2 of three qualify,
  // entry 2 is returned.
  for (int i = highlighted->GetSize() - 1; i >= 0; --i)
    if (KovBaseUnknown* view = WorkableView((*highlighted)[i])) return view;
  return nullptr;
}

unsigned char KovFwlViewChangeViewSupportCmd::FilterView(KovDialogAgent*, void*) {
  kovhost::CallScope hostCode;
  // The same test as for highlighted views, so a picked view and a start view meet the same
  // conditions.
  return _viewAgent && WorkableView(_viewAgent->GetValue()) ? 1 : 0;
}

unsigned char KovFwlViewChangeViewSupportCmd::Condition_ViewKnown(void*) {
  return _startView ? 1 : 0;
}

unsigned char KovFwlViewChangeViewSupportCmd::Action_Begin(void*) {
  kovhost::CallScope hostCode;
  KovBaseUnknown_var view = _startView;
  // The start view takes precedence; the agent's value is read only when the transition was taken
  // through a pick.
  if (!view && _viewAgent) view = WorkableView(_viewAgent->GetValue());
  if (!view) return 0;
  // The support agent sees the types the view may rest on.
  if (auto* ttrsAgent = dynamic_cast<KovTPSTTRSAgent*>(_supportAgent)) {
    KovVar<KovIFwlChangeViewSupport> support(view.Get());
    KovListValKovString types;
    if (support && SUCCEEDED(support->GetListOfTypesForSupport(types)) && types.Size() > 0)
      ttrsAgent->AddElementTypeList(types);
  }
  if (_useAsReference) {
    KovVar<KovIFwlChangeViewSupport> support(view.Get());
    unsigned char has = 0;
    if (support) support->HasReference(&has);
    // Set here and not in RefreshPanel, so that a later choice by the designer survives the
    // refreshes that follow each change.
    _useAsReference->SetState(has ? KovDlgCheck : KovDlgUncheck);
  }
  SwitchTo(view);
  // Shown only after SwitchTo, so the panel appears with the view's values already in it.
  if (_panel) _panel->SetVisibility(KovDlgShow);
  return 1;
}

unsigned char KovFwlViewChangeViewSupportCmd::Action_Ok(void*) {
  // The view worked on now, which after a change of kind or support may no longer be the one first
  // picked.
  _result = _view;
  return 1;
}

unsigned char KovFwlViewChangeViewSupportCmd::Action_Rearm(void* data) {
  if (auto* agent = static_cast<KovDialogAgent*>(data)) agent->InitializeAcquisition();
  return 1;
}

// ---- the view worked on ------------------------------------------------------------------

void KovFwlViewChangeViewSupportCmd::LeaveView() {
  // The highlight is switched off with the reference it was switched on for, so this has to run
  // before _highlighted is cleared.
  if (_highlighted) AsLibrary([&] { return HighlightReference(_highlighted, 0); });
  _highlighted = nullptr;
  // The observable is reached through _view, which is why _view is cleared only afterwards. With
  // no view the handle is null and the step is skipped.
  if (KovVar<KovINuqChangeViewSupportObservable> observable{_view.Get()})
    observable->RemoveObserver(this);
  _support = nullptr;
  _view = nullptr;
}

void KovFwlViewChangeViewSupportCmd::SwitchTo(const KovBaseUnknown_var& view) {
  // Already bound to this view: reading the values again is enough, and the observer and highlight
  // are not dropped and set anew.
  if (view.Get() == _view.Get() && _support) {
    RefreshPanel();
    return;
  }
  LeaveView();
  _view = view;
  _support = KovVar<KovIFwlChangeViewSupport>(view.Get());
  // From here on, changes made to the view outside the panel also reach
  // Host_OnViewSupportModified.
  if (KovVar<KovINuqChangeViewSupportObservable> observable{view.Get()})
    observable->AddObserver(this);
  unsigned char has = 0;
  if (_support && SUCCEEDED(_support->HasReference(&has)) && has) {
    KovBaseUnknown_var reference;
    if (SUCCEEDED(_support->GetReferenceTTRS(reference)) && reference) {
      // Remembered so that LeaveView can switch this highlight off and RefreshReferenceName can
      // ask for its name.
      _highlighted = reference;
      AsLibrary([&] { return HighlightReference(reference, 1); });
    }
  }
  RefreshReferenceName();
  RefreshPanel();
}

// Gives -1 when there is no support or the kind cannot be read, a value that no valid selection
// equals.
int KovFwlViewChangeViewSupportCmd::CurrentKind() {
  int kind = 0;
  if (!_support || FAILED(_support->GetViewKind(&kind))) return -1;
  return kind;
}

void KovFwlViewChangeViewSupportCmd::RefreshReferenceName() {
  if (!_referenceName) return;
  KovUnicodeString name;
  // Without a reference the name stays empty, and setting it clears whatever the label showed for
  // the former view.
  if (_highlighted) name = AsLibrary([&] { return GetViewNameFromReference(_highlighted); });
  _referenceName->SetTitle(name);
}

void KovFwlViewChangeViewSupportCmd::RefreshPanel() {
  // Cleared before the early return, so a request left from one view is not carried over to the
  // next.
  _refreshPending = false;
  if (!_support) return;
  if (_kind) _kind->SetSelect(CurrentKind());
  // The origin is read from the host view's plane and not from the support interface; for an
  // object that is not a kovhost::View the spinners keep their values.
  if (auto* view = dynamic_cast<kovhost::View*>(kovhost::AsObject(_view.Get()))) {
    const KovMathPoint& origin = view->GetPlane().GetOrigin();
    const double coordinates[3] = {origin.GetX(), origin.GetY(), origin.GetZ()};
    for (int i = 0; i < 3; ++i)
      if (_origin[i]) _origin[i]->SetValue(coordinates[i]);
  }
  unsigned char inverted = 0;
  if (_invertNormal && SUCCEEDED(_support->GetNormalInversion(&inverted)))
    _invertNormal->SetState(inverted ? KovDlgCheck : KovDlgUncheck);
  // Shared by the angle and the scale, but each widget is set only when its own call succeeded, so
  // a failed call leaves that widget as it was.
  double value = 0.0;
  if (_angle && SUCCEEDED(_support->GetAngle(&value))) _angle->SetValue(value);
  if (_scale && SUCCEEDED(_support->GetScale(&value))) _scale->SetValue(value);
  KovUnicodeString prefix;
  if (_prefix && SUCCEEDED(_support->GetPrefix(prefix))) _prefix->SetText(prefix);
}

// The event number is not used: whatever changed, all the values are read again.
HRESULT KovFwlViewChangeViewSupportCmd::Host_OnViewSupportModified(int) {
  // A change made for one of the command's own widgets is shown once the widget's action is
  // done; others at once.
  if (_inAction) {
    _refreshPending = true;
    return S_OK;
  }
  RefreshPanel();
  return S_OK;
}

// ---- the widgets' changes ----------------------------------------------------------------

unsigned char KovFwlViewChangeViewSupportCmd::ApplyChange(KovDialogAgent* agent,
                                                          const std::function<void()>& apply) {
  kovhost::CallScope hostCode;
  // Done before the support test, so the widget can fire again even when the change is refused for
  // lack of a support.
  if (agent) agent->InitializeAcquisition();
  if (!_support) return 0;
  // While this is set, announcements only mark a refresh as pending. The widgets are not rewritten
  // while apply reads them, and two announcements from one change lead to a single refresh.
  _inAction = true;
  apply();
  _inAction = false;
  if (_refreshPending) RefreshPanel();
  return 1;
}

unsigned char KovFwlViewChangeViewSupportCmd::Action_Origin(void*) {
  return ApplyChange(_originAgent, [&] {
    KovMathPoint origin(_origin[0] ? _origin[0]->GetValue() : 0.0,
                        _origin[1] ? _origin[1]->GetValue() : 0.0,
                        _origin[2] ? _origin[2]->GetValue() : 0.0);
    _support->SetOrigin(origin, KovMathTransformation());
  });
}

unsigned char KovFwlViewChangeViewSupportCmd::Action_Normal(void*) {
  return ApplyChange(_normalAgent, [&] {
    // Passes on the state wanted and does not toggle: a checked box sends 1, a cleared one 0.
    unsigned char wanted = _invertNormal && _invertNormal->GetState() == KovDlgCheck ? 1 : 0;
    _support->SetNormal(&wanted);
  });
}

unsigned char KovFwlViewChangeViewSupportCmd::Action_Angle(void*) {
  return ApplyChange(_angleAgent, [&] {
    if (_angle) _support->SetAngle(_angle->GetValue());
  });
}

unsigned char KovFwlViewChangeViewSupportCmd::Action_Scale(void*) {
  return ApplyChange(_scaleAgent, [&] {
    if (_scale) _support->SetScale(_scale->GetValue());
  });
}

unsigned char KovFwlViewChangeViewSupportCmd::Action_Prefix(void*) {
  return ApplyChange(_prefixAgent, [&] {
    // Leaves only the lambda; ApplyChange still finishes its own steps and returns 1.
    if (!_prefix) return;
    KovUnicodeString prefix = _prefix->GetText();
    // A view needs a name: an emptied editor changes nothing.
    if (prefix.GetLengthInChar() == 0) return;
    KovPathElement_var path;
    // Attach takes over the reference that comes with the new path, so it is released when this
    // action ends.
    path.Attach(PathOfView());
    _support->SetPrefix(path.Get(), prefix);
    // A corrected prefix shows in the editor.
    _refreshPending = true;
  });
}

KovPathElement* KovFwlViewChangeViewSupportCmd::PathOfView() const {
  // Climbs from the view through its owners and puts each one in front, so the path runs from the
  // outermost owner down: a view owned by A, itself owned by B, gives B, A, view.
  std::vector<kovhost::ModelObject*> chain;
  for (auto* o = dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(_view.Get())); o;
       o = o->Owner())
    chain.insert(chain.begin(), o);
  return chain.empty() ? nullptr : kovhost::Model::NewPath(chain);
}

unsigned char KovFwlViewChangeViewSupportCmd::Action_ChangeKind(void*) {
  kovhost::CallScope hostCode;
  // A strong reference, because Recreate may move _view to another object and NoteSwitch needs the
  // former one for undo.
  KovBaseUnknown_var before = _view;
  if (_kindAgent) _kindAgent->InitializeAcquisition();
  const int kind = _kind ? _kind->GetSelect() : -1;
  // No selection, or the kind the view already has, recreates nothing.
  if (_support && kind >= 0 && kind != CurrentKind()) {
    KovBaseUnknown_var reference;
    unsigned char has = 0;
    if (SUCCEEDED(_support->HasReference(&has)) && has) _support->GetReferenceTTRS(reference);
    // 1 only if a reference was found and the box is checked. The reference is passed to Recreate
    // in either case, and this flag tells how to use it.
    const unsigned char keep =
        reference && _useAsReference && _useAsReference->GetState() == KovDlgCheck ? 1 : 0;
    Recreate(reference, keep, kind, KovMathTransformation());
  }
  // Noted even when the view stayed the same, since undo steps back one entry per action; an
  // action without an entry would make UndoSwitch go back one switch too far.
  NoteSwitch(before);
  // A new view was shown when the command switched to it.
  if (_view.Get() == before.Get()) RefreshPanel();
  return 1;
}

unsigned char KovFwlViewChangeViewSupportCmd::FilterSupport(KovDialogAgent*, void*) {
  kovhost::CallScope hostCode;
  auto* agent = dynamic_cast<KovPathElementAgent*>(_supportAgent);
  if (!agent || !_support) return 0;
  // The element the designer picked, before the agent made it a toleranced surface.
  KovPathElement* picked = agent->GetValue();
  if (auto* ttrsAgent = dynamic_cast<KovTPSTTRSAgent*>(agent);
      ttrsAgent && ttrsAgent->GetTheOldPath())
    picked = ttrsAgent->GetTheOldPath();
  // Compared with S_OK and not tested with SUCCEEDED, so an answer of S_FALSE refuses the pick.
  return picked && _support->CheckReferencePath(picked) == S_OK ? 1 : 0;
}

unsigned char KovFwlViewChangeViewSupportCmd::Action_ApplySupport(void*) {
  kovhost::CallScope hostCode;
  KovBaseUnknown_var before = _view;
  auto* agent = dynamic_cast<KovPathElementAgent*>(_supportAgent);
  // Takes its own reference before the agent is re-armed below, because that clears the agent's
  // value.
  KovPathElement_var path(agent ? agent->GetValue() : nullptr);
  if (_supportAgent) _supportAgent->InitializeAcquisition();
  if (_support && path && path->GetSize() > 0) {
    KovBaseUnknown_var element(path->GetLeaf());
    KovMathTransformation transformation;
    AsLibrary([&] { return GetInstanceTransformation(path.Get(), transformation); });
    const HRESULT placed = _support->SetSupport(element, transformation);
    // The view is recreated only once it has accepted the support and the designer wants the
    // element as reference; otherwise the same view goes on with its new support.
    if (SUCCEEDED(placed) && _useAsReference && _useAsReference->GetState() == KovDlgCheck) {
      const int kind = CurrentKind();
      // An unreadable kind, -1, becomes 0, the first line of the combo; a kind of 2 is passed as
      // 2.
      Recreate(element, 1, kind < 0 ? 0 : kind, transformation);
    }
  }
  NoteSwitch(before);
  if (_view.Get() == before.Get()) RefreshPanel();
  return 1;
}

unsigned char KovFwlViewChangeViewSupportCmd::Action_ApplyViewpoint(void*) {
  kovhost::CallScope hostCode;
  auto* agent = dynamic_cast<KovD2bViewpointAgent*>(_viewpointAgent);
  if (!agent || !_support) return 0;
  KovMathPlane plane;
  KovMathPoint eye, corner1, corner2;
  KovString name;
  const HRESULT seen = agent->RetrieveViewpointData(plane, eye, name, corner1, corner2);
  // The data already sit in locals, so the agent can be reset here, ahead of the test, and is
  // ready again after a failed retrieval too.
  agent->InitializeAcquisition();
  if (FAILED(seen)) return 0;
  KovBaseUnknown_var support;
  // Attach takes over the reference the new object starts with; a plain assignment would add a
  // second one.
  support.Attach(new ViewpointPlane(plane));
  if (support) _support->SetSupport(support, KovMathTransformation());
  RefreshPanel();
  return 1;
}

void KovFwlViewChangeViewSupportCmd::Recreate(const KovBaseUnknown_var& support,
                                              unsigned char asReference, int kind,
                                              const KovMathTransformation& transformation) {
  // The annotations wait aside while the view is replaced, then go to whichever view remains.
  auto* old = dynamic_cast<kovhost::View*>(kovhost::AsObject(_view.Get()));
  std::vector<KovVar<kovhost::ModelObject>> parked;
  // Loops over a copy of the children, because RemoveChild changes the list being read. Children
  // that are not annotations stay on the view.
  if (old)
    for (kovhost::ModelObject* child : std::vector<kovhost::ModelObject*>(old->Children()))
      if (dynamic_cast<kovhost::Annotation*>(child)) {
        // Parked before it is removed, so a reference is held at the moment the view lets go of
        // the annotation.
        parked.emplace_back(child);
        old->RemoveChild(child);
      }
  // Goes in as the current view and comes back as the one the hook made; a local copy leaves _view
  // alone until SwitchTo.
  KovBaseUnknown_var view = _view;
  const HRESULT hr =
      AsLibrary([&] { return RecreateView(view, support, asReference, kind, transformation); });
  auto* made = dynamic_cast<kovhost::View*>(kovhost::AsObject(view.Get()));
  // The new view receives the annotations only if the hook succeeded and the view has an owner.
  // After a failure they go back to the old view.
  kovhost::View* home = SUCCEEDED(hr) && made && made->Owner() ? made : old;
  // The exception: when the old view has lost its owner, the annotations go to the view in hand
  // even if the hook reported a failure.
  if (old && !old->Owner() && made) home = made;
  if (home)
    for (const KovVar<kovhost::ModelObject>& annotation : parked) home->AddChild(annotation.Get());
  // Comes last, so the annotations are in place before the panel and the highlight move to the new
  // view.
  if (SUCCEEDED(hr) && view && view.Get() != _view.Get()) SwitchTo(view);
}

void KovFwlViewChangeViewSupportCmd::NoteSwitch(const KovBaseUnknown_var& before) {
  // Cuts the entries that were undone, as a new action ends their redo. With three entries and one
  // undone, _switchesDone is 2: the third is dropped, the new pair takes its place and the count
  // is 3 again.
  _switches.resize(_switchesDone);
  _switches.emplace_back(before, _view);
  ++_switchesDone;
}

unsigned char KovFwlViewChangeViewSupportCmd::UndoSwitch(void*) {
  kovhost::CallScope hostCode;
  if (_switchesDone == 0) return 0;
  // Lowered first because the last switch done sits one below the count: with 3 done it is entry
  // 2, whose first view is the one to return to.
  --_switchesDone;
  SwitchTo(_switches[_switchesDone].first);
  return 1;
}

unsigned char KovFwlViewChangeViewSupportCmd::RedoSwitch(void*) {
  kovhost::CallScope hostCode;
  if (_switchesDone >= _switches.size()) return 0;
  // The entry at the count is the next one to redo: with 2 done out of 3 that is entry 2, and the
  // count then becomes 3.
  SwitchTo(_switches[_switchesDone].second);
  ++_switchesDone;
  return 1;
}

// ---- the end -----------------------------------------------------------------------------

KovStatusChangeRC KovFwlViewChangeViewSupportCmd::Cancel(KovCommand* from,
                                                         KovNotification* notification) {
  kovhost::CallScope hostCode;
  auto* end = dynamic_cast<KovStateCancelNotification*>(notification);
  // For this type the result is dropped and the changes are undone. Any other notification leaves
  // the result kept by Action_Ok.
  if (end && end->GetType() == 1) {
    _result = nullptr;
    ExecuteUndoAtEnd();
  }
  // Has to follow the undo, during which UndoSwitch may bind the command to a view again, with its
  // observer and highlight.
  LeaveView();
  if (_panel) _panel->SetVisibility(KovDlgHide);
  return KovStateCommand::Cancel(from, notification);
}
