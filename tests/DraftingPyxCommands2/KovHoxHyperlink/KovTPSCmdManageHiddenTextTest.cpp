// The hidden-text command: its graph, the pick (or the selection) that opens the hyperlink dialog
// under the main window, read-only for notes with attributes in mode 1 or 3 and for comments
// their manager does not let be changed, and its ends: OK and a click in empty space store (one
// undo step), Cancel and closing the window store nothing; no dialog outlives the command.
#include <gtest/gtest.h>

#include <functional>

#include "HyperlinkFixtures.h"
#include "KovAnnotation.h"
#include "KovApplicationFrame.h"
#include "KovDesigner.h"
#include "KovDlgDialog.h"
#include "KovDlgEditor.h"
#include "KovFrontView.h"
#include "KovHostLoop.h"
#include "KovHoxHyperlinkDlg.h"
#include "KovModelDump.h"
#include "KovSettingRepository.h"
#include "KovStateCommand.h"
#include "KovTransactionLog.h"
#include "KovUiLine.h"

namespace {

// Runs the command as a designer would: start it, pick or preselect an annotation, work the
// URLLinks window by widget path, end it, then read back the model, the call journal, the undo
// steps and the open windows. The fixture first gives the text one hyperlink and a comment, so
// results can be compared with exact strings. Scripted answers must be queued before the step that
// makes the call, and journal marks and step counts must be taken before the action they measure.
constexpr const char* kCommand = "KovTPSCmdManageHiddenText";
constexpr const char* kTextPath = "Bracket/Annotation Set.1/Front View.1/Text.1";
constexpr const char* kNoaPath = "Bracket/Annotation Set.1/Front View.1/NOA.1";

class HiddenText : public kovtest::TextInFrontViewTest {
 protected:
  void SetUp() override {
    TextInFrontViewTest::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so this one has to stop by
    // itself before it uses `text`.
    if (HasFatalFailure()) return;
    auto* link =
        new kovhost::Hyperlink(KovUnicodeString("http://a.example"), KovUnicodeString("A"));
    text->AddChild(link);
    // The text has the link as its child from here on; the reference that came with `new` is given
    // up, so `link` is not to be used afterwards.
    link->Release();
    text->SetProperty("comment", std::string("abc"));
  }
  void TearDown() override {
    // Several tests end with the dialog still open, so the command is cancelled before the base
    // fixture is torn down.
    if (designer.activeCommand()) designer.cancel();
    TextInFrontViewTest::TearDown();
  }
  KovCommand* Start() { return designer.start(kCommand); }
  // The URLLinks window when it is open, else null.
  KovHoxHyperlinkDlg* Dialog() {
    // The first shown window of that name decides; a hidden one counts as closed.
    for (KovDlgDialog* window : kovhost::ClassicWindows())
      if (window->GetName() == KovString("URLLinks") && window->IsShown())
        return dynamic_cast<KovHoxHyperlinkDlg*>(window);
    return nullptr;
  }
  std::string Editor(const std::string& name) {
    std::string error;
    auto* editor = dynamic_cast<KovDlgEditor*>(kovhost::FindUiWidget("URLLinks/" + name, error));
    return editor ? editor->GetText().ConvertToChar() : "<none>";
  }
  // Judged by whether the window has its pReadOnlyEditor widget. With no window open this is false
  // too, so a false means editable only after Dialog() was found non-null.
  bool ReadOnly() {
    std::string error;
    return kovhost::FindUiWidget("URLLinks/pReadOnlyEditor", error) != nullptr;
  }
  // Gives back the error text of the action, empty when it worked, which is why callers compare it
  // with "".
  std::string Ui(const std::string& path, const std::string& action,
                 const std::vector<std::string>& args = {}) {
    return kovhost::PerformUi(path, action, args);
  }
  // A new URL hyperlink titled and addressed, and a comment typed after the one there is.
  void Edit() {
    // The push comes first because the title and address typed next belong to the link it adds.
    // Typing appends: " and more" after "abc" gives "abc and more", so the address editor is
    // cleared before its text goes in.
    EXPECT_EQ(Ui("URLLinks/pIconBox/pPushURL", "click"), "");
    EXPECT_EQ(Ui("URLLinks/pTitleEditor", "type", {"Drawing"}), "");
    EXPECT_EQ(Ui("URLLinks/pAdressEditor", "clear"), "");
    EXPECT_EQ(Ui("URLLinks/pAdressEditor", "type", {"http://b.example"}), "");
    EXPECT_EQ(Ui("URLLinks/EnterField", "type", {" and more"}), "");
  }
  std::string Dump() { return kovhost::DumpModelObject(*text); }
  // "title=address;" of each hyperlink, then "|" and the comment.
  std::string Links(kovhost::ModelObject* object = nullptr) {
    object = object ? object : text;
    std::string out;
    // Children of other kinds are skipped and the links keep their child order, so A stands before
    // a Drawing added later; with no links only "|" and the comment remain.
    for (kovhost::ModelObject* child : object->Children())
      if (auto* link = dynamic_cast<kovhost::Hyperlink*>(child))
        out += std::string(link->Title().ConvertToChar()) + "=" + link->Address().ConvertToChar() +
               ";";
    return out + "|" + object->Text("comment");
  }
  std::size_t DocumentSteps() { return kovhost::TransactionLog::Current().DocumentSteps().size(); }
  // Counts over the error log as it stands, so a test that loops has to clear the logs to get the
  // count of one round.
  int FailedChecks() {
    int n = 0;
    for (const std::string& line : Logged("error"))
      if (line.find("ASSERTION FAILED") != std::string::npos) ++n;
    return n;
  }

