// The hyperlink and comment dialog of one annotation ("URLLinks"). It copies the annotation's
// hyperlinks into its own ordered list, shown one per line of "pHyperlinkList", lets the designer
// add, retitle, readdress, reorder, open and remove them and edit or import the comment, and
// writes everything back only when its owner calls Store. Owners build it once, bind it with
// SetAnnot, optionally make it read-only, show it, and on OK call Store.
#pragma once

#include "DraftingPyxCommands2Export.h"
#include "KovDlgDialog.h"
#include "KovIPyxHyperlink.h"
#include "KovIPyxHyperlinksManager.h"

class KovDialogAgent;
class KovDlgEditor;
class KovDlgFrame;
class KovDlgIconBox;
class KovDlgLabel;
class KovDlgMultiList;
class KovDlgPushButton;
class KovIPLMChooser;
class KovIPLMComponent;

class ExportedByDraftingPyxCommands2 KovHoxHyperlinkDlg : public KovDlgDialog {
 public:
  KovHoxHyperlinkDlg(KovDialog* parent, const KovString& name);
  ~KovHoxHyperlinkDlg() override;
  KovString GetResourceFilename(int level) override;

  // Creates the widgets, registers the callbacks and restores the last link kind.
  void Build();
  // Binds the dialog to one annotation: 0, or 0x8000FFFF when the handle is empty or the dialog
  // was not built.
  long SetAnnot(KovIPyxHyperlinksManager_var& manager);
  // Read-only from now on: the comment shown, list selections ignored, a double click still
  // opens a target.
  void LimitEditability();
  // Writes the list and the comment back through the manager.
  void Store();
  // For owners that are state commands: the agent accepts the dialog's OK notification, or its
  // Cancel and window-close notifications. 0, or 0x8000FFFF for a null agent.
  long AcceptOnPushOKButton(KovDialogAgent* agent);
  long AcceptOnPushCancelButton(KovDialogAgent* agent);

  // What the designer types into the title and address editors.
  void ModifyHyperlinkTitle(const KovUnicodeString& title);
  void ModifyHyperlinkAdress(const KovUnicodeString& address);

 private:
  KovHoxHyperlinkDlg(const KovHoxHyperlinkDlg&) = delete;
  KovHoxHyperlinkDlg& operator=(const KovHoxHyperlinkDlg&) = delete;

  // The generated layout: creates the sixteen widgets in their places.
  void BuildLayout();

  void AddHyperlinkInList(KovIPyxHyperlink* hyperlink, int line);
  void InsertNewHyperlink(KovIPyxHyperlink* hyperlink);
  void DisplayHyperlinkInEditors(KovIPyxHyperlink* hyperlink);
  long RemovePreviousSelection();
  void SetLinkButtonsSensitivity(int sensitivity);
  // The hyperlink shown on a list line, or null.
  KovIPyxHyperlink* HyperlinkOfLine(int line) const;
  void SelectLine(int line);
  void ReleaseHyperlinks();

  void OnListSelect(KovCommand* command, KovNotification* notification, void* data);
  void OnListActivated(KovCommand* command, KovNotification* notification, void* data);
  void OnIconBoxClicked(KovCommand* command, KovNotification* notification, void* data);
  void OnOKPLMChooserNotification(KovCommand* command, KovNotification* notification, void* data);
  void OnCancelPLMChooserNotification(KovCommand* command, KovNotification* notification,
                                      void* data);
  void OnImportSelect(KovCommand* command, KovNotification* notification, void* data);
  void OnimportFileOK(KovCommand* command, KovNotification* notification, void* data);
  void OnimportFileCancel(KovCommand* command, KovNotification* notification, void* data);
  void OnTitleInput(KovCommand* command, KovNotification* notification, void* data);
  void OnAdressInput(KovCommand* command, KovNotification* notification, void* data);

  // The widgets, null until Build.
  KovDlgMultiList* _pHyperlinkList = nullptr;
  KovDlgFrame* _pFrame1 = nullptr;
  KovDlgLabel* _pAdressLabel = nullptr;
  KovDlgEditor* _pTitleEditor = nullptr;
  KovDlgEditor* _pAdressEditor = nullptr;
  KovDlgIconBox* _pIconBox = nullptr;
  KovDlgPushButton* _pPushURL = nullptr;
  KovDlgPushButton* _pPushDoc = nullptr;
  KovDlgPushButton* _pPushRep = nullptr;
  KovDlgPushButton* _pPushReq = nullptr;
  KovDlgLabel* _pTitleLabel = nullptr;
  KovDlgFrame* _pCommentFrame = nullptr;
  KovDlgEditor* _pEnterField = nullptr;
  KovDlgFrame* _pFrame2 = nullptr;
  KovDlgPushButton* _pPushButton1 = nullptr;
  KovDlgLabel* _pCommentLabel = nullptr;

  // Created on the first click of a PLM link kind (one reference).
  KovIPLMChooser* _pPLMChooser = nullptr;
  // The working copy: element i (from 1) is shown on line i-1; each holds a reference.
  KovListPtrKovIPyxHyperlink _hyperlinks;
  KovIPyxHyperlinksManager_var _manager;
  // The PLM component that holds the annotation (one reference); a chosen object equal to it is
  // refused.
  KovIPLMComponent* _ownComponent = nullptr;
  int _selectedLine = -1;
  // The icon-box position last clicked (0 to 3), kept in "KovHoxHyperlinkDlg.IconBox".
  int _linkKind = 0;
  bool _readOnly = false;
};
