// The import report dialog: its place under the main window, its two widgets on the grid, the
// report shown whole whatever it holds, several open at once each with its name and text, and its
// own end on either close notification, leaving nothing alive.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "KovApplicationFrame.h"
#include "KovDlgEditor.h"
#include "KovDlgLabel.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovHoxImportAnnotSetReportDlg.h"
#include "KovUiLine.h"

namespace {

using ::testing::ElementsAre;

class ReportDlgTest : public kovtest::HostTest {
 protected:
  // The report is set before the loop runs, so the window is examined with its text already in
  // place. The tests never delete the dialog: it ends itself when closed, and a pointer from here
  // must not be used after that.
  KovHoxImportAnnotSetReportDlg* Open(const KovUnicodeString& report) {
    auto* dialog = new KovHoxImportAnnotSetReportDlg();
    dialog->SetReport(report);
    kovhost::RunLoop();
    return dialog;
  }
  template <class W>
  static W* Child(KovDialog* dialog, const char* name) {
    // A missing child and a child of another class both give null, so callers test the result
    // before they rely on it.
    return dynamic_cast<W*>(dialog->FindChild(name));
  }
  // Searches by name instead of taking the dialog's pointer, since a closed dialog may no longer
  // exist. A window that is listed but hidden does not count as open.
  static bool IsOpen(const KovString& name) {
    for (KovDlgDialog* window : kovhost::ClassicWindows())
      if (window->GetName() == name && window->IsShown()) return true;
    return false;
  }
  int Live(const std::string& className) {
    // A class without an entry counts as 0, so a test can ask about classes that have nothing left
    // alive.
    auto counts = Host().GetAccounting().LiveByClass();
    return counts.count(className) ? counts[className] : 0;
  }
};

TEST_F(ReportDlgTest, ALabelOnTopAndTheReportReadOnlyInAnEditorThatTakesTheRest) {
  KovHoxImportAnnotSetReportDlg* dialog = Open("3 annotations copied");
  EXPECT_EQ(dialog->GetParent(), KovApplicationFrame::GetFrame()->GetMainWindow());
  EXPECT_EQ(dialog->GetStyle(), 0x10400001ul);
  EXPECT_TRUE(dialog->IsShown());
  // Row 1 holds the editor and row 0 the label, so extra height goes to the report while the label
  // keeps its own.
  EXPECT_THAT(dialog->GetResizableRows(), ElementsAre(1));
  EXPECT_THAT(dialog->GetResizableColumns(), ElementsAre(0));
  ASSERT_EQ(dialog->GetChildCount(), 2);
  auto* label = Child<KovDlgLabel>(dialog, "lblReport");
  auto* editor = Child<KovDlgEditor>(dialog, "KovHoxImportAnnotSetReportEdt");
  ASSERT_TRUE(label && editor);
  EXPECT_EQ(label->GetStyle(), 0ul);
  EXPECT_EQ(editor->GetStyle(), 0x4080000ul);
  EXPECT_TRUE(editor->IsReadOnly());
  const KovDlgPlacement& top = label->GetPlacement();
  const KovDlgPlacement& rest = editor->GetPlacement();
  // Each vector lists row, column, row span, column span and flags, so a failure prints all five
  // values together. The label sits at row 0 and the editor at row 1, both in column 0.
  EXPECT_EQ(std::vector<int>({top.row, top.column, top.rowSpan, top.columnSpan, top.flags}),
            std::vector<int>({0, 0, 1, 1, 26}));
  EXPECT_EQ(std::vector<int>({rest.row, rest.column, rest.rowSpan, rest.columnSpan, rest.flags}),
            std::vector<int>({1, 0, 1, 1, 30}));
  EXPECT_STREQ(editor->GetText().ConvertToChar(), "3 annotations copied");
  // The empty answer is also what a successful close gives further down, so it does not prove that
  // the typing was refused. The unchanged text on the next check does.
  EXPECT_TRUE(kovtest::Ui(std::string(dialog->GetName().CastToCharPtr()) +
                          "/KovHoxImportAnnotSetReportEdt type more")
                  .empty());
  EXPECT_STREQ(editor->GetText().ConvertToChar(), "3 annotations copied") << "read only";
  EXPECT_STREQ(dialog->GetResourceFilename(0).CastToCharPtr(), "KovHoxImportAnnotSetReportDlg");
  EXPECT_STREQ(dialog->GetResourceFilename(2).CastToCharPtr(), "HostResourceFile1");
  // Other calls may lie between these, but their order counts: the grid is prepared and visibility
  // set before the widgets are placed, and the text comes last. The star after the dialog's name
  // allows for the suffix a later dialog of the process carries.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovHoxImportAnnotSetReportDlg*: KovDialog::SetGridRowResizable(1, 1)",
       "KovHoxImportAnnotSetReportDlg*: KovDialog::SetGridColumnResizable(0, 1)",
       "KovHoxImportAnnotSetReportDlg*: KovDialog::SetVisibility(2)",
       "lblReport: KovDialog::SetGridConstraints(0, 0, 1, 1, 26)",
       "KovHoxImportAnnotSetReportEdt: KovDialog::SetGridConstraints(1, 0, 1, 1, 30)",
       "KovHoxImportAnnotSetReportEdt: KovDlgEditor::SetText(\"3 annotations copied\")"}))
      << ::testing::PrintToString(Journal().Lines());
}

