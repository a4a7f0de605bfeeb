// The NOA command: creates a note with attributes (a reference, typed, shown as a text or as a
// ditto of a 2D detail picked in another document) in the NOA window, or edits an existing one.
// The editor's "DisableTemplateCreation" setting refuses creations while edits stay possible.
#pragma once

#include "KovTPSCmdNoaPlacementBase.h"

class KovDialogAgent;
class KovOtherDocumentAgent;
class KovTPSNoaWnd;

class KovTPSCmdNoaCreation : public KovTPSCmdNoaPlacementBase {
  KOV_DECLARE_CLASS(KovTPSCmdNoaCreation)
 public:
  KovTPSCmdNoaCreation();
  // The edit form: the NOA's window opens at once.
  explicit KovTPSCmdNoaCreation(KovBaseUnknown* noa);
  ~KovTPSCmdNoaCreation() override;

  KovStatusChangeRC Cancel(KovCommand* command, KovNotification* notification) override;
  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  KovITPS* CreateTPS(KovITPSFactory* factory) override;
  KovIDftAnnotation* CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D& anchor,
                                    KovMathPoint2D& position) override;
  HRESULT CreatePanel() override;
  HRESULT DeletePanel() override;
  HRESULT OverloadToolbar() override;

  KovTPSNoaWnd* GetWindow() const { return _window; }

 private:
  void OnWindowClosed(KovCommand*, KovNotification* notification, void*);
  unsigned char BrowseAction(void* data);
  unsigned char DetailPickedAction(void* data);

  KovTPSNoaWnd* _window = nullptr;
  KovDialogAgent* _panelAgent = nullptr;
  KovDialogAgent* _pushButtonAgent = nullptr;
  KovOtherDocumentAgent* _detailAgent = nullptr;
  int _editFlag = 0;
};
