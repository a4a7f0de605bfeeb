// The agent that picks what a new leader's end is tied to. A characteristic sub-element picked
// with its geometry (a hole's axis, an edge's extremity, a planar piece of a face) is taken out of
// the path, so that the end is tied to the geometry that carries it.
#pragma once

#include "KovPathElementAgentForPyx.h"

class KovHoxAddLeaderPathElementAgent : public KovPathElementAgentForPyx {
  KOV_DECLARE_CLASS(KovHoxAddLeaderPathElementAgent)
 public:
  KovHoxAddLeaderPathElementAgent(const KovString& name, const KovString& typeName,
                                  unsigned int dbcBehavior, KovDlgEngBehavior behaviour);
  ~KovHoxAddLeaderPathElementAgent() override;

  KovPathElement* AfterPrecheckPath(KovPathElement* path) override;
};
