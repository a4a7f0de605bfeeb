// Loading the 3D data of what the selected annotation set presents: the host's PLM links command
// is started on the components the set's presentations come from, each once, in the order first
// met (also when there are none). A command without a state graph: it works in Activate and ends
// by its own delayed destruction.
#pragma once

#include "KovCommand.h"

class KovTPSCmdLoad3DData : public KovCommand {
  KOV_DECLARE_CLASS(KovTPSCmdLoad3DData)
 public:
  KovTPSCmdLoad3DData();
  ~KovTPSCmdLoad3DData() override;
  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;

 protected:
  void Load();
};
