// Agent sets: a state's agents gathered under one name; the engine reaches through them.
#include "KovAgentSet.h"

#include "KovHostInterface.h"

KOV_IMPLEMENT_CLASS(KovAgentSet, KovDialogAgent)
KOV_HOST_METHODS_DEFINE(KovAgentSet)

KovAgentSet::KovAgentSet(const KovString& name, KovDlgEngBehavior behaviour)
    : KovDialogAgent(name, behaviour) {}

KovAgentSet::~KovAgentSet() = default;

void KovAgentSet::Host_AddDialogAgent(KovDialogAgent* agent) {
  if (agent) _members.emplace_back(agent);
}

std::vector<KovDialogAgent*> KovAgentSet::Members() const {
  std::vector<KovDialogAgent*> members;
  for (auto& m : _members) members.push_back(m.Get());
  return members;
}
