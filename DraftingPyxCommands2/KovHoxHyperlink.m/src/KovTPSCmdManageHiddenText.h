// The hidden-text command: the designer picks an annotation that has a hyperlinks manager (or has
// it selected before), edits its hyperlinks and comment in the hyperlink dialog, and OK or a
// click in empty space stores them, one undo step; Cancel or closing the window changes nothing.
#pragma once

#include "KovStateCommand.h"

class KovDbcIndicationAgent;
class KovHoxHyperlinkDlg;
class KovPathElementAgent;

class KovTPSCmdManageHiddenText : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdManageHiddenText)
 public:
  KovTPSCmdManageHiddenText();
  ~KovTPSCmdManageHiddenText() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  // Opens the dialog on the picked annotation, read-only when its comment may not be changed.
  unsigned char OpenHyperlinksDialog(void* data);
  // Writes the dialog's hyperlinks and comment to the annotation (nothing when read-only).
  unsigned char StoreHyperlinks(void* data);
  // The undo of the opening: the dialog goes.
  unsigned char CloseHyperlinksDialog(void* data);

 private:
  // True when the annotation's comment may not be changed here.
  static bool IsReadOnly(KovBaseUnknown* annotation);
  // The command ends as cancelled, as when the designer cancels the dialog.
  void EndAsCancelled();

  KovPathElementAgent* _TPSAgent = nullptr;
  KovHoxHyperlinkDlg* _dialog = nullptr;
  KovDialogAgent* _OKPanel = nullptr;
  KovDialogAgent* _CancelPanel = nullptr;
  KovDbcIndicationAgent* _IndicationExitAgent = nullptr;
  bool _readOnly = false;
};
