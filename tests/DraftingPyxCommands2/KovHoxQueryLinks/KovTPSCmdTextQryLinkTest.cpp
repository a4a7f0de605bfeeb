// The text-link query: its window made once under the main window, the command's end without a
// frame, a main window or a window, the highlight of a chosen link (its element, or the TTRS its
// path ends at) and what the highlight refuses, and the resource chain.
#include <gtest/gtest.h>

#include "KovApplicationFrame.h"
#include "KovDesigner.h"
#include "KovDialogAgent.h"
#include "KovDrwTextQryLinkCmd.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovTPSCmdTextQryLink.h"
#include "KovTPSTextQryLinkWnd.h"

namespace {

// Fixture for the query's tests, on the "annotated" model. Some tests start the command through
// the designer and look it up with Running(). Others build commands and windows with new, and
// those tests ask for the destruction themselves.
class TextQryLinkTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("annotated"));
  }
  void TearDown() override {
    // Runs the host's loop once more, so the delayed destructions the tests asked for are carried
    // out before the base fixture closes the host.
    designer.run();
    HostTest::TearDown();
  }
  // Finds the query that is still alive. A command that has asked for its destruction can still be
  // in the list, so it is passed over: null means that no query started or that it has ended.
  KovTPSCmdTextQryLink* Running() {
    for (KovCommand* command : kovhost::RunningCommands())
      if (auto* query = dynamic_cast<KovTPSCmdTextQryLink*>(command);
          query && !query->IsDestructionRequested())
        return query;
    return nullptr;
  }
  void SelectText() { designer.select({"Bracket/Annotation Set.1/Front View.1/Text.1"}); }
  kovhost::Designer designer;
};

TEST_F(TextQryLinkTest, TheWindowIsMadeOnceUnderTheMainWindow) {
  auto* query = new KovTPSCmdTextQryLink();
  // Taken after the constructor, so the count below covers just the two CreateLinkWindow calls.
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(query->CreateLinkWindow(), S_OK);
  KovDrwTextQryLinkDlg* window = query->GetLinkWindow();
  ASSERT_NE(dynamic_cast<KovTPSTextQryLinkWnd*>(window), nullptr);
  EXPECT_EQ(window->GetParent(), KovApplicationFrame::GetFrame()->GetMainWindow());
  EXPECT_EQ(query->CreateLinkWindow(), S_OK);
  EXPECT_EQ(query->GetLinkWindow(), window) << "a second request makes nothing";
  // One journal line for both calls: the second returned the same pointer and also made no window
  // that was then dropped.
  EXPECT_EQ(Journal().LinesSince(mark, {"KovDrwTextQryLinkDlg"}).size(), 1u);
  query->RequestDelayedDestruction();
}

// Where the window cannot be had, the answer and whether the command ends itself.
struct NoWindowCase {
  const char* name;
  const char* scripted;  // the operation answering null, or an allocation that fails
  HRESULT expected;
  bool endsItself;
  // How many "error" lines the log holds after the attempt.
  int checks;
};

class TextQryLinkNoWindowTest : public TextQryLinkTest,
                                public ::testing::WithParamInterface<NoWindowCase> {};

TEST_P(TextQryLinkNoWindowTest, NoWindowNoQuery) {
  const NoWindowCase& c = GetParam();
  // "allocation" is a marker, not an operation name; every other value goes to Answer as the
  // operation to script. The null is answered once, so later calls to that operation answer
  // normally.
  if (std::string(c.scripted) == "allocation")
    Script().FailNextAllocation("KovTPSTextQryLinkWnd");
  else
    Script().Answer(c.scripted).Returns(nullptr).Times(1);
  auto* query = new KovTPSCmdTextQryLink();
  // The single null answer must still be unused here: if the constructor had called the scripted
  // operation, this call would get a real frame or main window and succeed.
  EXPECT_EQ(query->CreateLinkWindow(), c.expected);
  EXPECT_EQ(query->GetLinkWindow(), nullptr);
  // Has to be read before the request at the end of the test, which would make it true in every
  // case.
  EXPECT_EQ(query->IsDestructionRequested(), c.endsItself);
  EXPECT_EQ(static_cast<int>(Logged("error").size()), c.checks);
  query->RequestDelayedDestruction();
}

