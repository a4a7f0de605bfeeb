// The import command: its agents and window, its one state whose pick agent follows the panel's
// focus, the choices the designer makes (the set, the plane, the reroute objects, the kind) and
// the one copy it runs at the end.
#include "KovHoxImportAnnotSetCmd.h"

#include "KovApplicationFrame.h"
#include "KovDbcIndicationAgent.h"
#include "KovDbcMath.h"
#include "KovDbiAssemblyToolbox.h"
#include "KovDbuEditorToolbox.h"
#include "KovDlgNotify.h"
#include "KovFrmEditor.h"
#include "KovHoxAnnotSetSelectionCmd.h"
#include "KovHoxImportAnnotSetOtherDocAgent.h"
#include "KovHoxImportAnnotSetReportDlg.h"
#include "KovHoxImportAnnotSetVID.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAlias.h"
#include "KovIDbcPlane.h"
#include "KovIGSMPlane.h"
#include "KovIGSMTool.h"
#include "KovIMechanicalTool.h"
#include "KovIMfPlane.h"
#include "KovIPrtSketch.h"
#include "KovITPSGlobalCopyServices.h"
#include "KovInstantiateComponent.h"
#include "KovMsgCatalog.h"
#include "KovPathElementAgentForPyx.h"
#include "KovSO.h"
#include "KovSktEditorToolbox.h"
#include "KovSurface.h"
#include "KovTPSCheck.h"
#include "KovVidFraDialog.h"

// Collects the inputs of one copy in a single looping state, then runs that copy on the way out.
// BuildGraph wires agents to transitions; the handlers store what was picked in _sourceSet,
// _symmetryPlane and _rerouteObjects, and ImportAnnotSet reads these three together with the
// panel's options. A handler that consumes an agent's output re-arms that agent, so that the same
// transition can fire again for the next pick. The panel's reroute option decides which inputs
// count: zero uses the plane, any other value uses the reroute objects. The target part is fixed
// at construction, and without it no graph is built.
KOV_IMPLEMENT_CLASS(KovHoxImportAnnotSetCmd, KovStateCommand)

// The command takes no variant: its argument is ignored.
KovBaseUnknown* fctCreateKovHoxImportAnnotSetCmd(void*) {
  return new KovHoxImportAnnotSetCmd();
}
KOV_COMMAND_ENTRY(CmdImportAnnotSet, KovHoxImportAnnotSetCmd);

namespace {
constexpr KovDlgEngBehavior kDialogAgentBehavior = 16;
constexpr KovCommandMode kDialogAgentMode = static_cast<KovCommandMode>(3);
constexpr unsigned int kSymPlaneOptions = 0;
constexpr KovDlgEngBehavior kSymPlaneBehavior = 0x800800;
constexpr KovDlgEngBehavior kRerouteBehavior = 0x801000;
constexpr KovDlgEngBehavior kIndicationBehavior = 0x800000;
constexpr int kIndicationStyle = 1;
constexpr int kIndicationCursor = 128;
constexpr int kStandardButtons = KovVidFraButtonOK | KovVidFraButtonCancel;  // 18
constexpr const char* kCatalog = "KovHoxImportAnnotSetCmd";
// Given to CopySet for both of its tag arguments.
constexpr const char* kFaceTag = "PyxTagFace";
constexpr const char* kNoticeName = "LogicalImportNotify";
constexpr const char* kNoticeTitle = "LogicalImport";
constexpr KovDlgStyle kNoticeStyle = 0x4004000;

// The state's resource ID for each focus of the panel.
const char* FocusResourceID(int focus) {
  switch (focus) {
    case KovHoxImportAnnotSetVID::FocusSymPlaneName:
      return "FocusOnSymPlaneName";
    case KovHoxImportAnnotSetVID::FocusObjectList:
      return "FocusOnLogRerouteObj";
    default:
      return "FocusOnAnnotSetName";
  }
}
}  // namespace

