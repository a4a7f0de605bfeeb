// Windows and the widget tree: standard buttons and what blocks them, `ui` paths, the widgets a
// parent takes with it, titles from resources, `dump ui`, and the frame's dialogs.
#include <gmock/gmock.h>

#include "DialogTestSupport.h"
#include "KovApplicationFrame.h"
#include "KovDlgDialog.h"
#include "KovDlgEditor.h"
#include "KovDlgFrame.h"
#include "KovDlgLabel.h"
#include "KovFrmDialog.h"
#include "KovModelDump.h"

namespace {

using dialogtest::DialogTest;

// The tests act as the designer through `ui` lines and as the program through direct widget calls,
// then compare what the listener heard, the widgets' state or the text of a dump. A notification
// raised by the program's own ValidateDialog reaches the listener only when the host loop runs, so
// the order of RunLoop and the expectations matters. Windows left at the end of a DialogTest are
// destroyed by its TearDown; the last test uses the plain HostTest fixture to do without that.
TEST_F(DialogTest, StandardButtonsNotifyTheWindowsListenersOnlyWhenTheyCanBePressed) {
  auto* window = new KovDlgDialog(nullptr, "Panel", 0xC01);
  dialogtest::Listener& l = Listen();
  l.Listen(window, window->GetDiaOKNotification());
  l.Listen(window, window->GetDiaCANCELNotification());
  l.Listen(window, window->GetWindCloseNotification());
  l.Listen(window, window->GetDiaAPPLYNotification());

  EXPECT_EQ(Ui("Panel ok"), "no open window \"Panel\"");  // windows start hidden
  window->SetVisibility(KovDlgShow);
  // Disabled before the table runs, so the "apply" row is the one that expects silence.
  window->SetAPPLYSensitivity(KovDlgDisable);
  struct Case {
    const char* action;
    const char* heard;  // null: nothing
  } cases[] = {{"ok", "Panel KovDlgDiaOKNotification"},
               {"cancel", "Panel KovDlgDiaCANCELNotification"},
               {"close", "Panel KovDlgWindCloseNotification"},
               {"apply", nullptr}};
  for (auto& c : cases) {
    // Each row must see only its own notification, so what earlier rows left behind is dropped.
    l.heard.clear();
    // An empty answer means the action was understood, not that it had an effect: "apply" on the
    // disabled button also answers "".
    EXPECT_EQ(Ui(std::string("Panel ") + c.action), "");
    EXPECT_EQ(l.heard, c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{})
        << c.action;
  }
  EXPECT_EQ(window->GetVisibility(), KovDlgShow);  // the owner hides it, not the button
  EXPECT_EQ(Ui("Panel fly"), "window \"Panel\" has no action fly");
}

TEST_F(DialogTest, TheWindowsOwnOKTravelsLikeTheButtons) {
  auto* window = new KovDlgDialog(nullptr, "Panel", 0);
  Listen().Listen(window, window->GetDiaOKNotification());
  window->ValidateDialog();
  EXPECT_TRUE(listener->heard.empty());  // delivered by the host loop, not during the call
  kovhost::RunLoop();
  EXPECT_EQ(listener->heard, std::vector<std::string>{"Panel KovDlgDiaOKNotification"});
}

TEST_F(DialogTest, PathsNameChildrenAndUniqueDescendants) {
  auto* window = new KovDlgDialog(nullptr, "Panel", 0);
  window->SetVisibility(KovDlgShow);
  auto* frame = new KovDlgFrame(window, "Frame1", 0xC0001);
  auto* editor = new KovDlgEditor(frame, "Title", 0);
  new KovDlgEditor(window, "Twin", 0);
  // A second Twin one level deeper makes the name ambiguous among descendants; the window's direct
  // child must win.
  new KovDlgEditor(frame, "Twin", 0);
  std::string error;
  EXPECT_EQ(kovhost::FindUiWidget("Panel/Frame1/Title", error), editor);
  // Title is no direct child of the window, so the lookup goes down into Frame1 and finds the
  // single match there.
  EXPECT_EQ(kovhost::FindUiWidget("Panel/Title", error), editor);
  EXPECT_EQ(kovhost::FindUiWidget("Panel/Twin", error),
            window->FindChild("Twin"));  // a child first
  EXPECT_EQ(kovhost::FindUiWidget("Panel/Nothing", error), nullptr);
  // The message quotes the step that failed and then the whole path; a missing window is reported
  // differently, below.
  EXPECT_EQ(error, "no widget \"Nothing\" in Panel/Nothing");
  EXPECT_EQ(kovhost::FindUiWidget("Other/Title", error), nullptr);
  EXPECT_EQ(error, "no open window \"Other\"");
}

TEST_F(DialogTest, AHiddenOrDisabledContainerKeepsTheDesignerOut) {
  auto* window = new KovDlgDialog(nullptr, "Panel", 0);
  window->SetVisibility(KovDlgShow);
  auto* frame = new KovDlgFrame(window, "Frame1", 0);
  auto* editor = new KovDlgEditor(frame, "Title", 0);
  Listen().Listen(editor, editor->GetEditModifyNotification());
  // The editor itself stays enabled throughout; only its parent is changed, so a refusal can only
  // come from the container.
  frame->SetSensitivity(KovDlgDisable);
  EXPECT_EQ(Ui("Panel/Title type x"), "");
  // Enabled again before hiding, so the second attempt is blocked by visibility alone.
  frame->SetSensitivity(KovDlgEnable);
  frame->SetVisibility(KovDlgHide);
  EXPECT_EQ(Ui("Panel/Title type y"), "");
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_EQ(editor->GetText(), KovUnicodeString(""));
  // IsShown takes the ancestors into account: the editor was never hidden, but its frame is.
  EXPECT_FALSE(editor->IsShown());
}

TEST_F(DialogTest, AWindowTakesItsWidgetsWithItAndChildrenOutliveNoParent) {
  auto* window = new KovDlgDialog(nullptr, "Panel", 0);
  auto* frame = new KovDlgFrame(window, "Frame1", 0);
  KovVar<KovDlgEditor> kept(new KovDlgEditor(frame, "Title", 0));  // someone still holds it
  window->RequestDelayedDestruction();
  // The request is delayed, so the window goes away only once the loop has run.
  kovhost::RunLoop();
  EXPECT_TRUE(kovhost::ClassicWindows().empty());
  // The KovVar keeps the object alive and readable, yet it is cut off from the tree: no parent,
  // marked destroyed, and no window to be found through it.
  EXPECT_EQ(kept->GetParent(), nullptr);
  EXPECT_TRUE(kept->IsDestroyed());
  EXPECT_EQ(kept->GetWindow(), nullptr);
}

TEST_F(DialogTest, TitlesComeFromTheWindowsResourcesUnlessSet) {
  auto* window = new KovDlgDialog(nullptr, "Panel", 0);
  auto* label = new KovDlgLabel(window, "pTitleLabel", 0);
  // The default title is composed from the resource name, the widget's name and ".Title"; a later
  // SetTitle replaces it outright.
  EXPECT_EQ(label->GetTitle(), KovUnicodeString("HostResourceFile0:pTitleLabel.Title"));
  label->SetTitle("Title");
  EXPECT_EQ(label->GetTitle(), KovUnicodeString("Title"));
}

TEST_F(DialogTest, DumpUiListsTheShownWindowsWithTheirWidgets) {
  auto* window = new KovDlgDialog(nullptr, "Panel", 0xC01);
  auto* frame = new KovDlgFrame(window, "Frame1", 0xC0001);
  auto* editor = new KovDlgEditor(frame, "Title", 0);
  new KovDlgEditor(frame, "Comment", 0x24080000);
  // Never shown, so it must be absent from the expected text.
  new KovDlgDialog(nullptr, "Hidden", 0);
  window->SetVisibility(KovDlgShow);
  window->SetAPPLYSensitivity(KovDlgDisable);
  // The quotes inside the text check that the dump escapes them, as \"A\" within the quoted value.
  editor->SetText("Spec \"A\"");
  editor->SetSensitivity(KovDlgDisable);
  // Focus is set after the editor was disabled, and the dump reports both states side by side.
  editor->SetFocus();
  EXPECT_EQ(kovhost::DumpUi(),
            "open windows:\n"
            "  window \"Panel\" style 0xC01 ok on cancel on apply off\n"
            "    frame \"Frame1\"\n"
            "      editor \"Title\" text \"Spec \\\"A\\\"\" disabled focus\n"
            "      editor \"Comment\" text \"\" read-only\n");
}

TEST_F(DialogTest, CreationAndChangesAreJournaledUnderTheWidgetsName) {
  auto* window = new KovDlgDialog(nullptr, "Panel", 0xC01);
  auto* editor = new KovDlgEditor(window, "Title", 0x20080000);
  editor->SetSensitivity(KovDlgDisable);
  std::string why;
  // The journal writes numbers in decimal: 0xC01 appears as 3073, 0x20080000 as 537395200, and
  // KovDlgDisable as 16. Other entries may lie between the three, but their order must hold.
  EXPECT_TRUE(
      Journal().HasSubsequence({"Panel: KovDlgDialog::KovDlgDialog(null, \"Panel\", 3073)",
                                "Title: KovDlgEditor::KovDlgEditor(Panel, \"Title\", 537395200)",
                                "Title: KovDialog::SetSensitivity(16)"},
                               {}, &why))
      << why;
  EXPECT_EQ(Journal().Count("*SetFather*"), 0);  // the toolkit's own wiring is not the library's
}

}  // namespace

