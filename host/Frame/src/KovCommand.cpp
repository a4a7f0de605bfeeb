// Commands: delayed destruction, notifications to a target, fathers and the resource protocol.
#include "KovCommand.h"

#include "KovFrameState.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"
#include "KovNotification.h"

// Ties a command's life to the frame: starting it opens an undo context in the transaction log and
// runs Activate inside it, and ending it closes that context. Destruction requests and sent
// notifications are handed to the host loop's posting functions rather than carried out here.
// Callbacks live in the frame's shared list, where this code adds and retires entries. The
// remaining methods are plain base answers: transitions complete, offers are declined and no
// specific object is given.
KOV_IMPLEMENT_CLASS(KovCommand, KovBaseUnknown)

KovCommand::KovCommand(const KovString& identifier, KovCommandMode mode)
    : _identifier(identifier), _mode(mode), _resourceId(identifier) {
  kovhost::NoteConstructed(this);
}

KovCommand::~KovCommand() {
  kovhost::NoteDestroyed(this);
}

KovStatusChangeRC KovCommand::Activate(KovCommand*, KovNotification*) {
  return KovStatusChangeRCCompleted;
}
KovStatusChangeRC KovCommand::Desactivate(KovCommand*, KovNotification*) {
  return KovStatusChangeRCCompleted;
}
KovStatusChangeRC KovCommand::Cancel(KovCommand*, KovNotification*) {
  return KovStatusChangeRCCompleted;
}

KOV_HOST_METHODS_DEFINE(KovCommand)

void KovCommand::Host_RequestDelayedDestruction() {
  // A second request, or one on a command already destroyed, posts nothing, so repeated calls do
  // not queue a second destruction.
  if (_destructionRequested || _destroyed) return;
  _destructionRequested = true;
  kovhost::PostDestruction(this);
}

void KovCommand::Host_SendNotification(KovCommand* target, KovNotification* notification) {
  // A null target is let through: the sender's own callbacks can still hear the notification, and
  // a running command can still take it by its sender.
  if (!notification) return;
  kovhost::PostSend(this, target, notification);
}

void* KovCommand::SendCommandSpecificObject(const char*, KovNotification*) {
  return nullptr;
}

void KovCommand::Host_SetFather(KovCommand* father) {
  _father = father;
}

KovCommand* KovCommand::GetFather() const {
  // Answers null without a father, which is what ends the walks up the fathers during delivery.
  return dynamic_cast<KovCommand*>(_father.Get());
}

KovCallback KovCommand::Host_AddAnalyseNotificationCB(KovEventSubscriber* publisher,
                                                      const char* className,
                                                      KovCommandMethod method,
                                                      KovCommandClientData data) {
  if (!publisher) return 0;
  return kovhost::Register(publisher->GetCallbackManager(), this, className, nullptr, method, data);
}

void KovCommand::Host_RemoveAnalyseNotificationCB(KovCallback callback) {
  // The entry is only marked dead; CompactCallbacks erases it later. Testing the subscriber too
  // keeps a command from retiring another's callback by its id.
  if (kovhost::FrameState* f = kovhost::FindFrame())
    for (auto& entry : f->callbacks)
      if (entry.id == callback && entry.subscriber == this) entry.alive = false;
}

void KovCommand::Host_SetResourceID(const KovString& id) {
  _resourceId = id;
}

KovString KovCommand::GetResourceClass(int level) {
  KovString answer;
  answer.BuildFromNum(level, "HostResourceClass%d");
  return answer;
}

KovString KovCommand::GetResourceFilename(int level) {
  KovString answer;
  answer.BuildFromNum(level, "HostResourceFile%d");
  return answer;
}

int KovCommand::Host_IsOtherResourceFile(int) {
  return 0;
}

void KovCommand::HostStart(KovCommand* from) {
  SetRunning(true);
  kovhost::NoteStarted(this);
  // The context has to be open before the scope below is made, so that what Activate changes is
  // recorded under this command.
  kovhost::Frame().log.OpenCommand(this, GetIdentifier().CastToCharPtr());
  KovVar<KovNotification> activate;
  activate.Attach(new KovActivate(0));
  kovhost::CommandScope scope(this);
  kovhost::IntoLibrary into;
  Activate(from, activate.Get());
}

void KovCommand::HostEnd(int how) {
  // Ending twice, or ending a command that never started, stops here, so the context is closed
  // once per run.
  if (!IsRunning()) return;
  SetRunning(false);
  kovhost::NoteEnded(this);
  // False keeps the changes instead of reverting them, whatever value `how` has.
  kovhost::Frame().log.CloseCommand(this, false);
  (void)how;
}

bool KovCommand::HostOffer(KovCommand*, KovNotification*) {
  // False means not taken, so delivery goes on to the next father.
  return false;
}

bool KovCommand::HostOfferFromNamedSender(KovCommand*, KovNotification*) {
  return false;
}
