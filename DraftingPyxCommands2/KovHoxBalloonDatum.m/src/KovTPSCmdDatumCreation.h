// The datum feature command: creates a datum feature on picked geometry, on a picked annotation
// or in empty space, with the label its set proposes, and opens the host's one-line text window
// on the label, which the designer types over; closing the window ends the command (anything but
// OK undoes it). Also runs on an existing datum feature in edit mode.
#pragma once

#include "KovTPSCmdCreationBaseForPropagationSel.h"
#include "KovUnicodeString.h"

class KovTextDialogWindow;

class KovTPSCmdDatumCreation : public KovTPSCmdCreationBaseForPropagationSel {
  KOV_DECLARE_CLASS(KovTPSCmdDatumCreation)
 public:
  // The dictionary's: the argument is not read.
  explicit KovTPSCmdDatumCreation(const KovString* argument);
  // The edit form: the window opens at once on the existing datum feature.
  explicit KovTPSCmdDatumCreation(KovBaseUnknown* edited);
  ~KovTPSCmdDatumCreation() override;

  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  void BuildGraph() override;
  HRESULT GetProjectModFromSel(KovPathElement* path, KovAssProjectingMode& mode,
                               const int& flag) override;
  KovITPS* CreateTPS(KovITPSFactory* factory) override;
  KovIDftAnnotation* CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D& anchor,
                                    KovMathPoint2D& position) override;
  HRESULT CreatePanel() override;
  HRESULT DeletePanel() override;
  HRESULT OverloadToolbar() override;
  HRESULT GetStyleType(KovListValKovUnicodeString& styles) override;

  // The window's OK, Cancel and close.
  void OnPanelOKCloseCancel(KovCommand* command, KovNotification* notification,
                            KovCommandClientData data);

 protected:
  KovDialogAgent* _panelAgent = nullptr;
  KovTextDialogWindow* _panel = nullptr;
  KovUnicodeString _label;

 private:
  // Hides the window and ends it (a new one replaces it, or the command ends).
  void HidePanel();
};