namespace {

using dialogtest::DialogTest;

TEST_F(DialogTest, PanelButtonsGoToTheOneShownWindow) {
  auto* first = new KovDlgDialog(nullptr, "First", 0);
  auto* second = new KovDlgDialog(nullptr, "Second", 0);
  Listen().Listen(first, first->GetDiaOKNotification());
  listener->Listen(second, second->GetWindCloseNotification());
  // Both windows exist already; only shown ones count, hence 0 here and 2 after both are shown.
  EXPECT_EQ(kovhost::PerformPanel("ok"), "panel: 0 windows are open, not one");
  first->SetVisibility(KovDlgShow);
  second->SetVisibility(KovDlgShow);
  EXPECT_EQ(kovhost::PerformPanel("ok"), "panel: 2 windows are open, not one");
  // Hiding First leaves Second as the single target, so "close" goes there; swapping visibility
  // below sends "ok" to First.
  first->SetVisibility(KovDlgHide);
  EXPECT_EQ(kovhost::PerformPanel("close"), "");
  second->SetVisibility(KovDlgHide);
  first->SetVisibility(KovDlgShow);
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
  // Each window is listened to for a different notification, so the two entries prove both the
  // target and the order.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Second KovDlgWindCloseNotification",
                                                       "First KovDlgDiaOKNotification"}));
}

}  // namespace