  kovhost::Designer designer;
};

TEST_F(HiddenText, TheGraphWaitsForAnAnnotationWithAManager) {
  Start();
  // The lines must come in this order, but others may stand between them; * matches whatever
  // number the agent instance got.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovTPSCmdManageHiddenText: KovCommand::SetResourceID(\"KovTPSCmdManageHiddenText\")",
       "KovTPSCmdManageHiddenText: KovStateCommand::AddCSOClient(KovPathElementAgent#*)",
       "IndicationExitAgent: KovDbcIndicationAgent::KovDbcIndicationAgent(\"IndicationExitAgent\", "
       "8388608)",
       "IndicationExitAgent: KovDbcIndicationAgent::SetIndicationStyle(3)",
       "IndicationExitAgent: KovDbcIndicationAgent::SetCursorType(128)",
       "KovTPSCmdManageHiddenText: KovStateCommand::GetInitialState(\"InitialState\")",
       "KovTPSCmdManageHiddenText: KovStateCommand::AddDialogState(\"ManageHyperlinksState\")"}));
  auto* command = dynamic_cast<KovStateCommand*>(designer.activeCommand());
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetCurrentState()->GetName(), KovString("InitialState"));
  EXPECT_EQ(command->GetResourceClass(0), KovString(kCommand));
  EXPECT_EQ(command->GetResourceFilename(0), KovString(kCommand));
  EXPECT_EQ(command->GetResourceClass(1), KovString("HostResourceClass0"));
  EXPECT_EQ(command->IsOtherResourceFile(0), 0);
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(HiddenText, ObjectsWithoutAHyperlinksManagerCannotBePicked) {
  Start();
  for (const char* path :
       {"Bracket/Face.Top", "Bracket/Annotation Set.1", "Bracket/Annotation Set.1/Front View.1"}) {
    // A refused pick must leave the command waiting: the same run goes on to accept the text
    // below.
    EXPECT_FALSE(designer.pick(path)) << path;
    EXPECT_EQ(Dialog(), nullptr) << path;
  }
  EXPECT_TRUE(designer.pick(kTextPath));
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->GetParent(), KovApplicationFrame::GetFrame()->GetMainWindow());
  EXPECT_FALSE(ReadOnly());
}

TEST_F(HiddenText, WithTheAnnotationSelectedTheDialogOpensAtOnce) {
  designer.select({kTextPath});
  Start();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Editor("EnterField"), "abc");
}