// A failed check leaves the object alive but without a target part or a list of reroute objects.
// BuildGraph tests the part and the handlers test the list, so both must keep their checks.
KovHoxImportAnnotSetCmd::KovHoxImportAnnotSetCmd()
    : KovStateCommand("KovHoxImportAnnotSetCmd", 0, KovCommandModeExclusive) {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!KOV_CHECK_PTR_D(editor, "no current editor")) return;
  // The part is looked up once, from the path that is active when the command starts. Both set
  // selections and the final copy use this same part.
  _targetPart = editor->GetUIActiveObject().Search<KovIPrtPart>();
  if (!KOV_CHECK_PTR_D(_targetPart.Get(), "no part in the UI-active path")) return;
  _rerouteObjects = new KovSO();
  KOV_CHECK_PTR(_rerouteObjects);
}

KovHoxImportAnnotSetCmd::~KovHoxImportAnnotSetCmd() {
  delete _symmetryPlane;
  _symmetryPlane = nullptr;
  // The panel pointer is only forgotten, not released: BuildGraph gave up its own reference, and
  // the window destroys the panel with itself.
  _panel = nullptr;
  kovlib::DestroyAgents(_otherDocAgent, _setSelection, _indicationExitAgent, _symPlaneAgent,
                        _okAgent, _closeAgent, _focusAgent, _clearAgent, _rerouteObjectAgent,
                        _rerouteOptionAgent, _window);
  kovlib::ReleaseAndClear(_rerouteObjects);
}

KOV_RESOURCE_CHAIN(KovHoxImportAnnotSetCmd)

