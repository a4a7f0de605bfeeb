// The connection management command: its graph, the pick of the object, the window it opens and
// the manual connection of a node, Check validity and the window's end. The automatic mode's
// conditions and actions are in KovTPSConnectionMgtCmdAuto.cpp.
#include "KovTPSConnectionMgtCmd.h"

#include <cstdint>

#include "KovApplicationFrame.h"
#include "KovDialogAgent.h"
#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIPyxAnnotationServices.h"
#include "KovIPyxGeometry.h"
#include "KovIPyxSetServices.h"
#include "KovIRGE.h"
#include "KovITPS.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSComponent.h"
#include "KovITPSContextServices.h"
#include "KovITPSFlagNote.h"
#include "KovITPSModificationAccess.h"
#include "KovITPSReferenceFrame.h"
#include "KovITPSSemanticStatus.h"
#include "KovITPSSpecialText.h"
#include "KovITPSTTRSServices.h"
#include "KovInstantiateComponent.h"
#include "KovPathElementAgent.h"
#include "KovSO.h"
#include "KovTPSCheck.h"
#include "KovTPSConnectionMgtServices.h"
#include "KovTPSConnectionMgtWnd.h"
#include "KovTPSKindIdentifiers.h"
#include "KovTPSLists.h"
#include "KovTPSOwnerUtility.h"
#include "KovTPSPrsModeFilter.h"
#include "KovTPSTTRSAgent.h"
#include "KovTPSUIResourcesServices.h"
#include "KovUndo.h"

// Reconnects an annotation or a TTRS to geometry, by hand in a window or by a walk over its broken
// links. BuildGraph joins four states: select, panel, connect and automatic. A pick action stores
// the object in _annotation or _ttrs and opens the window; Action_GeometrySelected then passes the
// RGE of the picked geometry to that window. When the window ends, OnPanelOKCloseCancel keeps its
// result, destroys it and accepts _panelAgent, which ends the command from any of the four states.
// A TTRS given to SetTTRS replaces the pick, and must be given before Activate tests for it.
KOV_IMPLEMENT_CLASS(KovTPSConnectionMgtCmd, KovStateCommand)

KovBaseUnknown* fctCreateKovTPSConnectionMgtCmd(void*) {
  return new KovTPSConnectionMgtCmd(static_cast<KovCommandMode>(0), 0);
}
KOV_COMMAND_ENTRY(CmdConnectionMgt, KovTPSConnectionMgtCmd);

namespace {

constexpr KovDlgEngBehavior kCommandBehavior = 0x40;
constexpr KovDlgEngBehavior kPickBehavior = 0x800810;
constexpr KovDlgEngBehavior kDModeBehavior = 0x800000;
constexpr int kDialogAgentMode = 3;
constexpr int kCreationSelectionKind = 16;
// Features and product occurrences become pickable as the new geometry of a text-like note.
constexpr int kFeatureSelectionKind = 88;
constexpr int kConnectionWorkingMode = 2;
constexpr int kFirstRGEOnly = 1;

KovDialogAgent* NewDialogAgent(const char* name) {
  return new KovDialogAgent(name, 0, static_cast<KovCommandMode>(kDialogAgentMode));
}

// Replaces a counted reference. The new value is counted before the old one is released, so
// holding the same object again is harmless: a count of 1 goes to 2 and back to 1, where the
// reverse order would pass through 0 and destroy it. A null value just empties the member.
template <class T>
void Hold(T*& member, T* value) {
  if (value) value->AddRef();
  kovlib::ReleaseAndClear(member);
  member = value;
}

}  // namespace

KovTPSConnectionMgtCmd::KovTPSConnectionMgtCmd(KovCommandMode mode, unsigned char flag)
    : KovStateCommand("TPSConnectionMgtCmd", kCommandBehavior, mode), _flag(flag) {}

KovTPSConnectionMgtCmd::~KovTPSConnectionMgtCmd() {
  kovlib::DestroyAgents(_tpsAgent, _cgAgent, _ttrsAgent, _panelAgent, _geometryAgent, _startAgent,
                        _endAgent, _endLastAgent, _checkAgent, _valuatedAgent, _stopAgent,
                        _skipAgent, _deleteAgent);
  ForgetWindow();
  kovlib::DestroyAgent(_dModeAgent);
  kovlib::ReleaseAndClear(_annotation);
  kovlib::ReleaseAndClear(_ttrs);
  kovlib::ReleaseAndClear(_modeFilter);
  kovlib::ReleaseAndClear(_resultTTRS);
  _brokenRGEs.RemoveAll();
}

