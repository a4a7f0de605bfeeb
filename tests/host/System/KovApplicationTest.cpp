// The application's idle subscriptions: fired by the host loop (here the test), safe to remove
// from their own callback, and absent with the main application.
#include <gtest/gtest.h>

#include <vector>

#include "KovApplication.h"
#include "KovHostTest.h"
#include "KovVar.h"

namespace {

using kovtest::HostTest;

// Checks idle subscriptions from both sides: what the application answers when a callback is added
// or removed, and how many callbacks one firing reports. Subscriber counts its own calls and, when
// once is set, unsubscribes from inside OnIdle, so the first test sees firings report 2 and then
// 1. The second test scripts one null MainApplication answer and shows that nothing was subscribed
// or called.
class Subscriber : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(Subscriber)
 public:
  int calls = 0;
  bool once = false;
  static void OnIdle(KovBaseUnknown* subscriber) {
    // KovBaseUnknown is a virtual base, so the language allows no static_cast down to Subscriber.
    auto* self = dynamic_cast<Subscriber*>(subscriber);
    self->calls++;
    if (self->once)
      KovApplication::MainApplication()->RemoveSubscribe(KovApplication::IdleSubscription, self);
  }
};
KOV_IMPLEMENT_CLASS(Subscriber, KovBaseUnknown)

TEST_F(HostTest, IdleCallbacksRunInOrderAndMayRemoveThemselves) {
  KovVar<Subscriber> first, second;
  first.Attach(new Subscriber());
  second.Attach(new Subscriber());
  first->once = true;
  KovApplication* app = KovApplication::MainApplication();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app, KovApplication::MainApplication());
  EXPECT_EQ(app->Subscribe(2, first, &Subscriber::OnIdle), S_OK);
  EXPECT_EQ(app->Subscribe(2, second, &Subscriber::OnIdle), S_OK);
  // The refused null adds no entry: the next firing reports 2, not 3.
  EXPECT_EQ(app->Subscribe(2, nullptr, &Subscriber::OnIdle), E_INVALIDARG);
  EXPECT_EQ(kovhost::FireApplicationIdle(), 2);
  // Only second is left. first removed itself through IdleSubscription during the firing above, so
  // that constant and the bare 2 pick the same subscription.
  EXPECT_EQ(kovhost::FireApplicationIdle(), 1);
  EXPECT_EQ(first->calls, 1);
  EXPECT_EQ(second->calls, 2);
  EXPECT_EQ(app->RemoveSubscribe(2, second), S_OK);
  EXPECT_EQ(app->RemoveSubscribe(2, second), S_FALSE);
  EXPECT_EQ(app->SubscriptionCount(2), 0);
  EXPECT_TRUE(Journal().HasSubsequence({"KovApplication::Subscribe(2, Subscriber#1, function)",
                                        "KovApplication::RemoveSubscribe(2, Subscriber#1)"}))
      << testing::PrintToString(Journal().Lines());
}

TEST_F(HostTest, WithoutAMainApplicationNothingFires) {
  KovVar<Subscriber> subscriber;
  subscriber.Attach(new Subscriber());
  // Times(1) limits the null answer to the next call; the lookups further down get the application
  // again.
  Script().Answer("KovApplication::MainApplication").Returns(nullptr).Times(1);
  // The library finds no application to subscribe to; the host's own idle still runs, empty.
  KovApplication* app = KovApplication::MainApplication();
  EXPECT_EQ(app, nullptr);
  if (app) app->Subscribe(2, subscriber, &Subscriber::OnIdle);
  EXPECT_EQ(kovhost::FireApplicationIdle(), 0);
  EXPECT_EQ(subscriber->calls, 0);
  ASSERT_NE(KovApplication::MainApplication(), nullptr) << "only the one call was answered";
  EXPECT_EQ(KovApplication::MainApplication()->SubscriptionCount(2), 0);
}

}  // namespace
