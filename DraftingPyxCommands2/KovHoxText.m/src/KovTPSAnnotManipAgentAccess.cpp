// Placeholder of the annotation manipulation agent until its module lands: no agent is made.
#include "KovTPSAnnotManipAgentAccess.h"

namespace kovlib {
KovTPSAnnotManipAgent* MakeAnnotManipAgent(KovPathElement*, KovITPS*) { return nullptr; }
void EndAnnotManipAgent(KovTPSAnnotManipAgent*) {}
}  // namespace kovlib