KOV_RESOURCE_NAMES(KovTPSConnectionMgtCmd)

int KovTPSConnectionMgtCmd::IsOtherResourceFile(int level) {
  return level <= 0 ? 0 : KovStateCommand::IsOtherResourceFile(level - 1);
}

// The TTRS wins when both are held, as after the pick of an annotation that has one. The result is
// borrowed: no reference is added for the caller.
KovBaseUnknown* KovTPSConnectionMgtCmd::Object() const {
  if (_ttrs) return _ttrs;
  return _annotation;
}

// An object without the KovITPS interface leaves _annotation null. The local variable gives up its
// own reference on return, so the one added by Hold is what keeps the annotation.
void KovTPSConnectionMgtCmd::HoldAnnotation(KovBaseUnknown* annotation) {
  KovITPS_var typed(annotation);
  Hold(_annotation, typed.Get());
}

void KovTPSConnectionMgtCmd::HoldTTRS(KovITTRS* ttrs) {
  Hold(_ttrs, ttrs);
}

// ---- public operations ----------------------------------------------------------------------

HRESULT KovTPSConnectionMgtCmd::SetTTRS(KovITTRS* ttrs) {
  if (!KOV_CHECK_PTR(ttrs)) return E_UNEXPECTED;
  HoldTTRS(ttrs);
  // This flag makes Activate accept _valuatedAgent, so no pick is needed, and it keeps both the
  // window's cancel and the command's Cancel from asking for an undo.
  _handedIn = 1;
  return S_OK;
}

HRESULT KovTPSConnectionMgtCmd::GetResultTTRS(KovITTRS*& ttrs) {
  // There is a result only after a window has ended with an applied graph; before that the call
  // fails and leaves the argument untouched. The caller receives a reference of its own and has to
  // release it.
  if (!KOV_CHECK_PTR(_resultTTRS)) return E_UNEXPECTED;
  ttrs = _resultTTRS;
  ttrs->AddRef();
  return S_OK;
}

void* KovTPSConnectionMgtCmd::SendCommandSpecificObject(const char* key, KovNotification*) {
  // The count itself travels in the pointer value, which must not be dereferenced: three remaining
  // links come back as the address 3. A count of zero is therefore the same null as the answer to
  // an unknown key.
  if (!key || std::string(key) != "NumberOfRemainingBrokenLink") return nullptr;
  return reinterpret_cast<void*>(static_cast<std::intptr_t>(_brokenRGEs.Size()));
}

// ---- the graph ------------------------------------------------------------------------------