void KovHoxImportAnnotSetCmd::BuildGraph() {
  if (!KOV_CHECK_PTR_D(_targetPart.Get(), "no target part")) return;

  _okAgent =
      new KovDialogAgent("KovHoxImportAnnotSetDlgOK", kDialogAgentBehavior, kDialogAgentMode);
  _closeAgent =
      new KovDialogAgent("KovHoxImportAnnotSetDlgClose", kDialogAgentBehavior, kDialogAgentMode);
  _focusAgent =
      new KovDialogAgent("KovHoxImportAnnotSetDlgFocus", kDialogAgentBehavior, kDialogAgentMode);
  _clearAgent =
      new KovDialogAgent("KovHoxImportAnnotSetDlgClear", kDialogAgentBehavior, kDialogAgentMode);
  if (!KOV_CHECK_PTR(_okAgent) || !KOV_CHECK_PTR(_closeAgent) || !KOV_CHECK_PTR(_focusAgent) ||
      !KOV_CHECK_PTR(_clearAgent))
    return;

  // Both ways of choosing a set are given the target part. This agent keeps it so that the command
  // running in the other window can ask for it and set up the same selection there.
  _otherDocAgent = new KovHoxImportAnnotSetOtherDocAgent(_targetPart);
  if (!KOV_CHECK_PTR(_otherDocAgent)) return;
  _setSelection = new KovHoxAnnotSetSelectionCmd(KovBaseUnknown_var(_targetPart.Get()));
  if (!KOV_CHECK_PTR(_setSelection)) return;

  _symPlaneAgent = new KovPathElementAgentForPyx("KovHoxImportAnnotSetSymPlane", "",
                                                 kSymPlaneOptions, kSymPlaneBehavior);
  if (!KOV_CHECK_PTR(_symPlaneAgent)) return;
  // Several kinds of object can stand for a plane. They need no separate treatment later, because
  // OnSymmetryPlaneSelected turns whichever leaf was picked into a mathematical plane with one
  // call, and rejects the pick if that call fails.
  for (const IID* type : {&IID_KovIDbcPlane, &IID_KovIPrtSketch, &IID_KovIGSMPlane,
                          &IID_KovIMfPlane, &IID_KovPlane, &IID_KovIMeasurablePlane})
    _symPlaneAgent->AddElementType(*type);

  _rerouteObjectAgent =
      new KovPathElementAgent("KovHoxImportAnnotSetObjectForLogicalReroute", "", kRerouteBehavior);
  if (!KOV_CHECK_PTR(_rerouteObjectAgent)) return;
  _rerouteObjectAgent->AddElementType(IID_KovIGSMTool);
  _rerouteObjectAgent->AddElementType(IID_KovIMechanicalTool);

  _indicationExitAgent = new KovDbcIndicationAgent("IndicationExitAgent", kIndicationBehavior);
  if (!KOV_CHECK_PTR(_indicationExitAgent)) return;
  _rerouteOptionAgent = new KovDialogAgent("KovHoxImportAnnotSetRerouteOptionChange",
                                           kDialogAgentBehavior, kDialogAgentMode);
  if (!KOV_CHECK_PTR(_rerouteOptionAgent)) return;

  auto* panel = new KovHoxImportAnnotSetVID();
  if (!KOV_CHECK_PTR(panel)) return;
  panel->SetFather(this);
  panel->SetName("ImportAnnotSet");
  panel->SetStyleSheet("KovHoxImportAnnotSetVID.sypstyle");
  panel->SetStyle("Default");

  _window = new KovVidFraDialog(this, "ImportAnnotationSet");
  // Until the window accepts the panel, this method holds the only reference to it, so a failed
  // window means that the panel must be released here.
  if (!KOV_CHECK_PTR(_window)) {
    panel->Release();
    return;
  }
  // The window holds its content from here on, and destroys it with itself.
  _window->SetApplicativeWidget(panel);
  _panel = panel;
  panel->Release();
  _window->SetTitle(KovMsgCatalog::BuildMessage(kCatalog, "KovHoxImportAnnotSetCmd.Title"));
  _window->SetStandardButtons(kStandardButtons);
  _window->SetDefaultButton(KovVidFraButtonOK);
  _window->SetEscapeButton(KovVidFraButtonCancel);
  _window->SetCloseButtonVisible(1);
  _window->SetVisibility(KovDlgShow);
  // OK stays disabled until OnAnnotSetSelected has stored a set. This does not cover a click in
  // empty space, which is why ImportAnnotSet checks the source set again.
  _window->SetOKEnabled(0);

  // The reference from creation is dropped once the handler has been added to the window. The OK
  // and Cancel buttons do not drive the graph directly: their handlers accept _okAgent and
  // _closeAgent, whose transitions do the rest.
  if (KovSYPEventHandler* accept =
          KovCreateClassEventHandler(this, &KovHoxImportAnnotSetCmd::OnAcceptButtonClicked)) {
    _window->AddHandler(KovVidFraDialog::GetAcceptButtonEvent(), accept);
    accept->Release();
  }
  if (KovSYPEventHandler* reject =
          KovCreateClassEventHandler(this, &KovHoxImportAnnotSetCmd::OnRejectButtonClicked)) {
    _window->AddHandler(KovVidFraDialog::GetRejectButtonEvent(), reject);
    reject->Release();
  }
  KovNotification* removal = _panel->GetLogObjRemovalNotif();
  KovNotification* select = _panel->GetLogObjSelectNotif();
  KovNotification* focus = _panel->GetFocusChangeNotif();
  KovNotification* clear = _panel->GetClearSymPlaneNotif();
  KovNotification* option = _panel->GetChangeRouteOptionNotif();
  if (!KOV_CHECK_PTR(removal) || !KOV_CHECK_PTR(select) || !KOV_CHECK_PTR(focus) ||
      !KOV_CHECK_PTR(clear) || !KOV_CHECK_PTR(option))
    return;
  // The two list notifications go to plain callbacks, so removing or selecting a list entry fires
  // no transition. The notifications that follow are bound to agents instead, because their
  // handlers run as transition actions.
  AddAnalyseNotificationCB(_panel, removal->IsA(), &KovHoxImportAnnotSetCmd::OnLogObjRemoval);
  AddAnalyseNotificationCB(_panel, select->IsA(), &KovHoxImportAnnotSetCmd::OnLogObjSelect);
  _focusAgent->AcceptOnNotify(_panel, focus->IsA());
  _clearAgent->AcceptOnNotify(_panel, clear->IsA());
  _rerouteOptionAgent->AcceptOnNotify(_panel, option->IsA());
  _closeAgent->AcceptOnNotify(_window, _window->GetCloseNotification()->IsA());

  KovDialogState* state = GetInitialState("FocusOnAnnotSetName");
  if (!KOV_CHECK_PTR(state)) return;
  // Of the three pick agents only the set selection starts in the state, matching the initial
  // focus on the set name. OnFocusChange swaps in the plane or reroute agent later.
  state->AddDialogAgent(_focusAgent);
  state->AddDialogAgent(_setSelection);
  state->AddDialogAgent(_otherDocAgent);
  state->AddDialogAgent(_indicationExitAgent);
  state->AddDialogAgent(_okAgent);
  state->AddDialogAgent(_closeAgent);
  state->AddDialogAgent(_rerouteOptionAgent);
  // The clear agent belongs to the state only while the reroute option is zero, the case in which
  // the copy uses a symmetry plane. OnRerouteOptionChange keeps this rule when the option changes.
  if (_panel->GetRerouteOption() == 0) state->AddDialogAgent(_clearAgent);

  using C = KovHoxImportAnnotSetCmd;
  AddTransition(state, state, IsOutputSetCondition(_focusAgent), Action(&C::OnFocusChange));
  AddTransition(
      state, state,
      OrCondition(IsOutputSetCondition(_setSelection), IsOutputSetCondition(_otherDocAgent)),
      Action(&C::OnAnnotSetSelected));
  AddTransition(state, state, IsOutputSetCondition(_clearAgent), Action(&C::ClearSymmetryPlane));
  // This transition and the one for the symmetry plane are declared now although their agents are
  // not in the state yet. They can fire once OnFocusChange has added the agent.
  AddTransition(state, state, IsOutputSetCondition(_rerouteObjectAgent),
                Action(&C::OnRerouteObjectSelected));
  AddTransition(state, state, IsOutputSetCondition(_rerouteOptionAgent),
                Action(&C::OnRerouteOptionChange));
  AddTransition(state, state, IsOutputSetCondition(_symPlaneAgent),
                Action(&C::OnSymmetryPlaneSelected));
  // OK and the indication in empty space share one action and both end the command. The close
  // transition below has no action, so nothing is copied on that way out.
  AddTransition(
      state, nullptr,
      OrCondition(IsOutputSetCondition(_indicationExitAgent), IsOutputSetCondition(_okAgent)),
      Action(&C::ImportAnnotSet));
  AddTransition(state, nullptr, IsOutputSetCondition(_closeAgent));
}

