// The capture creation command: the capture exists from the start, so every end but an accepted
// name goes through the cancel state, which undoes it.
#include "KovTPSCmdCaptureCreation.h"

#include "KovApplicationFrame.h"
#include "KovDlgNotify.h"
#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIBuildPath.h"
#include "KovIPyxWorkshopContext.h"
#include "KovListValKovUnicodeString.h"
#include "KovMsgCatalog.h"
#include "KovTPSCaptureState.h"
#include "KovTPSCaptureWnd.h"
#include "KovTPSCheck.h"
#include "KovTPSPropTBToolbox.h"
#include "KovZuhViewCreationToolbox.h"

// Runs a one-state dialog around a capture that is created before the designer has confirmed
// anything. Activate takes the toolbar, creates the capture and opens its window, whose OK, Cancel
// and close notifications feed three agents. The transitions set up in BuildGraph turn those into
// an end through Action_EnterCapture or a move to the cancel state. Cancel then returns the
// toolbar and undoes the work when the end was a cancellation. BuildGraph must have made the
// agents before CreateAndShow connects them to the window.
KOV_IMPLEMENT_CLASS(KovTPSCmdCaptureCreation, KovStateCommand)

KovBaseUnknown* fctCreateKovTPSCmdCaptureCreation(void*) {
  return new KovTPSCmdCaptureCreation();
}
KOV_COMMAND_ENTRY(CmdCaptureCreation, KovTPSCmdCaptureCreation);

namespace {
constexpr KovDlgEngBehavior kCommandBehavior = 0x40;
constexpr int kDialogAgentMode = 3;
constexpr KovDlgStyle kNoticeStyle = 0x8000000;
constexpr const char* kCatalog = "KovTPSCommand";
}  // namespace

KovTPSCmdCaptureCreation::KovTPSCmdCaptureCreation()
    : KovStateCommand("KovTPSCmdCaptureCreation", kCommandBehavior, KovCommandModeExclusive) {}

KovTPSCmdCaptureCreation::~KovTPSCmdCaptureCreation() {
  // The window is asked to destroy itself later rather than being deleted here, and the pointer is
  // cleared at once.
  if (_window) _window->RequestDelayedDestruction();
  _window = nullptr;
  kovlib::DestroyAgents(_okAgent, _cancelAgent, _closeAgent);
  _capture = nullptr;
}

KOV_RESOURCE_CHAIN(KovTPSCmdCaptureCreation)

void KovTPSCmdCaptureCreation::BuildGraph() {
  const auto mode = static_cast<KovCommandMode>(kDialogAgentMode);
  // Drops agents left from an earlier build before new ones replace the pointers.
  kovlib::DestroyAgents(_okAgent, _cancelAgent, _closeAgent);
  _okAgent = new KovDialogAgent("OkAgent", 0, mode);
  _cancelAgent = new KovDialogAgent("CancelAgent", 0, mode);
  _closeAgent = new KovDialogAgent("CloseAgent", 0, mode);
  KovDialogState* initial = GetInitialState("InitialState");
  if (!KOV_CHECK_PTR(initial) || !KOV_CHECK_PTR(_okAgent) || !KOV_CHECK_PTR(_cancelAgent) ||
      !KOV_CHECK_PTR(_closeAgent))
    return;
  initial->AddDialogAgent(_cancelAgent);
  initial->AddDialogAgent(_okAgent);
  initial->AddDialogAgent(_closeAgent);
  AddTransition(initial, GetCancelState(), IsOutputSetCondition(_cancelAgent));
  AddTransition(initial, GetCancelState(), IsOutputSetCondition(_closeAgent));
  // Both OK transitions watch the same agent. This one carries the name condition and is declared
  // first, so the plain one below is left with the case where the condition fails. The null target
  // ends the command without passing through the cancel state.
  AddTransition(initial, nullptr,
                AndCondition(IsOutputSetCondition(_okAgent),
                             Condition(&KovTPSCmdCaptureCreation::Condition_NameNotEmpty)),
                Action(&KovTPSCmdCaptureCreation::Action_EnterCapture));
  AddTransition(initial, GetCancelState(), IsOutputSetCondition(_okAgent),
                Action(&KovTPSCmdCaptureCreation::Action_WarnNoName));
}

KovStatusChangeRC KovTPSCmdCaptureCreation::Activate(KovCommand*, KovNotification* notification) {
  auto* activate = dynamic_cast<KovActivate*>(notification);
  if (!KOV_CHECK_PTR_D(activate, "an activation that is no KovActivate")) return 1;
  // Other activation types return before a capture is made or the toolbar taken.
  if (activate->GetType() != 0) return 0;

  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovListValKovUnicodeString styles;
  styles.Append("Text");
  KovTPSPropTBToolbox::ActivateCmdUpdateTB(editor, styles, 1);
  if (CreateAndShow()) return 0;
  // Waiting with nothing shown would leave the designer nothing to end the command with.
  EndAsCancelled();
  return 1;
}

