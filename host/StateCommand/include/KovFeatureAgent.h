// Feature agents: path agents that can be handed a list of values to select. The next valuation
// (SetValuation) makes the agent's values its own value followed by those paths, in order.
#pragma once

#include "KovPathElementAgent.h"

class KOVHOST_API KovFeatureAgent : public KovPathElementAgent {
  KOV_DECLARE_CLASS(KovFeatureAgent)
 public:
  using KovPathElementAgent::KovPathElementAgent;
  // The paths of the set are kept (the set itself is not).
  void SetListOfValuesToSelect(KovSO* values);
  void SetValuation();

 protected:
  std::vector<KovPathElement_var> _toSelect;
};