// Keeps at most one of the three pick agents in the state, so that a pick is read as what the
// focused field expects. The focus agent is re-armed before the later checks, so an early return
// still leaves it ready for the next change.
unsigned char KovHoxImportAnnotSetCmd::OnFocusChange(void*) {
  if (!KOV_CHECK_PTR(_focusAgent) || !KOV_CHECK_PTR(_panel)) return 0;
  _focusAgent->InitializeAcquisition();
  KovDialogState* state = GetCurrentState();
  if (!KOV_CHECK_PTR(state)) return 0;
  // All three are taken out without asking which one was in. With an unknown focus none is put
  // back, and the state is left without a pick agent until the next valid focus change.
  state->RemoveDialogAgent(_rerouteObjectAgent);
  state->RemoveDialogAgent(_setSelection);
  state->RemoveDialogAgent(_symPlaneAgent);
  const int focus = _panel->GetFocus();
  switch (focus) {
    case KovHoxImportAnnotSetVID::FocusSetName:
      state->AddDialogAgent(_setSelection);
      break;
    case KovHoxImportAnnotSetVID::FocusSymPlaneName:
      state->AddDialogAgent(_symPlaneAgent);
      break;
    case KovHoxImportAnnotSetVID::FocusObjectList:
      state->AddDialogAgent(_rerouteObjectAgent);
      break;
    default:
      KOV_CHECK_D(false, "unknown focus");
      return 0;
  }
  state->SetResourceID(FocusResourceID(focus));
  if (!KOV_CHECK_PTR(_indicationExitAgent)) return 0;
  _indicationExitAgent->SetIndicationStyle(kIndicationStyle);
  _indicationExitAgent->SetCursorType(kIndicationCursor);
  return 1;
}

