// A set of agents that a state holds as one: the state sees the set's agents as its own, in the
// order they were added to the set, after the set itself. The set is never valued by a pick of
// its own; its agents are.
#pragma once

#include <vector>

#include "KovDialogAgent.h"

#define KovAgentSet_METHODS(X, C) X(C, PLAIN, void, AddDialogAgent, (KovDialogAgent*))

class KOVHOST_API KovAgentSet : public KovDialogAgent {
  KOV_DECLARE_CLASS(KovAgentSet)
 public:
  KOV_HOST_METHODS(KovAgentSet)
  explicit KovAgentSet(const KovString& name, KovDlgEngBehavior behaviour = 0);
  ~KovAgentSet() override;

  // ---- for the engine ---------------------------------------------------------------------
  std::vector<KovDialogAgent*> Members() const;

 private:
  std::vector<KovVar<KovDialogAgent>> _members;
};
