// Removal of a presentation: the selected presentation's link to its source is cut and the
// annotation is updated, in one undo step of its own. An annotation that is no presentation is
// left alone. A command without a state graph: it works in Activate and ends by its own delayed
// destruction.
#pragma once

#include "KovCommand.h"

class KovTPSCmdRemovePresentation : public KovCommand {
  KOV_DECLARE_CLASS(KovTPSCmdRemovePresentation)
 public:
  KovTPSCmdRemovePresentation();
  ~KovTPSCmdRemovePresentation() override;
  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;

 protected:
  void Remove();
};
