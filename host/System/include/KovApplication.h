// The application object and its subscriptions. Subscription type 2 is the application's idle:
// the host loop fires it when it has nothing left to do, and a subscriber that only wants the
// first idle removes its subscription from its callback. Tests fire it with
// kovhost::FireApplicationIdle and take the main application away from the library by scripting
// "KovApplication::MainApplication" to answer nullptr (the host's own idle still finds it).
#pragma once

#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovTypes.h"

// A subscription's callback; it receives the subscriber it was registered with.
using KovApplicationCallback = void (*)(KovBaseUnknown* subscriber);

class KovApplication;

// MainApplication answers the running application of the open instance; null when there is none.
// Subscribe registers a callback for a subscription type. The subscriber is not held: it must
// remove its subscription before it goes. E_INVALIDARG without a subscriber or a callback.
// RemoveSubscribe removes the subscriber's subscriptions of that type; S_FALSE when it had none.
#define KovApplication_STATICS(X, C) X(C, KovApplication*, MainApplication, ())
#define KovApplication_METHODS(X, C)                                              \
  X(C, PLAIN, HRESULT, Subscribe, (int, KovBaseUnknown*, KovApplicationCallback)) \
  X(C, PLAIN, HRESULT, RemoveSubscribe, (int, KovBaseUnknown*))

class KOVHOST_API KovApplication : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovApplication)
 public:
  KOV_HOST_STATICS(KovApplication)
  KOV_HOST_METHODS(KovApplication)
  enum { IdleSubscription = 2 };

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
// The host loop going idle: runs the idle callbacks registered at that moment, in subscription
// order, each at most once; a callback may remove any subscription, its own included. Answers the
// number of callbacks run.
KOVHOST_API int FireApplicationIdle();
}  // namespace kovhost
