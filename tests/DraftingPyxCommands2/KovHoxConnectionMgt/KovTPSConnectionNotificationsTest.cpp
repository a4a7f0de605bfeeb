// The connection notifications: each known by its class name, a kind of KovNotification, with its
// meta-object as the library registers it; an agent accepting one class is not valued by another.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KovDesigner.h"
#include "KovDialogAgent.h"
#include "KovHostTest.h"
#include "KovStateCommand.h"
#include "KovTPSConnectionNotifications.h"

namespace {

// Pairs a class name with a factory for that class. The name is at once the expected IsA result,
// the class an agent accepts and the label in failure messages.
struct Kind {
  const char* name;
  std::function<KovNotification*()> make;
};

// The table is a function-local static, built on the first call and shared after that, so the
// address and index of an entry stay the same for the whole run. The tests rely on both.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"KovTPSStartConnectionNotification", [] { return new KovTPSStartConnectionNotification(); }},
      {"KovTPSEndConnectionNotification", [] { return new KovTPSEndConnectionNotification(); }},
      {"KovTPSEndLastConnectionNotification",
       [] { return new KovTPSEndLastConnectionNotification(); }},
      {"KovTPSCheckValidityNotification", [] { return new KovTPSCheckValidityNotification(); }},
      {"KovTPSStopAutoModeNotification", [] { return new KovTPSStopAutoModeNotification(); }},
      {"KovTPSSkipConnectionNotification", [] { return new KovTPSSkipConnectionNotification(); }},
      {"KovTPSDeleteConnectionNotification",
       [] { return new KovTPSDeleteConnectionNotification(); }},
  };
  return kinds;
}

using ConnectionNotificationTest = kovtest::HostTest;

TEST_F(ConnectionNotificationTest, EachIsKnownByItsClassNameAndIsANotification) {
  for (const Kind& kind : Kinds()) {
    KovVar<KovNotification> notification;
    notification.Attach(kind.make());
    EXPECT_STREQ(notification->IsA(), kind.name);
    EXPECT_TRUE(notification->IsAKindOf("KovNotification")) << kind.name;
    EXPECT_TRUE(notification->IsAKindOf(kind.name));
    KovMetaClass* meta = notification->GetMetaObject();
    EXPECT_EQ(meta->GetKind(), KovMetaClass::ComponentKind) << kind.name;
    // The base is compared as KovNotification's own meta-object, so a class put in between would
    // fail here even though the IsAKindOf checks would still hold.
    EXPECT_EQ(meta->GetBaseMetaObject(), KovNotification::MetaObject()) << kind.name;
    EXPECT_STREQ(meta->GetLateType(), "KovNull");
    EXPECT_STREQ(meta->GetModule(), "DraftingPyxCommands2");
    EXPECT_EQ(meta->GetSize(), 40u);
    for (const Kind& other : Kinds()) {
      // Entries are told apart by address, which works because both loops run over the same static
      // vector.
      if (&other == &kind) continue;
      EXPECT_FALSE(notification->IsAKindOf(other.name)) << kind.name;
    }
  }
}

// A command with one agent per class, each accepting its class from any sender; what it took is
// noted by class.
class Listener : public KovStateCommand {
 public:
  Listener() : KovStateCommand("ConnectionListener") {}
  ~Listener() override {
    for (KovDialogAgent* agent : _agents) agent->RequestDelayedDestruction();
  }
  void BuildGraph() override {
    KovDialogState* state = GetInitialState("Listening");
    for (std::size_t i = 0; i < Kinds().size(); ++i) {
      auto* agent = new KovDialogAgent(Kinds()[i].name);
      agent->AcceptOnNotify(nullptr, Kinds()[i].name);
      state->AddDialogAgent(agent);
      _agents.push_back(agent);
      // The transition leads back to the same state, so the command goes on listening after each
      // notification. The table index travels as the action's data pointer, and Took casts it back
      // to find the name and the agent.
      AddTransition(state, state, IsOutputSetCondition(agent),
                    Action(&Listener::Took, reinterpret_cast<void*>(i)));
    }
  }
  bool Took(void* data) {
    auto i = reinterpret_cast<std::size_t>(data);
    taken.emplace_back(Kinds()[i].name);
    _agents[i]->InitializeAcquisition();
    return true;
  }
  std::vector<std::string> taken;

 private:
  std::vector<KovDialogAgent*> _agents;
};

TEST_F(ConnectionNotificationTest, AnAgentAcceptingOneClassIgnoresTheOtherSix) {
  kovhost::Designer designer;
  auto* listener = dynamic_cast<Listener*>(designer.construct([] { return new Listener(); }));
  ASSERT_NE(listener, nullptr);
  for (const Kind& kind : Kinds()) {
    KovVar<KovNotification> notification;
    notification.Attach(kind.make());
    // Emptied before each send, so the comparison covers one notification only. It asks for a list
    // of exactly one name: a missed notification and a second agent firing both fail.
    listener->taken.clear();
    designer.send(listener, listener, notification);
    EXPECT_EQ(listener->taken, std::vector<std::string>{kind.name});
  }
  designer.cancel();
}

}  // namespace