void KovTPSConnectionMgtCmd::BuildGraph() {
  using Self = KovTPSConnectionMgtCmd;
  KovDialogState* select = GetInitialState("SelectAnnotationState");
  KovDialogState* panel = AddDialogState("PanelState");
  KovDialogState* connect = AddDialogState("ConnectState");
  KovDialogState* automatic = AddDialogState("AutoModeState");
  if (!KOV_CHECK_PTR(select) || !KOV_CHECK_PTR(panel) || !KOV_CHECK_PTR(connect) ||
      !KOV_CHECK_PTR(automatic))
    return;
  // Both states that can be left for or after a connection share this leave action, which clears
  // the start and end agents for the next round.
  connect->SetLeaveAction(Action(&Self::LeaveAction_Connection));
  automatic->SetEnterAction(Action(&Self::EnterAction_AutoMode));
  automatic->SetLeaveAction(Action(&Self::LeaveAction_Connection));

  // The agents, in the order of the command's table; a missing one stops the graph here.
  _tpsAgent = new KovPathElementAgent("TPSSelectionAgent", "KovITPS", kPickBehavior);
  if (!KOV_CHECK_PTR(_tpsAgent)) return;
  _tpsAgent->SetFilter(Filter(&Self::Filter_TPSSelection));
  AddCSOClient(_tpsAgent);
  _cgAgent = new KovPathElementAgent("CGSelectionAgent", "KovIPyxGeometry", kPickBehavior);
  if (!KOV_CHECK_PTR(_cgAgent)) return;
  AddCSOClient(_cgAgent);
  KovTPSTTRSAgent::CreateTTRSAgent(_ttrsAgent, kCreationSelectionKind, nullptr);
  if (!KOV_CHECK_PTR(_ttrsAgent)) return;
  AddCSOClient(_ttrsAgent);
  _panelAgent = NewDialogAgent("AgentPanel");
  if (!KOV_CHECK_PTR(_panelAgent)) return;
  KovTPSTTRSAgent::CreateTTRSAgent(_geometryAgent, kCreationSelectionKind, nullptr);
  if (!KOV_CHECK_PTR(_geometryAgent)) return;
  _geometryAgent->SetRepeatMode(1);
  // I1: the product agent is built on the occurrence interface, as the creation base does, so that
  // its filter sees the instances it switches to design mode.
  _dModeAgent = new KovPathElementAgent("DModeAgent", "KovIPLMNavRepOccurrence", kDModeBehavior);
  if (!KOV_CHECK_PTR(_dModeAgent)) return;
  _modeFilter = new KovTPSPrsModeFilter(0);
  if (_modeFilter) _dModeAgent->SetFilter(_modeFilter);

  // A row holds the address of the agent member, so the loop below can store the new agent in the
  // command itself and the later code finds it there.
  struct NotificationAgent {
    KovDialogAgent** agent;
    const char* name;
    const char* notification;
    bool repeat;
  };
  const NotificationAgent notified[] = {
      {&_startAgent, "StartConnectionAgent", "KovTPSStartConnectionNotification", true},
      {&_endAgent, "EndConnectionAgent", "KovTPSEndConnectionNotification", true},
      {&_endLastAgent, "EndLastConnectionAgent", "KovTPSEndLastConnectionNotification", true},
      {&_checkAgent, "CheckValidityAgent", "KovTPSCheckValidityNotification", true},
      {&_stopAgent, "StopAutoModeAgent", "KovTPSStopAutoModeNotification", false},
      {&_skipAgent, "SkipConnectionAgent", "KovTPSSkipConnectionNotification", false},
      {&_deleteAgent, "DeleteConnectionAgent", "KovTPSDeleteConnectionNotification", false},
  };
  for (const NotificationAgent& row : notified) {
    *row.agent = NewDialogAgent(row.name);
    if (!KOV_CHECK_PTR(*row.agent)) return;
    if (row.repeat) (*row.agent)->SetRepeatMode(1);
    (*row.agent)->AcceptOnNotify(nullptr, row.notification);
  }
  // This agent is outside the table because no notification accepts it: Activate does so when a
  // TTRS was handed in.
  _valuatedAgent = NewDialogAgent("TTRSValuatedgent");
  if (!KOV_CHECK_PTR(_valuatedAgent)) return;

  for (KovDialogAgent* agent :
       {static_cast<KovDialogAgent*>(_tpsAgent), static_cast<KovDialogAgent*>(_cgAgent),
        static_cast<KovDialogAgent*>(_ttrsAgent), _panelAgent, _valuatedAgent})
    select->AddDialogAgent(agent);
  // The panel state has no geometry agent, so a geometry pick counts only after a start
  // notification has led to the connect state.
  for (KovDialogAgent* agent : {_panelAgent, _startAgent, _checkAgent})
    panel->AddDialogAgent(agent);
  for (KovDialogAgent* agent : {_panelAgent, static_cast<KovDialogAgent*>(_dModeAgent),
                                static_cast<KovDialogAgent*>(_geometryAgent), _endAgent, _stopAgent,
                                _skipAgent, _deleteAgent})
    connect->AddDialogAgent(agent);
  for (KovDialogAgent* agent : {_panelAgent, _startAgent, _endLastAgent, _checkAgent})
    automatic->AddDialogAgent(agent);

  // The order carries meaning: a pick whose object has broken links starts the automatic mode
  // before the plain window is tried, and in that mode a picked geometry completes the broken
  // RGE before the manual connection is tried.
  AddTransition(select, automatic, Condition(&Self::Condition_AutoMode_TPSWithBrokenLinkSelected),
                Action(&Self::Action_AutoMode_StoreTPSWithBrokenLink));
  AddTransition(select, automatic, Condition(&Self::Condition_AutoMode_CGWithBrokenLinkSelected),
                Action(&Self::Action_AutoMode_StoreCGWithBrokenLink));
  AddTransition(select, automatic, Condition(&Self::Condition_AutoMode_TTRSWithBrokenLinkSelected),
                Action(&Self::Action_AutoMode_StoreTTRSWithBrokenLink));
  AddTransition(select, automatic, Condition(&Self::Condition_AutoMode_TTRSWithBrokenLinkValuated),
                Action(&Self::Action_AutoMode_ValuateTTRSWithBrokenLink));
  // These four plain transitions serve the picks that the automatic conditions above refused,
  // because the setting forbids the mode, no link is broken or the search failed.
  AddTransition(select, panel, IsOutputSetCondition(_tpsAgent), Action(&Self::Action_TPSSelected));
  AddTransition(select, panel, IsOutputSetCondition(_cgAgent), Action(&Self::Action_CGSelected));
  AddTransition(select, panel, IsOutputSetCondition(_ttrsAgent),
                Action(&Self::Action_TTRSSelected));
  AddTransition(select, panel, IsOutputSetCondition(_valuatedAgent),
                Action(&Self::Action_TTRSValuated));
  // _endLastAgent is accepted when the last RGE leaves the list. The enter action finds the list
  // empty and does not accept _startAgent, so this transition is the way out of the automatic
  // state.
  AddTransition(automatic, panel, IsOutputSetCondition(_endLastAgent),
                Action(&Self::Action_AutoMode_CompleteAutoMode));
  AddTransition(automatic, connect, IsOutputSetCondition(_startAgent),
                Action(&Self::Action_AutoMode_StartConnection));
  // The check returns to the same state, so the designer can check again or go on connecting.
  AddTransition(panel, panel, IsOutputSetCondition(_checkAgent),
                Action(&Self::Action_CheckValidity));
  // No action runs here, unlike the automatic start, which has to select the offered RGE in the
  // window. By hand, ConnectSelectedNode works on the node selected there.
  AddTransition(panel, connect, IsOutputSetCondition(_startAgent));
  AddTransition(connect, automatic, IsOutputSetCondition(_skipAgent),
                Action(&Self::Action_AutoMode_SkipConnection));
  AddTransition(connect, automatic, IsOutputSetCondition(_deleteAgent),
                Action(&Self::Action_AutoMode_DeleteConnection));
  AddTransition(connect, automatic, Condition(&Self::Condition_AutoMode_GeometrySelected),
                Action(&Self::Action_AutoMode_CompleteConnection));
  AddTransition(connect, panel, IsOutputSetCondition(_endAgent));
  // The automatic condition above looks at the same agent but also asks for _autoMode. A pick made
  // outside that mode thus falls through to here and returns to the panel instead of the walk.
  AddTransition(connect, panel, IsOutputSetCondition(_geometryAgent),
                Action(&Self::Action_GeometrySelected));
  AddTransition(connect, panel, IsOutputSetCondition(_stopAgent),
                Action(&Self::Action_AutoMode_StopAutoMode));
  // The window can end in any state, so each one needs its own way to the end of the command.
  for (KovDialogState* state : {select, panel, connect, automatic})
    AddTransition(state, nullptr, IsOutputSetCondition(_panelAgent));
}