// The read-only mode: a NOA in mode 1 or 3, or a comment the manager reports as not editable (or
// cannot report on), whatever the annotation's kind.
TEST_F(HiddenText, TheDialogIsReadOnlyWhenTheCommentMayNotBeChanged) {
  auto* noa = kovhost::NewAnnotation(view, "noa", "NOA.1", "KovTPSNoa", 40, 20);
  // The row index is the mode number. Row 1 is a reference with template creation disabled, row 3
  // a non-reference whose instance comments are not editable; these two force read-only even when
  // the manager says the comment is editable. Rows 0 and 2 leave the decision to the manager's
  // answer.
  struct Mode {
    bool reference;
    int disableTemplates;
    bool commentsEditable;
  } modes[] = {{true, 0, true}, {true, 1, true}, {false, 0, true}, {false, 0, false}};
  enum Query { Editable, NotEditable, Fails };
  for (int mode = 0; mode < 4; ++mode)
    for (Query query : {Editable, NotEditable, Fails}) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " query " + std::to_string(query));
      noa->SetProperty("NoaReference", modes[mode].reference);
      noa->SetProperty("NoaInstCommentsEditable", modes[mode].commentsEditable);
      kovhost::SetSetting("KovTPSEditor", "DisableTemplateCreation", modes[mode].disableTemplates);
      // For Editable nothing is scripted and the host's own answer counts. NotEditable and Fails
      // both output false and differ in the status only.
      if (query != Editable)
        Script()
            .Answer("KovIPyxHyperlinksManager::IsCommentEditable")
            .Status(query == Fails ? E_FAIL : S_OK)
            .Outputs(false)
            .Times(1);
      Start();
      ASSERT_TRUE(designer.pick(kNoaPath));
      ASSERT_NE(Dialog(), nullptr);
      // Of the twelve rounds, only modes 0 and 2 with Editable expect a dialog that can be edited.
      const bool expected = mode == 1 || mode == 3 || query != Editable;
      EXPECT_EQ(ReadOnly(), expected);
      designer.cancel();
      EXPECT_EQ(Dialog(), nullptr);
      // Drops an answer the command did not ask for, which would otherwise be waiting for the next
      // round.
      Script().ClearAnswers("KovIPyxHyperlinksManager::IsCommentEditable");
    }
  // A text whose manager says so is read-only as well.
  Script().Answer("KovIPyxHyperlinksManager::IsCommentEditable").Outputs(false).Times(1);
  Start();
  ASSERT_TRUE(designer.pick(kTextPath));
  EXPECT_TRUE(ReadOnly());
}

TEST_F(HiddenText, OKStoresLinksAndCommentAsOneUndoStep) {
  Start();
  ASSERT_TRUE(designer.pick(kTextPath));
  // Taken after the pick, so the calls that opened the dialog are not among the lines checked for
  // storing.
  const std::size_t mark = Journal().Mark();
  Edit();
  EXPECT_EQ(Links(), "A=http://a.example;|abc") << "nothing reaches the annotation before OK";
  const std::size_t steps = DocumentSteps();
  EXPECT_EQ(Ui("URLLinks", "ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr) << "the command ended";
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(kovhost::ClassicWindows().empty()) << "no dialog is left";
  EXPECT_EQ(Links(), "A=http://a.example;Drawing=http://b.example;|abc and more");
  EXPECT_EQ(DocumentSteps(), steps + 1);
  EXPECT_EQ(kovhost::TransactionLog::Current().DocumentSteps().back(), kCommand);
  // Exactly three calls, in this order: the links, the comment, then the refresh once both are
  // stored.
  const std::vector<std::string> stored =
      Journal().LinesSince(mark, {"SetHyperlinks", "SetComment", "RefreshSpec"});
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].rfind("Text.1: KovIPyxHyperlinksManager::SetHyperlinks(", 0), 0u);
  EXPECT_EQ(stored[1], "Text.1: KovIPyxHyperlinksManager::SetComment(\"abc and more\")");
  EXPECT_EQ(stored[2].rfind("Text.1: KovISpecObject::RefreshSpec(", 0), 0u);

  const std::string after = Dump();
  // One undo must take back the links and the comment together, and the redo must give the same
  // dump as OK did.
  EXPECT_TRUE(designer.undo());
  EXPECT_EQ(Links(), "A=http://a.example;|abc");
  EXPECT_TRUE(designer.redo());
  EXPECT_EQ(Dump(), after);
}

TEST_F(HiddenText, AClickInEmptySpaceStoresAsOKDoes) {
  Start();
  ASSERT_TRUE(designer.pick(kTextPath));
  Edit();
  EXPECT_TRUE(designer.clickEmpty(KovMathPoint(300, 300, 100), KovMathVector(1, 0, 0)))
      << "anywhere, even along no plane";
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_TRUE(kovhost::ClassicWindows().empty());
  EXPECT_EQ(Links(), "A=http://a.example;Drawing=http://b.example;|abc and more");
}

