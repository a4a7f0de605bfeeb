// The other widgets as the designer and the program use them: editors, icon boxes, combos,
// spinners, radio and check buttons, selector lists, message boxes and the file window.
#include "DialogTestSupport.h"
#include "KovDlgCheckButton.h"
#include "KovDlgCombo.h"
#include "KovDlgEditor.h"
#include "KovDlgFrame.h"
#include "KovDlgIconBox.h"
#include "KovDlgNotify.h"
#include "KovDlgPushButton.h"
#include "KovDlgRadioButton.h"
#include "KovDlgSelectorList.h"
#include "KovDlgSpinner.h"
#include "KovDlgStdFile.h"

namespace {

using dialogtest::DialogTest;

// Each test adds one kind of widget to a shown window "Panel" and drives it from both sides: `ui`
// lines for the designer, method calls for the program. The listener's record tells which of these
// notify. Where the program's call must stay silent, the loop is run before checking, because a
// queued notification would otherwise go unseen. The window must be shown first, as a hidden one
// refuses the designer's actions.
class Widgets : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    window = new KovDlgDialog(nullptr, "Panel", 0);
    window->SetVisibility(KovDlgShow);
  }
  KovDlgDialog* window = nullptr;
};

TEST_F(Widgets, TypingGoesToTheCaretAndNotifiesWhileTheProgramsTextDoesNot) {
  auto* editor = new KovDlgEditor(window, "Title", 0);
  Listen().Listen(editor, editor->GetEditModifyNotification());
  editor->SetText("Data");
  kovhost::RunLoop();
  EXPECT_TRUE(listener->heard.empty());
  // The rows build on each other, each starting from the text the previous one left. Typing
  // replaces the selection: "Datasheet" with 0 to 4 selected turns "Data" into "Spread". In the
  // last row 50 and 60 are both cut to 12, the length of ">Spreadsheet", so "!" lands at the end.
  struct Case {
    int start, end;
    const char* typed;
    const char* text;
  } cases[] = {
      {4, 4, "sheet", "Datasheet"},     // the caret after the last character
      {0, 4, "Spread", "Spreadsheet"},  // over a selection
      {0, 0, ">", ">Spreadsheet"},
      {50, 60, "!", ">Spreadsheet!"},  // clipped to the text
  };
  for (auto& c : cases) {
    editor->SetSelection(c.start, c.end);
    EXPECT_EQ(Ui(std::string("Panel/Title type ") + c.typed), "");
    EXPECT_EQ(editor->GetText(), KovUnicodeString(c.text));
  }
  // One notification for each of the four typings; the program's SetText before them added none.
  EXPECT_EQ(listener->heard.size(), 4u);
  EXPECT_EQ(Ui("Panel/Title clear"), "");
  EXPECT_EQ(editor->GetText(), KovUnicodeString(""));
  // No call here sets the focus; the designer's actions on the editor gave it.
  EXPECT_TRUE(editor->HasFocus());
}

TEST_F(Widgets, AReadOnlyEditorTakesNoTyping) {
  auto* editor = new KovDlgEditor(window, "pReadOnlyEditor", 0x24080000);
  editor->SetText("kept");
  Listen().Listen(editor, editor->GetEditModifyNotification());
  // The empty answer is no sign of success: the typing is dropped, and the text and the silent
  // listener show it.
  EXPECT_EQ(Ui("Panel/pReadOnlyEditor type more"), "");
  EXPECT_EQ(editor->GetText(), KovUnicodeString("kept"));
  EXPECT_TRUE(listener->heard.empty());
  // This style differs from the one above only in the bit 0x04000000, and the editor is not
  // read-only.
  EXPECT_FALSE((new KovDlgEditor(window, "Comment", 0x20080000))->IsReadOnly());
}