// ---- picking the object ---------------------------------------------------------------------

unsigned char KovTPSConnectionMgtCmd::Filter_TPSSelection(KovDialogAgent*, void*) {
  // Returns 1 to let the annotation be picked and 0 to refuse it. Access must be granted and
  // modification allowed; a reference frame is refused even then, and the set services have the
  // last word. If those services cannot be created the pick is refused too.
  KovBaseUnknown* annotation = _tpsAgent ? _tpsAgent->GetElementValue() : nullptr;
  if (!annotation) return 0;
  KovITPSModificationAccess_var access(annotation);
  if (!access) return 0;
  if (!access->IsAccessGranted() || !access->IsModificationAllowed()) return 0;
  if (KovITPSReferenceFrame_var(annotation)) return 0;
  KovVar<KovIPyxSetServices> sets;
  if (!KOV_CHECK(
          SUCCEEDED(KovPyxInstantiateComponent(KovPyxComponent_SetServices, IID_KovIPyxSetServices,
                                               reinterpret_cast<void**>(sets.Out())))) ||
      !KOV_CHECK_PTR(sets.Get()))
    return 0;
  return sets->CheckAnnotation(annotation) ? 1 : 0;
}

// Success does not mean that a TTRS was found: ttrs can still be null, and the callers test it.
// The method changes no member, so the automatic mode's condition can call it before its action
// fetches the same pair again.
HRESULT KovTPSConnectionMgtCmd::GetSelectedTPSAndAssociatedTTRS(KovBaseUnknown_var& tps,
                                                                KovITTRS_var& ttrs) {
  tps = KovBaseUnknown_var(_tpsAgent ? _tpsAgent->GetElementValue() : nullptr);
  if (!KOV_CHECK_PTR(tps.Get())) return E_UNEXPECTED;
  if (!KOV_CHECK(SUCCEEDED(KovTPSConnectionMgtServices::GetRelatedTTRS(tps, ttrs))) ||
      !KOV_CHECK(SUCCEEDED(KovTPSConnectionMgtServices::GetDimensionTTRS(tps, ttrs))))
    return E_UNEXPECTED;
  return S_OK;
}

