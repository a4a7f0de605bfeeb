// Makes the selected captures current (the command started with an argument) or not current
// (without one). Every selected capture gets the same state, in selection order; none is toggled.
#pragma once

#include "KovStateCommand.h"

class KovPathElementAgent;

class KovTPSCmdSetOrUnsetCurrent : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdSetOrUnsetCurrent)
 public:
  explicit KovTPSCmdSetOrUnsetCurrent(bool makeCurrent);
  ~KovTPSCmdSetOrUnsetCurrent() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  unsigned char Action_SetOrUnsetCurrent(void* data);

 protected:
  bool _makeCurrent = false;
  KovPathElementAgent* _captureAgent = nullptr;
};
