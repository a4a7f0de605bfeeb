// The multi-select handle: which activations grab the handle and which go to the command that
// owns the agent, before and after the application's first idle; its alpha from the transparency
// setting.
#include <gtest/gtest.h>

#include <algorithm>

#include "../KovHoxManipulators/KovHandleFixture.h"
#include "KovApplication.h"
#include "KovMouseEvent.h"
#include "KovSettingRepository.h"
#include "KovTPSHandleMultiSelect.h"

namespace {

using kovtest::HandleTest;

// Creates multi-select handles on the fixture's agent, drives them with clicks, a drag and idle
// events, and reads the outcome from the journal and from the handles' own getters. Each handle
// carries its own activation count and idle flag, and the two together decide where a Control
// activation goes. Tests that look for the lines of one action take a journal mark just before it,
// since the journal keeps growing. The remaining tests cover creation: the alpha, the idle
// subscription and a failed allocation.
class MultiSelectTest : public HandleTest {
 protected:
  KovTPSHandleMultiSelect* MakeMultiSelect() {
    return Track(KovTPSHandleMultiSelect::CreateTPSHandleMultiSelect(
        agent, "RepTranslator", agent, 2, Kov3DManipulator::TranslationInPlane, new Kov3DBagRep()));
  }
  // Clicks the handle; answers where the activation went: "grab" when the observable heard it,
  // "owner" when the handle sent it to the owning command.
  std::string Click(KovTPSHandleMultiSelect* handle, int modifier) {
    // Taken before the click, so that lines from earlier clicks on the same handle are not counted
    // again.
    std::size_t mark = Journal().Mark();
    kovhost::ClickHandle(handle, modifier);
    bool grabbed = !Journal().LinesSince(mark, {"KovIDbcHandleObservable::Activate"}).empty();
    bool sent = !Journal().LinesSince(mark, {"SendNotification"}).empty();
    // Exactly one flag must be set. Any other mix gives a string that no test expects, so a double
    // or lost activation fails the comparison.
    return grabbed && !sent ? "grab" : sent && !grabbed ? "owner" : "both or none";
  }
};

// The two vectors run in parallel, one answer per click. They are compared whole, so a missing
// entry fails too.
struct ClickCase {
  bool idleFirst;
  std::vector<int> modifiers;
  std::vector<std::string> expected;
};

TEST_F(MultiSelectTest,
       ModifiedActivationsGoToTheOwnerOnceTheFirstHasPassedOrTheApplicationWentIdle) {
  const int ctrl = KovMouseEvent::Control;
  // In the second row the plain click uses up the first activation, so Control is already diverted
  // on the second. The Shift click grabs even after the idle: of the modifiers tried, only Control
  // diverts.
  const ClickCase cases[] = {
      // Before the first idle: the first activation grabs even with the modifier; the second does
      // not.
      {false, {ctrl, ctrl, 0, ctrl}, {"grab", "owner", "grab", "owner"}},
      {false, {0, ctrl}, {"grab", "owner"}},
      // After the first idle: every modified activation goes to the owner.
      {true, {ctrl, 0, ctrl, KovMouseEvent::Shift}, {"owner", "grab", "owner", "grab"}},
  };
  for (const ClickCase& c : cases) {
    // A fresh handle for each case, because the count and the flag of the last one would change
    // where the first click goes.
    KovTPSHandleMultiSelect* handle = MakeMultiSelect();
    ASSERT_NE(handle, nullptr);
    // Must come before the first click: a click lets the loop come to rest, which ends the
    // subscription with the flag still 0.
    if (c.idleFirst) kovhost::FireApplicationIdle();
    EXPECT_EQ(handle->GetIdleFlag(), c.idleFirst ? 1 : 0);
    std::vector<std::string> got;
    for (int modifier : c.modifiers) got.push_back(Click(handle, modifier));
    EXPECT_EQ(got, c.expected) << (c.idleFirst ? "after the first idle" : "before the first idle");
    handle->RequestDelayedDestruction();
    kovhost::RunLoop();
  }
  EXPECT_TRUE(
      Journal().HasSubsequence({"KovCommand::SendNotification(TestOwner#1, KovActivate#*)"}));
  // The journal shows the sending; the owner's own list shows that the notification arrived.
  EXPECT_NE(std::find(owner->offered.begin(), owner->offered.end(), "KovActivate"),
            owner->offered.end())
      << "delivered to the owning command";
}

TEST_F(MultiSelectTest, AFirstIdleAfterAnActivationLeavesTheIdleFlagAlone) {
  KovTPSHandleMultiSelect* handle = MakeMultiSelect();
  EXPECT_EQ(KovApplication::MainApplication()->SubscriptionCount(2), 1);
  EXPECT_EQ(Click(handle, 0), "grab");
  // The host loop came to rest after the click: that was the first idle.
  EXPECT_EQ(KovApplication::MainApplication()->SubscriptionCount(2), 0)
      << "the first idle ends the subscription";
  EXPECT_EQ(handle->GetIdleFlag(), 0);
  EXPECT_EQ(Click(handle, KovMouseEvent::Control), "owner") << "the count alone sends it on";
  // The activation passed on to the owner is counted as well as the one that grabbed.
  EXPECT_EQ(handle->GetActivationCount(), 2);
}

TEST_F(MultiSelectTest, OtherNotificationsTakeTheHandlesPath) {
  KovTPSHandleMultiSelect* handle = MakeMultiSelect();
  std::size_t mark = Journal().Mark();
  kovhost::DragHandle(handle, 1, KovMouseEvent::Control);
  EXPECT_EQ(handle->GetActivationCount(), 1);
  // The filter names no method, so it counts every observable call of the drag. Control does not
  // divert it, as this is the handle's first activation.
  EXPECT_EQ(Journal().LinesSince(mark, {"KovIDbcHandleObservable"}).size(), 6u);
}

struct AlphaCase {
  bool set;
  double percentage;
  unsigned int alpha;
};

TEST_F(MultiSelectTest, TheAlphaComesFromTheHandleTransparencySetting) {
  // The values fit 255 * (100 - percentage) / 100, cut to a whole number: 20 gives 204, and 50
  // gives 127.5, hence 127. Out of range values act as the nearest limit, so -30 counts as 0 and
  // 250 as 100.
  const AlphaCase cases[] = {{false, 0, 204}, {true, 20, 204},  {true, 50, 127}, {true, 0, 255},
                             {true, 100, 0},  {true, -30, 255}, {true, 250, 0}};
  for (const AlphaCase& c : cases) {
    // The unset case has to stay first, because the loop never clears a setting once it is
    // written.
    if (c.set)
      kovhost::SetSetting("KovDbc3DAnnotationSettings", "HandleTransparency", c.percentage);
    KovTPSHandleMultiSelect* handle = MakeMultiSelect();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->GetAlpha(), c.alpha) << (c.set ? c.percentage : -1);
  }
  EXPECT_TRUE(Journal().HasSubsequence({"KovDbcSettingsToolbox::ReadHandleTransparency(2, *)"}));
}

