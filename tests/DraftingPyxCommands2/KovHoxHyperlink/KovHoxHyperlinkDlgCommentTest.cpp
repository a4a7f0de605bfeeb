// The comment (typed, imported from a text file, or shown read-only), the read-only mode's
// list, and the link kind the dialog remembers across restarts of the host.
#include <sys/stat.h>

#include "HyperlinkDialogFixture.h"
#include "KovDlgPushButton.h"
#include "KovDlgStdFile.h"
#include "KovSettingRepository.h"

namespace {

using kovtest::HyperlinkDialogTest;

class HyperlinkComment : public HyperlinkDialogTest {
 protected:
  void SetUp() override {
    // The base has to come first, since it creates the model that the next lines fill. The links
    // and the comment are in place before a test calls Open, so the dialog starts out with them.
    HyperlinkDialogTest::SetUp();
    model->AddURL("http://a.example", "A");
    model->AddURL("http://b.example", "B");
    model->annotation->Host_SetComment("abc");
  }
  // Opens the file window from the import button and chooses a file in it.
  void Choose(const std::string& path) {
    // Choosing a path imports nothing yet; the caller still has to press ok, cancel or close in
    // the file window. An empty answer from Ui means that the step was carried out.
    EXPECT_EQ(Ui("URLLinks/Frame2/PushButton1 click"), "");
    EXPECT_EQ(Ui("FileView choose " + path), "");
  }
  bool FileWindowOpen() {
    std::string error;
    return kovhost::FindUiWidget("FileView", error) != nullptr;
  }
  kovtest::ScratchDir dir;
};

TEST_F(HyperlinkComment, TheImportButtonOpensAFileWindowForTextFiles) {
  Open();
  EXPECT_EQ(Ui("URLLinks/PushButton1 click"), "");
  auto* files = Widget<KovDlgStdFile>("FileView");
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->GetStyle(), 0x200u);
  EXPECT_EQ(files->GetTitle(), KovUnicodeString("Import File"));
  EXPECT_EQ(files->GetParent(), dialog);
  EXPECT_NE(kovhost::DumpUi().find(
                "file-window \"FileView\" style 0x200 ok on cancel on apply on title \"Import "
                "File\" filters (\"Text Files (*.txt)\" \"*.txt\", \"All Files (*.*)\" \"*.*\")"),
            std::string::npos);
}

TEST_F(HyperlinkComment, AFileIsAppendedToTheCommentOnOKOrCloseAndNothingOnCancel) {
  std::string notes = dir.File("notes.txt", "def");
  // The cases run one after the other on the same dialog, so the comment grows: cancel leaves
  // "abc", ok makes it "abcdef", and close adds the file once more for "abcdefdef". Unlike a drop
  // onto the annotation, the import puts no line feed in between.
  struct Case {
    const char* button;
    const char* comment;
  } cases[] = {{"cancel", "abc"}, {"ok", "abcdef"}, {"close", "abcdefdef"}};
  Open();
  for (auto& c : cases) {
    Choose(notes);
    EXPECT_EQ(Ui(std::string("FileView ") + c.button), "");
    EXPECT_EQ(Comment(), c.comment) << c.button;
    EXPECT_FALSE(FileWindowOpen()) << c.button;  // destroyed in every case
  }
  // Up to here the imports live only in the dialog's editor. The model gets them when the dialog's
  // own OK makes the owner call Store.
  EXPECT_EQ(model->Links(), "A=http://a.example;B=http://b.example;|abc");
  EXPECT_EQ(Ui("URLLinks ok"), "");
  EXPECT_EQ(model->Links(), "A=http://a.example;B=http://b.example;|abcdefdef");
}

