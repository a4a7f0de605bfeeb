// The command moving annotations into another view of their annotation set: the designer selects
// or picks annotations (one after another), then picks the destination view, and the host's view
// geometry services move them all at once, each keeping its place in space. A refused transfer
// shows the host's error display and undoes the command.
#pragma once

#include "KovTPSCmdCreationBase.h"

class KovITPSComponent;

class KovTPSCmdTransferToView : public KovTPSCmdCreationBase {
  KOV_DECLARE_CLASS(KovTPSCmdTransferToView)
 public:
  KovTPSCmdTransferToView();
  ~KovTPSCmdTransferToView() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  void GetFeatureToUpdate(IUnknown** feature) override;
  void GetSetOfFeatureToUpdate(KovIPyxSet** set) override;

  unsigned char FilterTransferable(KovDialogAgent* agent, void* data);
  unsigned char AddAnnotationsToSelection(void* data);
  unsigned char TransferAnnotations(void* data);

 private:
  KovITPSComponent* _firstTransferred = nullptr;
};
