// The flag note's panel: the editor bound to the flag note's text both ways, and the hyperlink
// dialog it opens. Whatever the panel writes is written through the flag note's own interfaces.
#include "KovHoxFlagNoteDlg.h"

#include "KovDlgEditor.h"
#include "KovDlgLabel.h"
#include "KovDlgPushButton.h"
#include "KovDrwTextModelListener.h"
#include "KovHoxHyperlinkDlg.h"
#include "KovHoxResources.h"
#include "KovIDrwProperties.h"
#include "KovIDrwText.h"
#include "KovIPyxHyperlinksManager.h"
#include "KovITPS.h"
#include "KovITPSFlagNote.h"
#include "KovTPSCheck.h"

namespace {
constexpr long kFailed = static_cast<long>(E_UNEXPECTED);
}  // namespace

KovHoxFlagNoteDlg::KovHoxFlagNoteDlg(KovDialog* parent, const KovString& name)
    : KovDlgDialog(parent, name, 0xC01) {}

// The hyperlink dialog is asked to go later instead of being deleted on the spot. The listener is
// normally gone by now through RequestDelayedDestruction; the call here covers a panel destroyed
// without it.
KovHoxFlagNoteDlg::~KovHoxFlagNoteDlg() {
  if (_flagNote) _flagNote->Release();
  _flagNote = nullptr;
  if (_hyperlinkDlg) _hyperlinkDlg->RequestDelayedDestruction();
  _hyperlinkDlg = nullptr;
  DisconnectListener();
}

KOV_WINDOW_RESOURCE_FILE(KovHoxFlagNoteDlg, KovDlgDialog)

void KovHoxFlagNoteDlg::DisconnectListener() {
  // Makes a second call harmless, as both the delayed destruction and the destructor come through
  // here.
  if (!_listener) return;
  // The callbacks are removed first, so that nothing the listener still sends while disconnecting
  // reaches a panel on its way out.
  RemoveSubscriberCallbacks(_listener);
  _listener->Disconnect();
  _listener->RequestDelayedDestruction();
  _listener = nullptr;
}

void KovHoxFlagNoteDlg::RequestDelayedDestruction() {
  // The panel may live on for a while after this request; without the listener, a text change in
  // that time no longer refreshes its editor.
  DisconnectListener();
  KovDlgDialog::RequestDelayedDestruction();
}

void KovHoxFlagNoteDlg::Build() {
  // One existing widget is enough to count as built. A second layout would replace the pointers
  // and register the callbacks again.
  if (_pLabel || _pEditor || _pPushButton1) return;
  BuildLayout();
  if (_pEditor)
    AddAnalyseNotificationCB(_pEditor, _pEditor->GetEditModifyNotification()->IsA(),
                             &KovHoxFlagNoteDlg::OnEditorInput);
  if (_pPushButton1)
    AddAnalyseNotificationCB(_pPushButton1, _pPushButton1->GetPushBActivateNotification()->IsA(),
                             &KovHoxFlagNoteDlg::OnHyperlinksButton);
}

// Build must have run, since the editor is filled from here. The checks come before any change, so
// a refused annotation leaves the earlier binding in place.
long KovHoxFlagNoteDlg::SetAnnot(KovITPS* annotation) {
  if (!KOV_CHECK_PTR(annotation) || !KOV_CHECK_PTR_D(_pEditor, "the panel is not built"))
    return kFailed;
  KovITPSFlagNote_var flagNote(annotation);
  if (!KOV_CHECK_PTR_D(flagNote.Get(), "no flag note")) return kFailed;
  // Rebinding the same flag note is fine: the local handle still holds a reference while the old
  // one is released and the new one taken.
  if (_flagNote) _flagNote->Release();
  _flagNote = flagNote.Get();
  _flagNote->AddRef();
  // The listener is connected once: a second binding keeps following the first text.
  if (!_listener) {
    KovIDrwText_var text(annotation);
    _listener = new KovDrwTextModelListener("TextEditorModelListener");
    if (KOV_CHECK_PTR(_listener) && KOV_CHECK_PTR(text.Get()) &&
        SUCCEEDED(_listener->ConnectTo(text.Get()))) {
      for (const char* event : KovDrwTextModelListener::Events())
        AddCallback(_listener, event, &KovHoxFlagNoteDlg::OnTextModelChange);
    }
  }
  RefreshEditor();
  return 0;
}

