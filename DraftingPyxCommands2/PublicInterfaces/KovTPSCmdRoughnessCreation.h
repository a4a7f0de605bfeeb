// The roughness command: creates a surface roughness symbol on picked geometry, on a picked
// annotation (on a dimension the symbol is attached to it) or in empty space, in the host's
// roughness dialog, built once and shown after each creation step; each value typed redraws the
// symbol. Also runs on an existing roughness in edit mode. Other libraries construct it.
#pragma once

#include "KovEventSubscriber.h"
#include "KovTPSCmdCreationBaseForPropagationSel.h"

class KovDftRoughDialog;
class KovIDftRough;
class KovITPSRoughness;

class ExportedByDraftingPyxCommands2 KovTPSCmdRoughnessCreation
    : public KovTPSCmdCreationBaseForPropagationSel {
  KOV_DECLARE_CLASS(KovTPSCmdRoughnessCreation)
 public:
  // Any argument places the symbol where the annotation goes rather than at the anchor.
  explicit KovTPSCmdRoughnessCreation(const KovString* argument);
  // The symbol is created at once on the given surface or support annotation.
  KovTPSCmdRoughnessCreation(KovITTRS* ttrs, KovITPS* annotation, const KovString* argument,
                             KovCommandMode mode);
  // The edit form: the dialog opens when the command starts.
  KovTPSCmdRoughnessCreation(KovITPSRoughness* roughness, const KovString* argument,
                             KovCommandMode mode);
  ~KovTPSCmdRoughnessCreation() override;

  KovStatusChangeRC Cancel(KovCommand* command, KovNotification* notification) override;
  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  void BuildGraph() override;
  unsigned char ActShowPanel(void* data) override;
  unsigned char ActHidePanel(void* data) override;
  KovITPS* CreateTPS(KovITPSFactory* factory) override;
  KovIDftAnnotation* CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D& anchor,
                                    KovMathPoint2D& position) override;
  HRESULT CreatePanel() override;
  HRESULT DeletePanel() override;
  HRESULT OverloadToolbar() override;
  HRESULT GetStyleType(KovListValKovUnicodeString& styles) override;
  HRESULT AnalyseTPSSelectedForOffset() override;

  unsigned char OnPanelOKCloseCancel(void* data);
  void OnTextInput(KovCallbackEvent event, void* publisher, KovNotification* notification,
                   KovSubscriberData data, KovCallback callback);

 protected:
  KovDialogAgent* _okAgent = nullptr;
  KovDialogAgent* _closeAgent = nullptr;
  KovDftRoughDialog* _panel = nullptr;
  bool _placeAtPosition = false;
  KovITPSAssociativeVisu* _attachmentVisu = nullptr;
  KovIDftRough* _roughness2D = nullptr;

 private:
  // The annotation's visualisation gets its attachment points anew.
  void RefreshAttachmentPoints(KovITPSAssociativeVisu* visu);
};
