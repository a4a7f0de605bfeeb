// Activation of the one selected annotation view: new annotations then go into it. With no view
// or several views selected the command ends doing nothing.
#pragma once

#include "KovStateCommand.h"

class KovPathElementAgent;

class KovTPSCmdActivateView : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdActivateView)
 public:
  KovTPSCmdActivateView();
  ~KovTPSCmdActivateView() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  unsigned char ActivateSelectedView(void* data);

 protected:
  void DestroyAgents();
  KovPathElementAgent* _viewAgent = nullptr;
  KovDialogAgent* _notOneViewAgent = nullptr;
};
