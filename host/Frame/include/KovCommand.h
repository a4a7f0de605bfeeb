// Commands: the nodes of the host's command tree. A command has an identifier, a mode, a father
// (panels send their notifications to it) and the resource protocol of the host's dialog agent.
// The host owns every command from its creation: RequestDelayedDestruction gives the creation
// reference back later, when control returns to the host loop, never inside the current call.
#pragma once

#include "KovEventSubscriber.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovString.h"
#include "KovVar.h"

class KovNotification;

// How a command shares the application with others. Commands of a mode other than
// KovCommandModeUndefined that the library constructs are started by the host when control
// returns to its loop; undefined ones (agents, panels, nested commands) never are.
enum KovCommandMode {
  KovCommandModeExclusive = 0,
  KovCommandModeShared = 1,
  KovCommandModeUndoShared = 2,
  KovCommandModeUndefined = 3
};

// The answer of Activate, Desactivate and Cancel; 0 is the only value the host reads.
using KovStatusChangeRC = int;
enum { KovStatusChangeRCCompleted = 0, KovStatusChangeRCAborted = 1 };

// RequestDelayedDestruction asks the host to destroy this command (give its creation reference
// back) when control returns to the loop; a second request is ignored; a running state command is
// ended first. SendNotification sends a notification to a command (usually the father),
// delivered after the current callback returns: the callbacks registered on this sender for the
// notification's class run, then the target and its fathers offer it to the agents that accept it
// (KovDialogAgent::AcceptOnNotify); when none of them took it, the running commands offer it to
// their agents that accept it from this sender by name. AddAnalyseNotificationCB registers a
// command's callback on a publisher's notifications of a class (deferred delivery). SetResourceID
// sets the identifier under which prompts and texts are looked up. IsOtherResourceFile is the
// host's dialog-agent answer for a resource level (0: no other resource file), which library
// classes ask for the levels above their own.
#define KovCommand_METHODS(X, C)                                                \
  X(C, VIRTUAL, void, RequestDelayedDestruction, ())                            \
  X(C, VIRTUAL, int, IsOtherResourceFile, (int))                                \
  X(C, PLAIN, void, SendNotification, (KovCommand*, KovNotification*))          \
  X(C, PLAIN, void, SetFather, (KovCommand*))                                   \
  X(C, PLAIN, KovCallback, AddAnalyseNotificationCB,                            \
    (KovEventSubscriber*, const char*, KovCommandMethod, KovCommandClientData)) \
  X(C, PLAIN, void, RemoveAnalyseNotificationCB, (KovCallback))                 \
  X(C, PLAIN, void, SetResourceID, (const KovString&))

class KOVHOST_API KovCommand : public KovEventSubscriber {
  KOV_DECLARE_CLASS(KovCommand)
 public:
  KOV_HOST_METHODS(KovCommand)
  explicit KovCommand(const KovString& identifier = "",
                      KovCommandMode mode = KovCommandModeUndefined);
  ~KovCommand() override;

  // The start of a command without a state graph (and of every state command, after its graph).
  virtual KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification);
  virtual KovStatusChangeRC Desactivate(KovCommand* from, KovNotification* notification);
  // The end of a state command; a plain command is never cancelled by the host.
  virtual KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification);

  bool IsDestructionRequested() const { return _destructionRequested; }
  // True once the host has carried the delayed destruction out (references may still hold the
  // memory; the object no longer takes part in anything).
  bool IsDestroyed() const { return _destroyed; }

  // An object a command offers on request, by class name (the host's own answer: null).
  virtual void* SendCommandSpecificObject(const char* className, KovNotification* notification);

  KovCommand* GetFather() const;

  KovCallback AddAnalyseNotificationCB(KovEventSubscriber* publisher, const char* className,
                                       KovCommandMethod method) {
    return AddAnalyseNotificationCB(publisher, className, method, nullptr);
  }
  template <class C>
  requires(!std::is_same_v<C, KovCommand>) KovCallback
      AddAnalyseNotificationCB(KovEventSubscriber* publisher, const char* className,
                               void (C::*method)(KovCommand*, KovNotification*,
                                                 KovCommandClientData),
                               KovCommandClientData data = nullptr) {
    return AddAnalyseNotificationCB(publisher, className, static_cast<KovCommandMethod>(method),
                                    data);
  }
  const KovString& GetResourceID() const { return _resourceId; }
  // The host's dialog-agent answers for a resource level: "HostResourceClass<level>",
  // "HostResourceFile<level>" (and IsOtherResourceFile, listed above). Library classes answer
  // their own levels and lower the level for the levels above theirs.
  virtual KovString GetResourceClass(int level);
  virtual KovString GetResourceFilename(int level);

  const KovString& GetIdentifier() const { return _identifier; }
  KovCommandMode GetMode() const { return _mode; }

  // ---- for the host ----------------------------------------------------------------------
  // Starts the command (a plain command: Activate). The engine's commands override it.
  virtual void HostStart(KovCommand* from);
  // Ends a running command; `how` says why (see kovhost::EndKind).
  virtual void HostEnd(int how);
  // Runs the evaluation a started state command has pending; true when something happened.
  virtual bool HostEvaluate() { return false; }
  // Offers a notification that reached this command to its agents; true when one took it.
  virtual bool HostOffer(KovCommand* sender, KovNotification* notification);
  // Offers a notification to the agents that accept it from this sender by name, wherever the
  // sender's fathers lead (as the host subscribes such an agent to the sender itself).
  virtual bool HostOfferFromNamedSender(KovCommand* sender, KovNotification* notification);
  bool IsRunning() const { return _running; }
  void SetRunning(bool running) { _running = running; }
  bool IsStarted() const { return _started; }
  void SetStarted() { _started = true; }
  // A command placed in a state as an agent runs nested and is never started by the loop.
  bool IsNested() const { return _nested; }
  void SetNested() { _nested = true; }
  void MarkDestroyed() { _destroyed = true; }

 private:
  KovString _identifier;
  KovCommandMode _mode;
  KovString _resourceId;
  KovBaseUnknown_WR _father;
  bool _destructionRequested = false;
  bool _destroyed = false;
  bool _running = false;
  bool _started = false;
  bool _nested = false;
};

namespace kovhost {
// Why a running command ends.
enum EndKind {
  EndNormal = 0,     // a transition to no state: Cancel with a state cancel of type 0
  EndCancelled = 1,  // the designer, or the cancel state: a state cancel of type 1
  EndSelfDestroyed =
      2,            // it asked for its own delayed destruction: Cancel with a plain notification
  EndWorkbench = 3  // the workbench closed: no Cancel, no undo at end
};
}  // namespace kovhost
