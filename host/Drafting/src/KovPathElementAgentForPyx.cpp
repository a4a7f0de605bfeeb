// The drafting base's path agents.
#include "KovPathElementAgentForPyx.h"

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

KovPathElementAgentForPyx::KovPathElementAgentForPyx(const KovString& name,
                                                     const KovString& typeName,
                                                     unsigned int dbcBehavior,
                                                     KovDlgEngBehavior behaviour)
    : Kov2DBasePathElementAgent(name, typeName, dbcBehavior, behaviour) {}
