// The datum target command: creates a datum target on picked geometry, on a picked annotation or
// in empty space, with the text "A", and opens the host's datum target dialog on it; closing the
// dialog ends the command (anything but OK undoes it). Also runs on an existing datum target in
// edit mode, where OK marks it for update.
#pragma once

#include "KovTPSCmdCreationBaseForPropagationSel.h"

class KovDrwDatumTargetDlg;

class KovTPSCmdTargetCreation : public KovTPSCmdCreationBaseForPropagationSel {
  KOV_DECLARE_CLASS(KovTPSCmdTargetCreation)
 public:
  // The dictionary's: the argument is not read.
  explicit KovTPSCmdTargetCreation(const KovString* argument);
  // The edit form: the dialog opens at once on the existing datum target.
  explicit KovTPSCmdTargetCreation(KovBaseUnknown* edited);
  ~KovTPSCmdTargetCreation() override;

  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  void BuildGraph() override;
  unsigned char IsDeltaModificationAllowed() override;
  unsigned char IsSnapOnReferenceAllowed() override;
  KovITPS* CreateTPS(KovITPSFactory* factory) override;
  KovIDftAnnotation* CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D& anchor,
                                    KovMathPoint2D& position) override;
  HRESULT CreatePanel() override;
  HRESULT DeletePanel() override;
  HRESULT OverloadToolbar() override;
  HRESULT GetStyleType(KovListValKovUnicodeString& styles) override;

  // The dialog's OK, Cancel and close.
  void OnPanelOKCloseCancel(KovCommand* command, KovNotification* notification,
                            KovCommandClientData data);

 protected:
  KovDialogAgent* _panelAgent = nullptr;
  KovDrwDatumTargetDlg* _panel = nullptr;

 private:
  // Hides the dialog and ends it (a new one replaces it, or the command ends).
  void HidePanel();
};
