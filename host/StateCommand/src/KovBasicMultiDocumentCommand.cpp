// The basic multi-document command: one pick in the other document, handed back to its agent.
#include "KovBasicMultiDocumentCommand.h"

#include "KovFillDictionary.h"
#include "KovOtherDocumentAgent.h"
#include "KovPathElementAgent.h"

// Runs a one-state graph in the other document. BuildGraph sets up one pick agent for the
// interface type the calling agent asks for, and the only transition hands the picked path back
// through ReturnValue and then ends the command. The dictionary object at the end registers a
// factory function under the command's name.
KOV_IMPLEMENT_CLASS(KovBasicMultiDocumentCommand, KovMultiDocumentCommand)

KovBasicMultiDocumentCommand::KovBasicMultiDocumentCommand()
    : KovMultiDocumentCommand("KovBasicMultiDocumentCommand") {}

KovBasicMultiDocumentCommand::~KovBasicMultiDocumentCommand() {
  // The pick was made here with new, so its destruction is requested here; the test covers a
  // BuildGraph that left before making it.
  if (_pick) _pick->RequestDelayedDestruction();
  _pick = nullptr;
}

void KovBasicMultiDocumentCommand::BuildGraph() {
  KovOtherDocumentAgent* agent = GetOtherDocumentAgent();
  // Started from the dictionary it has nothing to pick for: it ends at once.
  const KovString type = agent ? agent->GetInterfaceName() : KovString("");
  KovDialogState* initial = GetInitialState("PickInOtherDocument");
  if (!agent || !initial) {
    RequestDelayedDestruction();
    return;
  }
  _pick = new KovPathElementAgent("OtherDocumentPick", type, 0);
  initial->AddDialogAgent(_pick);
  // The condition names the pick, which DispatchPath requires before it values an agent. The null
  // destination ends the command once HandBack has run.
  AddTransition(initial, nullptr, IsOutputSetCondition(_pick),
                Action(&KovBasicMultiDocumentCommand::HandBack));
}

unsigned char KovBasicMultiDocumentCommand::HandBack(void*) {
  if (_pick && _pick->GetValue()) ReturnValue(_pick->GetValue());
  return 1;
}

namespace {
KovBaseUnknown* CreateBasicMultiDocumentCommand(void*) {
  return new KovBasicMultiDocumentCommand();
}
KovFillDictionary g_basicMultiDocumentCommand("KovBasicMultiDocumentCommand",
                                              &CreateBasicMultiDocumentCommand,
                                              KovFactoryArgument::Text);
}  // namespace