unsigned char KovHoxImportAnnotSetCmd::OnAnnotSetSelected(void*) {
  if (!KOV_CHECK_PTR(_setSelection) || !KOV_CHECK_PTR(_otherDocAgent)) return 0;
  KovPathElement* path = nullptr;
  // The selection in this window is asked first, so it wins if both agents should hold an output.
  if (_setSelection->IsOutputSet())
    path = _setSelection->GetSelectedSet();
  else if (_otherDocAgent->IsOutputSet())
    path = _otherDocAgent->GetValue();
  // The leaf is taken before the agents are re-armed, which lets go of their paths.
  KovBaseUnknown_var leaf(path ? path->GetLeaf() : nullptr);
  KOV_CHECK_PTR_D(path, "no set chosen");
  // Both agents are re-armed, not just the one that fired, because the transition tests them with
  // an OR and a leftover output in either would satisfy it.
  _setSelection->InitializeAcquisition();
  _otherDocAgent->InitializeAcquisition();
  if (!KOV_CHECK_PTR_D(leaf.Get(), "no set at the end of the path")) return 0;
  KovVar<KovIAlias> alias(leaf.Get());
  // A set without a name to show is not taken: what is imported is what the panel shows.
  if (!KOV_CHECK_PTR_D(alias.Get(), "the set has no display name")) return 0;
  // Stored only after the leaf and its name have passed their checks. A rejected pick therefore
  // leaves the earlier set, its displayed name and the state of the OK button as they were.
  _sourceSet = leaf;
  if (KOV_CHECK_PTR(_window)) _window->SetOKEnabled(1);
  if (KOV_CHECK_PTR(_panel)) _panel->SetAnnotSetName(alias->GetAlias());
  return 1;
}

// Turns the picked support into a plane in the target part's coordinates. The path, placement and
// leaf are all obtained before the agent is re-armed, and the stored plane is replaced only when
// both placement and geometry were found, so a failed pick keeps the earlier plane.
unsigned char KovHoxImportAnnotSetCmd::OnSymmetryPlaneSelected(void*) {
  if (!KOV_CHECK_PTR(_symPlaneAgent)) return 0;
  KovPathElement_var picked(_symPlaneAgent->GetValue());
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!KOV_CHECK_PTR(picked.Get()) || !KOV_CHECK_PTR(editor)) {
    _symPlaneAgent->InitializeAcquisition();
    return 0;
  }
  KovPathElement_var active;
  // Attach takes over the reference that comes with the new object, so the path is freed when this
  // variable goes out of scope.
  active.Attach(new KovPathElement(editor->GetUIActiveObject()));
  KovMathTransformation toTarget;
  const HRESULT placed =
      KovDbiAssemblyToolbox::GetPartToPartContextTransfo(active.Get(), picked.Get(), toTarget);
  KovSktEditorToolbox::EmptySO();
  if (KovHSO* highlighted = editor->GetHSO()) highlighted->AddElement(picked.Get());
  KovBaseUnknown_var support(picked->GetLeaf());
  _symPlaneAgent->InitializeAcquisition();

  KovMathPlane plane;
  if (!KOV_CHECK(SUCCEEDED(placed)) ||
      !KOV_CHECK(SUCCEEDED(KovDbcMath::GetPlaneFromSupport(support.Get(), plane))))
    return 0;
  delete _symmetryPlane;
  // The support's plane is expressed in its own part and must be moved before it can mirror
  // anything in the target part. If toTarget is a translation by 100 along x, a plane at x = 20 is
  // stored as the plane at x = 120.
  _symmetryPlane = new KovMathPlane(toTarget * plane);

  KovUnicodeString name;
  if (KovVar<KovIAlias> alias(support.Get()); alias) name = alias->GetAlias();
  // A support without an alias, or with an empty one, is still accepted. The panel then shows the
  // catalog's general text, unlike the source set, which is refused when it has no alias.
  if (name.IsNull()) name = KovMsgCatalog::BuildMessage(kCatalog, "KovHoxImportAnnotSetCmd.Plane");
  if (KOV_CHECK_PTR(_panel)) _panel->SetSymPlaneName(name);
  return 1;
}

// Leaves _symmetryPlane null, which is the value CopySetWithSymmetry then receives. The pointer
// must be reset after the delete, since the destructor and the next plane pick delete it again.
unsigned char KovHoxImportAnnotSetCmd::ClearSymmetryPlane(void*) {
  if (KOV_CHECK_PTR(_clearAgent)) _clearAgent->InitializeAcquisition();
  KovSktEditorToolbox::EmptySO();
  delete _symmetryPlane;
  _symmetryPlane = nullptr;
  return 1;
}

