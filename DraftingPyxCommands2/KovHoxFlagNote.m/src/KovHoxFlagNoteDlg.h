// The flag note's panel ("URLLinks"): one line of text written into the flag note as it is typed
// and refreshed when the flag note's text changes elsewhere (undo included), and a button that
// opens the flag note's hyperlink dialog, made once and kept while the panel lives.
#pragma once

#include "KovDlgDialog.h"
#include "KovEventSubscriber.h"

class KovDlgEditor;
class KovDlgLabel;
class KovDlgPushButton;
class KovDrwTextModelListener;
class KovHoxHyperlinkDlg;
class KovITPS;
class KovITPSFlagNote;

class KovHoxFlagNoteDlg : public KovDlgDialog {
 public:
  KovHoxFlagNoteDlg(KovDialog* parent, const KovString& name);
  ~KovHoxFlagNoteDlg() override;
  KovHoxFlagNoteDlg(const KovHoxFlagNoteDlg&) = delete;
  KovHoxFlagNoteDlg& operator=(const KovHoxFlagNoteDlg&) = delete;

  KovString GetResourceFilename(int level) override;
  // Creates the widgets and their callbacks (once).
  void Build();
  // Binds the panel to a flag note: 0, or 0x8000FFFF (a failed check) for a null annotation, a
  // panel not built or an annotation that is no flag note.
  long SetAnnot(KovITPS* annotation);
  // The text listener stops before the panel goes.
  void RequestDelayedDestruction() override;

  // The editor's input: 0, or 1 after a failed check.
  int WriteEditorText();
  // The hyperlinks button: the hyperlink dialog, made on first use, shown.
  void OpenHyperlinks();
  KovHoxHyperlinkDlg* GetHyperlinkDialog() const { return _hyperlinkDlg; }

 private:
  // The generated layout: the label, the editor and the button in their places.
  void BuildLayout();
  void RefreshEditor();
  void DisconnectListener();

  void OnTextModelChange(KovCallbackEvent event, void* publisher, KovNotification* notification,
                         KovSubscriberData data, KovCallback callback);
  void OnEditorInput(KovCommand* command, KovNotification* notification, void* data);
  void OnHyperlinksButton(KovCommand* command, KovNotification* notification, void* data);
  void OnHyperlinksOK(KovCommand* command, KovNotification* notification, void* data);
  void OnHyperlinksHide(KovCommand* command, KovNotification* notification, void* data);

  KovDlgLabel* _pLabel = nullptr;
  KovDlgEditor* _pEditor = nullptr;
  KovDlgPushButton* _pPushButton1 = nullptr;
  KovITPSFlagNote* _flagNote = nullptr;
  KovDrwTextModelListener* _listener = nullptr;
  KovHoxHyperlinkDlg* _hyperlinkDlg = nullptr;
};
