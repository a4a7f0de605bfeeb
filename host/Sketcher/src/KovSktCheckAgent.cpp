// Check agents and their factory.
#include "KovSktCheckAgent.h"

#include "KovHostInterface.h"

// Implements toggles whose clicks change the state before valuing the agent, so whoever reacts to
// the valuation reads the new state.
KOV_IMPLEMENT_CLASS(KovSktCheckAgent, KovDialogAgent)

KovSktCheckAgent::KovSktCheckAgent(const KovString& name, KovDlgEngBehavior behaviour, int state)
    : KovDialogAgent(name, behaviour), _state(state) {}

KOV_HOST_METHODS_DEFINE(KovSktCheckAgent)
KOV_HOST_STATICS_DEFINE(KovSktAgentFactory)

void KovSktCheckAgent::Host_SetState(int state) {
  // Changes the state without valuing the agent.
  _state = state;
}

void KovSktCheckAgent::Check() {
  _state = 1;
  Accept();
}

void KovSktCheckAgent::Toggle() {
  // Any nonzero state counts as checked, so 2 becomes 0.
  _state = _state ? 0 : 1;
  Accept();
}

void KovSktAgentFactory::Host_DestroyAgent(KovDialogAgent* agent) {
  if (!agent) return;
  // Delayed destruction gives the creation reference back.
  agent->RequestDelayedDestruction();
}