// Only the first TTRS of the geometry's list is used, at index 0. When no first item can be had,
// the call fails and ttrs keeps its former value.
HRESULT KovTPSConnectionMgtCmd::GetAssociatedTTRSFromCGAgent(KovITTRS_var& ttrs) {
  KovIPyxGeometry_var geometry(_cgAgent ? _cgAgent->GetElementValue() : nullptr);
  if (!KOV_CHECK_PTR(geometry.Get())) return E_UNEXPECTED;
  KovVar<KovITTRSList> list;
  if (!KOV_CHECK(SUCCEEDED(geometry->GetTTRS(list.Out()))) || !KOV_CHECK_PTR(list.Get()))
    return E_UNEXPECTED;
  KovVar<KovITTRS> first;
  if (!KOV_CHECK(SUCCEEDED(list->GetItem(0, first.Out()))) || !KOV_CHECK_PTR(first.Get()))
    return E_UNEXPECTED;
  ttrs = first;
  return S_OK;
}

HRESULT KovTPSConnectionMgtCmd::GetFirstElementValue(KovTPSTTRSAgent* agent,
                                                     KovBaseUnknown_var& value) {
  KovSO* values = agent ? agent->GetListOfValues() : nullptr;
  if (!KOV_CHECK_PTR(values) || !KOV_CHECK(values->GetSize() > 0)) return E_UNEXPECTED;
  auto* path = dynamic_cast<KovPathElement*>((*values)[0]);
  // A value that is not a path, or is an empty path, is taken as the element itself. Only the
  // first value is read, so further picks in the list have no effect.
  KovBaseUnknown* leaf = path && path->GetSize() > 0 ? path->GetLeaf() : (*values)[0];
  if (!KOV_CHECK_PTR(leaf)) return E_UNEXPECTED;
  value = KovBaseUnknown_var(leaf);
  return S_OK;
}

// Widens the geometry agent for flag notes, NOAs and texts; other annotations keep the kind set in
// BuildGraph. The kind is asked of _annotation, so the annotation has to be held before this call.
HRESULT KovTPSConnectionMgtCmd::AuthorizeFeatureAndOccurrenceSelection() {
  KovITPSSemanticStatus_var status(_annotation);
  if (!KOV_CHECK_PTR(status.Get()) || !KOV_CHECK_PTR(_geometryAgent)) return E_UNEXPECTED;
  const IID* kind = nullptr;
  if (!KOV_CHECK(SUCCEEDED(status->GetTypeId(&kind)))) return E_UNEXPECTED;
  if (kovlib::IsKind(kind, IID_KovITPSFlagNote) || kovlib::IsKind(kind, IID_KovITPSNoa) ||
      kovlib::IsKind(kind, IID_KovITPSText))
    _geometryAgent->SetSelectionKind(kFeatureSelectionKind);
  return S_OK;
}

unsigned char KovTPSConnectionMgtCmd::Action_TPSSelected(void*) {
  kovlib::ReleaseAndClear(_annotation);
  KovBaseUnknown_var tps;
  KovITTRS_var ttrs;
  if (FAILED(GetSelectedTPSAndAssociatedTTRS(tps, ttrs))) return 0;
  HoldAnnotation(tps.Get());
  // When a TTRS is found, Object prefers it from here on, and the window is built on it rather
  // than on the annotation.
  if (ttrs) HoldTTRS(ttrs.Get());
  if (!KOV_CHECK(SUCCEEDED(AuthorizeFeatureAndOccurrenceSelection()))) return 0;
  return SUCCEEDED(ManageWorkingModeAndCreatePanel()) ? 1 : 0;
}

