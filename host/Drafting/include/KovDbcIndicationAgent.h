// The drafting base's indication agent: an indication agent with an indication style and a
// cursor, both recorded. Style 3 takes a click anywhere in empty space, whatever plane the agent
// has (the other styles take a click where the line of sight meets its plane).
#pragma once

#include "KovIndicationAgent.h"

#define KovDbcIndicationAgent_METHODS(X, C)    \
  X(C, PLAIN, void, SetIndicationStyle, (int)) \
  X(C, PLAIN, void, SetCursorType, (int))

class KOVHOST_API KovDbcIndicationAgent : public KovIndicationAgent {
  KOV_DECLARE_CLASS(KovDbcIndicationAgent)
 public:
  KOV_HOST_METHODS(KovDbcIndicationAgent)
  enum { AnywhereStyle = 3 };
  explicit KovDbcIndicationAgent(const KovString& name, KovDlgEngBehavior behaviour = 0);
  ~KovDbcIndicationAgent() override;

  int GetIndicationStyle() const { return _style; }
  int GetCursorType() const { return _cursor; }
  bool TakesClickAnywhere() const override { return _style == AnywhereStyle; }

 private:
  int _style = 0;
  int _cursor = 0;
};
