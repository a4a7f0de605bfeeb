// An agent placed in a state belongs to its state whatever command mode it was constructed with:
// the loop never starts it as a command of its own, so its command stays the only one running
// and the changes made while it runs are its command's.
#include <gmock/gmock.h>

#include "EngineTestSupport.h"
#include "KovHostLoop.h"
#include "KovTransactionLog.h"

namespace enginetest {
namespace {

TEST_F(EngineTest, AnAgentOfAStateIsNeverStartedAsACommandWhateverItsMode) {
  for (KovCommandMode mode :
       {KovCommandModeExclusive, KovCommandModeShared, KovCommandModeUndefined}) {
    KovDialogAgent* panel = nullptr;
    TraceCommand* command = Start([&](TraceCommand& c) {
      panel = c.Own<KovDialogAgent>("AgentPanel", 0, mode);
      KovDialogState* initial = c.GetInitialState("InitialState");
      initial->AddDialogAgent(panel);
      c.AddTransition(initial, nullptr, c.IsOutputSetCondition(panel));
    });
    ASSERT_NE(command, nullptr);
    designer.run();
    EXPECT_THAT(kovhost::RunningCommands(), ::testing::ElementsAre(command)) << "mode " << mode;
    EXPECT_FALSE(panel->IsRunning()) << "mode " << mode;
    Object("Face.Top")->SetProperty("color", std::string("red"));
    designer.cancel();
    EXPECT_TRUE(kovhost::RunningCommands().empty()) << "mode " << mode;
    EXPECT_THAT(kovhost::TransactionLog::Current().DocumentSteps(), ::testing::Each("TraceCommand"))
        << "mode " << mode << ": the change is the command's, none an agent's";
  }
}

}  // namespace
}  // namespace enginetest