TEST_F(Widgets, AnIconBoxSelectsThePositionOfTheButtonClicked) {
  auto* box = new KovDlgIconBox(window, "pIconBox", 0);
  // Positions follow creation order: pPushURL is 0, pPushDoc 1, pPushRep 2 and pPushReq 3.
  for (const char* name : {"pPushURL", "pPushDoc", "pPushRep", "pPushReq"})
    new KovDlgPushButton(box, name, 0);
  Listen().Listen(box, box->GetIconBoxSelectNotification());
  // The 0 asks for no notification; the selection changes all the same.
  box->SetSelect(3, 0);
  kovhost::RunLoop();
  EXPECT_EQ(box->GetSelect(), 3);
  EXPECT_TRUE(listener->heard.empty());

  // A button can be clicked through its own path or by its position in the box; both set the box's
  // selection.
  EXPECT_EQ(Ui("Panel/pIconBox/pPushDoc click"), "");
  EXPECT_EQ(box->GetSelect(), 1);
  box->GetButton(2)->SetSensitivity(KovDlgDisable);
  EXPECT_EQ(Ui("Panel/pIconBox click 2"), "");  // a disabled button cannot be clicked
  EXPECT_EQ(box->GetSelect(), 1);
  EXPECT_EQ(Ui("Panel/pIconBox click 0"), "");
  EXPECT_EQ(box->GetSelect(), 0);
  // Two clicks took effect, on positions 1 and 0. The refused click on the disabled button left no
  // entry, and the box reports the clicks under its own name.
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{"pIconBox KovDlgIconBoxSelectNotification",
                                      "pIconBox KovDlgIconBoxSelectNotification"}));
  box->SetSelect(9, 0);  // no such position
  EXPECT_EQ(box->GetSelect(), 0);
}

TEST_F(Widgets, APushButtonOutsideAnIconBoxSendsItsActivation) {
  auto* button = new KovDlgPushButton(window, "PushButton1", 0);
  Listen().Listen(button, button->GetPushBActivateNotification());
  EXPECT_EQ(Ui("Panel/PushButton1 click"), "");
  // The second click must do nothing, so the single entry expected below comes from the first.
  button->SetSensitivity(KovDlgDisable);
  EXPECT_EQ(Ui("Panel/PushButton1 click"), "");
  EXPECT_EQ(listener->heard,
            std::vector<std::string>{"PushButton1 KovDlgButtonActivateNotification"});
}

TEST_F(Widgets, ACombosLinesAndChoice) {
  auto* combo = new KovDlgCombo(window, "SchemaCombo", 0x40000);
  Listen().Listen(combo, combo->GetComboSelectNotification());
  combo->SetLine("b");
  // Inserted at 0, ahead of "b", so the lines are now "a" and "b".
  combo->SetLine("a", 0, KovDlgDataAdd);
  // Selects "a" and asks for a notification, the first of the two counted at the end.
  combo->SetSelect(0, 1);
  // Inserting ahead of "a" moves it from 0 to 1, and the selected index follows without a further
  // notification.
  combo->SetLine("first", 0, KovDlgDataAdd);  // the selection stays on its line
  kovhost::RunLoop();
  EXPECT_EQ(combo->GetSelect(), 1);
  EXPECT_EQ(Ui("Panel/SchemaCombo select 2"), "");
  EXPECT_EQ(Ui("Panel/SchemaCombo select 7"), "");  // no such line: refused
  // The refused 7 leaves the choice at 2 and sends nothing, so the total stays at two.
  EXPECT_EQ(combo->GetSelect(), 2);
  EXPECT_EQ(listener->heard.size(), 2u);
  EXPECT_NE(DumpUi().find("combo \"SchemaCombo\" selected 2 lines (\"first\", \"a\", \"b\")"),
            std::string::npos);
}

TEST_F(Widgets, ASpinnerKeepsItsValueInRange) {
  auto* spinner = new KovDlgSpinner(window, "EditorOfSet", 0x60000);
  spinner->SetRange(-10.0, 10.0, 20);
  Listen().Listen(spinner, spinner->GetSpinnerModifyNotification());
  // Out of range is not an error: 25 is accepted and cut to the upper limit of 10.
  EXPECT_EQ(Ui("Panel/EditorOfSet type 25"), "");
  EXPECT_EQ(spinner->GetValue(), 10.0);
  EXPECT_EQ(Ui("Panel/EditorOfSet type -2.5"), "");
  EXPECT_EQ(spinner->GetValue(), -2.5);
  EXPECT_EQ(Ui("Panel/EditorOfSet type abc"), "type: \"abc\" is no number");
  spinner->SetValue(3.0, 0);
  kovhost::RunLoop();
  // The two accepted typings notified; the text that is no number and the silent SetValue did not.
  EXPECT_EQ(listener->heard.size(), 2u);
}

