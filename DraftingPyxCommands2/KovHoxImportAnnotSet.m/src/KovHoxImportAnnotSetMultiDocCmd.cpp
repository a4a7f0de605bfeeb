// The choice of the set to import in another document window: the set-selection sub-command
// runs there for the part the other-document agent keeps, and its chosen path goes back.
#include "KovHoxImportAnnotSetMultiDocCmd.h"

#include "KovHoxAnnotSetSelectionCmd.h"
#include "KovHoxImportAnnotSetOtherDocAgent.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovTPSCheck.h"

KOV_IMPLEMENT_CLASS(KovHoxImportAnnotSetMultiDocCmd, KovMultiDocumentCommand)

// The host calls it by name for the agent; its argument means nothing to it.
KovBaseUnknown* fctCreateKovHoxImportAnnotSetMultiDocCmd(void*) {
  return new KovHoxImportAnnotSetMultiDocCmd();
}
KOV_COMMAND_ENTRY(CmdImportAnnotSetMultiDoc, KovHoxImportAnnotSetMultiDocCmd);

KovHoxImportAnnotSetMultiDocCmd::KovHoxImportAnnotSetMultiDocCmd()
    : KovMultiDocumentCommand("KovHoxImportAnnotSetMultiDocCmd") {}

KovHoxImportAnnotSetMultiDocCmd::~KovHoxImportAnnotSetMultiDocCmd() {
  kovlib::DestroyAgent(_setSelection);
}

void KovHoxImportAnnotSetMultiDocCmd::BuildGraph() {
  auto* agent = dynamic_cast<KovHoxImportAnnotSetOtherDocAgent*>(GetOtherDocumentAgent());
  if (!KOV_CHECK_PTR(agent)) return;
  KovIPrtPart_var targetPart = agent->GetTargetPart();
  if (!KOV_CHECK_PTR(targetPart)) return;
  _setSelection = new KovHoxAnnotSetSelectionCmd(KovBaseUnknown_var(targetPart.Get()));
  if (!KOV_CHECK_PTR(_setSelection)) return;

  KovDialogState* state = GetInitialState("InitState");
  if (!KOV_CHECK_PTR(state)) return;
  state->AddDialogAgent(_setSelection);
  AddTransition(state, nullptr, IsOutputSetCondition(_setSelection),
                Action(&KovHoxImportAnnotSetMultiDocCmd::ReturnSelectedSet));
}

unsigned char KovHoxImportAnnotSetMultiDocCmd::ReturnSelectedSet(void*) {
  if (!KOV_CHECK_PTR(_setSelection)) return 0;
  ReturnValue(_setSelection->GetSelectedSet());
  return 1;
}