// Only _ttrs is set from a geometry pick; the annotation is not looked up, and the window opens on
// the TTRS.
unsigned char KovTPSConnectionMgtCmd::Action_CGSelected(void*) {
  kovlib::ReleaseAndClear(_ttrs);
  KovITTRS_var ttrs;
  if (FAILED(GetAssociatedTTRSFromCGAgent(ttrs))) return 0;
  HoldTTRS(ttrs.Get());
  return SUCCEEDED(ManageWorkingModeAndCreatePanel()) ? 1 : 0;
}

unsigned char KovTPSConnectionMgtCmd::Action_TTRSSelected(void*) {
  kovlib::ReleaseAndClear(_ttrs);
  KovBaseUnknown_var value;
  if (FAILED(GetFirstElementValue(_ttrsAgent, value))) return 0;
  KovITTRS_var ttrs(value.Get());
  // The agent's first value may be an object of another kind; without a TTRS interface the action
  // fails before a window is opened.
  if (!KOV_CHECK_PTR(ttrs.Get())) return 0;
  HoldTTRS(ttrs.Get());
  return SUCCEEDED(ManageWorkingModeAndCreatePanel()) ? 1 : 0;
}

// Nothing has to be stored here, since SetTTRS already holds the object.
unsigned char KovTPSConnectionMgtCmd::Action_TTRSValuated(void*) {
  return SUCCEEDED(ManageWorkingModeAndCreatePanel()) ? 1 : 0;
}

// ---- the window -----------------------------------------------------------------------------

HRESULT KovTPSConnectionMgtCmd::ManageWorkingMode(IUnknown* object) {
  if (!KOV_CHECK_PTR(object)) return E_UNEXPECTED;
  KovVar<KovITPSContextServices> context;
  context.Attach(kovlib::Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices));
  if (!KOV_CHECK_PTR(context.Get())) return E_UNEXPECTED;
  const HRESULT managed =
      context->ManageWorkingMode(dynamic_cast<KovBaseUnknown*>(object), kConnectionWorkingMode);
  // The connection cannot go on outside its working mode: the command ends.
  if (FAILED(managed)) RequestDelayedDestruction();
  return managed;
}

// The working mode comes first, so that a refusal leaves no window behind. The owner message is
// sent only when the annotation stands alone, without a TTRS. S_OK does not prove that a window
// exists, because CreatePanel's return is not looked at; code that needs _window tests it.
HRESULT KovTPSConnectionMgtCmd::ManageWorkingModeAndCreatePanel() {
  KovBaseUnknown* object = Object();
  if (!KOV_CHECK_PTR(object)) return E_UNEXPECTED;
  const HRESULT managed = ManageWorkingMode(object);
  if (FAILED(managed)) return managed;
  if (!_ttrs) KovTPSOwnerUtility::ManageOwnerBehaviorMessage("Reconnect", _annotation);
  CreatePanel();
  return S_OK;
}

unsigned char KovTPSConnectionMgtCmd::CreatePanel() {
  // Any former window goes first, together with its callbacks, so the three slots below are free
  // and at most one window belongs to the command.
  ForgetWindow();
  _window = _ttrs ? new KovTPSConnectionMgtWnd(_ttrs) : new KovTPSConnectionMgtWnd(_annotation);
  if (!KOV_CHECK_PTR(_window)) return 1;
  _window->SetFather(this);
  _window->SetVisibility(KovDlgShow);
  // Registered after the window's own, so that they run once it has applied the graph or not.
  KovNotification* ends[] = {_window->GetDiaOKNotification(), _window->GetDiaCANCELNotification(),
                             _window->GetWindCloseNotification()};
  for (int i = 0; i < 3; ++i)
    _windowCallbacks[i] = AddAnalyseNotificationCB(
        _window, ends[i]->IsA(), (KovCommandMethod)&KovTPSConnectionMgtCmd::OnPanelOKCloseCancel);
  return 1;
}

