// The activate-view command: the selected view, through the view toolbox.
#include "KovTPSCmdActivateView.h"

#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovPathElementAgent.h"
#include "KovTPSCheck.h"
#include "KovZuhViewCreationToolbox.h"

// Runs a single dialog state fed by two agents. A selected view values the first one, and the
// action of its transition hands the agent's path to the view toolbox. The second agent is
// accepted in advance, so the command can end through a transition without an action when no
// usable view is there.
KOV_IMPLEMENT_CLASS(KovTPSCmdActivateView, KovStateCommand)

KovBaseUnknown* fctCreateKovTPSCmdActivateView(void*) {
  return new KovTPSCmdActivateView();
}
KOV_COMMAND_ENTRY(CmdActivateView, KovTPSCmdActivateView);

namespace {
constexpr KovDlgEngBehavior kOneViewBehavior = 0x800800;
constexpr int kDialogAgentMode = 3;
}  // namespace

KovTPSCmdActivateView::KovTPSCmdActivateView()
    : KovStateCommand("ActivateView", KovCommandModeExclusive) {}

KovTPSCmdActivateView::~KovTPSCmdActivateView() {
  DestroyAgents();
}

void KovTPSCmdActivateView::DestroyAgents() {
  kovlib::DestroyAgents(_viewAgent, _notOneViewAgent);
}

KOV_RESOURCE_CHAIN(KovTPSCmdActivateView)

void KovTPSCmdActivateView::BuildGraph() {
  // Drops the agents of an earlier build, so a repeated call does not leak them.
  DestroyAgents();
  _viewAgent = new KovPathElementAgent("TPSViewAgent", "KovITPSView", kOneViewBehavior);
  if (!KOV_CHECK_PTR(_viewAgent)) return;
  AddCSOClient(_viewAgent);
  _notOneViewAgent = new KovDialogAgent("AgentNotOneViewSelected", 0,
                                        static_cast<KovCommandMode>(kDialogAgentMode));
  if (!KOV_CHECK_PTR(_notOneViewAgent)) return;
  _notOneViewAgent->Accept();

  KovDialogState* state = GetInitialState("pSelectState");
  if (!KOV_CHECK_PTR(state)) return;
  state->AddDialogAgent(_viewAgent);
  state->AddDialogAgent(_notOneViewAgent);
  // Added ahead of the fallback, whose condition is already true: in the other order the fallback
  // could win over a selected view.
  AddTransition(state, nullptr, IsOutputSetCondition(_viewAgent),
                Action(&KovTPSCmdActivateView::ActivateSelectedView));
  AddTransition(state, nullptr, IsOutputSetCondition(_notOneViewAgent));
}

unsigned char KovTPSCmdActivateView::ActivateSelectedView(void*) {
  if (!KOV_CHECK_PTR(_viewAgent)) return 0;
  HRESULT hr = KovZuhViewCreationToolbox::ActivateView(_viewAgent->GetValue());
  // The reset comes after the path has been used, since it clears what the agent acquired.
  _viewAgent->InitializeAcquisition();
  return KOV_CHECK(SUCCEEDED(hr)) ? 1 : 0;
}
