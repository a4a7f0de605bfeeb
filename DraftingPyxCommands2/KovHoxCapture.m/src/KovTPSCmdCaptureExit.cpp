// The capture exit: the part of the active path wins; the remembered object serves only when the
// active path holds no part.
#include "KovTPSCmdCaptureExit.h"

#include "KovFrmEditor.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIPrtPart.h"
#include "KovIPyxWorkshopContext.h"
#include "KovTPSCheck.h"

// Leaves the capture workshop as a side effect of building the dialog graph: BuildGraph calls
// LeaveWorkshop, then adds an unconditional transition that ends the command. There is no agent
// and nothing to wait for. The remembered object read here is the one the creation command stored
// on entering the capture.
KOV_IMPLEMENT_CLASS(KovTPSCmdCaptureExit, KovStateCommand)

KovBaseUnknown* fctCreateKovTPSCmdCaptureExit(void*) {
  return new KovTPSCmdCaptureExit();
}
KOV_COMMAND_ENTRY(CmdCaptureExit, KovTPSCmdCaptureExit);

namespace {
constexpr KovDlgEngBehavior kCommandBehavior = 0x40;

// Sets both paths together, so the UI-active and the active object do not end up in different
// places.
void MakeActive(KovFrmEditor* editor, const KovPathElement& path) {
  editor->SetUIActiveObject(path);
  editor->SetActiveObject(path);
}
}  // namespace

KovTPSCmdCaptureExit::KovTPSCmdCaptureExit()
    : KovStateCommand("KovTPSCmdCaptureExit", kCommandBehavior, KovCommandModeExclusive) {}

KovTPSCmdCaptureExit::~KovTPSCmdCaptureExit() = default;

KovString KovTPSCmdCaptureExit::GetResourceFilename(int level) {
  static constexpr const char* names[] = {"KovTPSCmdCaptureExit"};
  return kovlib::ResourceFilename<KovDialogAgent>(this, names, level);
}

void KovTPSCmdCaptureExit::BuildGraph() {
  KovDialogState* initial = GetInitialState("InitialState");
  LeaveWorkshop();
  // The command ends as soon as it runs, whatever it could do.
  if (KOV_CHECK_PTR(initial)) AddTransition(initial, nullptr);
}

void KovTPSCmdCaptureExit::LeaveWorkshop() {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!editor) return;
  KovPathElement active(editor->GetActiveObject());
  KovVar<KovPathElement> part;
  // Attach takes over the path GetSubPath returns; a null result means no part and leads to the
  // fallback.
  part.Attach(active.GetSubPath(KovIPrtPart::kovInterfaceName()));
  if (part) {
    MakeActive(editor, *part);
    return;
  }
  KovIPyxWorkshopContext_var context(editor);
  if (!context) return;
  KovBaseUnknown_var remembered;
  if (FAILED(context->GetRememberedObject(remembered.Out())) || !remembered) return;
  KovVar<KovPathElement> path;
  // The fallback path holds the remembered object alone, without its fathers.
  path.Attach(new KovPathElement(remembered->GetImpl()));
  if (!KOV_CHECK_PTR(path.Get())) return;
  MakeActive(editor, *path);
}
