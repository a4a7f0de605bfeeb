// The capture as the editor's filter: its path under the part of the UI-active path becomes the
// UI-active path itself.
#include "KovPyxViewEditFilterCmd.h"

#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovIBuildPath.h"
#include "KovITPSAnnotationKinds.h"
#include "KovPathElement.h"
#include "KovTPSCheck.h"

// Makes a capture's path the editor's UI-active path, in a single activation. The constructor
// keeps the capture, and activation takes the part from the current UI-active path, builds the
// capture's path below it and hands that to the editor. A missing piece on the way aborts the
// command and leaves the active path as it was.
KOV_IMPLEMENT_CLASS(KovPyxViewEditFilterCmd, KovCommand)

KovBaseUnknown* fctCreateKovPyxViewEditFilterCmd(void* argument) {
  return new KovPyxViewEditFilterCmd(static_cast<KovBaseUnknown*>(argument));
}
KOV_COMMAND_ENTRY_ARGUMENT(CmdViewEditFilter, KovPyxViewEditFilterCmd, Object);

KovPyxViewEditFilterCmd::KovPyxViewEditFilterCmd(KovBaseUnknown* capture)
    : KovCommand("KovPyxViewEditFilterCmd", KovCommandModeExclusive) {
  if (!KOV_CHECK_PTR_D(capture, "")) return;
  // The query counts a reference that the destructor gives back.
  capture->QueryInterface(IID_KovIPyxCapture, reinterpret_cast<void**>(&_capture));
}

KovPyxViewEditFilterCmd::~KovPyxViewEditFilterCmd() {
  kovlib::ReleaseAndClear(_capture);
}

KovStatusChangeRC KovPyxViewEditFilterCmd::Activate(KovCommand*, KovNotification*) {
  // Ended whatever follows: the command never waits.
  RequestDelayedDestruction();
  if (!KOV_CHECK_PTR_D(_capture, "")) return KovStatusChangeRCAborted;
  KovIBuildPath_var builder(_capture);
  if (!KOV_CHECK_PTR(builder.Get())) return KovStatusChangeRCAborted;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!KOV_CHECK_PTR(editor)) return KovStatusChangeRCAborted;

  KovVar<KovPathElement> active;
  // Works on a clone, which the holder owns and releases.
  active.Attach(editor->GetUIActiveObject().Clone());
  KovVar<KovPathElement> partPath;
  if (active) partPath.Attach(active->GetSubPath("KovIPrtPart"));
  // Covers both a failed clone and an active path without a part.
  if (!KOV_CHECK_PTR(partPath.Get())) return KovStatusChangeRCAborted;

  KovPathElement* capturePath = nullptr;
  builder->BuildPath(partPath.Get(), &capturePath);
  partPath = nullptr;
  if (!KOV_CHECK_PTR(capturePath)) return KovStatusChangeRCAborted;
  editor->SetUIActivePath(*capturePath, 1);
  // Gives back the reference received from BuildPath, once the editor has been handed the path.
  capturePath->Release();
  return KovStatusChangeRCCompleted;
}
