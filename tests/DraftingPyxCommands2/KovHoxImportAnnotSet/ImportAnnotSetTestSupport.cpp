// The owner command of the set-choice tests, registered in the class dictionary.
#include "ImportAnnotSetTestSupport.h"

#include "KovFillDictionary.h"
#include "KovFrmEditor.h"

namespace importtest {

namespace {
// Registers an owner command whose single state loops on itself: the output of either agent runs
// OnAnnotSetSelected, which records the path and re-arms both, so the owner keeps taking choices
// until it is ended.
KovBaseUnknown* fctCreateKovTestSetChoiceOwner(void*) {
  return new SetChoiceOwner();
}
KovFillDictionary registerOwner("KovTestSetChoiceOwner", &fctCreateKovTestSetChoiceOwner);
}  // namespace

SetChoiceOwner::SetChoiceOwner() : KovStateCommand("KovTestSetChoiceOwner") {
  // The part being edited, as the import command finds it.
  if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor())
    targetPart = editor->GetUIActiveObject().Search<KovIPrtPart>();
}

// Both pointers stay null until BuildGraph has run; the agents are ended by request, not deleted.
SetChoiceOwner::~SetChoiceOwner() {
  if (otherDocument) otherDocument->RequestDelayedDestruction();
  if (selection) selection->RequestDelayedDestruction();
}

void SetChoiceOwner::BuildGraph() {
  otherDocument = new KovHoxImportAnnotSetOtherDocAgent(targetPart);
  selection = new KovHoxAnnotSetSelectionCmd(KovBaseUnknown_var(targetPart.Get()));
  KovDialogState* state = GetInitialState("FocusOnAnnotSetName");
  state->AddDialogAgent(selection);
  state->AddDialogAgent(otherDocument);
  AddTransition(state, state,
                OrCondition(IsOutputSetCondition(selection), IsOutputSetCondition(otherDocument)),
                Action(&SetChoiceOwner::OnAnnotSetSelected));
}

unsigned char SetChoiceOwner::OnAnnotSetSelected(void*) {
  // The sub-command is asked first, so its set wins if both agents hold an output.
  KovPathElement* path =
      selection->IsOutputSet() ? selection->GetSelectedSet() : otherDocument->GetValue();
  chosen.push_back(path ? path->Describe() : "null");
  // Without this reset the output just read would still be set and could satisfy the transition
  // again.
  selection->InitializeAcquisition();
  otherDocument->InitializeAcquisition();
  return 1;
}

}  // namespace importtest
