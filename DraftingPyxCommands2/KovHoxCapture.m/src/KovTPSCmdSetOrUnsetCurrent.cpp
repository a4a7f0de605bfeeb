// The set-or-unset-current command: one transition, one state for all the selected captures.
#include "KovTPSCmdSetOrUnsetCurrent.h"

#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovPathElementAgent.h"
#include "KovTPSCaptureState.h"
#include "KovTPSCheck.h"

// Gives the picked captures one current state, which is fixed when the command is created. The
// start argument becomes _makeCurrent; BuildGraph then sets up a single state that waits for the
// capture agent's output, and the action walks the agent's values before the command ends. The
// command owns the agent: BuildGraph creates it and the destructor destroys it.
KOV_IMPLEMENT_CLASS(KovTPSCmdSetOrUnsetCurrent, KovStateCommand)

// Any argument at all makes the captures current.
KovBaseUnknown* fctCreateKovTPSCmdSetOrUnsetCurrent(void* argument) {
  return new KovTPSCmdSetOrUnsetCurrent(argument != nullptr);
}
KOV_COMMAND_ENTRY(CmdSetOrUnsetCurrent, KovTPSCmdSetOrUnsetCurrent);

namespace {
constexpr KovDlgEngBehavior kCaptureBehavior = 0x840800;
}  // namespace

KovTPSCmdSetOrUnsetCurrent::KovTPSCmdSetOrUnsetCurrent(bool makeCurrent)
    : KovStateCommand("KovTPSCmdSetOrUnsetCurrent", KovCommandModeExclusive),
      _makeCurrent(makeCurrent) {}

KovTPSCmdSetOrUnsetCurrent::~KovTPSCmdSetOrUnsetCurrent() {
  kovlib::DestroyAgent(_captureAgent);
}

KOV_RESOURCE_CHAIN(KovTPSCmdSetOrUnsetCurrent)

void KovTPSCmdSetOrUnsetCurrent::BuildGraph() {
  // The graph may be built again on the same command, so an agent from an earlier build is
  // destroyed before its pointer is overwritten.
  kovlib::DestroyAgent(_captureAgent);
  _captureAgent = new KovPathElementAgent("TPSCaptureAgent", "KovITPSCapture", kCaptureBehavior);
  if (!KOV_CHECK_PTR(_captureAgent)) return;
  AddCSOClient(_captureAgent);
  KovDialogState* initial = GetInitialState("InitialState");
  if (!KOV_CHECK_PTR(initial)) return;
  initial->AddDialogAgent(_captureAgent);
  AddTransition(initial, nullptr, IsOutputSetCondition(_captureAgent),
                Action(&KovTPSCmdSetOrUnsetCurrent::Action_SetOrUnsetCurrent));
}

unsigned char KovTPSCmdSetOrUnsetCurrent::Action_SetOrUnsetCurrent(void*) {
  if (!KOV_CHECK_PTR(_captureAgent)) return 1;
  KovSO* values = _captureAgent->GetListOfValues();
  if (!values) return 1;
  for (int i = 0; i < values->GetSize(); ++i) {
    // A value whose leaf gives no capture is skipped, and the loop goes on: with three values of
    // which the second is no capture, the first and the third are still set.
    KovITPSCapture_var capture(kovlib::LeafObject(dynamic_cast<KovPathElement*>((*values)[i])));
    if (!capture) continue;
    capture->SetCurrent(_makeCurrent ? 1 : 0);
    kovlib::RefreshCapture(capture, true);
  }
  return 1;
}
