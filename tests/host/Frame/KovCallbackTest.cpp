// Callbacks and the loop's deferred delivery: first in first out after the current callback,
// registration order, removal during dispatch, and the subscriber's death.
#include <gmock/gmock.h>

#include "KovCommand.h"
#include "KovDesigner.h"
#include "KovEventSubscriber.h"
#include "KovFrmLayout.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovNotification.h"

namespace {

using kovtest::HostTest;
using ::testing::ElementsAre;

// Follows notifications from a publisher to its subscribers through the host's loop. Dispatching
// only queues; the callbacks run once the designer runs the loop, so a test can change the
// registrations or drop a subscriber in between. Both listeners write to one shared log, which
// makes the order across subscribers visible. A hook in the listener lets a test publish or
// unregister from inside a delivery.
class PingNotification : public KovNotification {
  KOV_DECLARE_CLASS(PingNotification)
};
KOV_IMPLEMENT_CLASS(PingNotification, KovNotification)

class PingListener : public KovCommand {
 public:
  // The log is kept by reference and has to outlive the listener.
  explicit PingListener(std::vector<std::string>& log, const char* name)
      : KovCommand(name), _log(log) {}
  // Writes who heard it, the notification's class, the publisher and whether data came along. The
  // hook runs after the entry is written, so whatever it logs follows that entry.
  void OnPing(KovCommand* from, KovNotification* n, void* data) {
    _log.push_back(std::string(GetIdentifier().CastToCharPtr()) + " got " + n->IsA() + " from " +
                   (from ? from->GetIdentifier().CastToCharPtr() : "null") +
                   (data ? " with data" : ""));
    if (onPing) onPing();
  }
  // The callback's identifier goes into the entry, so a test can tell which registration was
  // served.
  void OnEvent(const char* event, void*, KovNotification*, void*, KovCallback id) {
    _log.push_back(std::string(GetIdentifier().CastToCharPtr()) + " event " + event + " #" +
                   std::to_string(id));
  }
  std::function<void()> onPing;

