// The application of an instance and its subscriptions, fired by the host loop (or a test).
#include "KovApplication.h"

#include <algorithm>

#include "KovHostInterface.h"

// Each host instance gets one application object, built on first request and kept in that
// instance's state together with its callback subscriptions. FireApplicationIdle fetches the
// application and passes it to ApplicationAccess::FireIdle, which calls the idle callbacks in the
// order they were subscribed. Subscribing and removing may happen inside a callback, so a dispatch
// counter shared by FireIdle and Host_RemoveSubscribe decides whether removed entries are erased
// at once or only marked.
KOV_IMPLEMENT_CLASS(KovApplication, KovBaseUnknown)

namespace kovhost {
namespace {

struct ApplicationState : InstanceState {
  KovApplication* application = nullptr;
  // The application goes before the frameworks that may still hold subscribers.
  int TeardownOrder() const override { return -10; }
  // Shutdown clears the pointer, so running it again from here after an explicit shutdown releases
  // nothing twice.
  ~ApplicationState() override { Shutdown(); }
  void Shutdown() override {
    if (application) application->Release();
    application = nullptr;
  }
};

ApplicationState* AppState() {
  auto* instance = HostInstance::Current();
  return instance ? &instance->State<ApplicationState>() : nullptr;
}

}  // namespace

}  // namespace kovhost

struct ApplicationAccess {
  static int FireIdle(KovApplication& application) {
    // Callbacks may subscribe and remove while this runs: walk a snapshot and skip removals.
    application._dispatching++;
    std::vector<KovApplication::Subscription> snapshot = application._subscriptions;
    int run = 0;
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
      const auto& s = snapshot[i];
      if (s.type != KovApplication::IdleSubscription) continue;
      // The live list is searched by type, subscriber and callback, since positions may have
      // shifted. If A's callback removes B, B is skipped in this same pass; an entry added during
      // the pass waits for the next one.
      bool live = std::any_of(application._subscriptions.begin(), application._subscriptions.end(),
                              [&](const KovApplication::Subscription& o) {
                                return !o.removed && o.type == s.type &&
                                       o.subscriber == s.subscriber && o.callback == s.callback;
                              });
      if (!live) continue;
      kovhost::IntoLibrary into;
      s.callback(s.subscriber);
      ++run;
    }
    // A callback may fire idle again, taking the counter to 2. The inner pass brings it back to 1
    // and leaves marked entries alone; the outermost one reaches 0 and erases them.
    if (--application._dispatching == 0) {
      auto& subs = application._subscriptions;
      subs.erase(std::remove_if(subs.begin(), subs.end(), [](auto& o) { return o.removed; }),
                 subs.end());
    }
    return run;
  }
};

namespace kovhost {
int FireApplicationIdle() {
  // The host's own idle: it finds its application whatever the library is told.
  KovApplication* application = nullptr;
  {
    // The scope covers the lookup alone and has ended before the callbacks run.
    CallScope scope;
    application = KovApplication::MainApplication();
  }
  return application ? ApplicationAccess::FireIdle(*application) : 0;
}
}  // namespace kovhost

KovApplication::KovApplication() = default;
KovApplication::~KovApplication() = default;

KOV_HOST_STATICS_DEFINE(KovApplication)
KOV_HOST_METHODS_DEFINE(KovApplication)

KovApplication* KovApplication::Host_MainApplication() {
  auto* state = kovhost::AppState();
  if (!state) return nullptr;
  if (!state->application) state->application = new KovApplication();
  return state->application;
}

HRESULT KovApplication::Host_Subscribe(int type, KovBaseUnknown* subscriber,
                                       KovApplicationCallback callback) {
  if (!subscriber || !callback) return E_INVALIDARG;
  // Duplicates are kept: the same subscriber and callback added twice run twice per pass.
  _subscriptions.push_back({type, subscriber, callback, false});
  return S_OK;
}

// The callback is not compared, so one call removes all of the subscriber's callbacks for this
// type. S_FALSE means there were none.
HRESULT KovApplication::Host_RemoveSubscribe(int type, KovBaseUnknown* subscriber) {
  bool found = false;
  for (auto& s : _subscriptions)
    if (!s.removed && s.type == type && s.subscriber == subscriber) {
      s.removed = true;
      found = true;
    }
  if (!_dispatching)
    _subscriptions.erase(std::remove_if(_subscriptions.begin(), _subscriptions.end(),
                                        [](auto& s) { return s.removed; }),
                         _subscriptions.end());
  return found ? S_OK : S_FALSE;
}

int KovApplication::SubscriptionCount(int type) const {
  return static_cast<int>(
      std::count_if(_subscriptions.begin(), _subscriptions.end(),
                    [&](const Subscription& s) { return !s.removed && s.type == type; }));
}
