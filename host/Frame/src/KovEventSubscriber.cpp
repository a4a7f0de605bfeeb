// Callback registration and the deferred delivery of published and sent notifications.
#include "KovEventSubscriber.h"

#include "KovCommand.h"
#include "KovFrameState.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"
#include "KovJournal.h"
#include "KovNotification.h"

// Routes notifications and named events from publishers to callbacks and commands. Registrations
// sit in one frame list, each tied to a publisher's manager and a subscriber; removal marks an
// entry dead, and the erasing is done separately. Publishing and sending both post their delivery,
// which runs the matching callbacks first and then offers the notification to commands, father by
// father, until one takes it. A send starts that climb at its target, a publication at the
// publishing command itself.
KOV_IMPLEMENT_CLASS(KovNotification, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovActivate, KovNotification)
KOV_IMPLEMENT_CLASS(KovCallbackManager, KovBaseUnknown)

KovNotification::KovNotification(int) {}
KovNotification::~KovNotification() = default;

namespace kovhost {
namespace {

KovCallbackManager* ManagerOf(KovEventSubscriber* publisher) {
  if (!publisher) return nullptr;
  return publisher->GetCallbackManager();
}

bool Matches(const CallbackEntry& entry, KovNotification* notification, const char* eventName) {
  // An event matches by exact name, a notification by its class or a base class: an entry named
  // "KovNotification" also receives a KovActivate.
  if (eventName && entry.name == eventName) return true;
  return notification && notification->IsAKindOf(entry.name.c_str());
}

void Unregister(KovCallbackManager* manager, KovCallback id) {
  FrameState* f = FindFrame();
  if (!f) return;
  // A null manager matches the id on whichever manager it was registered.
  for (auto& entry : f->callbacks)
    if (entry.id == id && (!manager || entry.manager == manager)) entry.alive = false;
}

CallbackEntry* FindEntry(FrameState& f, KovCallback id) {
  // Ids are handed out once each, so the first match decides, and a dead one answers null.
  for (auto& entry : f.callbacks)
    if (entry.id == id) return entry.alive ? &entry : nullptr;
  return nullptr;
}

}  // namespace

void CompactCallbacks(FrameState& f) {
  // Entries are not erased while the loop runs, since code further up may be walking the list. The
  // dead ones wait for a later call made outside it.
  if (f.inLoop) return;
  std::erase_if(f.callbacks, [](const CallbackEntry& e) { return !e.alive; });
}

KovCallback Register(KovCallbackManager* manager, KovEventSubscriber* subscriber, const char* name,
                     KovSubscriberMethod sm, KovCommandMethod cm, void* data) {
  // The answer 0 means nothing was registered; no id is used up.
  if (!manager || !subscriber || !name) return 0;
  FrameState& f = Frame();
  CallbackEntry entry;
  // Duplicates are not looked for: registering the same method twice gives two ids and two calls
  // per delivery.
  entry.id = f.nextCallback++;
  entry.manager = manager;
  entry.subscriber = subscriber;
  entry.name = name;
  entry.subscriberMethod = sm;
  entry.commandMethod = cm;
  entry.data = data;
  f.callbacks.push_back(entry);
  return entry.id;
}

// Runs the callbacks registered on `manager` for the notification or event, as registered now.
void DeliverPublish(KovCallbackManager* manager, KovCommand* fromCommand,
                    KovNotification* notification, const char* eventName,
                    const KovEventSubscriber* skipped = nullptr) {
  FrameState* f = FindFrame();
  if (!f || !manager) return;
  // Ids are gathered before any callback runs, because callbacks may register or remove others. If
  // ids 4, 5 and 6 match and 4 removes 6, then 5 still runs and 6 is skipped; one added by 4 waits
  // for the next delivery.
  std::vector<KovCallback> ids;
  for (auto& entry : f->callbacks)
    if (entry.alive && entry.manager == manager && entry.subscriber != skipped &&
        Matches(entry, notification, eventName))
      ids.push_back(entry.id);
  for (KovCallback id : ids) {
    CallbackEntry* entry = FindEntry(*f, id);
    if (!entry) continue;  // removed by an earlier callback of this delivery
    // Works on a copy, since a callback that registers another can move the entries in the list.
    CallbackEntry call = *entry;
    // Holds the subscriber for the length of the call, in case its own callback drops the last
    // other reference.
    KovVar<KovEventSubscriber> subscriber(call.subscriber);
    const char* name = eventName ? eventName : call.name.c_str();
    std::string nameCopy = name;
    auto* command = dynamic_cast<KovCommand*>(call.subscriber);
    CommandScope scope(command);
    IntoLibrary into;
    if (call.subscriberMethod) {
      // A subscriber method is told the publishing command, or the manager when the publisher is
      // not a command.
      void* publisher = fromCommand ? static_cast<void*>(fromCommand) : static_cast<void*>(manager);
      (call.subscriber->*call.subscriberMethod)(nameCopy.c_str(), publisher, notification,
                                                call.data, call.id);
    } else if (call.commandMethod && command) {
      (command->*call.commandMethod)(fromCommand, notification, call.data);
    }
  }
}

void PostPublish(KovCallbackManager* publisher, KovNotification* notification,
                 const char* eventName) {
  if (!publisher) return;
  // The posted step runs after the caller has returned, so it holds its own references to the
  // manager and the notification.
  KovVar<KovCallbackManager> keep(publisher);
  KovVar<KovNotification> note(notification);
  std::string event = eventName ? eventName : "";
  // Tells a null event name from an empty one, which the string alone cannot do.
  bool hasEvent = eventName != nullptr;
  Post([keep, note, event, hasEvent] {
    // The publisher is looked up at delivery, not at posting. Without a command there, the
    // callbacks still run but no fathers are asked.
    KovCommand* fromCommand = dynamic_cast<KovCommand*>(keep->GetPublisher());
    DeliverPublish(keep.Get(), fromCommand, note.Get(), hasEvent ? event.c_str() : nullptr);
    // A published notification also travels up the publisher's fathers to the agents.
    if (note && fromCommand)
      for (KovCommand* c = fromCommand; c; c = c->GetFather())
        if (c->HostOffer(fromCommand, note.Get())) break;
  });
}

namespace {
// Whether the sender analyses its own notifications of this class.
bool AnalysesItself(KovCommand* sender, KovNotification* notification) {
  FrameState* f = FindFrame();
  if (!f || !sender || !sender->GetCallbackManager()) return false;
  for (const auto& entry : f->callbacks)
    if (entry.alive && entry.manager == sender->GetCallbackManager() &&
        entry.subscriber == sender && Matches(entry, notification, nullptr))
      return true;
  return false;
}

void DeliverSend(KovCommand* sender, KovCommand* target, KovNotification* notification,
                 bool designer) {
  // Sender and target are held weakly: either may be gone at delivery, and its part is then
  // skipped. The notification is held until then.
  KovBaseUnknown_WR from(sender), to(target);
  KovVar<KovNotification> note(notification);
  Post([from, to, note, designer] {
    auto* s = dynamic_cast<KovCommand*>(from.Get());
    auto* t = dynamic_cast<KovCommand*>(to.Get());
    // A widget that analyses its own notification keeps what the designer did with it; what it
    // then sends on goes to its target without coming back to it.
    const bool kept = designer && AnalysesItself(s, note.Get());
    if (s && s->GetCallbackManager())
      DeliverPublish(s->GetCallbackManager(), s, note.Get(), nullptr, designer ? nullptr : s);
    // `kept` was settled before the callbacks ran, so a widget that removes its callback while
    // handling the notification still keeps it. Other subscribers to the widget have heard it by
    // now.
    if (kept) return;
    for (KovCommand* c = t; c; c = c->GetFather())
      if (c->HostOffer(s, note.Get())) return;
    // An agent that named this sender listens to it directly: a window under the main window
    // sends to fathers that never lead to the command the agent belongs to.
    if (!s || !note) return;
    // Walks the answered list from its end, and stops at the first command that takes the
    // notification.
    std::vector<KovCommand*> running = RunningCommands();
    for (auto it = running.rbegin(); it != running.rend(); ++it)
      if ((*it)->HostOfferFromNamedSender(s, note.Get())) return;
  });
}
}  // namespace

void PostSend(KovCommand* sender, KovCommand* target, KovNotification* notification) {
  DeliverSend(sender, target, notification, false);
}

void PostDesignerSend(KovCommand* sender, KovCommand* target, KovNotification* notification) {
  DeliverSend(sender, target, notification, true);
}

void ForgetManager(KovCallbackManager* manager) {
  if (FrameState* f = FindFrame()) {
    // Entries are marked first and erased only if the loop allows it, so this may be called from
    // within a delivery.
    for (auto& entry : f->callbacks)
      if (entry.manager == manager) entry.alive = false;
    CompactCallbacks(*f);
  }
}

}  // namespace kovhost