unsigned char KovHoxImportAnnotSetCmd::OnRerouteObjectSelected(void*) {
  if (!KOV_CHECK_PTR(_rerouteObjectAgent)) return 0;
  // The smart pointer holds the path, so it remains usable after the agent is re-armed on the next
  // line.
  KovPathElement_var picked(_rerouteObjectAgent->GetValue());
  _rerouteObjectAgent->InitializeAcquisition();
  if (!KOV_CHECK_PTR(picked.Get()) || !KOV_CHECK_PTR(_rerouteObjects)) return 0;
  // A path the list already reports as a member is not appended again, but it is still highlighted
  // and selected in the panel like a new one.
  if (!_rerouteObjects->IsMember(picked.Get())) _rerouteObjects->AddElement(picked.Get());
  KovDbuEditorToolbox::EmptySO();
  KovDbuEditorToolbox::PutElemInEditorSO(picked.Get(), KovDbuHSO, 0);
  if (!KOV_CHECK_PTR(_panel)) return 0;
  _panel->FillLogicalObjectList(_rerouteObjects);
  _panel->SelectLogicalObject(picked.Get());
  return 1;
}

// Removes at most one member, the first with the same path. When none matches, the list is
// unchanged, but the highlight and the panel's selection are still cleared.
void KovHoxImportAnnotSetCmd::OnLogObjRemoval(KovCommand*, KovNotification* notification,
                                              KovCommandClientData) {
  auto* removal = dynamic_cast<KovHoxLogObjRemovalNotif*>(notification);
  if (!KOV_CHECK_PTR(removal) || !KOV_CHECK_PTR(_rerouteObjects)) return;
  KovPathElement_var removed;
  removed.Attach(removal->GetPathElement());
  if (!removed) return;
  // The notification carries a clone: the member is the one through the same objects.
  KovBaseUnknown* member = nullptr;
  _rerouteObjects->InitElementList();
  while (KovBaseUnknown* element = _rerouteObjects->NextElement()) {
    auto* path = dynamic_cast<KovPathElement*>(element);
    if (path && path->IsSamePath(*removed)) {
      member = element;
      break;
    }
  }
  // The removal waits until the walk has ended, so the list is not changed while NextElement is
  // stepping through it.
  if (member) _rerouteObjects->RemoveElement(member);
  KovDbuEditorToolbox::EmptySO();
  if (KOV_CHECK_PTR(_panel)) _panel->SelectLogicalObject(nullptr);
}

// Only moves the highlight to the selected entry; the list of reroute objects is not touched. A
// notification without a path leaves the current highlight alone.
void KovHoxImportAnnotSetCmd::OnLogObjSelect(KovCommand*, KovNotification* notification,
                                             KovCommandClientData) {
  auto* select = dynamic_cast<KovHoxLogObjSelectNotif*>(notification);
  if (!KOV_CHECK_PTR(select)) return;
  KovPathElement_var selected;
  selected.Attach(select->GetPathElement());
  if (!selected) return;
  KovDbuEditorToolbox::EmptySO();
  KovDbuEditorToolbox::PutElemInEditorSO(selected.Get(), KovDbuHSO, 0);
}

// Brings the state's agents in line with the new option. The clear agent is removed before it may
// be added, so it cannot be in the state twice. The reroute agent is removed for either option and
// returns when OnFocusChange sees the focus on the object list.
unsigned char KovHoxImportAnnotSetCmd::OnRerouteOptionChange(void*) {
  if (!KOV_CHECK_PTR(_rerouteOptionAgent) || !KOV_CHECK_PTR(_panel)) return 0;
  _rerouteOptionAgent->InitializeAcquisition();
  KovDialogState* state = GetCurrentState();
  if (!KOV_CHECK_PTR(state)) return 0;
  state->RemoveDialogAgent(_clearAgent);
  state->RemoveDialogAgent(_rerouteObjectAgent);
  if (_panel->GetRerouteOption() == 0) state->AddDialogAgent(_clearAgent);
  return 1;
}

void KovHoxImportAnnotSetCmd::OnAcceptButtonClicked(KovBaseUnknown*, KovSYPEventArgs*) {
  if (!KOV_CHECK_PTR(_panel) || !KOV_CHECK_PTR(_okAgent)) return;
  // Preferences that were not kept leave the window open: nothing is imported.
  if (!KOV_CHECK_D(SUCCEEDED(_panel->WritePreferences()), "the preferences were not written"))
    return;
  // Accepting the agent satisfies the OR condition set up in BuildGraph, and that transition runs
  // ImportAnnotSet. The import is not called directly, so that the command also ends.
  _okAgent->Accept();
}

