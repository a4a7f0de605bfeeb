// The host loop as the designer driver runs it. After each designer action the host delivers the
// queued notifications first in first out (each delivery is followed by the evaluation it
// caused), starts the commands the library constructed, and carries out the delayed
// destructions, until nothing is left to do; coming to rest it fires the application's idle
// subscriptions once (KovApplication), and goes on with what they set off. Everything here belongs
// to the open host instance.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KovHostExport.h"

class KovBaseUnknown;
class KovCommand;
class KovNotification;
class KovCallbackManager;

namespace kovhost {

// Runs the loop until it is idle.
KOVHOST_API void RunLoop();
// Queues work for the loop (first in first out).
KOVHOST_API void Post(std::function<void()> work);
// Queues the delivery of a sent notification (KovCommand::SendNotification).
KOVHOST_API void PostSend(KovCommand* sender, KovCommand* target, KovNotification* notification);
// The same for what the designer did on a widget: a widget that analyses its own notification of
// that class (AddAnalyseNotificationCB with itself as publisher) keeps it, and the notification
// goes no further unless the callback sends it on. The library's own sends never come back to the
// sender's callbacks.
KOVHOST_API void PostDesignerSend(KovCommand* sender, KovCommand* target,
                                  KovNotification* notification);
// Queues the delivery of a published notification or event (KovCallbackManager::DispatchCallbacks).
KOVHOST_API void PostPublish(KovCallbackManager* publisher, KovNotification* notification,
                             const char* eventName);
// Queues an object's delayed destruction (takes over the creation reference).
KOVHOST_API void PostDestruction(KovCommand* command);
// Carries out the queued delayed destructions now.
KOVHOST_API void FlushDelayedDestruction();

// Commands: the loop starts the ones the library constructed; the designer starts its own at once.
KOVHOST_API void NoteConstructed(KovCommand* command);
KOVHOST_API void NoteDestroyed(KovCommand* command);
// Starts a command as a top-level running command.
KOVHOST_API void StartCommand(KovCommand* command, KovCommand* from = nullptr);
// Ends a running command (see EndKind); it is then destroyed by delayed destruction.
KOVHOST_API void EndCommand(KovCommand* command, int how);
// The running top-level commands, oldest first.
KOVHOST_API std::vector<KovCommand*> RunningCommands();
// The command the designer's actions go to: the latest running state command, or null.
KOVHOST_API KovCommand* ActiveCommand();
KOVHOST_API void NoteStarted(KovCommand* command);
// A command the host created (the designer, a header): the host gives its creation reference
// back when it ends, or at the end of the instance if it never ran.
KOVHOST_API void NoteHostOwned(KovCommand* command);
KOVHOST_API void NoteEnded(KovCommand* command);

// The runaway guard: transitions fired since the designer's last action.
KOVHOST_API int& TransitionsSinceDesignerAction();
KOVHOST_API void NewDesignerAction();

// Ends everything the frame holds (the instance's teardown; also usable by tests).
KOVHOST_API void ShutdownFrame();

}  // namespace kovhost