TEST_F(HiddenText, CancelClosingTheWindowOrTheDesignersCancelStoreNothing) {
  const std::function<void()> ends[] = {
      [this] { EXPECT_EQ(Ui("URLLinks", "cancel"), ""); },
      [this] { EXPECT_EQ(Ui("URLLinks", "close"), ""); },
      [this] { EXPECT_TRUE(designer.cancel()); },
  };
  // Taken once, ahead of the loop, so a trace left by one way of ending also fails the rounds
  // after it.
  const std::string before = kovhost::DumpModel();
  for (const auto& end : ends) {
    const std::size_t steps = DocumentSteps();
    Start();
    ASSERT_TRUE(designer.pick(kTextPath));
    Edit();
    end();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_TRUE(kovhost::ClassicWindows().empty());
    EXPECT_EQ(kovhost::DumpModel(), before);
    EXPECT_EQ(DocumentSteps(), steps);
  }
}

// In read-only mode OK and a click in empty space end the command and write nothing, not even
// the comment unchanged.
TEST_F(HiddenText, AReadOnlyDialogStoresNothing) {
  const std::string before = kovhost::DumpModel();
  const std::function<void()> ends[] = {
      [this] { EXPECT_EQ(Ui("URLLinks", "ok"), ""); },
      [this] { designer.clickEmpty(KovMathPoint(0, 0, 100), KovMathVector(0, 0, -1)); },
  };
  for (const auto& end : ends) {
    Script().Answer("KovIPyxHyperlinksManager::IsCommentEditable").Outputs(false).Times(1);
    Start();
    ASSERT_TRUE(designer.pick(kTextPath));
    // Stops here if the dialog is editable, since the checks below would then say nothing about
    // read-only mode.
    ASSERT_TRUE(ReadOnly());
    const std::size_t mark = Journal().Mark();
    end();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_TRUE(Journal().LinesSince(mark, {"SetHyperlinks", "SetComment", "RefreshSpec"}).empty());
    EXPECT_EQ(kovhost::DumpModel(), before);
  }
}

// A dialog that cannot open ends the command as cancelled, instead of a wait with no window.
TEST_F(HiddenText, WhenTheDialogCannotOpenTheCommandEndsCancelled) {
  const std::string before = kovhost::DumpModel();
  const std::function<void()> failures[] = {
      [this] { Script().Answer("KovPathElementAgent::GetElementValue").Returns(nullptr).Times(1); },
      // The dialog is allocated as the toolkit's window it is.
      [this] { Script().FailNextAllocation("KovDlgDialog"); },
  };
  for (const auto& fail : failures) {
    SCOPED_TRACE(&fail == &failures[0] ? "an empty manager handle" : "a failed allocation");
    // Clears the checks of the round before, so the count of 1 below is this round's alone.
    Host().ClearLogs();
    Start();
    // Armed after the start, so the failure hits the opening that the pick causes and not the
    // start itself.
    fail();
    designer.pick(kTextPath);
    EXPECT_EQ(designer.activeCommand(), nullptr) << "no command waits";
    EXPECT_TRUE(kovhost::ClassicWindows().empty());
    EXPECT_EQ(kovhost::DumpModel(), before);
    EXPECT_EQ(FailedChecks(), 1);
  }
}

// Without a main window the dialog opens with no parent, after the check, and its buttons still
// reach the command.
TEST_F(HiddenText, WithoutAMainWindowTheDialogHasNoParent) {
  Script().Answer("KovApplicationFrame::GetMainWindow").Returns(nullptr).Times(1);
  Start();
  ASSERT_TRUE(designer.pick(kTextPath));
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->GetParent(), nullptr);
  EXPECT_EQ(FailedChecks(), 1);
  Edit();
  EXPECT_EQ(Ui("URLLinks", "ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Links(), "A=http://a.example;Drawing=http://b.example;|abc and more");
}

// An undo of the opening takes the dialog away; a redo opens it again.
TEST_F(HiddenText, UndoInTheCommandClosesTheDialogAndRedoOpensItAgain) {
  Start();
  ASSERT_TRUE(designer.pick(kTextPath));
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(designer.undo());
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(designer.redo());
  ASSERT_NE(Dialog(), nullptr);
  // Exactly one window: the redo must not leave the first dialog behind next to the new one.
  EXPECT_EQ(kovhost::ClassicWindows().size(), 1u);
  EXPECT_EQ(Ui("URLLinks", "ok"), "");
  EXPECT_TRUE(kovhost::ClassicWindows().empty());
}

}  // namespace