 private:
  std::vector<std::string>& _log;
};

// The fixture owns the publisher, both listeners and the log. The log is declared before the
// listeners, so it is also destroyed after them.
class CallbackTest : public HostTest {
 protected:
  void TearDown() override {
    // The commands are let go before the frame is shut down, and the base class comes last.
    publisher = nullptr;
    first = nullptr;
    second = nullptr;
    kovhost::ShutdownFrame();
    HostTest::TearDown();
  }
  void Make() {
    publisher.Attach(new KovCommand("Panel"));
    first.Attach(new PingListener(log, "First"));
    second.Attach(new PingListener(log, "Second"));
  }
  std::vector<std::string> log;
  KovVar<KovCommand> publisher;
  KovVar<PingListener> first, second;
  kovhost::Designer designer;
};

TEST_F(CallbackTest, APublishedNotificationIsDeliveredLaterInRegistrationOrderFirstInFirstOut) {
  Make();
  int dataWord = 0;
  first->AddAnalyseNotificationCB(publisher.Get(), "PingNotification", &PingListener::OnPing,
                                  &dataWord);
  // Registered for the base class KovNotification, and still reached by a PingNotification: a
  // registration covers derived classes too.
  second->AddAnalyseNotificationCB(publisher.Get(), "KovNotification", &PingListener::OnPing);
  KovVar<KovNotification> ping;
  ping.Attach(new PingNotification());
  // Publishes once more while the first delivery is under way. The new round must wait until
  // Second has had the current one, which is why "Second got" stands before First's second entry
  // in the expected log.
  first->onPing = [&] {
    log.push_back("first publishes again");
    publisher->GetCallbackManager()->DispatchCallbacks(ping.Get(), nullptr);
    first->onPing = nullptr;
  };
  publisher->GetCallbackManager()->DispatchCallbacks(ping.Get(), nullptr);
  EXPECT_TRUE(log.empty()) << "deferred";
  designer.run();
  EXPECT_THAT(log, ElementsAre("First got PingNotification from Panel with data",
                               "first publishes again", "Second got PingNotification from Panel",
                               "First got PingNotification from Panel with data",
                               "Second got PingNotification from Panel"));
}

TEST_F(CallbackTest, ACallbackRemovedDuringDispatchIsNotCalledAndRemovingItselfIsSafe) {
  Make();
  KovCallback secondId = 0, firstId = 0;
  firstId =
      first->AddAnalyseNotificationCB(publisher.Get(), "PingNotification", &PingListener::OnPing);
  secondId =
      second->AddAnalyseNotificationCB(publisher.Get(), "PingNotification", &PingListener::OnPing);
  // First removes its own callback through the subscriber's side and Second's through the
  // publisher's manager, in the middle of the dispatch that would reach Second next.
  first->onPing = [&] {
    first->RemoveAnalyseNotificationCB(firstId);
    publisher->GetCallbackManager()->RemoveCallback(secondId);
  };
  KovVar<KovNotification> ping;
  ping.Attach(new PingNotification());
  // Both dispatches are queued before the loop runs. The first delivery removes both callbacks, so
  // neither the rest of that round nor the second one adds an entry.
  publisher->GetCallbackManager()->DispatchCallbacks(ping.Get(), nullptr);
  publisher->GetCallbackManager()->DispatchCallbacks(ping.Get(), nullptr);
  designer.run();
  EXPECT_THAT(log, ElementsAre("First got PingNotification from Panel"));
  EXPECT_EQ(publisher->GetCallbackManager()->CallbackCount(), 0);
}

TEST_F(CallbackTest, ASubscriberThatDiesBeforeDeliveryIsNotCalled) {
  Make();
  second->AddAnalyseNotificationCB(publisher.Get(), "PingNotification", &PingListener::OnPing);
  KovVar<KovNotification> ping;
  ping.Attach(new PingNotification());
  publisher->GetCallbackManager()->DispatchCallbacks(ping.Get(), nullptr);
  // Drops the fixture's reference between publishing and delivery, so the queued notification
  // finds its subscriber gone.
  second = nullptr;
  designer.run();
  EXPECT_TRUE(log.empty());
}

TEST_F(CallbackTest, LayoutEventsReachSubscriberCallbacksWithTheirIdentifier) {
  Make();
  KovCallback id = first->AddCallback(KovFrmLayout::GetCurrentLayout(),
                                      KovFrmWindow::WINDOW_DEACTIVATED, &PingListener::OnEvent);
  second->AddCallback(KovFrmLayout::GetCurrentLayout(), "TPSWorbenchCloseNotif",
                      &PingListener::OnEvent);
  kovhost::PublishLayoutEvent(KovFrmWindow::WINDOW_DEACTIVATED);
  // No separate run is needed here: both the deactivation queued above and the closing event are
  // in the log after this call.
  designer.closeWorkbench();
  // Each listener gets only the event it named. The second identifier is id + 1, as the layout
  // numbers the callbacks in the order they are added.
  EXPECT_THAT(log,
              ElementsAre("First event KovFrmWindow::WINDOW_DEACTIVATED #" + std::to_string(id),
                          "Second event TPSWorbenchCloseNotif #" + std::to_string(id + 1)));
  first->RemoveCallback(KovFrmLayout::GetCurrentLayout(), id);
  log.clear();
  kovhost::PublishLayoutEvent(KovFrmWindow::WINDOW_DEACTIVATED);
  designer.run();
  EXPECT_TRUE(log.empty());
}

TEST_F(CallbackTest, DelayedDestructionHappensWhenControlReturnsToTheLoop) {
  auto* command = new KovCommand("Doomed");
  // The weak reference does not keep the command alive, so it can tell when the command is
  // destroyed.
  KovBaseUnknown_WR weak(command);
  command->RequestDelayedDestruction();
  // Asking twice must destroy the command only once, though the journal counts both requests.
  command->RequestDelayedDestruction();
  // Still alive: the request alone destroys nothing until the loop runs.
  EXPECT_FALSE(weak.IsNull());
  designer.run();
  EXPECT_TRUE(weak.IsNull());
  EXPECT_EQ(Journal().Count("KovCommand::RequestDelayedDestruction()"), 2);
}

}  // namespace
