// The contextual-menu agent of drafting elements; the menu itself is asked of the command.
#include "KovDrwContextualMenuAgent.h"

#include "KovHostInterface.h"

KOV_IMPLEMENT_CLASS(KovDrwContextualMenuAgent, KovDialogAgent)

KovDrwContextualMenuAgent::KovDrwContextualMenuAgent(const KovString& name,
                                                     KovDlgEngBehavior behaviour,
                                                     KovCommandMode mode)
    : KovDialogAgent(name, behaviour, mode) {
  kovhost::JournalConstruction(this, "KovDrwContextualMenuAgent", name, behaviour);
}

KovDrwContextualMenuAgent::~KovDrwContextualMenuAgent() = default;
