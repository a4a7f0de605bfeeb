// What the command base needs of the annotation manipulation agent: making one on an annotation
// path, and ending it.
#pragma once

class KovTPSAnnotManipAgent;
class KovPathElement;
class KovITPS;

namespace kovlib {
// A new agent on the annotation's path (manipulation mode 2, undo mode 0, context 1), built; null
// when it cannot be made.
KovTPSAnnotManipAgent* MakeAnnotManipAgent(KovPathElement* path, KovITPS* annotation);
// Removes its annotation callback and asks for its delayed destruction.
void EndAnnotManipAgent(KovTPSAnnotManipAgent* agent);
}  // namespace kovlib
