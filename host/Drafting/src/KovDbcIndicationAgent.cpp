// The drafting base's indication agent.
#include "KovDbcIndicationAgent.h"

// Keeps the indication style and cursor type it is given, and enters its own construction in the
// journal with its name and behaviour; the two setters store their number and do nothing more.
KOV_IMPLEMENT_CLASS(KovDbcIndicationAgent, KovIndicationAgent)
KOV_HOST_METHODS_DEFINE(KovDbcIndicationAgent)

KovDbcIndicationAgent::KovDbcIndicationAgent(const KovString& name, KovDlgEngBehavior behaviour)
    : KovIndicationAgent(name, behaviour) {
  kovhost::JournalConstruction(this, "KovDbcIndicationAgent", name, behaviour);
}

KovDbcIndicationAgent::~KovDbcIndicationAgent() = default;

void KovDbcIndicationAgent::Host_SetIndicationStyle(int style) {
  _style = style;
}

void KovDbcIndicationAgent::Host_SetCursorType(int cursor) {
  _cursor = cursor;
}
