// The NOA text edition: the drafting text editor on one text of a ditto, kept when validated,
// undone when closed otherwise.
#include "KovTPSCmdNOAModifiableTextEdition.h"

#include "KovDialogAgent.h"
#include "KovDrwTextEditDlg.h"
#include "KovFrmLayout.h"
#include "KovHoxReferences.h"
#include "KovHoxResources.h"
#include "KovIBuild.h"
#include "KovIDrwText.h"
#include "KovTPSCheck.h"

KOV_IMPLEMENT_CLASS(KovTPSCmdNOAModifiableTextEdition, KovStateCommand)

namespace {
constexpr int kExecutionContext = 2;
constexpr auto kDialogAgentMode = static_cast<KovCommandMode>(3);
}  // namespace

KovTPSCmdNOAModifiableTextEdition::KovTPSCmdNOAModifiableTextEdition(KovBaseUnknown* text)
    : KovStateCommand("TextEdition", KovCommandModeExclusive) {
  if (text) {
    text->AddRef();
    _text = text;
  }
  // Nothing to edit: the command asks for its end instead of waiting for a host cancel.
  if (FAILED(OpenEditor())) RequestDelayedDestruction();
}

KovTPSCmdNOAModifiableTextEdition::~KovTPSCmdNOAModifiableTextEdition() {
  if (_editor) {
    RemoveCallback(_editor, _closeCB);
    RemoveCallback(_editor, _inputCB);
    _closeCB = _inputCB = 0;
    _editor->SetVisibility(KovDlgHide);
    kovlib::DestroyAgent(_editor);
  }
  kovlib::DestroyAgent(_panelAgent);
  kovlib::ReleaseAndClear(_text);
}

KOV_RESOURCE_CHAIN(KovTPSCmdNOAModifiableTextEdition)

HRESULT KovTPSCmdNOAModifiableTextEdition::OpenEditor() {
  if (!_text) return E_FAIL;
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  if (!layout) return E_FAIL;
  KovVar<KovIDrwText> text(_text);
  if (!text) return E_FAIL;
  if (_editor) {
    RemoveCallback(_editor, _closeCB);
    RemoveCallback(_editor, _inputCB);
    kovlib::DestroyAgent(_editor);
  }
  if (!layout->GetCurrentWindow()) return E_FAIL;
  // The stand-in's windows are not dialogs: the editor is a window of its own.
  _editor = new KovDrwTextEditDlg(nullptr, text.Get(), kExecutionContext);
  _editor->Build();
  _editor->SetVisibility(KovDlgShow);
  _closeCB = AddCallback(_editor, "TextEditorCloseNotif",
                         &KovTPSCmdNOAModifiableTextEdition::OnEditorClose);
  _inputCB = AddCallback(_editor, "KovDrwTextInputNotification",
                         &KovTPSCmdNOAModifiableTextEdition::OnTextInput);
  return S_OK;
}

void KovTPSCmdNOAModifiableTextEdition::BuildGraph() {
  KovDialogState* initial = GetInitialState("InitialState");
  if (!KOV_CHECK_PTR(initial)) return;
  kovlib::DestroyAgent(_panelAgent);
  _panelAgent = new KovDialogAgent("AgentPanel", 0, kDialogAgentMode);
  initial->AddDialogAgent(_panelAgent);
  AddTransition(initial, nullptr, IsOutputSetCondition(_panelAgent));
}

void KovTPSCmdNOAModifiableTextEdition::OnTextInput(KovCallbackEvent, void*, KovNotification*,
                                                    KovSubscriberData, KovCallback) {
  KovVar<KovIBuild> build(_text);
  if (build) build->Build();
}

void KovTPSCmdNOAModifiableTextEdition::OnEditorClose(KovCallbackEvent, void*,
                                                      KovNotification* notification,
                                                      KovSubscriberData, KovCallback) {
  auto* close = dynamic_cast<TextEditorCloseNotif*>(notification);
  if (close && close->GetValidated() == 0) _cancelled = true;
  if (_panelAgent) _panelAgent->Accept();
}

KovStatusChangeRC KovTPSCmdNOAModifiableTextEdition::Cancel(KovCommand*, KovNotification*) {
  // Each input went into the model as it was typed: a cancelled edition takes them all back.
  if (_cancelled) ExecuteUndoAtEnd();
  return 0;
}