// A spinner given a length unit keeps metres and shows, and takes, the number in its unit; one
// without a unit the host knows shows its value as it is.
TEST_F(Widgets, ASpinnerWithALengthUnitShowsAndTakesTheNumberInIt) {
  auto* spinner = new KovDlgSpinner(window, "EditorOfSet", 0x60000);
  spinner->SetUnit(48);
  // The program's value is in metres: 0.254 shown as 10 makes one unit 0.0254 metres.
  spinner->SetValue(0.254, 0);
  EXPECT_NE(DumpUi().find("spinner \"EditorOfSet\" value 10.0000 unit 48"), std::string::npos);
  EXPECT_EQ(Ui("Panel/EditorOfSet type 5"), "");
  // Typing 5 stores 5 × 0.0254 = 0.127. The conversion is floating point, hence a tolerance
  // instead of equality.
  EXPECT_NEAR(spinner->GetValue(), 0.127, 1e-12);
  // Not a unit the host converts, so the stored 0.127 is shown as it is; changing the unit does
  // not touch the value.
  spinner->SetUnit(44);
  EXPECT_NE(DumpUi().find("spinner \"EditorOfSet\" value 0.1270"), std::string::npos);
}

TEST_F(Widgets, CheckingARadioSwitchesItsSiblingsOffAndNotifiesItAlone) {
  auto* frame = new KovDlgFrame(window, "Sides", 0);
  auto* lower = new KovDlgRadioButton(frame, "Lower", 0);
  auto* upper = new KovDlgRadioButton(frame, "Upper", 0);
  // Its parent is the window, not the frame, and radio buttons exclude each other only among
  // siblings.
  auto* elsewhere = new KovDlgRadioButton(window, "Elsewhere", 0);
  lower->SetState(KovDlgCheck, 0);
  elsewhere->SetState(KovDlgCheck, 0);
  Listen().Listen(lower, lower->GetRadBModifyNotification());
  listener->Listen(upper, upper->GetRadBModifyNotification());
  // Upper sits inside Sides but is reachable straight from the window, since its name is unique
  // there.
  EXPECT_EQ(Ui("Panel/Upper check"), "");
  EXPECT_EQ(lower->GetState(), KovDlgUncheck);
  EXPECT_EQ(upper->GetState(), KovDlgCheck);
  EXPECT_EQ(elsewhere->GetState(), KovDlgCheck);  // another group
  // Lower is listened to as well and was switched off, yet it sends nothing: only the button that
  // was checked notifies.
  EXPECT_EQ(listener->heard, std::vector<std::string>{"Upper KovDlgRadioButtonModifyNotification"});
}

TEST_F(Widgets, ACheckButtonNotifiesItsChangesWhoeverMakesThem) {
  auto* check = new KovDlgCheckButton(window, "Visu3D", 0);
  Listen().Listen(check, check->GetChkBModifyNotification());
  EXPECT_EQ(Ui("Panel/Visu3D check"), "");
  EXPECT_EQ(Ui("Panel/Visu3D check"), "");  // no change, no notification
  EXPECT_EQ(check->GetState(), KovDlgCheck);
  check->SetState(KovDlgUncheck, 1);  // the program, with notification
  kovhost::RunLoop();
  // One from the first check and one from the program's uncheck; the repeated check changed
  // nothing.
  EXPECT_EQ(listener->heard.size(), 2u);
  EXPECT_EQ(Ui("Panel/Visu3D uncheck now"), "uncheck: no arguments expected");
}