KovEventSubscriber::KovEventSubscriber() = default;

KovEventSubscriber::~KovEventSubscriber() {
  // Entries point at their subscriber, so they are retired before it goes; otherwise a later
  // delivery would call into a destroyed object.
  if (kovhost::FrameState* f = kovhost::FindFrame())
    for (auto& entry : f->callbacks)
      if (entry.subscriber == this) entry.alive = false;
  if (_manager) {
    // A posted publication may still hold the manager after the release below, so the link back to
    // this object is cut first.
    _manager->SetOwner(nullptr);
    kovhost::ForgetManager(_manager);
    _manager->Release();
  }
}

KovCallbackManager* KovEventSubscriber::GetCallbackManager() {
  // The manager is made on first request, so an object nobody listens to carries none.
  if (!_manager) {
    _manager = new KovCallbackManager();
    if (_manager) _manager->SetOwner(this);
  }
  return _manager;
}

KOV_HOST_METHODS_DEFINE(KovEventSubscriber)
KOV_HOST_METHODS_DEFINE(KovCallbackManager)

KovCallback KovEventSubscriber::Host_AddCallback(KovEventSubscriber* publisher,
                                                 KovCallbackEvent name, KovSubscriberMethod method,
                                                 KovSubscriberData data) {
  return kovhost::Register(kovhost::ManagerOf(publisher), this, name, method, nullptr, data);
}