// The callbacks are removed while the window they were registered on still exists. A zero marks a
// free slot, so the method can be called again, as the destructor does after a normal end.
void KovTPSConnectionMgtCmd::ForgetWindow() {
  for (KovCallback& callback : _windowCallbacks) {
    if (callback) RemoveAnalyseNotificationCB(callback);
    callback = 0;
  }
  kovlib::DestroyAgent(_window);
}

// A null _window alone is not enough, as it is also null before the first window is made; the
// accepted panel agent tells the two cases apart. Actions that run after the end use this to
// return success without touching the window.
bool KovTPSConnectionMgtCmd::WindowEnded() {
  return !_window && _panelAgent && _panelAgent->IsOutputSet();
}

// One handler serves OK, Cancel and close, and tells OK from the others by the notification's
// class name. Its order matters: the window is questioned first, then destroyed, and only then is
// the panel agent accepted.
void KovTPSConnectionMgtCmd::OnPanelOKCloseCancel(KovCommand*, KovNotification* notification,
                                                  KovCommandClientData) {
  // The window answers its own OK first: when it kept itself open (the designer chose to go on
  // editing after a failed application), the command waits.
  if (_window && _window->KovDialog::IsShown()) return;
  const bool ok = notification && _window &&
                  std::string(notification->IsA()) == _window->GetDiaOKNotification()->IsA();
  if (ok) {
    // A pattern text's links go only with a graph that was applied: a failed OK keeps them.
    KovITPSSpecialText_var special(_annotation);
    if (special && _window->IsApplied() && special->IsLinked()) {
      special->SetPatternTTRS(nullptr);
      special->SetTTRS(nullptr);
    }
  } else if (!_handedIn) {
    // Cancel and close take the command's changes back. With a TTRS handed in, no undo is
    // requested here.
    ExecuteUndoAtEnd();
  }
  if (!KOV_CHECK_PTR(_window)) return;
  // This is asked after every ending, not just OK: a graph that was applied before the window was
  // closed still yields a result and clears _nothingApplied, which Cancel reads later.
  if (_window->IsApplied()) {
    _nothingApplied = 0;
    // The getter writes straight into the member, so an earlier result is released first; its
    // reference would otherwise be lost.
    kovlib::ReleaseAndClear(_resultTTRS);
    _window->GetResultTTRS(&_resultTTRS);
  }
  ForgetWindow();
  // This output fires the transition to the end of the command. With the window already gone,
  // WindowEnded is true from here on.
  if (KOV_CHECK_PTR(_panelAgent)) _panelAgent->Accept();
}

// ---- connecting a node by hand ----------------------------------------------------------------

unsigned char KovTPSConnectionMgtCmd::Action_GeometrySelected(void*) {
  if (WindowEnded()) return 1;
  KovITTRS_var picked;
  {
    // The picked object is taken out before the agent is reset below, since the reset drops the
    // agent's value. The inner block ends the temporary reference as soon as the TTRS is held.
    KovBaseUnknown_var value;
    if (SUCCEEDED(GetFirstElementValue(_geometryAgent, value))) picked = KovITTRS_var(value.Get());
  }
  // The reset also happens after an unusable pick, so that the old output does not fire again and
  // the next pick can be received.
  if (_geometryAgent) {
    _geometryAgent->InitializeAcquisition();
    _geometryAgent->ResetValue();
  }
  if (!KOV_CHECK_PTR(picked.Get())) return 0;
  if (KovApplicationFrame* frame = KovApplicationFrame::GetFrame()) frame->SetBusyCursor();
  KovVar<KovIPyxAnnotationServices> services;
  if (!KOV_CHECK(SUCCEEDED(KovPyxInstantiateComponent(KovPyxComponent_AnnotationServices,
                                                      IID_KovIPyxAnnotationServices,
                                                      reinterpret_cast<void**>(services.Out())))) ||
      !KOV_CHECK_PTR(services.Get()))
    return 0;
  // An incompatible geometry is refused before the window is touched, so the selected node keeps
  // its state.
  if (!KOV_CHECK(services->IsTTRSCompatible(_annotation, picked.Get()))) return 0;
  KovVar<KovIRGE> rge;
  {
    KovVar<KovITPSTTRSServices> ttrsServices;
    ttrsServices.Attach(kovlib::Instantiate<KovITPSTTRSServices>(KovTPSComponent_TTRSServices));
    KovVar<KovIUnknownList> rges;
    if (ttrsServices &&
        SUCCEEDED(ttrsServices->GetRGEsOfTTRS(picked.Get(), kFirstRGEOnly, rges.Out(), 0)) &&
        rges) {
      // Starting from 0 makes a failed count behave like an empty list: rge stays null and the
      // action fails below without connecting anything.
      int count = 0;
      KOV_CHECK(SUCCEEDED(rges->GetCount(&count)));
      KovVar<IUnknown> item;
      if (count != 0 && KOV_CHECK(SUCCEEDED(rges->GetItem(0, item.Out()))) && item)
        rge = KovVar<KovIRGE>(dynamic_cast<KovBaseUnknown*>(item.Get()));
    }
  }
  if (!KOV_CHECK_PTR(rge.Get()) || !KOV_CHECK_PTR(_window)) return 0;
  // F4: a connection the window could not make is no success: in the automatic mode its RGE then
  // stays in the list and is offered again.
  if (!KOV_CHECK(SUCCEEDED(_window->ConnectSelectedNode(rge.Get())))) return 0;
  return 1;
}