// What a host component reports comes back as it is: the editor shows it whole.
TEST_F(ReportDlgTest, AnyReportIsShownWhole) {
  std::string everyByte;
  // Starts at 1 because the string is later passed as a C string, which a zero byte would end. It
  // stops at 127, so each byte is a complete character in UTF-8.
  for (int c = 1; c < 128; ++c) everyByte += static_cast<char>(c);
  // The length is given because the constructor would otherwise stop at the zero byte: 6
  // characters, the zero and 5 more make 12.
  const std::string withNul("before\0after", 12);
  // In order: an empty report, one of 1,048,576 characters, the control and ASCII characters, one
  // with a zero inside, and one mixing quotes, a backslash, a line break and multi-byte sequences.
  // The fourth passes its size along, since the pointer alone would lose all that follows the
  // zero.
  const KovUnicodeString reports[] = {
      KovUnicodeString(),
      KovUnicodeString(std::string(1 << 20, 'r').c_str()),
      KovUnicodeString(everyByte.c_str()),
      KovUnicodeString(withNul.c_str(), static_cast<int>(withNul.size())),
      KovUnicodeString("Ø 8 H7 \xe2\x80\x94 \xf0\x9f\x94\xa9 \"quoted\" \\ line\nnext"),
  };
  // No dialog is closed between rounds, so each report is checked with the earlier ones still
  // open.
  for (const KovUnicodeString& report : reports) {
    KovHoxImportAnnotSetReportDlg* dialog = Open(report);
    auto* editor = Child<KovDlgEditor>(dialog, "KovHoxImportAnnotSetReportEdt");
    ASSERT_NE(editor, nullptr);
    // Compared as whole strings, so text after an embedded zero counts too. The message gives the
    // length, as the text itself may be a megabyte long.
    EXPECT_TRUE(editor->GetText() == report) << report.GetLengthInChar();
  }
}

