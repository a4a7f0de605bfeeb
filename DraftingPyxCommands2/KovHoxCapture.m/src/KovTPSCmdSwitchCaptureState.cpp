// The capture switches: an agent accepted while the graph is built fires the one transition.
#include "KovTPSCmdSwitchCaptureState.h"

#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovITPSView.h"
#include "KovTPSCaptureState.h"
#include "KovTPSCheck.h"

// Flips one state of the UI-active capture without waiting for the designer. The base class builds
// the graph and accepts its own agent at once, so the transition's condition already holds;
// RunSwitch then calls the virtual Switch, which each derived class forwards to its action. The
// actions read the state, write its opposite and refresh the capture.
KOV_IMPLEMENT_CLASS(KovTPSCmdSwitchCaptureBase, KovStateCommand)
KOV_IMPLEMENT_CLASS(KovTPSCmdSwitchCaptureCurrentState, KovTPSCmdSwitchCaptureBase)
KOV_IMPLEMENT_CLASS(KovTPSCmdSwitchCaptureActiveViewState, KovTPSCmdSwitchCaptureBase)

KovBaseUnknown* fctCreateKovTPSCmdSwitchCaptureActiveViewState(void*) {
  return new KovTPSCmdSwitchCaptureActiveViewState();
}
KOV_COMMAND_ENTRY(CmdSwitchCaptureActiveViewState, KovTPSCmdSwitchCaptureActiveViewState);
KovBaseUnknown* fctCreateKovTPSCmdSwitchCaptureCurrentState(void*) {
  return new KovTPSCmdSwitchCaptureCurrentState();
}
KOV_COMMAND_ENTRY(CmdSwitchCaptureCurrentState, KovTPSCmdSwitchCaptureCurrentState);

namespace {
constexpr int kDialogAgentMode = 3;
}  // namespace

KovTPSCmdSwitchCaptureBase::KovTPSCmdSwitchCaptureBase(const KovString& name)
    : KovStateCommand(name, KovCommandModeExclusive) {}

KovTPSCmdSwitchCaptureBase::~KovTPSCmdSwitchCaptureBase() {
  kovlib::DestroyAgent(_automaticAgent);
}

void KovTPSCmdSwitchCaptureBase::BuildGraph() {
  KovDialogState* initial = GetInitialState("InitialState");
  if (!initial) return;
  // A second build replaces the agent, so the earlier one is destroyed before its pointer is lost.
  kovlib::DestroyAgent(_automaticAgent);
  _automaticAgent = new KovDialogAgent("AutomaticTransitionAgent", 0,
                                       static_cast<KovCommandMode>(kDialogAgentMode));
  if (!KOV_CHECK_PTR(_automaticAgent)) return;
  // Accepting the agent here sets the output that the transition tests. Without it the command
  // would stay in its first state, as nothing else in this class accepts the agent.
  _automaticAgent->Accept();
  initial->AddDialogAgent(_automaticAgent);
  AddTransition(initial, nullptr, IsOutputSetCondition(_automaticAgent),
                Action(&KovTPSCmdSwitchCaptureBase::RunSwitch));
}

KovTPSCmdSwitchCaptureCurrentState::KovTPSCmdSwitchCaptureCurrentState()
    : KovTPSCmdSwitchCaptureBase("KovTPSCmdSwitchCaptureCurrentState") {}

KOV_RESOURCE_CHAIN(KovTPSCmdSwitchCaptureCurrentState)

unsigned char KovTPSCmdSwitchCaptureCurrentState::Action_SwitchCurrentState(void*) {
  KovVar<KovITPSCapture> capture = kovlib::UIActiveCapture();
  if (!capture) return 1;
  unsigned char current = 0;
  // The new state is derived from the old one, so a failed read ends the action before anything is
  // written.
  if (FAILED(capture->IsCurrent(current))) return 1;
  // A capture that reads 1 is set to 0, and one that reads 0 is set to 1.
  capture->SetCurrent(current ? 0 : 1);
  kovlib::RefreshCapture(capture, true);
  return 1;
}

KovTPSCmdSwitchCaptureActiveViewState::KovTPSCmdSwitchCaptureActiveViewState()
    : KovTPSCmdSwitchCaptureBase("KovTPSCmdSwitchCaptureActiveViewState") {}

KOV_RESOURCE_CHAIN(KovTPSCmdSwitchCaptureActiveViewState)

unsigned char KovTPSCmdSwitchCaptureActiveViewState::Action_SwitchActiveViewState(void*) {
  KovVar<KovITPSCapture> capture = kovlib::UIActiveCapture();
  if (!capture) return 1;
  unsigned char state = 0;
  if (FAILED(capture->GetActiveViewState(state))) return 1;
  // Switched off, the capture keeps no active view: switching on again does not bring it back.
  if (state) capture->SetActiveView(nullptr);
  // From state 1 the view is cleared first and the state then becomes 0; from state 0 only the
  // state changes, to 1, and no view is chosen here.
  capture->SetActiveViewState(state ? 0 : 1);
  kovlib::RefreshCapture(capture, false);
  return 1;
}