void KovHoxImportAnnotSetCmd::OnRejectButtonClicked(KovBaseUnknown*, KovSYPEventArgs*) {
  if (KOV_CHECK_PTR(_closeAgent)) _closeAgent->Accept();
}

void KovHoxImportAnnotSetCmd::ShowLogicalImportMessage(const KovUnicodeString& message) {
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  if (!KOV_CHECK_PTR(frame)) return;
  auto* notice = new KovDlgNotify(frame->GetDocumentWindow(), kNoticeName, kNoticeStyle);
  if (!KOV_CHECK_PTR(notice)) return;
  notice->DisplayBlocked(message, kNoticeTitle);
  // The notice is not deleted here; it is asked to destroy itself later, after its display call
  // has returned.
  notice->RequestDelayedDestruction();
}

// Gathers the inputs, runs one of two copies, then shows the message and after it the report. It
// returns 0 before any copy if no set was chosen, which can happen when the designer clicks in
// empty space first.
unsigned char KovHoxImportAnnotSetCmd::ImportAnnotSet(void*) {
  if (!KOV_CHECK_PTR_D(_sourceSet.Get(), "no set chosen") || !KOV_CHECK_PTR(_rerouteObjects) ||
      !KOV_CHECK_PTR(_panel))
    return 0;
  // The copy takes objects, not paths, so each member is reduced to its leaf. A member that is no
  // path or has no leaf is skipped, and the others still go in.
  KovListValKovBaseUnknown_var targets;
  _rerouteObjects->InitElementList();
  while (KovBaseUnknown* member = _rerouteObjects->NextElement()) {
    auto* path = dynamic_cast<KovPathElement*>(member);
    if (!KOV_CHECK_PTR(path)) continue;
    KovBaseUnknown* leaf = path->GetLeaf();
    if (!KOV_CHECK_PTR(leaf)) continue;
    targets.Append(KovBaseUnknown_var(leaf));
  }
  const int option = _panel->GetRerouteOption();
  int importOnce = _panel->GetImportOnce() ? 1 : 0;

  KovITPSGlobalCopyServices* copy = nullptr;
  if (!KOV_CHECK(SUCCEEDED(KovInstantiateComponent("KovTPSGlobalCopyServices",
                                                   IID_KovITPSGlobalCopyServices,
                                                   reinterpret_cast<void**>(&copy)))) ||
      !KOV_CHECK_PTR(copy))
    return 0;
  KovUnicodeString report, unused, message;
  HRESULT copied = S_OK;
  // Only the first branch uses the reroute targets and the import-once choice, and only it can
  // fill the message. With option 0 the plane is used instead, and the message stays null unless
  // the failure text is put in below.
  if (option != 0)
    copied = copy->CopySet(_sourceSet.Get(), _targetPart.Get(), kFaceTag, kFaceTag, "", "", targets,
                           importOnce, report, unused, message);
  else
    copied = copy->CopySetWithSymmetry(_sourceSet.Get(), _targetPart.Get(), _symmetryPlane, report);
  // Released here, before the result is looked at, so every later return is free of this
  // reference.
  copy->Release();

  // A copy that failed may have made part of the set: it is all undone when the command ends,
  // and the designer is told, by the report when there is one.
  if (!KOV_CHECK_D(SUCCEEDED(copied), "the copy of the annotation set failed")) {
    ExecuteUndoAtEnd();
    if (report.IsNull()) {
      KovUnicodeString failed =
          KovMsgCatalog::BuildMessage(kCatalog, "KovHoxImportAnnotSetCmd.Failed");
      // The copy's own message is kept and the failure text goes on a new line: "A" and "F" become
      // "A", a line break, then "F". When there is a report this text is not added, but a message
      // from the copy is still shown.
      message = message.IsNull() ? failed : message + KovUnicodeString("\n") + failed;
    }
  }
  if (!message.IsNull()) {
    if (!KOV_CHECK_PTR(KovApplicationFrame::GetFrame())) return 0;
    ShowLogicalImportMessage(message);
  }
  if (!report.IsNull()) {
    // The command keeps no pointer to this dialog and does not destroy it, so the report can stay
    // open after the command has ended.
    auto* dialog = new KovHoxImportAnnotSetReportDlg();
    if (KOV_CHECK_PTR(dialog)) dialog->SetReport(report);
  }
  return 1;
}