TEST_F(ReportDlgTest, TwoReportsStayOpenEachWithItsNameAndTextAndOneClosesAlone) {
  KovHoxImportAnnotSetReportDlg* first = Open("first import");
  KovHoxImportAnnotSetReportDlg* second = Open("second import");
  // The names are copied while both dialogs exist, because the first name is still needed after
  // its dialog has gone.
  const KovString firstName = first->GetName(), secondName = second->GetName();
  EXPECT_FALSE(firstName == secondName);
  // Searching backward from position 0 can match only at the start, so this asks for a prefix and
  // leaves the suffix open.
  EXPECT_EQ(std::string(secondName.CastToCharPtr()).rfind("KovHoxImportAnnotSetReportDlg", 0), 0u);
  EXPECT_STREQ(
      Child<KovDlgEditor>(second, "KovHoxImportAnnotSetReportEdt")->GetText().ConvertToChar(),
      "second import");
  EXPECT_EQ(kovtest::Ui(std::string(firstName.CastToCharPtr()) + " close"), "");
  EXPECT_FALSE(IsOpen(firstName));
  EXPECT_TRUE(IsOpen(secondName));
  EXPECT_STREQ(
      Child<KovDlgEditor>(second, "KovHoxImportAnnotSetReportEdt")->GetText().ConvertToChar(),
      "second import");
  EXPECT_EQ(Live("KovHoxImportAnnotSetReportDlg"), 1);
}

TEST_F(ReportDlgTest, EitherCloseNotificationEndsItAndLeavesNothingAlive) {
  KovHoxImportAnnotSetReportDlg* byBox = Open("closed by its box");
  KovHoxImportAnnotSetReportDlg* byButton = Open("closed by its button");
  // Each dialog gets a different notification, and the loop runs once after both. Neither pointer
  // is used again, as both dialogs are expected to be gone by then.
  byBox->HostClose();
  byButton->HostPushClose();
  kovhost::RunLoop();
  EXPECT_EQ(Live("KovHoxImportAnnotSetReportDlg"), 0);
  EXPECT_EQ(Live("KovDlgEditor"), 0);
  EXPECT_EQ(Live("KovDlgLabel"), 0);
  EXPECT_EQ(KovApplicationFrame::GetFrame()->GetMainWindow()->GetChildCount(), 0);
}

TEST_F(ReportDlgTest, AWidgetThatCannotBeMadeIsACheckAndTheBuildStopsThere) {
  // Arranged before the dialog opens. The label is the first widget made, so its failure means the
  // editor is not made either: no children and no text set, though the dialog itself remains and
  // can be queried.
  Script().FailNextAllocation("KovDlgLabel");
  KovHoxImportAnnotSetReportDlg* dialog = Open("lost");
  EXPECT_EQ(Host().FailedCheckCount(), 1u);
  EXPECT_EQ(dialog->GetChildCount(), 0);
  EXPECT_EQ(Journal().Count("*SetText*"), 0);
}

TEST_F(ReportDlgTest, WithoutTheMainWindowItIsACheckAndGoesAtOnce) {
  // The answer has to be in place before the dialog is constructed, since the parent is fetched
  // while it is being made.
  Script().Answer("KovApplicationFrame::GetMainWindow").Returns(nullptr);
  // The returned pointer is dropped because the dialog has already ended when the loop returns.
  Open("nowhere to show it");
  EXPECT_EQ(Host().FailedCheckCount(), 2u) << "made without parent, then asked to show";
  EXPECT_EQ(Live("KovHoxImportAnnotSetReportDlg"), 0);
  EXPECT_TRUE(kovhost::ClassicWindows().empty());
}

// The count is the process's: only a process that made none yet shows the first name.
TEST_F(ReportDlgTest, TheFirstReportOfAProcessIsNamedAfterItsClass) {
  // In this style the child process starts the test program anew and runs only this test, so
  // dialogs opened by earlier tests do not affect the count.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The verdict travels in the exit code: 0 when the first name is the bare class name and the
  // second differs. Leaving through _Exit skips destructors and exit handlers, so the two open
  // dialogs cannot alter that code, and the empty pattern accepts any error output.
  EXPECT_EXIT(
      {
        auto* first = new KovHoxImportAnnotSetReportDlg();
        auto* second = new KovHoxImportAnnotSetReportDlg();
        const bool named = first->GetName() == KovString("KovHoxImportAnnotSetReportDlg") &&
                           !(second->GetName() == first->GetName());
        std::_Exit(named ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
