// The sketcher's check agents: toggles shown in the editor's dialog-object set (SDO). A toggle has
// a state (0 unchecked, 1 checked); the designer checking it values the agent. Toggles are made
// with new and ended by the agent factory.
#pragma once

#include "KovDialogAgent.h"

#define KovSktCheckAgent_METHODS(X, C) X(C, PLAIN, void, SetState, (int))

class KOVHOST_API KovSktCheckAgent : public KovDialogAgent {
  KOV_DECLARE_CLASS(KovSktCheckAgent)
 public:
  KOV_HOST_METHODS(KovSktCheckAgent)
  KovSktCheckAgent(const KovString& name, KovDlgEngBehavior behaviour = 0, int state = 0);
  int GetState() const { return _state; }
  // The designer's click on the toggle: checked, and the agent valued.
  void Check();
  // The designer's click on a toggle that may be checked already: its state flips, and the agent
  // is valued either way.
  void Toggle();

 private:
  int _state;
};

// DestroyAgent asks for the toggle's delayed destruction, which gives the creation reference back.
#define KovSktAgentFactory_STATICS(X, C) X(C, void, DestroyAgent, (KovDialogAgent*))
class KOVHOST_API KovSktAgentFactory {
 public:
  KOV_HOST_STATICS(KovSktAgentFactory)
};
