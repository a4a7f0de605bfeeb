// How the command base makes and ends the annotation manipulation agent.
#include "KovTPSAnnotManipAgentAccess.h"

#include "KovITPS.h"
#include "KovTPSAnnotManipAgent.h"

namespace kovlib {

KovTPSAnnotManipAgent* MakeAnnotManipAgent(KovPathElement* path, KovITPS* annotation) {
  if (!annotation) return nullptr;
  auto* agent =
      new KovTPSAnnotManipAgent(path, annotation, KovExtAnnotManipAgent::ManipModification,
                                KovExtAnnotManipAgent::UndoNone, KovExtAnnotManipAgent::Context3D);
  if (!agent) return nullptr;
  // Build runs as a separate step once the constructor has returned, so a caller receives an agent
  // that is ready to use.
  agent->Build();
  return agent;
}

void EndAnnotManipAgent(KovTPSAnnotManipAgent* agent) {
  if (!agent) return;
  // The annotation callback goes first, so a late change of the annotation cannot call an agent
  // already waiting for destruction.
  agent->RemoveAnnotationCallback();
  agent->RequestDelayedDestruction();
}

}  // namespace kovlib
