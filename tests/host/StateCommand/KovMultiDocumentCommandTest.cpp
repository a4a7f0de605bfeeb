// Other-document agents and the multi-document commands the host runs for them in another
// document window, on the two documents of the import fixture: what turning from one window to
// the other starts, ends and values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovHostLoop.h"
#include "KovModel.h"
#include "KovMultiDocumentCommand.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

// What runs in the other window: one pick agent (a set, or a face to try a wrong value), whose
// value goes back to the agent that started it.
class PickBackCommand : public KovMultiDocumentCommand {
 public:
  PickBackCommand() : KovMultiDocumentCommand("PickBackCommand") {}
  // _pick is still null when BuildGraph returned early for want of an agent, hence the check.
  ~PickBackCommand() override {
    if (_pick) _pick->RequestDelayedDestruction();
  }
  // Without an other-document agent the method leaves before it makes a state, and a command with
  // no graph ends by itself without a Cancel. With one, the graph is a single state whose null
  // target ends the command once the pick is valued.
  void BuildGraph() override {
    KovOtherDocumentAgent* agent = GetOtherDocumentAgent();
    Note(std::string("built for ") + (agent ? agent->GetName().CastToCharPtr() : "nothing") +
         " in document " + std::to_string(kovhost::CurrentDocument()));
    if (!agent) return;
    _pick = new KovPathElementAgent("Pick", "KovIPyxSet");
    // Faces are accepted beside KovIPyxSet so that a test can pick a path this agent takes but the
    // agent that started the command refuses.
    _pick->AddElementType("Face");
    KovDialogState* s = GetInitialState("PickBack");
    s->AddDialogAgent(_pick);
    AddTransition(s, nullptr, IsOutputSetCondition(_pick), Action(&PickBackCommand::Hand));
  }
  // The type in the trace tells two ends apart: 0 when a pick led the graph to its end, 1 when the
  // designer turned back to the first window. A notification of another class is noted as "?".
  KovStatusChangeRC Cancel(KovCommand*, KovNotification* notification) override {
    auto* end = dynamic_cast<KovStateCancelNotification*>(notification);
    Note("PickBack Cancel " + std::string(end ? std::to_string(end->GetType()) : "?"));
    return 0;
  }
  unsigned char Hand(void*) {
    ReturnValue(_pick->GetValue());
    return 1;
  }

 private:
  KovPathElementAgent* _pick = nullptr;
};
KovBaseUnknown* fctCreatePickBackCommand(void*) {
  return new PickBackCommand();
}
KovFillDictionary registerPickBack("PickBackCommand", &fctCreatePickBackCommand);

class MultiDocumentTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Trace().clear();
    ASSERT_TRUE(kovhost::LoadFixture("import"));
  }
  void TearDown() override {
    kovhost::ShutdownFrame();
    // The stored graph captures the fixture through this, so it is replaced by an empty one before
    // the fixture goes.
    SetNextGraph({});
    HostTest::TearDown();
  }
  // A running command whose one state holds an other-document agent asking for "PickBackCommand"
  // and notes each value the agent takes.
  TraceCommand* StartOwner() {
    SetNextGraph([this](TraceCommand& c) {
      agent = c.Own<KovOtherDocumentAgent>("OtherWindow", "PickBackCommand",
                                           KovAnnotationEditorUILibrary, "KovIPyxSet", 16);
      KovDialogState* s = c.GetInitialState("Owner");
      s->AddDialogAgent(agent);
      // The value is read before the re-arm. The transition leads back to the same state, so the
      // re-arm is what readies the agent for another value.
      c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Do("chosen", [this] {
        Note("value " + agent->GetValue()->Describe() + " in document " +
             std::to_string(kovhost::CurrentDocument()));
        agent->InitializeAcquisition();
      }));
    });
    auto* owner = dynamic_cast<TraceCommand*>(designer.start("TraceCommand"));
    // Clearing here drops what starting the owner noted, so a test's trace begins with its first
    // turn or pick.
    Trace().clear();
    return owner;
  }

  kovhost::Designer designer;
  KovOtherDocumentAgent* agent = nullptr;
};

