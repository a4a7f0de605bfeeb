// A window belongs to the command whose code built it: what the designer changes through the
// window is that command's change, even when another command started since.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "KovDlgPushButton.h"
#include "KovFixtures.h"
#include "KovModel.h"
#include "KovTransactionLog.h"

namespace {

using dialogtest::DialogTest;

// A window whose designer action "paint" changes the model itself, as an editor writing into
// the model does.
class PaintingWindow : public KovDlgDialog {
 public:
  PaintingWindow() : KovDlgDialog(nullptr, "Painter", 0) {}
  std::string HostPerform(const std::string& action,
                          const std::vector<std::string>& args) override {
    if (action != "paint") return KovDlgDialog::HostPerform(action, args);
    kovhost::Model::Current()
        .Lookup("Bracket/Face.Top")
        .Leaf()
        ->SetProperty("color", std::string("red"));
    return "";
  }
};

class WindowOwnerTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("default"));
  }
  // A command the host starts and keeps running until it is destroyed.
  KovCommand* Run(const char* name) {
    auto* command = new KovCommand(name, KovCommandModeShared);
    kovhost::RunLoop();
    return command;
  }
  static void End(KovCommand* command) {
    command->RequestDelayedDestruction();
    kovhost::RunLoop();
  }
};

TEST_F(WindowOwnerTest, TheOwnerIsTheCommandInScopeWhenTheWindowWasBuilt) {
  KovCommand* owner = Run("Owner");
  PaintingWindow* mine = nullptr;
  {
    kovhost::CommandScope scope(owner);
    mine = new PaintingWindow;
  }
  auto* button = new KovDlgPushButton(mine, "Push");
  auto* stray = new KovDlgDialog(nullptr, "Stray", 0);
  EXPECT_EQ(mine->HostOwnerCommand(), owner);
  EXPECT_EQ(button->HostOwnerCommand(), owner) << "a widget belongs to its window's command";
  EXPECT_EQ(stray->HostOwnerCommand(), nullptr) << "built outside every command";
  End(owner);
  EXPECT_EQ(mine->HostOwnerCommand(), nullptr) << "an ended command owns nothing";
}

TEST_F(WindowOwnerTest, TheDesignersChangesThroughAWindowAreItsCommandsEvenWithALaterOneRunning) {
  KovCommand* owner = Run("Owner");
  PaintingWindow* window = nullptr;
  {
    kovhost::CommandScope scope(owner);
    window = new PaintingWindow;
  }
  window->SetVisibility(KovDlgShow);
  KovCommand* beside = Run("Beside");
  EXPECT_EQ(Ui("Painter paint"), "");
  End(beside);
  EXPECT_TRUE(kovhost::TransactionLog::Current().DocumentSteps().empty())
      << "nothing was changed for Beside";
  End(owner);
  EXPECT_EQ(kovhost::TransactionLog::Current().DocumentSteps(), std::vector<std::string>{"Owner"});
}

// A command that listens to a window has taken it over, whoever's code built it.
class WindowListener : public KovCommand {
 public:
  WindowListener() : KovCommand("Listening", KovCommandModeExclusive) {}
  void OnAny(KovCallbackEvent, void*, KovNotification*, KovSubscriberData, KovCallback) {}
};

TEST_F(WindowOwnerTest, ACommandListeningToTheWindowTakesItOver) {
  KovCommand* builder = Run("Builder");
  PaintingWindow* window = nullptr;
  {
    kovhost::CommandScope scope(builder);
    window = new PaintingWindow;
  }
  auto* button = new KovDlgPushButton(window, "Push");
  auto* listening = new WindowListener;
  kovhost::RunLoop();
  KovCallback callback = listening->AddCallback(window, "AnyEvent", &WindowListener::OnAny);
  EXPECT_EQ(window->HostOwnerCommand(), listening);
  EXPECT_EQ(button->HostOwnerCommand(), listening) << "through its window";
  window->SetVisibility(KovDlgShow);
  EXPECT_EQ(Ui("Painter paint"), "");
  listening->RemoveCallback(window, callback);
  EXPECT_EQ(window->HostOwnerCommand(), builder) << "no longer listening";
  End(listening);
  End(builder);
  EXPECT_EQ(kovhost::TransactionLog::Current().DocumentSteps(),
            std::vector<std::string>{"Listening"});
}

}  // namespace
