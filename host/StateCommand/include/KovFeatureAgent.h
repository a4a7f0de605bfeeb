// Feature agents: path agents that can be handed a list of values to select. The next valuation
// (SetValuation) makes the agent's values its own value followed by those paths, in order.
#pragma once

#include "KovPathElementAgent.h"

// SetListOfValuesToSelect keeps the paths of the set (the set itself is not kept).
// SetActiveObjectPath names the path the agent works on outside a pick (kept, one reference).
#define KovFeatureAgent_METHODS(X, C)                  \
  X(C, PLAIN, void, SetListOfValuesToSelect, (KovSO*)) \
  X(C, PLAIN, void, SetActiveObjectPath, (KovPathElement*))
class KOVHOST_API KovFeatureAgent : public KovPathElementAgent {
  KOV_DECLARE_CLASS(KovFeatureAgent)
 public:
  KOV_HOST_METHODS(KovFeatureAgent)
  using KovPathElementAgent::KovPathElementAgent;
  void SetValuation();
  KovPathElement* GetActiveObjectPath() const { return _activePath.Get(); }

 protected:
  std::vector<KovPathElement_var> _toSelect;
  KovPathElement_var _activePath;
};