// Clears outputs that have done their work. In the walk, _startAgent is accepted on entering the
// automatic state and leads to the connect state; were it still set on the return, it would fire
// again without a new offer.
unsigned char KovTPSConnectionMgtCmd::LeaveAction_Connection(void*) {
  if (!KOV_CHECK_PTR(_startAgent) || !KOV_CHECK_PTR(_endAgent)) return 0;
  _startAgent->InitializeAcquisition();
  _endAgent->InitializeAcquisition();
  return 1;
}

// ---- Check validity -------------------------------------------------------------------------

unsigned char KovTPSConnectionMgtCmd::Action_CheckValidity(void*) {
  if (WindowEnded()) return 1;
  // Reset before the tests that can fail, because the transition leads back to the same state and
  // a standing output would start the check again.
  if (_checkAgent) _checkAgent->InitializeAcquisition();
  if (!KOV_CHECK_PTR(GetEditor()) || !KOV_CHECK_PTR(_window)) return 0;
  // The check gets a transaction of its own, committed before the undo below, so that the undo
  // takes back the trial and not the connections made earlier.
  const unsigned transaction = KovAfrNewTransaction("KovTPSConnectionMgtCmd");
  if (KovApplicationFrame* frame = KovApplicationFrame::GetFrame()) frame->SetBusyCursor();
  _window->CheckValidity();
  KovAfrCommitTransaction(transaction);
  // The check only tries the graph: the model goes back at once, the statuses stay in the window.
  KovAfrExecuteUndo(1, 0);
  return 1;
}

// ---- start and end --------------------------------------------------------------------------

KovStatusChangeRC KovTPSConnectionMgtCmd::Activate(KovCommand* from,
                                                   KovNotification* notification) {
  // The base class activates the command first. The agent is accepted afterwards, and the select
  // state then goes to the automatic mode if the handed-in TTRS has broken links, otherwise to the
  // panel.
  const KovStatusChangeRC result = KovStateCommand::Activate(from, notification);
  if (!_handedIn) return result;
  if (!KOV_CHECK_PTR(_valuatedAgent)) return 1;
  _valuatedAgent->Accept();
  return result;
}

KovStatusChangeRC KovTPSConnectionMgtCmd::Cancel(KovCommand* from, KovNotification* notification) {
  const KovStatusChangeRC result = KovStateCommand::Cancel(from, notification);
  auto* end = dynamic_cast<KovStateCancelNotification*>(notification);
  KOV_CHECK_PTR(end);
  // Two endings are told apart. A notification of type 0 with an applied graph keeps the model and
  // runs the update; any other, such as type 0 with nothing applied, asks for the undo below
  // unless a TTRS was handed in.
  if (end && end->GetType() == 0 && !_nothingApplied) {
    KovTPSUIResourcesServices* services = KovTPSUIResourcesServices::GetEditorUIServices();
    if (KOV_CHECK_PTR(services)) {
      KovTPSUIResourcesServices::UpdateManagement(services, _annotation, nullptr);
      // The services obtained above are given back here, once the update has used them.
      KovTPSUIResourcesServices::FreeEditorUIServices(services);
    }
    return result;
  }
  if (!_handedIn) ExecuteUndoAtEnd();
  return result;
}
