// Command headers, the script manager's recording flag, the resource protocol and the frame's
// optional parts.
#include <gmock/gmock.h>

#include "KovApplicationFrame.h"
#include "KovCallDepth.h"
#include "KovCommand.h"
#include "KovCommandHeader.h"
#include "KovDesigner.h"
#include "KovFillDictionary.h"
#include "KovFrmLayout.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovScriptManager.h"

namespace {

using kovtest::HostTest;

// Each test ends by taking the frame down before the base teardown runs, so the frame closes while
// the HostTest environment still stands.
class FrameTest : public HostTest {
 protected:
  void TearDown() override {
    kovhost::ShutdownFrame();
    HostTest::TearDown();
  }
};

// A file-level counter, because the command requests its own destruction and could not be asked
// afterwards. A test that reads it resets it first.
int g_started = 0;
class HeaderCommand : public KovCommand {
 public:
  explicit HeaderCommand(void* argument)
      : KovCommand("HeaderCommand", KovCommandModeShared), _argument(argument) {}
  KovStatusChangeRC Activate(KovCommand*, KovNotification*) override {
    ++g_started;
    // The destruction is only queued, so the object is still alive when Activate returns. One
    // start therefore adds exactly one to the counter.
    RequestDelayedDestruction();
    return 0;
  }
  // Borrowed pointer that this class never frees. The test passes the address of a local, which
  // has to outlive the run of the loop.
  void* _argument;
};
KovBaseUnknown* fctCreateHeaderCommand(void* argument) {
  return new HeaderCommand(argument);
}
// This static object is built before the tests run and ties the string to the creator function.
// The string must match the third argument of the KovCommandHeader constructor below, or the
// header would name a command that has no creator here.
KovFillDictionary registerHeaderCommand("HeaderCommand", &fctCreateHeaderCommand);

TEST_F(FrameTest, AHeaderIsFoundByNameStartsItsCommandLaterAndKeepsItsAvailability) {
  g_started = 0;
  // No pointer is kept. The lookup by name on the next line shows that construction alone enters
  // the header in the list.
  new KovCommandHeader("PLMEditRelationStackHdr", "KovPLMLinks", "HeaderCommand", nullptr, 1);
  KovCommandHeader* header = KovCommandHeader::GetHeaderFromList("PLMEditRelationStackHdr", 0);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(KovCommandHeader::GetHeaderFromList("Unknown", 0), nullptr);
  int parameters = 7;
  header->SetArgument(&parameters);
  header->StartCommand();
  EXPECT_EQ(g_started, 0) << "started when control returns to the loop";
  kovhost::Designer().run();
  EXPECT_EQ(g_started, 1);
  // Compares addresses, not the value 7: the header hands on the very pointer it was given.
  EXPECT_EQ(header->GetLastStartedArgument(), &parameters);
  header->BecomeUnavailable();
  EXPECT_EQ(header->IsAvailable(), 0);
  header->BecomeAvailable();
  EXPECT_EQ(header->IsAvailable(), 1);
}

TEST_F(FrameTest, TheResourceProtocolAnswersARecognisableTextPerLevel) {
  KovVar<KovCommand> command;
  command.Attach(new KovCommand("Any"));
  // The level passed in ends the answer: level 2 gives HostResourceClass2, level 0 gives
  // HostResourceFile0.
  EXPECT_EQ(command->GetResourceClass(2), "HostResourceClass2");
  EXPECT_EQ(command->GetResourceFilename(0), "HostResourceFile0");
  EXPECT_EQ(command->IsOtherResourceFile(1), 0);
  command->SetResourceID("KovTPSCmdTextCreation");
  EXPECT_EQ(command->GetResourceID(), "KovTPSCmdTextCreation");
}

TEST_F(FrameTest, TheFramesOptionalPartsCanBeMissing) {
  ASSERT_NE(KovApplicationFrame::GetFrame(), nullptr);
  EXPECT_NE(KovApplicationFrame::GetFrame()->GetMainWindow(), nullptr);
  Script().Answer("KovApplicationFrame::GetMainWindow").Returns(nullptr);
  EXPECT_EQ(KovApplicationFrame::GetFrame()->GetMainWindow(), nullptr);
  ASSERT_NE(KovFrmLayout::GetCurrentLayout(), nullptr);
  EXPECT_NE(KovFrmLayout::GetCurrentLayout()->GetCurrentWindow(), nullptr);
  EXPECT_NE(KovFrmLayout::GetCurrentLayout()->GetCurrentWindow()->GetViewer(), nullptr)
      << "the default 3D viewer";
  // The viewer is scripted away before the window because the next check reaches it through
  // GetCurrentWindow(). In the reverse order that call would go through a null pointer. GetFrame
  // comes last for a similar reason, as the main window is reached through it.
  Script().Answer("KovFrmWindow::GetViewer").Returns(nullptr);
  EXPECT_EQ(KovFrmLayout::GetCurrentLayout()->GetCurrentWindow()->GetViewer(), nullptr);
  Script().Answer("KovFrmLayout::GetCurrentWindow").Returns(nullptr);
  EXPECT_EQ(KovFrmLayout::GetCurrentLayout()->GetCurrentWindow(), nullptr);
  Script().Answer("KovApplicationFrame::GetFrame").Returns(nullptr);
  EXPECT_EQ(KovApplicationFrame::GetFrame(), nullptr);
  {
    // The host's own calls are not the library's: they still find every part.
    kovhost::CallScope host;
    // All four null answers are still set here; only the scope makes the calls find the real parts
    // again.
    ASSERT_NE(KovApplicationFrame::GetFrame(), nullptr);
    EXPECT_NE(KovApplicationFrame::GetFrame()->GetMainWindow(), nullptr);
    ASSERT_NE(KovFrmLayout::GetCurrentLayout()->GetCurrentWindow(), nullptr);
    EXPECT_NE(KovFrmLayout::GetCurrentLayout()->GetCurrentWindow()->GetViewer(), nullptr);
  }
}

TEST_F(FrameTest, TheScriptManagerRecordsOnlyWhenSwitchedOn) {
  ASSERT_NE(GetScriptManager(), nullptr);
  EXPECT_EQ(GetScriptManager()->IsRecording(), 0);
  GetScriptManager()->SetRecording(1);
  EXPECT_EQ(GetScriptManager()->IsRecording(), 1);
}

}  // namespace