void KovHoxFlagNoteDlg::RefreshEditor() {
  if (!KOV_CHECK_PTR(_flagNote) || !KOV_CHECK_PTR(_pEditor)) return;
  wchar_t* text = nullptr;
  // GetText hands over an array that the caller frees with delete[]. It is freed on failure too,
  // where a null pointer does no harm.
  if (FAILED(_flagNote->GetText(&text)) || !KOV_CHECK_PTR_D(text, "no flag note text")) {
    delete[] text;
    return;
  }
  _pEditor->SetText(KovUnicodeString(text));
  delete[] text;
}

void KovHoxFlagNoteDlg::OnTextModelChange(KovCallbackEvent, void*, KovNotification*,
                                          KovSubscriberData, KovCallback) {
  RefreshEditor();
}

// Writes the editor's text into the flag note, but only if it differs from what is stored.
int KovHoxFlagNoteDlg::WriteEditorText() {
  if (!KOV_CHECK_PTR(_flagNote) || !KOV_CHECK_PTR(_pEditor)) return 1;
  wchar_t* stored = nullptr;
  _flagNote->GetText(&stored);
  if (!KOV_CHECK_PTR_D(stored, "no flag note text")) return 1;
  const KovUnicodeString typed = _pEditor->GetText();
  const bool same = typed == KovUnicodeString(stored);
  delete[] stored;
  // Stops the echo between the two directions: writing the flag note makes the listener refresh
  // the editor, and if that refresh counts as input, the texts are equal by then and nothing is
  // written again.
  if (same) return 0;
  // One cell more than the text for the terminating null: "ABC" takes 4. The vector starts zeroed.
  std::vector<wchar_t> wide(static_cast<std::size_t>(typed.GetLengthInChar()) + 1);
  typed.ConvertToWChar(wide.data());
  _flagNote->SetText(wide.data());
  KovIDrwTextProperties_var properties(_flagNote);
  if (KOV_CHECK_PTR(properties.Get())) properties->SetTextOption(0);
  return 0;
}

void KovHoxFlagNoteDlg::OnEditorInput(KovCommand*, KovNotification*, void*) {
  WriteEditorText();
}

void KovHoxFlagNoteDlg::OpenHyperlinks() {
  if (!KOV_CHECK_PTR_D(_flagNote, "no flag note for the hyperlinks")) return;
  // The dialog is built, bound and wired on first use only; later calls just show it again. A
  // failed creation leaves the pointer null, so the next click tries again.
  if (!_hyperlinkDlg) {
    KovIPyxHyperlinksManager_var manager(_flagNote);
    _hyperlinkDlg = new KovHoxHyperlinkDlg(this, "URLLinks");
    if (!KOV_CHECK_PTR(_hyperlinkDlg)) return;
    _hyperlinkDlg->Build();
    _hyperlinkDlg->SetAnnot(manager);
    AddAnalyseNotificationCB(_hyperlinkDlg, _hyperlinkDlg->GetDiaOKNotification()->IsA(),
                             &KovHoxFlagNoteDlg::OnHyperlinksOK);
    AddAnalyseNotificationCB(_hyperlinkDlg, _hyperlinkDlg->GetDiaCANCELNotification()->IsA(),
                             &KovHoxFlagNoteDlg::OnHyperlinksHide);
    AddAnalyseNotificationCB(_hyperlinkDlg, _hyperlinkDlg->GetWindCloseNotification()->IsA(),
                             &KovHoxFlagNoteDlg::OnHyperlinksHide);
  }
  _hyperlinkDlg->SetVisibility(KovDlgShow);
}

void KovHoxFlagNoteDlg::OnHyperlinksButton(KovCommand*, KovNotification*, void*) {
  OpenHyperlinks();
}

// The only way out of the hyperlink dialog that calls Store; Cancel and close go to
// OnHyperlinksHide, which leaves the flag note as it is.
void KovHoxFlagNoteDlg::OnHyperlinksOK(KovCommand*, KovNotification*, void*) {
  if (!KOV_CHECK_PTR(_hyperlinkDlg)) return;
  _hyperlinkDlg->Store();
  _hyperlinkDlg->SetVisibility(KovDlgHide);
}

void KovHoxFlagNoteDlg::OnHyperlinksHide(KovCommand*, KovNotification*, void*) {
  // Hidden, not destroyed, so the pointer stays good for the next OpenHyperlinks.
  if (KOV_CHECK_PTR(_hyperlinkDlg)) _hyperlinkDlg->SetVisibility(KovDlgHide);
}
