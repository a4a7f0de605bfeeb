// The drafting base's path agents.
#include "KovPathElementAgentForPyx.h"

#include "KovGraphicElementIntersection.h"
#include "KovHostInterface.h"

KOV_IMPLEMENT_CLASS(Kov2DBasePathElementAgent, KovPathElementAgent)
KOV_IMPLEMENT_CLASS(KovPathElementAgentForPyx, Kov2DBasePathElementAgent)
KOV_HOST_METHODS_DEFINE(Kov2DBasePathElementAgent)

Kov2DBasePathElementAgent::Kov2DBasePathElementAgent(const KovString& name,
                                                     const KovString& typeName,
                                                     unsigned int dbcBehavior,
                                                     KovDlgEngBehavior behaviour)
    : KovPathElementAgent(name, typeName, behaviour), _dbcBehavior(dbcBehavior) {}

Kov2DBasePathElementAgent::~Kov2DBasePathElementAgent() = default;

void Kov2DBasePathElementAgent::Host_SetAssocRefType(int type) {
  _assocRefType = type;
}

void Kov2DBasePathElementAgent::Host_SetDbcEngBehavior(unsigned int behavior) {
  _dbcBehavior = behavior;
}

void Kov2DBasePathElementAgent::ResetValue() {
  KovPathElementAgent::ResetValue();
}

void Kov2DBasePathElementAgent::SetCandidate(KovPathElement* path) {
  const kovhost::PickDetails& pick = kovhost::CurrentPickDetails();
  _assocInfos = pick.associativity;
  if (!path || !pick.hasPoint) return KovPathElementAgent::SetCandidate(path);
  KovPathElement_var hit;
  hit.Attach(new KovPathElement(*path));
  KovVar<KovGraphicElementIntersection> point;
  point.Attach(new KovGraphicElementIntersection(pick.point));
  if (hit && point) hit->AddChildElement(point.Get());
  KovPathElementAgent::SetCandidate(hit ? hit.Get() : path);
}

KovPathElementAgentForPyx::KovPathElementAgentForPyx(const KovString& name,
                                                     const KovString& typeName,
                                                     unsigned int dbcBehavior,
                                                     KovDlgEngBehavior behaviour)
    : Kov2DBasePathElementAgent(name, typeName, dbcBehavior, behaviour) {}
