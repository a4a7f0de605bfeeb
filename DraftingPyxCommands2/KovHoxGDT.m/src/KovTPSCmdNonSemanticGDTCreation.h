// The geometrical tolerance command: creates a non-semantic tolerance frame on picked geometry,
// on a picked annotation or in empty space, in the host's tolerance panel filled with the datum
// labels and frames of the set; picking another tolerance copies its content. Also runs on an
// existing tolerance in edit mode.
#pragma once

#include "KovTPSCmdCreationBaseForPropagationSel.h"
#include "KovUnicodeString.h"

class KovDbcGeometricalTolerancePanelBox;
class KovDbcReferenceItemData;
class KovIDftGDT;
class KovPathElementAgent;

class KovTPSCmdNonSemanticGDTCreation : public KovTPSCmdCreationBaseForPropagationSel {
  KOV_DECLARE_CLASS(KovTPSCmdNonSemanticGDTCreation)
 public:
  KovTPSCmdNonSemanticGDTCreation();
  // The edit form: the tolerance's rows are saved and the panel opens at once.
  explicit KovTPSCmdNonSemanticGDTCreation(KovBaseUnknown* annotation);
  ~KovTPSCmdNonSemanticGDTCreation() override;

  KovStatusChangeRC Cancel(KovCommand* command, KovNotification* notification) override;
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
  HRESULT OverloadToolbar() override;
  HRESULT GetStyleType(KovListValKovUnicodeString& styles) override;

  // "GDTAgent": refuses the tolerance being made itself; its action copies what was picked.
  unsigned char FilterGDTPick(KovDialogAgent* agent, void* data);
  unsigned char OnGDTPicked(void* data);
  // The panel's OK, Cancel and Close.
  void OnPanelNotification(KovCommand* command, KovNotification* notification,
                           KovCommandClientData data);
  // Copies the rows, cells, indicators and frame texts of `source` into the annotation; a
  // failure status when something is missing or the copy stopped early.
  HRESULT CopyContent(KovIDftGDT* source);

 protected:
  KovPathElementAgent* _gdtAgent = nullptr;
  KovDialogAgent* _panelAgent = nullptr;
  int _savedRowTypes[2] = {0, 0};
  int _savedValueFirst[2] = {0, 0};
  KovUnicodeString _savedValueTexts[2];
  int _savedValueSecond[2] = {0, 0};
  KovUnicodeString _savedReferenceTexts[3][2];
  int _savedReferenceValues[3][2] = {{0, 0}, {0, 0}, {0, 0}};
  KovDbcGeometricalTolerancePanelBox* _panel = nullptr;
  // Whether the edit saved anything: a restore writes back only what was saved.
  bool _saved = false;

 private:
  void SaveContent();
  void RestoreContent();
  void CollectReferenceItems(std::vector<KovDbcReferenceItemData>& labels,
                             std::vector<KovDbcReferenceItemData>& frames);
  void CopyIndicators(KovIDftGDT* source, KovIDftGDT* target, int row);
};
