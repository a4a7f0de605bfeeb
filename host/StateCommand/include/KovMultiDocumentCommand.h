// The command the host runs in another document window for an other-document agent
// (KovOtherDocumentAgent.h). When the designer turns to another document while such an agent is
// in the current state of the running command, the host creates the agent's command by its name
// and starts it there, beside the running one; the designer's picks then go to it.
// GetOtherDocumentAgent answers the agent that started it (null for a command started otherwise,
// from the class dictionary for one). ReturnValue values that agent with a path (when the path
// holds an element of the agent's interface); the command then ends, if its own graph has not
// ended it already. Whenever it ends the host turns back to the document it was started from;
// turning to another document while it runs cancels it first.
#pragma once

#include "KovOtherDocumentAgent.h"
#include "KovStateCommand.h"

#define KovMultiDocumentCommand_METHODS(X, C)                    \
  X(C, PLAIN, KovOtherDocumentAgent*, GetOtherDocumentAgent, ()) \
  X(C, PLAIN, void, ReturnValue, (KovPathElement*))

class KOVHOST_API KovMultiDocumentCommand : public KovStateCommand {
  KOV_DECLARE_CLASS(KovMultiDocumentCommand)
 public:
  KOV_HOST_METHODS(KovMultiDocumentCommand)
  explicit KovMultiDocumentCommand(const KovString& identifier, KovDlgEngBehavior behaviour = 0,
                                   KovCommandMode mode = KovCommandModeExclusive);
  ~KovMultiDocumentCommand() override;

  // ---- for the host ----------------------------------------------------------------------
  // The agent it runs for and the document it was started from.
  void HostRunFor(KovOtherDocumentAgent* agent, int origin);
  int HostOrigin() const { return _origin; }
  void HostEnd(int how) override;

 private:
  KovBaseUnknown_WR _agent;
  int _origin = -1;
};

namespace kovhost {
// The designer turns to the window of another document: a multi-document command running for
// another document is cancelled first (which turns back to its origin); then, when the document
// is another one, it becomes the current one and the running command's other-document agent, if
// its current state holds one that may take a value, has its command started there.
KOVHOST_API void TurnToDocument(int document);
// The multi-document command that runs now, or null.
KOVHOST_API KovMultiDocumentCommand* RunningMultiDocumentCommand();
}  // namespace kovhost