void KovEventSubscriber::Host_RemoveCallback(KovEventSubscriber* publisher, KovCallback callback) {
  // With a null publisher the id alone decides, whichever manager holds it.
  kovhost::Unregister(publisher ? kovhost::ManagerOf(publisher) : nullptr, callback);
}

void KovEventSubscriber::Host_RemoveSubscriberCallbacks(KovEventSubscriber* publisher) {
  kovhost::FrameState* f = kovhost::FindFrame();
  if (!f) return;
  // A null publisher retires all of this subscriber's callbacks, on every manager.
  KovCallbackManager* manager = publisher ? kovhost::ManagerOf(publisher) : nullptr;
  for (auto& entry : f->callbacks)
    if (entry.subscriber == this && (!manager || entry.manager == manager)) entry.alive = false;
}

KovCallbackManager::KovCallbackManager() = default;
KovCallbackManager::~KovCallbackManager() {
  kovhost::ForgetManager(this);
}

void KovCallbackManager::Host_RemoveCallback(KovCallback callback) {
  // An id registered on another manager is left alone.
  kovhost::Unregister(this, callback);
}

void KovCallbackManager::Host_DispatchCallbacks(KovNotification* notification,
                                                KovCallbackEvent eventName) {
  // No callback runs inside this call; the delivery is posted, and subscribers are matched when it
  // runs.
  kovhost::PostPublish(this, notification, eventName);
}

int KovCallbackManager::CallbackCount() const {
  kovhost::FrameState* f = kovhost::FindFrame();
  if (!f) return 0;
  int n = 0;
  // Dead entries can linger in the list until it is compacted, so they are left out of the count.
  for (auto& entry : f->callbacks)
    if (entry.alive && entry.manager == this) ++n;
  return n;
}
