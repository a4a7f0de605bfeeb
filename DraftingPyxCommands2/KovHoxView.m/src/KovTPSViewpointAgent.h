// The viewpoint agent of the view commands: the host's viewpoint agent, whose waiting state is the
// agent's own initial state.
#pragma once

#include "KovD2bViewpointAgent.h"

class KovTPSViewpointAgent : public KovD2bViewpointAgent {
  KOV_DECLARE_CLASS(KovTPSViewpointAgent)
 public:
  KovTPSViewpointAgent();
  ~KovTPSViewpointAgent() override;
  KovDialogState* CreateViewpointState(const KovString& name) override;
};