namespace {

using dialogtest::DialogTest;

// The frame's dialog: its close button is one more notification of its own, beside the close box.
TEST_F(DialogTest, AFrameDialogsCloseButtonAndCloseBoxEachSendTheirNotification) {
  auto* dialog = new KovFrmDialog(nullptr, "Report", 0x10400001);
  dialogtest::Listener& l = Listen();
  l.Listen(dialog, dialog->GetDiaCLOSENotification());
  l.Listen(dialog, dialog->GetWindCloseNotification());
  // The push is refused while the dialog is hidden, and the list checked below shows that it left
  // no notification behind.
  EXPECT_FALSE(dialog->HostPushClose()) << "not open";
  dialog->SetVisibility(KovDlgShow);
  EXPECT_TRUE(dialog->HostPushClose());
  // Delivers the button's notification before the close box is used, which fixes the order that
  // ElementsAre checks.
  kovhost::RunLoop();
  EXPECT_EQ(Ui("Report close"), "");
  EXPECT_THAT(l.heard, ::testing::ElementsAre("Report KovDlgDiaCLOSENotification",
                                              "Report KovDlgWindCloseNotification"));
  // Repeated calls must give the same notification object, not a new one each time.
  EXPECT_EQ(dialog->GetDiaCLOSENotification(), dialog->GetDiaCLOSENotification());
}

// Windows made under the main window go with it when the instance ends: nothing is left alive
// (no test fixture destroys the windows here; the instance's close report is the oracle).
using MainWindowTest = kovtest::HostTest;
// Nothing is released by hand: DialogTest's TearDown would request the destruction of the windows
// and hide a leak, so this fixture leaves that to the end of the instance.
TEST_F(MainWindowTest, TakesTheWindowsUnderItWithItAtTheEnd) {
  KovDialog* main = KovApplicationFrame::GetFrame()->GetMainWindow();
  // Fatal on purpose, as the lines below dereference the main window.
  ASSERT_NE(main, nullptr);
  auto* dialog = new KovFrmDialog(main, "Report", 0);
  new KovDlgLabel(dialog, "Label", 0);
  EXPECT_EQ(dialog->GetParent(), main);
  // The label is a child of the dialog, so the main window counts one child, not two.
  EXPECT_EQ(main->GetChildCount(), 1);
  EXPECT_EQ(KovApplicationFrame::GetFrame()->GetDocumentWindow(), main);
}

}  // namespace
