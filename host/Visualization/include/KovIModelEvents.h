// Events of a set of model objects: its observers (the visualisation) learn what was created,
// modified or deleted in it; Dispatch hands them a notification of the object's own (a KovModify
// of a 2D text). GetDispatcher gives the publisher through which a set's observers hear its
// objects' modifications and deletions, each a KovModelEntityNotification naming the object.
#pragma once

#include "KovEventSubscriber.h"
#include "KovHostInterface.h"
#include "KovNotification.h"

// A notification about one model object (the object it names; null when it names none).
class KOVHOST_API KovModelEntityNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovModelEntityNotification)
 public:
  KovModelEntityNotification() = default;
  explicit KovModelEntityNotification(KovBaseUnknown* object) : _object(object) {}
  KovBaseUnknown* GetObject() const { return _object.Get(); }

 private:
  KovBaseUnknown_var _object;
};

// An object's attributes changed, as seen through an interface of it.
class KOVHOST_API KovModifyAttribut : public KovModelEntityNotification {
  KOV_DECLARE_CLASS(KovModifyAttribut)
 public:
  KovModifyAttribut() = default;
  KovModifyAttribut(KovBaseUnknown* object, const IID& iid)
      : KovModelEntityNotification(object), _iid(iid) {}
  const IID& GetInterface() const { return _iid; }

 private:
  IID _iid{};
};

// The publisher of a set's model events: subscribers register on its connexion name and hear
// every notification dispatched through it (deferred, as every publication).
class KOVHOST_API KovNotificationDispatcher : public KovEventSubscriber {
  KOV_DECLARE_CLASS(KovNotificationDispatcher)
 public:
  static KovCallbackEvent GetConnexion() { return "KovModelEvents"; }
  void Publish(KovNotification* notification);
  // Whether anybody listens (nothing is published to nobody).
  bool HasSubscribers();
};

#define KovIModelEvents_OPS(X)                  \
  X(HRESULT, DispatchCreate, (KovBaseUnknown*)) \
  X(HRESULT, DispatchModify, (KovBaseUnknown*)) \
  X(HRESULT, DispatchDelete, (KovBaseUnknown*)) \
  X(HRESULT, Dispatch, (KovNotification*))      \
  X(KovNotificationDispatcher*, GetDispatcher, ())
KOV_HOST_INTERFACE_BASE(KovIModelEvents, KovBaseUnknown)