TEST_F(MultiDocumentTest, TheAgentsCommandRunsInTheOtherWindowAndItsPathValuesTheAgent) {
  TraceCommand* owner = StartOwner();
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(kovhost::CurrentDocument(), 0);
  ASSERT_TRUE(designer.document("Lid Assembly"));
  EXPECT_THAT(Trace(), ElementsAre("built for OtherWindow in document 1"));
  EXPECT_EQ(kovhost::CurrentDocument(), 1);
  EXPECT_NE(designer.activeCommand(), owner) << "the picks go to the command of the other window";
  Trace().clear();
  EXPECT_TRUE(designer.pick("Lid/Annotation Set.1"));
  // The order counts: the other window's command ends first, then the owner's transition fires,
  // and by then document 0 is current again.
  EXPECT_THAT(Trace(), ElementsAre("PickBack Cancel 0", "action chosen",
                                   "value Lid/Annotation Set.1 in document 0"));
  EXPECT_EQ(kovhost::CurrentDocument(), 0) << "back in the window it came from";
  EXPECT_EQ(kovhost::RunningMultiDocumentCommand(), nullptr);
  EXPECT_EQ(designer.activeCommand(), owner);
  EXPECT_TRUE(Journal().HasSubsequence(
      {"OtherWindow: KovOtherDocumentAgent::KovOtherDocumentAgent(\"OtherWindow\", "
       "\"PickBackCommand\", \"KovHost\", \"KovIPyxSet\", 16)",
       "PickBackCommand: KovMultiDocumentCommand::GetOtherDocumentAgent()",
       "PickBackCommand: KovMultiDocumentCommand::ReturnValue(Lid/Annotation Set.1)"}));
}

TEST_F(MultiDocumentTest, TheDesignersPicksInTheAgentsOwnWindowNeverReachIt) {
  StartOwner();
  // Document 0 is current for both calls, so no PickBackCommand is running to take the path, and
  // the owner's agent does not take it itself.
  EXPECT_FALSE(designer.hover("Cover/Annotation Set.1"));
  EXPECT_FALSE(designer.pick("Cover/Annotation Set.1"));
  EXPECT_FALSE(agent->IsOutputSet());
  EXPECT_THAT(Trace(), ElementsAre());
}

TEST_F(MultiDocumentTest, TurningBackCancelsTheOtherWindowsCommandAndTheAgentStaysArmed) {
  StartOwner();
  designer.document(1);
  Trace().clear();
  // Turning back without a pick hands nothing over. The owner's agent is still waiting, which is
  // why the next turn builds the command again.
  designer.document(0);
  EXPECT_THAT(Trace(), ElementsAre("PickBack Cancel 1"));
  EXPECT_EQ(kovhost::CurrentDocument(), 0);
  EXPECT_FALSE(agent->IsOutputSet());
  Trace().clear();
  designer.document(1);
  EXPECT_THAT(Trace(), ElementsAre("built for OtherWindow in document 1")) << "and again";
}

TEST_F(MultiDocumentTest, APathWithoutTheAgentsInterfaceValuesNothing) {
  StartOwner();
  designer.document(1);
  Trace().clear();
  // The pick agent takes the face, so Hand runs and the command ends with type 0 as after a good
  // pick. The refusal comes from ReturnValue and shows as one logged error.
  designer.pick("Lid/Face.Top");
  EXPECT_THAT(Trace(), ElementsAre("PickBack Cancel 0"));
  EXPECT_FALSE(agent->IsOutputSet());
  EXPECT_EQ(kovhost::CurrentDocument(), 0);
  ASSERT_EQ(Logged("error").size(), 1u);
  EXPECT_EQ(Logged("error")[0],
            "KovMultiDocumentCommand: the path handed back holds no KovIPyxSet; the agent stays as "
            "it was");
}

TEST_F(MultiDocumentTest, StartedFromTheDictionaryItHasNoAgent) {
  designer.start("PickBackCommand");
  EXPECT_THAT(Trace(), ElementsAre("built for nothing in document 0"));
  EXPECT_EQ(designer.activeCommand(), nullptr) << "no graph: it ended, with no Cancel";
}

TEST_F(MultiDocumentTest, WithoutAnAgentInTheStateTurningOnlyChangesTheWindow) {
  // Indexes start at 0, so 1 is the second window and 2 is refused. A refused turn, by number or
  // by name, leaves document 1 current.
  EXPECT_TRUE(designer.document(1));
  EXPECT_EQ(kovhost::CurrentDocument(), 1);
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_FALSE(designer.document(2)) << "the fixture has two documents";
  EXPECT_FALSE(designer.document("Nowhere"));
  EXPECT_EQ(kovhost::CurrentDocument(), 1);
}

}  // namespace
}  // namespace enginetest