// A missing frame and a missing main window give the same code, but only the second makes the
// command end itself. The failed allocation is the one case that logs an error. The lambda
// supplies the last part of the test name, as in NoWindowNoQuery/NoFrame, so the names must be
// unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Missing, TextQryLinkNoWindowTest,
    ::testing::Values(NoWindowCase{"NoFrame", "KovApplicationFrame::GetFrame",
                                   static_cast<HRESULT>(0x80004005), false, 0},
                      NoWindowCase{"NoMainWindow", "KovApplicationFrame::GetMainWindow",
                                   static_cast<HRESULT>(0x80004005), true, 0},
                      NoWindowCase{"NoAllocation", "allocation", E_FAIL, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Started from the dictionary on a selected text, the query shows its links; without a main
// window, or without a selected text, it ends with nothing shown.
TEST_F(TextQryLinkTest, TheQueryRunsOnTheSelectedText) {
  // The selection comes before the start, because the query takes its text from what is already
  // selected.
  SelectText();
  designer.start("KovTPSCmdTextQryLink");
  KovTPSCmdTextQryLink* query = Running();
  ASSERT_NE(query, nullptr);
  ASSERT_NE(query->GetLinkWindow(), nullptr);
  EXPECT_TRUE(query->GetLinkWindow()->IsShown());
  // Closing the window ends the query too, so the next start does not find an older one in
  // Running().
  EXPECT_EQ(kovhost::PerformUi("KovDrwTextQryLinkDlg", "close"), "");
  EXPECT_EQ(Running(), nullptr);

  // Each failure is scripted just before the start it is meant for and is used up by it, so the
  // starts do not disturb each other.
  Script().Answer("KovApplicationFrame::GetMainWindow").Returns(nullptr).Times(1);
  designer.start("KovTPSCmdTextQryLink");
  EXPECT_EQ(Running(), nullptr);
  Script().FailNextAllocation("KovTPSTextQryLinkWnd");
  designer.start("KovTPSCmdTextQryLink");
  EXPECT_EQ(Running(), nullptr) << "no window could be made";
  // An empty list clears the selection. Nothing is scripted for this last start, so the missing
  // text alone must end it.
  designer.select({});
  designer.start("KovTPSCmdTextQryLink");
  EXPECT_EQ(Running(), nullptr);
  // The empty() test comes first because back() may not be called on an empty list.
  EXPECT_TRUE(kovhost::ClassicWindows().empty() || !kovhost::ClassicWindows().back()->IsShown());
}

// A chosen link is highlighted: an element alone, a TTRS its path ends at as that TTRS.
TEST_F(TextQryLinkTest, AChosenLinkIsHighlighted) {
  const std::string before = kovhost::DumpModel();
  SelectText();
  designer.start("KovTPSCmdTextQryLink");
  // Taken after the start, so only highlights caused by the choices below are compared.
  std::size_t mark = Journal().Mark();
  // Row 1 is chosen before row 0, so the expected lines show that highlights follow the choices
  // and not the list's order: row 1 gives TTRS:Face.Back, then row 0 gives Hole.1.
  EXPECT_EQ(kovhost::PerformUi("KovDrwTextQryLinkDlg/LinkList", "select", {"1"}), "");
  EXPECT_EQ(kovhost::PerformUi("KovDrwTextQryLinkDlg/LinkList", "select", {"0"}), "");
  EXPECT_EQ(Journal().LinesSince(mark, {"KovITPSContextServices"}),
            (std::vector<std::string>{
                "KovITPSContextServices::HighlightTTRS(TTRS:Face.Back, KovFrmEditor#1)",
                "KovITPSContextServices::HighlightElement(Hole.1, KovFrmEditor#1)"}));
  EXPECT_EQ(kovhost::PerformUi("KovDrwTextQryLinkDlg", "ok"), "");
  // Neither the highlights nor OK may change the model.
  EXPECT_EQ(kovhost::DumpModel(), before);
}

// What the highlight refuses: a null context or path, no context services, an empty path.
TEST_F(TextQryLinkTest, TheHighlightsRefusals) {
  KovPathElement_var hole = kovhost::Designer::Path("Bracket/Hole.1");
  KovPathElement_var empty;
  empty.Attach(new KovPathElement());
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  // Made without a parent or a query, so the highlight is tried on its own.
  auto* window = new KovTPSTextQryLinkWnd(nullptr);
  std::size_t mark = Journal().Mark();
  window->HighlightLinkedElement(nullptr, hole.Get());
  window->HighlightLinkedElement(editor, nullptr);
  window->HighlightLinkedElement(editor, empty.Get());
  // One error for each refused call. Logged counts from the start of the test, which is why the
  // next refusal brings it to 4.
  EXPECT_EQ(Logged("error").size(), 3u);
  // Taken away after the first window was made and before the second, so only the second has to do
  // without the services.
  Script().MakeComponentMissing(kovhost::ComponentFamily::TPS, KovTPSComponent_ContextServices);
  auto* without = new KovTPSTextQryLinkWnd(nullptr);
  without->HighlightLinkedElement(editor, hole.Get());
  EXPECT_EQ(Logged("error").size(), 4u);
  EXPECT_TRUE(Journal().LinesSince(mark, {"HighlightElement", "HighlightTTRS"}).empty());
  // The first window still highlights: it keeps the context services it got before they went
  // missing.
  window->HighlightLinkedElement(editor, hole.Get());
  // Counted from the same mark as the refusals, so the single line belongs to this last call.
  EXPECT_EQ(Journal().LinesSince(mark, {"HighlightElement", "HighlightTTRS"}).size(), 1u);
  window->RequestDelayedDestruction();
  without->RequestDelayedDestruction();
}

TEST_F(TextQryLinkTest, Resources) {
  auto* query = new KovTPSCmdTextQryLink();
  auto* host = new KovDrwTextQryLinkCmd();
  auto* agent = new KovDialogAgent("Reference");
  EXPECT_EQ(query->GetResourceClass(0), KovString("KovTPSCmdTextQryLink"));
  EXPECT_EQ(query->GetResourceFilename(-1), KovString("KovTPSCmdTextQryLink"));
  // Each level above 0 is answered by the base command one level lower: the query's 1 is the
  // host's 0, and its 2 is the host's 1.
  for (int level : {1, 2}) {
    EXPECT_EQ(query->GetResourceClass(level), host->GetResourceClass(level - 1));
    EXPECT_EQ(query->GetResourceFilename(level), host->GetResourceFilename(level - 1));
  }
  EXPECT_EQ(query->IsOtherResourceFile(0), 0);
  EXPECT_EQ(query->IsOtherResourceFile(1), 0);
  // Two levels are used up by the query and its host command, so level 3 arrives at the dialog
  // agent as 3 - 2 = 1.
  EXPECT_EQ(query->IsOtherResourceFile(3), agent->IsOtherResourceFile(1));
  auto* window = new KovTPSTextQryLinkWnd(nullptr);
  auto* hostWindow = new KovDrwTextQryLinkDlg(nullptr);
  EXPECT_EQ(window->GetResourceFilename(0), KovString("KovTPSTextQryLinkWnd"));
  EXPECT_EQ(window->GetResourceFilename(1), hostWindow->GetResourceFilename(0));
  // The list's type is spelled out because the five pointers have different types, from which the
  // compiler could not deduce one.
  for (KovCommand* made :
       std::initializer_list<KovCommand*>{query, host, agent, window, hostWindow})
    made->RequestDelayedDestruction();
}

}  // namespace
