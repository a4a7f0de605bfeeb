// The weld command: creates a weld symbol on the weld-annotable element of a picked edge or face
// (or on a picked annotation, or in empty space), defined in the host's declarative weld-symbol
// panel, or in the older classic weld dialog when the environment asks for it. Also runs on an
// existing weld in edit mode, its changes one undo step of their own.
#pragma once

#include "KovTPSCmdCreationBase.h"

class KovSYPEventArgs;
class KovVidFraDialog;
class KovWeldingDlgWindow;

class KovTPSCmdWeldCreation : public KovTPSCmdCreationBase {
  KOV_DECLARE_CLASS(KovTPSCmdWeldCreation)
 public:
  KovTPSCmdWeldCreation();
  // The edit form: a transaction of its own opens and the panel shows at once.
  explicit KovTPSCmdWeldCreation(KovBaseUnknown* weld);
  ~KovTPSCmdWeldCreation() override;

  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  unsigned char IsDeltaModificationAllowed() override;
  unsigned char IsOrientBodyModificationAllowed() override;
  unsigned char IsSnapOnReferenceAllowed() override;
  KovITPS* CreateTPS(KovITPSFactory* factory) override;
  KovIDftAnnotation* CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D& anchor,
                                    KovMathPoint2D& position) override;
  HRESULT CreatePanel() override;
  HRESULT DeletePanel() override;
  HRESULT GetStyleType(KovListValKovUnicodeString& styles) override;

  // The older dialog's OK and Cancel; the weld panel's OK, and its Cancel and window close.
  void OnOlderDialog(KovCommand* command, KovNotification* notification, KovCommandClientData data);
  void OnPanelOK(KovBaseUnknown* sender, KovSYPEventArgs* args);
  void OnPanelCancel(KovBaseUnknown* sender, KovSYPEventArgs* args);

 protected:
  KovDialogAgent* _panelAgent = nullptr;
  KovWeldingDlgWindow* _olderDialog = nullptr;
  KovVidFraDialog* _panelWindow = nullptr;
  void* _undoCommand = nullptr;
  unsigned int _transaction = 0;
};
