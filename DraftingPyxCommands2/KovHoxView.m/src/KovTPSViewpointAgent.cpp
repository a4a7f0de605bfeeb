// The viewpoint agent's state.
#include "KovTPSViewpointAgent.h"

// Makes the host's viewpoint agent wait in its own initial state by returning GetInitialState for
// the requested name.
KOV_IMPLEMENT_CLASS(KovTPSViewpointAgent, KovD2bViewpointAgent)

KovTPSViewpointAgent::KovTPSViewpointAgent() = default;
KovTPSViewpointAgent::~KovTPSViewpointAgent() = default;

KovDialogState* KovTPSViewpointAgent::CreateViewpointState(const KovString& name) {
  return GetInitialState(name);
}
