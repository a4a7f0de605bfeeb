// The hidden-text command: a pick (or the selection), the hyperlink dialog under the main window,
// and its end by OK, a click in empty space (both store) or Cancel and close (nothing stored).
#include "KovTPSCmdManageHiddenText.h"

#include "KovApplicationFrame.h"
#include "KovDbcIndicationAgent.h"
#include "KovHoxHyperlinkDlg.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIPyxHyperlinksManager.h"
#include "KovITPSNoaData.h"
#include "KovPathElementAgent.h"
#include "KovTPSCheck.h"
#include "KovTPSNoaEditionMode.h"

// Runs a dialog of two states. Valuing _TPSAgent opens the hyperlink dialog on the picked element
// and moves to the manage state, where three agents can end the command. OpenHyperlinksDialog ties
// the dialog's OK and Cancel buttons to _OKPanel and _CancelPanel, while _IndicationExitAgent
// waits for a click; the OK and click transitions run StoreHyperlinks, the cancel one has no
// action. _dialog and _readOnly are set by the opening and reset by the closing, so storing relies
// on an opening before it.
KOV_IMPLEMENT_CLASS(KovTPSCmdManageHiddenText, KovStateCommand)

// The command takes no variant: its argument is ignored.
KovBaseUnknown* fctCreateKovTPSCmdManageHiddenText(void*) {
  return new KovTPSCmdManageHiddenText();
}
KOV_COMMAND_ENTRY(CmdManageHiddenText, KovTPSCmdManageHiddenText);

namespace {
constexpr KovDlgEngBehavior kPickBehavior = 0x800800;
constexpr KovDlgEngBehavior kIndicationBehavior = 0x800000;
constexpr int kDialogAgentMode = 3;
constexpr int kClickAnywhere = 3;
constexpr int kIndicationCursor = 128;
}  // namespace

KovTPSCmdManageHiddenText::KovTPSCmdManageHiddenText()
    : KovStateCommand("KovTPSCmdManageHiddenText", KovCommandModeExclusive) {
  SetResourceID("KovTPSCmdManageHiddenText");
}

KovTPSCmdManageHiddenText::~KovTPSCmdManageHiddenText() {
  kovlib::DestroyAgents(_TPSAgent, _OKPanel, _CancelPanel, _IndicationExitAgent);
  // No ending transition closes the dialog, so after OK, a click or Cancel it goes here. The call
  // does nothing when an undo has already closed it.
  CloseHyperlinksDialog(nullptr);
}

KOV_RESOURCE_CHAIN(KovTPSCmdManageHiddenText)

void KovTPSCmdManageHiddenText::BuildGraph() {
  // Agents of an earlier run are destroyed before the pointers are overwritten; on a first run all
  // four are still null.
  kovlib::DestroyAgents(_TPSAgent, _OKPanel, _CancelPanel, _IndicationExitAgent);
  _TPSAgent = new KovPathElementAgent("TPSAgent", "KovIPyxHyperlinksManager", kPickBehavior);
  if (!KOV_CHECK_PTR(_TPSAgent)) return;
  AddCSOClient(_TPSAgent);

  const auto mode = static_cast<KovCommandMode>(kDialogAgentMode);
  _OKPanel = new KovDialogAgent("OKPanel", 0, mode);
  _CancelPanel = new KovDialogAgent("CancelPanel", 0, mode);
  _IndicationExitAgent = new KovDbcIndicationAgent("IndicationExitAgent", kIndicationBehavior);
  if (!KOV_CHECK_PTR(_OKPanel) || !KOV_CHECK_PTR(_CancelPanel) ||
      !KOV_CHECK_PTR(_IndicationExitAgent))
    return;
  _IndicationExitAgent->SetIndicationStyle(kClickAnywhere);
  _IndicationExitAgent->SetCursorType(kIndicationCursor);

  KovDialogState* initial = GetInitialState("InitialState");
  KovDialogState* manage = AddDialogState("ManageHyperlinksState");
  if (!KOV_CHECK_PTR(initial) || !KOV_CHECK_PTR(manage)) return;
  initial->AddDialogAgent(_TPSAgent);
  manage->AddDialogAgent(_OKPanel);
  manage->AddDialogAgent(_CancelPanel);
  manage->AddDialogAgent(_IndicationExitAgent);

  // The three actions are do, undo and redo. Redo does not revive the old dialog: it builds a new
  // one from the value _TPSAgent holds.
  AddTransition(initial, manage, IsOutputSetCondition(_TPSAgent),
                Action(&KovTPSCmdManageHiddenText::OpenHyperlinksDialog,
                       &KovTPSCmdManageHiddenText::CloseHyperlinksDialog,
                       &KovTPSCmdManageHiddenText::OpenHyperlinksDialog));
  AddTransition(manage, nullptr, IsOutputSetCondition(_OKPanel),
                Action(&KovTPSCmdManageHiddenText::StoreHyperlinks));
  AddTransition(manage, GetCancelState(), IsOutputSetCondition(_CancelPanel));
  AddTransition(manage, nullptr, IsOutputSetCondition(_IndicationExitAgent),
                Action(&KovTPSCmdManageHiddenText::StoreHyperlinks));
}

