// The application object and its subscriptions. Subscription type 2 is the application's idle:
// the host loop fires it when it has nothing left to do, and a subscriber that only wants the
// first idle removes its subscription from its callback. Tests fire it with
// kovhost::FireApplicationIdle and take the main application away with
// kovhost::SetMainApplicationPresent.
#pragma once

#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovTypes.h"

// A subscription's callback; it receives the subscriber it was registered with.
using KovApplicationCallback = void (*)(KovBaseUnknown* subscriber);

class KOVHOST_API KovApplication : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovApplication)
 public:
  enum { IdleSubscription = 2 };

  // The running application of the open instance; null when there is none.
  static KovApplication* MainApplication();

  // Registers a callback for a subscription type. The subscriber is not held: it must remove its
  // subscription before it goes. E_INVALIDARG without a subscriber or a callback.
  HRESULT Subscribe(int type, KovBaseUnknown* subscriber, KovApplicationCallback callback);
  // Removes the subscriber's subscriptions of that type; S_FALSE when it had none.
  HRESULT RemoveSubscribe(int type, KovBaseUnknown* subscriber);

  // The subscriptions of a type (tests).
  int SubscriptionCount(int type) const;

  KovApplication();
  ~KovApplication() override;

 private:
  struct Subscription {
    int type;
    KovBaseUnknown* subscriber;
    KovApplicationCallback callback;
    bool removed;
  };
  friend struct ApplicationAccess;
  std::vector<Subscription> _subscriptions;
  int _dispatching = 0;
};

namespace kovhost {
// Whether the open instance has a main application (it has one by default).
KOVHOST_API void SetMainApplicationPresent(bool present);
// The host loop going idle: runs the idle callbacks registered at that moment, in subscription
// order, each at most once; a callback may remove any subscription, its own included. Answers the
// number of callbacks run.
KOVHOST_API int FireApplicationIdle();
}  // namespace kovhost