// Returns false at the first step that fails, possibly with the capture already created; Activate
// answers that with EndAsCancelled, so nothing is undone here.
bool KovTPSCmdCaptureCreation::CreateAndShow() {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!KOV_CHECK(
          SUCCEEDED(KovZuhCaptureCreationToolbox::CreateCaptureInCurrentShape(editor, _capture))) ||
      !KOV_CHECK_PTR(_capture.Get()))
    return false;
  if (!KOV_CHECK(SUCCEEDED(KovZuhCaptureCreationToolbox::UpdateCapture(_capture)))) return false;

  if (_window) _window->RequestDelayedDestruction();
  _window = nullptr;
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  KovDialog* mainWindow = frame ? frame->GetMainWindow() : nullptr;
  _window = new KovTPSCaptureWnd(mainWindow);
  if (!KOV_CHECK_PTR(_window)) return false;
  // The window sends its accepted OK to its father, so this must be set before the designer can
  // press OK.
  _window->SetFather(this);
  _window->Build(_capture);
  _window->SetVisibility(KovDlgShow);
  if (!KOV_CHECK_PTR_D(_okAgent, "E_UNEXPECTED") ||
      !KOV_CHECK_PTR_D(_cancelAgent, "E_UNEXPECTED") ||
      !KOV_CHECK_PTR_D(_closeAgent, "E_UNEXPECTED"))
    return false;
  // Each agent listens to one notification of this window; a new window needs these connections
  // made again.
  _okAgent->AcceptOnNotify(_window, _window->GetDiaOKNotification()->IsA());
  _cancelAgent->AcceptOnNotify(_window, _window->GetDiaCANCELNotification()->IsA());
  _closeAgent->AcceptOnNotify(_window, _window->GetWindCloseNotification()->IsA());
  return true;
}

// Accepting the cancel agent by hand fires the same transition as the window's Cancel button, so a
// failed start and a designer's refusal share one undo path.
void KovTPSCmdCaptureCreation::EndAsCancelled() {
  if (_cancelAgent) {
    _cancelAgent->Accept();
    return;
  }
  // Without its agents the command cannot reach its cancel state: it undoes and ends itself.
  ExecuteUndoAtEnd();
  RequestDelayedDestruction();
}

KovStatusChangeRC KovTPSCmdCaptureCreation::Cancel(KovCommand*, KovNotification* notification) {
  // Every end gives the toolbar back, the end by OK as well: it was taken at every start.
  KovTPSPropTBToolbox::CancelCmdUpdateTB(KovFrmEditor::GetCurrentEditor());
  auto* cancel = dynamic_cast<KovStateCancelNotification*>(notification);
  if (!KOV_CHECK_PTR_D(cancel, "an end that is no state cancellation")) return 1;
  // Only type 1 undoes; other ends, such as an accepted name, keep the capture.
  if (cancel->GetType() == 1) ExecuteUndoAtEnd();
  return 0;
}

// Tests the length of the text still in the editor: "A1" gives 2 and lets the command enter the
// capture, an empty text gives 0. A missing window or an unreadable name also counts as no name,
// which leads to the warning and the cancel state.
unsigned char KovTPSCmdCaptureCreation::Condition_NameNotEmpty(void*) {
  if (!KOV_CHECK_PTR(_window)) return 0;
  KovUnicodeString name;
  if (!KOV_CHECK(SUCCEEDED(_window->GetName(name)))) return 0;
  return name.GetLengthInChar() > 0 ? 1 : 0;
}

unsigned char KovTPSCmdCaptureCreation::Action_EnterCapture(void*) {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!KOV_CHECK_PTR(_capture.Get()) || !KOV_CHECK_PTR(editor)) return 0;
  // Works on a copy, because LeafObject moves the path's iterator and the same path serves again
  // below as the context for BuildPath.
  KovPathElement active(editor->GetUIActiveObject());
  KovBaseUnknown* leaf = kovlib::LeafObject(&active);
  if (!KOV_CHECK_PTR_D(leaf, "no UI-active object")) return 0;
  // The former object has to be remembered before the switch below replaces it. A missing context
  // is checked but does not prevent entering the capture.
  if (KovIPyxWorkshopContext_var context{editor}; KOV_CHECK_PTR(context.Get()))
    context->RememberObject(leaf);
  KovIBuildPath_var builder(_capture.Get());
  if (!KOV_CHECK_PTR(builder.Get())) return 0;
  KovVar<KovPathElement> path;
  if (!KOV_CHECK(SUCCEEDED(builder->BuildPath(&active, path.Out()))) || !KOV_CHECK_PTR(path.Get()))
    return 0;
  // Last step, so any failure above leaves the editor's UI-active object unchanged.
  editor->SetUIActiveObject(*path);
  return 1;
}

// Returns 1 even when no message can be shown, since the transition to the cancel state is what
// removes the unnamed capture.
unsigned char KovTPSCmdCaptureCreation::Action_WarnNoName(void*) {
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  KovDialog* mainWindow = frame ? frame->GetMainWindow() : nullptr;
  if (!KOV_CHECK_PTR_D(mainWindow, "no main window for the message")) return 1;
  auto* notice = new KovDlgNotify(mainWindow, "WarningCapture", kNoticeStyle);
  if (!KOV_CHECK_PTR(notice)) return 1;
  notice->DisplayBlocked(
      KovMsgCatalog::BuildMessage(kCatalog, "KovTPS.NoNameCantCreateCaptureMessage"),
      KovMsgCatalog::BuildMessage(kCatalog, "KovTPS.NoNameCantCreateCaptureTitle"));
  // DisplayBlocked has returned by now, so the notice has been answered and can go.
  notice->RequestDelayedDestruction();
  return 1;
}