TEST_F(MultiSelectTest, WithoutAMainApplicationTheHandleWorksWithoutItsSubscription) {
  // Scripted before the handle is made, since the subscription happens during creation.
  Script().Answer("KovApplication::MainApplication").Returns(nullptr);
  KovTPSHandleMultiSelect* handle = MakeMultiSelect();
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(Logged("error").size(), 1u);
  EXPECT_EQ(Click(handle, KovMouseEvent::Control), "grab");
  EXPECT_EQ(Click(handle, KovMouseEvent::Control), "owner");
}

TEST_F(MultiSelectTest, AnActivationWithNoOwnerToSendToGrabsTheHandle) {
  auto* orphanAgent = new kovtest::TestAgent(nullptr);
  KovTPSHandleMultiSelect* handle = Track(KovTPSHandleMultiSelect::CreateTPSHandleMultiSelect(
      orphanAgent, "Move", orphanAgent, 2, Kov3DManipulator::TranslationInPlane,
      new Kov3DBagRep()));
  // After the idle a Control click would go to the owner, so the grab below can only come from the
  // owner being absent.
  kovhost::FireApplicationIdle();
  Host().ClearLogs();
  std::size_t mark = Journal().Mark();
  kovhost::ClickHandle(handle, KovMouseEvent::Control);
  EXPECT_EQ(Logged("error").size(), 1u);
  EXPECT_EQ(Journal().LinesSince(mark, {"KovIDbcHandleObservable::Activate"}).size(), 1u);
  EXPECT_TRUE(Journal().LinesSince(mark, {"SendNotification"}).empty());
  handle->RequestDelayedDestruction();
  orphanAgent->RequestDelayedDestruction();
  kovhost::RunLoop();
}

TEST_F(MultiSelectTest, TheIdleCallbackChecksItsSubscriber) {
  // Not a handle, so the callback has to reject it. It logs one error, and the subscription ends
  // all the same.
  auto* stranger = new kovtest::TestOwner();
  KovApplication::MainApplication()->Subscribe(2, stranger, &KovTPSHandleMultiSelect::OnFirstIdle);
  kovhost::FireApplicationIdle();
  EXPECT_EQ(Logged("error").size(), 1u);
  EXPECT_EQ(KovApplication::MainApplication()->SubscriptionCount(2), 0);
  stranger->RequestDelayedDestruction();
}

TEST_F(MultiSelectTest, AFailedAllocationAnswersNull) {
  Script().FailNextAllocation("KovTPSHandleMultiSelect");
  auto* rep = new Kov3DBagRep();
  EXPECT_EQ(KovTPSHandleMultiSelect::CreateTPSHandleMultiSelect(
                agent, "Move", agent, 2, Kov3DManipulator::TranslationInPlane, rep),
            nullptr);
  // After a failed creation the rep still belongs to the caller, who must destroy it.
  rep->Destroy();
  EXPECT_TRUE(agent->Handles().empty());
}

}  // namespace