TEST_F(Widgets, ASelectorListsLinesAndSelection) {
  auto* list = new KovDlgSelectorList(window, "ListReference", 0);
  for (const char* name : {"a", "b", "c"}) list->SetLine(name);
  // Replaces "b" in place, so the list still has three lines.
  list->SetLine("B", 1, KovDlgDataModify);
  Listen().Listen(list, list->GetListSelectNotification());
  listener->Listen(list, list->GetListActivateNotification());
  EXPECT_EQ(Ui("Panel/ListReference select 0,2"), "");
  EXPECT_EQ(list->GetSelectCount(), 2);
  list->RemoveLine(0);
  // Starts at -1, which is no line number, so a call that wrote nothing could not pass for a
  // selection.
  int selected = -1;
  list->GetSelect(&selected, 1);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(Ui("Panel/ListReference activate 0"), "");
  EXPECT_EQ(Ui("Panel/ListReference select 0 col 1"), "select: a selector list has no columns");
  // One selection from "select 0,2", then a selection and an activation from "activate 0"; the
  // rejected "col" form adds none.
  EXPECT_EQ(listener->heard.size(), 3u);
  EXPECT_NE(
      DumpUi().find("selectorlist \"ListReference\" lines 2 selected (0)\n      line 0: \"B\"\n"),
      std::string::npos);
}

TEST_F(Widgets, AMessageBoxRecordsWhatItShowedAndAnswersTheScriptedReplyAtOnce) {
  auto* notice = new KovDlgNotify(window, "InvalidSelectionPanel", 0x8100000);
  // Without a scripted answer the box replies 1. The call returns at once, so a test does not hang
  // on it.
  EXPECT_EQ(notice->DisplayBlocked("Cat:Text", "Cat:Title"), 1);
  Script().Answer("KovDlgNotify::DisplayBlocked").Returns(4);
  EXPECT_EQ(notice->DisplayBlocked("again", "t"), 4);
  auto notices = kovhost::ShownNotices();
  // Fatal, because the entries are indexed right after it.
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].name, "InvalidSelectionPanel");
  EXPECT_EQ(notices[0].title, "Cat:Title");
  EXPECT_EQ(notices[0].text, "Cat:Text");
  EXPECT_EQ(notices[0].style, 0x8100000u);
  EXPECT_EQ(notices[0].parent, "Panel");
  // Displaying the box does not leave it open; it survives only in the list of notices and in the
  // journal.
  EXPECT_FALSE(notice->IsShown());
  // Arguments are part of the match, so the second display, with other texts, is not counted.
  EXPECT_EQ(Journal().Count(
                "InvalidSelectionPanel: KovDlgNotify::DisplayBlocked(\"Cat:Text\", \"Cat:Title\")"),
            1);
}

TEST_F(Widgets, TheFileWindowAnswersThePathTheDesignerChose) {
  auto* files = new KovDlgStdFile(window, "FileView", 0x200);
  KovUnicodeString names[] = {"Text Files (*.txt)", "All Files (*.*)"};
  KovUnicodeString patterns[] = {"*.txt", "*.*"};
  // Names and patterns are paired by index, and the count of 2 must fit both arrays.
  files->SetFilterStrings(names, patterns, 2);
  files->SetVisibility(KovDlgShow);
  Listen().Listen(files, files->GetDiaOKNotification());
  // Choosing only sets the path; the listener hears nothing until "ok" is pressed.
  EXPECT_EQ(Ui("FileView choose /tmp/notes.txt"), "");
  EXPECT_EQ(Ui("FileView ok"), "");
  KovUnicodeString path;
  files->GetSelection(path);
  EXPECT_EQ(path, KovUnicodeString("/tmp/notes.txt"));
  EXPECT_EQ(listener->heard, std::vector<std::string>{"FileView KovDlgDiaOKNotification"});
  EXPECT_NE(
      DumpUi().find("file-window \"FileView\" style 0x200 ok on cancel on apply on filters "
                    "(\"Text Files (*.txt)\" \"*.txt\", \"All Files (*.*)\" \"*.*\") selection "
                    "\"/tmp/notes.txt\""),
      std::string::npos);
}

}  // namespace
