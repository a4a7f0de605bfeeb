// Callbacks. A publisher (a command, a widget, the layout) owns a callback manager; subscribers
// register a member function on it for a notification class or an event name and get an
// identifier back. Publishing is deferred: the host delivers each published notification after
// the current callback has returned, first in first out, to the callbacks registered at
// delivery time, in registration order. Removing a callback while it is being dispatched is safe.
#pragma once

#include <type_traits>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"

class KovNotification;
class KovCommand;
class KovCallbackManager;

// A callback identifier; 0 is none.
using KovCallback = int;
using KovCallbackEvent = const char*;
using KovSubscriberData = void*;
using KovCommandClientData = void*;

class KovEventSubscriber;
// A subscriber's callback: (event or notification class name, publisher, notification, the data
// given at registration, the callback's identifier).
using KovSubscriberMethod = void (KovEventSubscriber::*)(KovCallbackEvent, void*, KovNotification*,
                                                         KovSubscriberData, KovCallback);
// A command's callback: (sending command, notification, the data given at registration).
using KovCommandMethod = void (KovCommand::*)(KovCommand*, KovNotification*, KovCommandClientData);

// AddCallback registers `method` of this subscriber on the publisher (a callback manager, or any
// subscriber, which stands for its own manager) for a notification class or event name.
// RemoveSubscriberCallbacks removes every callback of this subscriber on the publisher, or on all
// publishers (null).
#define KovEventSubscriber_METHODS(X, C)                                             \
  X(C, PLAIN, KovCallback, AddCallback,                                              \
    (KovEventSubscriber*, KovCallbackEvent, KovSubscriberMethod, KovSubscriberData)) \
  X(C, PLAIN, void, RemoveCallback, (KovEventSubscriber*, KovCallback))              \
  X(C, PLAIN, void, RemoveSubscriberCallbacks, (KovEventSubscriber*))

class KOVHOST_API KovEventSubscriber : public virtual KovBaseUnknown {
 public:
  KOV_HOST_METHODS(KovEventSubscriber)
  KovEventSubscriber();
  ~KovEventSubscriber() override;

  // The manager of the callbacks registered on this object as a publisher (made on first use).
  virtual KovCallbackManager* GetCallbackManager();

  KovCallback AddCallback(KovEventSubscriber* publisher, KovCallbackEvent name,
                          KovSubscriberMethod method) {
    return AddCallback(publisher, name, method, nullptr);
  }
  template <class C, class... A>
  requires(!std::is_same_v<C, KovEventSubscriber>) KovCallback
      AddCallback(KovEventSubscriber* publisher, KovCallbackEvent name, void (C::*method)(A...),
                  KovSubscriberData data = nullptr) {
    return AddCallback(publisher, name, static_cast<KovSubscriberMethod>(method), data);
  }
  void RemoveSubscriberCallbacks() { RemoveSubscriberCallbacks(nullptr); }

 private:
  KovCallbackManager* _manager = nullptr;
};

// RemoveCallback is the brief form: a callback identified only by its identifier.
// DispatchCallbacks publishes a notification (and an optional event name) to this manager's
// subscribers. The delivery is deferred; the manager keeps a reference on the notification until
// then.
#define KovCallbackManager_METHODS(X, C)           \
  X(C, PLAIN, void, RemoveCallback, (KovCallback)) \
  X(C, PLAIN, void, DispatchCallbacks, (KovNotification*, KovCallbackEvent))

class KOVHOST_API KovCallbackManager : public KovEventSubscriber {
  KOV_DECLARE_CLASS(KovCallbackManager)
 public:
  KOV_HOST_METHODS(KovCallbackManager)
  KovCallbackManager();
  ~KovCallbackManager() override;
  KovCallbackManager* GetCallbackManager() override { return this; }

  void DispatchCallbacks(KovNotification* notification) {
    DispatchCallbacks(notification, nullptr);
  }
  // Callbacks registered here and still alive.
  int CallbackCount() const;

  // The object that publishes through this manager (its owner), or the manager itself.
  KovEventSubscriber* GetPublisher() { return _owner ? _owner : this; }
  void SetOwner(KovEventSubscriber* owner) { _owner = owner; }

 private:
  KovEventSubscriber* _owner = nullptr;  // never owns
};
