// The agent through which a command contributes items to the contextual menu of a drafting
// element (the text editor's menu): the host asks the command for the menu object
// (SendCommandSpecificObject with "KovDlgContextualMenu") when the designer opens the menu.
#pragma once

#include "KovDialogAgent.h"

class KOVHOST_API KovDrwContextualMenuAgent : public KovDialogAgent {
  KOV_DECLARE_CLASS(KovDrwContextualMenuAgent)
 public:
  explicit KovDrwContextualMenuAgent(const KovString& name, KovDlgEngBehavior behaviour = 0,
                                     KovCommandMode mode = KovCommandModeUndefined);
  ~KovDrwContextualMenuAgent() override;
};