// Either of two tests is enough to lock the comment: the edition mode, asked only of an annotation
// with KovITPSNoaData, or the manager's own answer. A missing manager or a failed call counts as
// read-only. The three flags given to GetEditionMode are not read afterwards.
bool KovTPSCmdManageHiddenText::IsReadOnly(KovBaseUnknown* annotation) {
  if (KovVar<KovITPSNoaData> noa(annotation); noa) {
    bool isReference = true, commentsEditable = true, templatesAllowed = true;
    if (KovTPSNoaEditionMode::ForbidsCommentEdition(KovTPSNoaEditionMode::GetEditionMode(
            KovBaseUnknown_var(annotation), &isReference, &commentsEditable, &templatesAllowed)))
      return true;
  }
  KovIPyxHyperlinksManager_var manager(annotation);
  bool editable = false;
  return !manager || FAILED(manager->IsCommentEditable(editable)) || !editable;
}

// Accepting _CancelPanel from code meets the condition of the transition to the cancel state, so a
// failed opening leaves by the same way as the Cancel button.
void KovTPSCmdManageHiddenText::EndAsCancelled() {
  // Without a window to answer, waiting would leave the designer nothing to end the command with.
  if (KOV_CHECK_PTR(_CancelPanel)) _CancelPanel->Accept();
}

unsigned char KovTPSCmdManageHiddenText::OpenHyperlinksDialog(void*) {
  if (!KOV_CHECK_PTR(_TPSAgent)) return 1;
  KovIPyxHyperlinksManager_var manager(_TPSAgent->GetElementValue());
  if (!KOV_CHECK_PTR(manager.Get())) {
    EndAsCancelled();
    return 1;
  }
  // A dialog of an earlier opening (undone, then redone) gives way to the new one.
  CloseHyperlinksDialog(nullptr);

  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  KovDialog* mainWindow = frame ? frame->GetMainWindow() : nullptr;
  // A missing main window is reported but does not stop the opening: the dialog is then created
  // with a null parent.
  KOV_CHECK_PTR_D(mainWindow, "no main window: the dialog has no parent");
  _dialog = new KovHoxHyperlinkDlg(mainWindow, "URLLinks");
  if (!KOV_CHECK_PTR(_dialog)) {
    EndAsCancelled();
    return 1;
  }
  _dialog->Build();
  // The dialog is made visible only once SetAnnot has taken the manager; any answer but 0 drops it
  // and cancels the command.
  if (_dialog->SetAnnot(manager) != 0) {
    CloseHyperlinksDialog(nullptr);
    EndAsCancelled();
    return 1;
  }
  _dialog->SetVisibility(KovDlgShow);
  _readOnly = IsReadOnly(manager.Get());
  if (_readOnly) _dialog->LimitEditability();
  _dialog->AcceptOnPushOKButton(_OKPanel);
  _dialog->AcceptOnPushCancelButton(_CancelPanel);
  return 1;
}

unsigned char KovTPSCmdManageHiddenText::StoreHyperlinks(void*) {
  if (!KOV_CHECK_PTR(_dialog)) return 1;
  // A comment that may not be changed is not written back either, not even unchanged.
  if (!_readOnly) _dialog->Store();
  return 1;
}

unsigned char KovTPSCmdManageHiddenText::CloseHyperlinksDialog(void*) {
  if (!_dialog) return 1;
  // Hidden at once because the destruction is delayed and the window could otherwise linger.
  // Clearing the pointer then makes a second call harmless.
  _dialog->SetVisibility(KovDlgHide);
  _dialog->RequestDelayedDestruction();
  _dialog = nullptr;
  _readOnly = false;
  return 1;
}
