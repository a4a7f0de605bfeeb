// Check agents and their factory.
#include "KovSktCheckAgent.h"

#include "KovHostInterface.h"

KOV_IMPLEMENT_CLASS(KovSktCheckAgent, KovDialogAgent)

KovSktCheckAgent::KovSktCheckAgent(const KovString& name, KovDlgEngBehavior behaviour, int state)
    : KovDialogAgent(name, behaviour), _state(state) {}

void KovSktCheckAgent::SetState(int state) {
  kovhost::HostCall call(this, "KovSktCheckAgent", "SetState", state);
  _state = state;
}

void KovSktCheckAgent::Check() {
  _state = 1;
  Accept();
}

void KovSktAgentFactory::DestroyAgent(KovDialogAgent* agent) {
  kovhost::HostCall call(nullptr, "KovSktAgentFactory", "DestroyAgent", agent);
  if (!agent) return;
  // Delayed destruction gives the creation reference back.
  agent->RequestDelayedDestruction();
}