TEST_F(HyperlinkComment, WhatIsNoReadableTextFileLeavesTheCommentAlone) {
  // Opening a pipe for reading normally blocks until somebody writes to it, so code that opened
  // the path without looking at its kind could hang this test.
  ASSERT_EQ(::mkfifo(dir.Path("pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.path / "folder");
  Open();
  for (const std::string& path :
       {dir.Path("missing.txt"), dir.Path("folder"), dir.Path("pipe"), dir.File("empty.txt", "")}) {
    Choose(path);
    EXPECT_EQ(Ui("FileView ok"), "");
    EXPECT_EQ(Comment(), "abc") << path;
    EXPECT_FALSE(FileWindowOpen()) << path;
  }
}

TEST_F(HyperlinkComment, ReadOnlyShowsTheCommentAndIgnoresTheListButStillOpensTargets) {
  Open();
  // Needs a built dialog, so it comes after Open. The comment moves to a separate read-only editor
  // attached like the editable one, which is hidden together with Frame1.
  dialog->LimitEditability();
  auto* readOnly = Editor("pReadOnlyEditor");
  ASSERT_NE(readOnly, nullptr);
  EXPECT_EQ(readOnly->GetText(), KovUnicodeString("abc"));
  EXPECT_TRUE(readOnly->IsReadOnly());
  EXPECT_EQ(readOnly->GetStyle(), 0x24080000u);
  EXPECT_EQ(readOnly->GetVisibleTextHeight(), 7);
  EXPECT_EQ(readOnly->GetVisibleTextWidth(), 30);
  EXPECT_EQ(readOnly->GetParent(), Widget<KovDialog>("URLLinks/pCommentFrame"));
  EXPECT_EQ(readOnly->GetPlacement().attachedSides,
            Editor("EnterField")->GetPlacement().attachedSides);
  EXPECT_FALSE(Editor("EnterField")->IsShown());
  EXPECT_FALSE(Widget<KovDialog>("URLLinks/Frame1")->IsShown());

  // Neither the title cell nor a cell of the icon columns reacts: Lines shows no icons after the
  // addresses, and both editors stay empty and disabled.
  EXPECT_EQ(Ui("URLLinks/pHyperlinkList select 1 col 0"), "");
  EXPECT_EQ(Ui("URLLinks/pHyperlinkList select 1 col 4"), "");
  EXPECT_EQ(Lines(), "A=http://a.example;B=http://b.example;");
  EXPECT_EQ(Editors(), "(off)|(off)");
  EXPECT_EQ(Ui("URLLinks/pHyperlinkList activate 0"), "");
  EXPECT_EQ(Journal().Count("KovINuqTooltipItemLink::OpenLink()"), 1);

  // The comment may not change: no file comes into it.
  EXPECT_EQ(Ui("URLLinks/PushButton1 click"), "");
  EXPECT_FALSE(FileWindowOpen());
  EXPECT_EQ(Widget<KovDlgPushButton>("URLLinks/PushButton1")->GetSensitivity(), KovDlgDisable);
  EXPECT_EQ(Ui("URLLinks/pReadOnlyEditor type x"), "");
  EXPECT_EQ(readOnly->GetText(), KovUnicodeString("abc"));

  dialog->LimitEditability();  // once entered, read-only stays as it is
  // A second call that built its editor again would make this three.
  EXPECT_EQ(Widget<KovDialog>("URLLinks/pCommentFrame")->GetChildCount(), 2);
  EXPECT_EQ(Ui("URLLinks ok"), "");
  // Store still runs on OK in this mode, and it must write back the same links and comment, not
  // the contents of the hidden or empty editors.
  EXPECT_EQ(model->Links(), "A=http://a.example;B=http://b.example;|abc");
}

TEST_F(HyperlinkComment, LimitingAnUnbuiltDialogIsAFailedCheck) {
  auto* unbuilt = new KovHoxHyperlinkDlg(nullptr, "URLLinks");
  // One check fails and the call returns. The fixture does not know this dialog, so the test
  // itself has to request its destruction and run the loop.
  unbuilt->LimitEditability();
  EXPECT_EQ(Checks().size(), 1u);
  unbuilt->RequestDelayedDestruction();
  kovhost::RunLoop();
}

class LinkKindPreference : public HyperlinkDialogTest {
 protected:
  int Restored() { return Widget<KovDlgIconBox>("URLLinks/pIconBox")->GetSelect(); }
  // An open dialog must be ended with Close() before this. The model is released before the host
  // closes and made again in the new one, so none of its objects outlives its host. A failed
  // ASSERT here only leaves this helper, not the test that called it.
  void RestartHost() {
    model.reset();
    ASSERT_TRUE(kovhost::HostInstance::Close().Clean());
    kovhost::HostInstance::Open();
    model.emplace();
  }
};

TEST_F(LinkKindPreference, TheLastKindClickedIsSelectedByTheNextDialogAfterARestart) {
  Open();
  EXPECT_EQ(Restored(), 0);  // nothing stored yet
  EXPECT_EQ(Ui("URLLinks/pIconBox/pPushRep click"), "");
  // Clicking the kind opens a chooser; cancelling it links nothing, but the clicked kind stays
  // selected and is the one remembered.
  EXPECT_EQ(Ui("PLMChooser cancel"), "");
  double during = -1;
  // While the dialog is open the session holds no value, so the click alone stores nothing.
  EXPECT_FALSE(kovhost::SessionPreference("KovPyxSession", "KovHoxHyperlinkDlg.IconBox", &during));
  Close();  // the destructor writes it
  double written = -1;
  EXPECT_TRUE(kovhost::SavedPreference("KovPyxSession", "KovHoxHyperlinkDlg.IconBox", &written));
  EXPECT_EQ(written, 2.0);

  // With a new host the kind can only come from the saved preference, not from anything kept in
  // memory.
  RestartHost();
  Open();
  EXPECT_EQ(Restored(), 2);
  EXPECT_EQ(Journal().Count("pIconBox: KovDlgIconBox::SetSelect(2, 0)"), 1);
}

// A stored 7 is out of range and is treated like no stored value: kind 0 is selected and no check
// fails. A repository that cannot be reached is an error, logged once, and the dialog selects
// nothing.
TEST_F(LinkKindPreference, AnUnusableStoredKindOrRepositoryIsNoKind) {
  struct Case {
    const char* name;
    void (*prepare)();
    int selected;
    std::size_t checks;
  } cases[] = {
      {"out of range",
       [] { kovhost::SetSavedPreference("KovPyxSession", "KovHoxHyperlinkDlg.IconBox", 7); }, 0, 0},
      // The icon box keeps its own default: nothing selected.
      {"no repository", [] { kovhost::MakePreferenceRepositoryUnavailable("KovPyxSession"); }, -1,
       1},
  };
  for (auto& c : cases) {
    // A fresh host for each case, because closing the dialog of the case before stores its kind.
    // The preparation has to come between the restart and Open, which reads the preference.
    RestartHost();
    c.prepare();
    Open();
    EXPECT_EQ(Restored(), c.selected) << c.name;
    // Counted before Close, so errors from the destructor's attempt to store the kind are not
    // included.
    EXPECT_EQ(Checks().size(), c.checks) << c.name;
    Close();
  }
}

}  // namespace
