// The edition of one modifiable text of a NOA shown as a ditto, in the host's drafting text
// editor: each input rebuilds the text, and closing the editor without validating undoes them.
#pragma once

#include "KovStateCommand.h"

class KovDialogAgent;
class KovDrwTextEditDlg;

class KovTPSCmdNOAModifiableTextEdition : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdNOAModifiableTextEdition)
 public:
  // Opens the editor at once; without a text, a layout or a window there is nothing to edit and
  // the command ends when control returns to the host.
  explicit KovTPSCmdNOAModifiableTextEdition(KovBaseUnknown* text);
  ~KovTPSCmdNOAModifiableTextEdition() override;
  KovTPSCmdNOAModifiableTextEdition(const KovTPSCmdNOAModifiableTextEdition&) = delete;
  KovTPSCmdNOAModifiableTextEdition& operator=(const KovTPSCmdNOAModifiableTextEdition&) = delete;

  void BuildGraph() override;
  KovStatusChangeRC Cancel(KovCommand* command, KovNotification* notification) override;
  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  int IsOtherResourceFile(int level) override;

  KovDrwTextEditDlg* GetEditor() const { return _editor; }

 private:
  HRESULT OpenEditor();
  void OnEditorClose(KovCallbackEvent, void*, KovNotification* notification, KovSubscriberData,
                     KovCallback);
  void OnTextInput(KovCallbackEvent, void*, KovNotification*, KovSubscriberData, KovCallback);

  KovDialogAgent* _panelAgent = nullptr;
  KovCallback _closeCB = 0;
  KovCallback _inputCB = 0;
  KovDrwTextEditDlg* _editor = nullptr;
  bool _cancelled = false;
  KovBaseUnknown* _text = nullptr;
};
