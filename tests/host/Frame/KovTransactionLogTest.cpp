// Where the transaction log puts changes made outside every command's code, and which command
// the designer's undo works on, when a shared command runs beside another.
#include <gtest/gtest.h>

#include "KovCommand.h"
#include "KovFixtures.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovTransactionLog.h"

namespace {

class TransactionLogTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("default"));
  }
  // A command the host starts and keeps running until it is destroyed.
  static KovCommand* Run(const char* name, KovCommandMode mode) {
    auto* command = new KovCommand(name, mode);
    kovhost::RunLoop();
    return command;
  }
  static void End(KovCommand* command) {
    command->RequestDelayedDestruction();
    kovhost::RunLoop();
  }
  static void Paint(const std::string& color) {
    kovhost::Model::Current().Lookup("Bracket/Face.Top").Leaf()->SetProperty("color", color);
  }
  static kovhost::TransactionLog& Log() { return kovhost::TransactionLog::Current(); }
};

struct BesideCase {
  const char* name;
  KovCommandMode secondMode;
  const char* foreground;  // the command that takes stray changes and the designer's undo
};

class TransactionLogBesideTest : public TransactionLogTest,
                                 public ::testing::WithParamInterface<BesideCase> {};

TEST_P(TransactionLogBesideTest, StrayChangesAndUndoGoToTheForegroundCommand) {
  const BesideCase& c = GetParam();
  KovCommand* first = Run("First", KovCommandModeExclusive);
  KovCommand* second = Run("Second", c.secondMode);
  ASSERT_TRUE(Log().HasContext(first));
  ASSERT_TRUE(Log().HasContext(second));
  KovCommand* foreground = std::string(c.foreground) == "First" ? first : second;
  EXPECT_EQ(Log().UndoContextCommand(), foreground);
  Paint("red");
  End(second);
  End(first);
  EXPECT_EQ(Log().DocumentSteps(), std::vector<std::string>{c.foreground});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TransactionLogBesideTest,
    ::testing::Values(BesideCase{"SharedBeside", KovCommandModeShared, "First"},
                      BesideCase{"ExclusiveOnTop", KovCommandModeExclusive, "Second"},
                      BesideCase{"UndoSharedOnTop", KovCommandModeUndoShared, "Second"}),
    [](const auto& info) { return std::string(info.param.name); });

// With only shared commands running, the latest of them still takes the changes.
TEST_F(TransactionLogTest, AloneASharedCommandTakesTheChanges) {
  KovCommand* shared = Run("Shared", KovCommandModeShared);
  EXPECT_EQ(Log().UndoContextCommand(), shared);
  Paint("blue");
  End(shared);
  EXPECT_EQ(Log().DocumentSteps(), std::vector<std::string>{"Shared"});
}

// A transaction registered as a step of its own once its command has ended (from the command's
// destructor) takes its changes out of the command's document step: one undo reverts them, and
// the command's step goes when nothing else is left in it.
TEST_F(TransactionLogTest, ATransactionRegisteredAfterItsCommandEndedIsItsOneStep) {
  auto* command = new KovCommand("Edit", KovCommandModeExclusive);
  kovhost::RunLoop();
  unsigned int transaction = 0;
  {
    kovhost::CommandScope scope(command);
    transaction = Log().NewTransaction("Edit");
    Paint("blue");
    Log().CommitTransaction(transaction);
  }
  command->RequestDelayedDestruction();
  kovhost::RunLoop();
  ASSERT_EQ(Log().DocumentSteps(), std::vector<std::string>{"Edit"});
  Log().RegisterTransactionStep(transaction, "NoUndoTitle");
  EXPECT_EQ(Log().DocumentSteps(), std::vector<std::string>{"NoUndoTitle"});
  EXPECT_TRUE(Log().Undo());
  EXPECT_EQ(kovhost::Model::Current().Lookup("Bracket/Face.Top").Leaf()->Text("color"), "");
  EXPECT_TRUE(Log().DocumentSteps().empty());
}

}  // namespace
