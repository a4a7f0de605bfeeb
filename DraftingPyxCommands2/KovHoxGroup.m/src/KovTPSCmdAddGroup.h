// The group commands. The automatic one groups the selected annotations by the host's rule in one
// undo step and ends at once. The manual one is a state command on the annotation command base:
// the designer picks a reference, then annotations of its surface one after the other; each is
// brought into the reference's view, placed against the reference by the group window, linked to
// it, and becomes the next reference.
#pragma once

#include "KovCommand.h"
#include "KovTPSCmdCreationBase.h"

class KovIPyxAutoGrouping;
class KovITPSList;
class KovITPSView;
class KovITTRS;
class KovTPSAnnotGroupWnd;
class KovUndoCommand;

class KovTPSCmdAddAutoGroupTPS : public KovCommand {
  KOV_DECLARE_CLASS(KovTPSCmdAddAutoGroupTPS)
 public:
  KovTPSCmdAddAutoGroupTPS();
  ~KovTPSCmdAddAutoGroupTPS() override;
  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;
  // Groups a computed group of at least two annotations in one transaction and undo step.
  HRESULT CreateGroup(KovITPSList* group);

 private:
  KovUndoCommand* _undoCommand = nullptr;
  KovIPyxAutoGrouping* _grouping = nullptr;
};

class KovTPSCmdAddManuGroupTPS : public KovTPSCmdCreationBase {
  KOV_DECLARE_CLASS(KovTPSCmdAddManuGroupTPS)
 public:
  KovTPSCmdAddManuGroupTPS();
  ~KovTPSCmdAddManuGroupTPS() override;

  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  int IsOtherResourceFile(int level) override;

  void BuildGraph() override;
  HRESULT CreatePanel() override;

  unsigned char ActionSelectReference(void* data);
  unsigned char ActionAddAnnotationToGroup(void* data);
  unsigned char FilterAnnotation(KovDialogAgent* agent, void* data);
  void OnPanelClosed(KovCommand* sender, KovNotification* notification, KovCommandClientData data);
  // Brings the annotation's 2D representation into the reference view: S_OK when it is there;
  // E_FAIL, the old one kept and the new one deleted, when the copy cannot be made or attached.
  HRESULT MoveToReferenceView(KovITPS* annotation);

  KovTPSAnnotGroupWnd* GetWindow() const { return _window; }
  KovIPyxDrawable* GetReference() const { return _reference; }

 protected:
  void SetReferenceAnnotation(KovIPyxDrawable* drawable);

  KovIPyxDrawable* _reference = nullptr;
  KovPathElementAgent* _referenceAgent = nullptr;
  KovPathElementAgent* _annotationAgent = nullptr;
  KovDialogAgent* _panelAgent = nullptr;
  KovTPSAnnotGroupWnd* _window = nullptr;
  KovITPSView* _referenceView = nullptr;
  KovITTRS* _referenceTTRS = nullptr;
};
