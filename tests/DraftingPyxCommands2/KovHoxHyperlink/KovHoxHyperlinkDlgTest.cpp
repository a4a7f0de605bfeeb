// The hyperlink dialog's list: binding to an annotation, selection, moves and removal by column
// click, the editors, and what reaches the annotation (on OK only, and never with a broken list).
#include "HyperlinkDialogFixture.h"
#include "KovAnnotation.h"
#include "KovDialogAgent.h"
#include "KovFixtures.h"
#include "KovFrontView.h"
#include "KovHoxHyperlinkDlg.h"
#include "KovModel.h"
#include "KovView.h"

namespace {

using kovtest::HyperlinkDialogTest;

// Exercises the dialog's whole cycle on an annotation that starts with links A, B and C and the
// comment "note". Binding copies the links and the comment into the widgets, clicks and typing
// change only the dialog's working list, and Store(), which OK triggers, writes links, comment and
// refresh in that order. Lines() shows the list with its icons and model->Links() shows what the
// annotation holds, so comparing the two tells pending edits from stored ones. Build() has to come
// before SetAnnot(), and the journal and the check log prove which host calls were made or held
// back.
class HyperlinkList : public HyperlinkDialogTest {
 protected:
  // The base set-up comes first because it provides the model that the links are added to.
  // Everything is in place before a test calls Open(), which reads it.
  void SetUp() override {
    HyperlinkDialogTest::SetUp();
    model->AddURL("http://a.example", "A");
    model->AddURL("http://b.example", "B");
    model->AddURL("http://c.example", "C");
    model->annotation->Host_SetComment("note");
  }
};

TEST_F(HyperlinkList, SetAnnotShowsOneLinePerHyperlinkAndTheComment) {
  Open();
  EXPECT_EQ(Lines(), "A=http://a.example;B=http://b.example;C=http://c.example;");
  EXPECT_EQ(Comment(), "note");
  // No line is selected after binding, so both editors are greyed.
  EXPECT_EQ(Editors(), "(off)|(off)");
  std::string why;
  EXPECT_TRUE(
      Journal().HasSubsequence({"Text.1: KovIPyxHyperlinksManager::GetHyperlinks(*)",
                                "Text.1: KovIPyxHyperlinksManager::GetComment(\"note\")",
                                "KovInstantiateComponent(\"KovPLMLinkable\", \"KovIPLMLinkable\")",
                                "KovIPLMLinkable::GetPLMComponent(Text.1, &*)"},
                               {}, &why))
      << why;
  EXPECT_TRUE(Checks().empty());
}

TEST_F(HyperlinkList, ADialogBoundAgainShowsAndStoresTheNewAnnotationAlone) {
  Open();
  dialog->Build();  // built once only
  // Selects a line so that the second binding has live editors to reset. Without it the
  // "(off)|(off)" below would prove nothing.
  EXPECT_EQ(Ui("URLLinks/pHyperlinkList select 1 col 0"), "");
  auto* other = new kovtest::HyperlinkedAnnotation("Text.2");
  model->part->AddChild(other);
  // Gives up the creator's reference. The part holds the child from here on, and the test keeps
  // using the plain pointer.
  other->Release();
  auto* link = new kovhost::Hyperlink(KovUnicodeString("http://z.example"), KovUnicodeString("Z"));
  other->AddStoredHyperlink(link);
  link->Release();
  KovIPyxHyperlinksManager_var manager(static_cast<KovBaseUnknown*>(other));
  EXPECT_EQ(dialog->SetAnnot(manager), 0);
  EXPECT_EQ(Lines(), "Z=http://z.example;");
  EXPECT_EQ(Editors(), "(off)|(off)");
  EXPECT_EQ(Comment(), "");
  // OK must write to Text.2 alone; the two checks that follow look at both annotations.
  EXPECT_EQ(Ui("URLLinks ok"), "");
  EXPECT_EQ(model->Links(), "A=http://a.example;B=http://b.example;C=http://c.example;|note");
  EXPECT_EQ(other->StoredHyperlinks().size(), 1u);
  EXPECT_EQ(dialog->GetChildCount(), 4);  // one set of widgets
}

TEST_F(HyperlinkList, ABindingThatCannotBeMadeAnswersAFailure) {
  auto* unbuilt = new KovHoxHyperlinkDlg(nullptr, "URLLinks");
  KovIPyxHyperlinksManager_var manager(static_cast<KovBaseUnknown*>(model->annotation));
  // Binding before Build() is refused even with a good manager, and binding to a null manager is
  // refused even after Build(). Each refusal records one failed check, hence the two counted
  // below.
  EXPECT_EQ(unbuilt->SetAnnot(manager), E_UNEXPECTED);
  unbuilt->Build();
  KovIPyxHyperlinksManager_var none;
  EXPECT_EQ(unbuilt->SetAnnot(none), E_UNEXPECTED);
  EXPECT_EQ(Checks().size(), 2u);
  unbuilt->RequestDelayedDestruction();
  // Destruction was only requested, so the loop has to run for the dialog to go away within this
  // test.
  kovhost::RunLoop();
}

TEST_F(HyperlinkList, SelectingALineShowsItsIconsAndEditors) {
  Open();
  struct Case {
    // The line numbers to select in one command; "0,2" selects two lines together.
    const char* select;
    const char* lines;
    const char* editors;
  } cases[] = {
      {"0", "A=http://a.example I_TPSDownArrow I_PyxRemove;B=http://b.example;C=http://c.example;",
       "A|http://a.example"},
      {"1",
       "A=http://a.example;B=http://b.example I_TPSUpArrow I_TPSDownArrow "
       "I_PyxRemove;C=http://c.example;",
       "B|http://b.example"},
      {"2", "A=http://a.example;B=http://b.example;C=http://c.example I_TPSUpArrow I_PyxRemove;",
       "C|http://c.example"},
      // Two lines at once: neither icons nor editors.
      {"0,2", "A=http://a.example;B=http://b.example;C=http://c.example;", "(off)|(off)"},
  };
  for (auto& c : cases) {
    // Column 0 holds the title and has no action, so the click only selects. The icons follow the
    // position: up on every line but the first, down on every line but the last, remove on each of
    // them.
    EXPECT_EQ(Ui(std::string("URLLinks/pHyperlinkList select ") + c.select + " col 0"), "");
    EXPECT_EQ(Lines(), c.lines) << c.select;
    EXPECT_EQ(Editors(), c.editors) << c.select;
  }
}

TEST_F(HyperlinkList, ArrowsAndRemoveActOnTheSelectedLineAndTheSelectionFollowsTheMove) {
  Open();
  struct Case {
    // Columns 2, 3 and 4 carry the up, down and remove icons. A removal leaves nothing selected,
    // which is why a click in column 0 comes before the next removal.
    const char* click;  // "LINE COLUMN"
    const char* lines;
    const char* editors;
  } cases[] = {
      {"0 0",
       "A=http://a.example I_TPSDownArrow I_PyxRemove;B=http://b.example;C=http://c.example;",
       "A|http://a.example"},
      // The first line has no up arrow: nothing moves.
      {"0 2",
       "A=http://a.example I_TPSDownArrow I_PyxRemove;B=http://b.example;C=http://c.example;",
       "A|http://a.example"},
      // Down: the icons and the editors follow A to line 1.
      {"0 3",
       "B=http://b.example;A=http://a.example I_TPSUpArrow I_TPSDownArrow "
       "I_PyxRemove;C=http://c.example;",
       "A|http://a.example"},
      {"1 3", "B=http://b.example;C=http://c.example;A=http://a.example I_TPSUpArrow I_PyxRemove;",
       "A|http://a.example"},
      // The last line has no down arrow.
      {"2 3", "B=http://b.example;C=http://c.example;A=http://a.example I_TPSUpArrow I_PyxRemove;",
       "A|http://a.example"},
      {"2 2",
       "B=http://b.example;A=http://a.example I_TPSUpArrow I_TPSDownArrow "
       "I_PyxRemove;C=http://c.example;",
       "A|http://a.example"},
      {"1 2",
       "A=http://a.example I_TPSDownArrow I_PyxRemove;B=http://b.example;C=http://c.example;",
       "A|http://a.example"},
      // A click in the title column of the selected line does nothing.
      {"0 1",
       "A=http://a.example I_TPSDownArrow I_PyxRemove;B=http://b.example;C=http://c.example;",
       "A|http://a.example"},
      {"0 4", "B=http://b.example;C=http://c.example;", "(off)|(off)"},
      {"1 0", "B=http://b.example;C=http://c.example I_TPSUpArrow I_PyxRemove;",
       "C|http://c.example"},
      {"1 4", "B=http://b.example;", "(off)|(off)"},
      {"0 0", "B=http://b.example I_PyxRemove;", "B|http://b.example"},
      {"0 4", "", "(off)|(off)"},
  };
  for (auto& c : cases) {
    std::istringstream click(c.click);
    std::string line, column;
    click >> line >> column;
    EXPECT_EQ(Ui("URLLinks/pHyperlinkList select " + line + " col " + column), "");
    EXPECT_EQ(Lines(), c.lines) << c.click;
    EXPECT_EQ(Editors(), c.editors) << c.click;
    // The working list stays the list's lines: OK would write exactly what is shown.
    dialog->Store();
    std::string shown = Lines(), stored = model->Links();
    for (const char* icon : {" I_TPSUpArrow", " I_TPSDownArrow", " I_PyxRemove"})
      for (std::size_t at; (at = shown.find(icon)) != std::string::npos;)
        shown.erase(at, std::string(icon).size());
    // Links() ends with a bar and the comment, so the emptied list of the last case is stored as
    // "|note".
    EXPECT_EQ(stored, shown + "|note") << c.click;
  }
  EXPECT_TRUE(Checks().empty());
}

TEST_F(HyperlinkList, TypingInTheEditorsRetitlesAndReaddressesTheSelectedLine) {
  Open();
  EXPECT_EQ(Ui("URLLinks/pHyperlinkList select 1 col 0"), "");
  EXPECT_TRUE(Editor("pTitleEditor")->HasFocus());
  // The title is "B", so caret 1 is its end and typing "eta" gives "Beta", not "etaB".
  EXPECT_EQ(Editor("pTitleEditor")->GetCaret(), 1);  // after the last character
  EXPECT_EQ(Ui("URLLinks/pTitleEditor type eta"), "");
  // Typed text is added to what the field holds, so the old address has to be cleared first.
  EXPECT_EQ(Ui("URLLinks/pAdressEditor clear"), "");
  EXPECT_EQ(Ui("URLLinks/pAdressEditor type http://beta.example"), "");
  EXPECT_EQ(Lines(),
            "A=http://a.example;Beta=http://beta.example I_TPSUpArrow I_TPSDownArrow I_PyxRemove;"
            "C=http://c.example;");
  // The list already shows the edits, but the annotation keeps its old links until OK.
  EXPECT_EQ(model->Links(), "A=http://a.example;B=http://b.example;C=http://c.example;|note");
  EXPECT_EQ(Ui("URLLinks ok"), "");
  EXPECT_EQ(model->Links(), "A=http://a.example;Beta=http://beta.example;C=http://c.example;|note");
  EXPECT_EQ(dialog->GetVisibility(), KovDlgHide);
}

TEST_F(HyperlinkList, OKStoresTheListAndTheCommentThenRefreshesTheAnnotation) {
  Open();
  EXPECT_EQ(Ui("URLLinks/pHyperlinkList select 2 col 0"), "");
  // Column 2 is the up arrow: C moves over B, which gives the order A, C, B stored below.
  EXPECT_EQ(Ui("URLLinks/pHyperlinkList select 2 col 2"), "");
  EXPECT_EQ(Ui("URLLinks/EnterField type ,again"), "");
  // Leaves the reads made while binding out of the lines checked, so that only the calls made by
  // OK count.
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(Ui("URLLinks ok"), "");
  auto lines = Journal().LinesSince(mark, {"KovIPyxHyperlinksManager", "KovISpecObject"});
  ASSERT_EQ(lines.size(), 3u);
  // A prefix test, because the number after "Hyperlink#" is not fixed by this test.
  EXPECT_EQ(lines[0].rfind("Text.1: KovIPyxHyperlinksManager::SetHyperlinks((Hyperlink#", 0), 0u)
      << lines[0];
  EXPECT_EQ(lines[1], "Text.1: KovIPyxHyperlinksManager::SetComment(\"note,again\")");
  // The refresh comes last, once both the links and the comment are written.
  EXPECT_EQ(lines[2], "Text.1: KovISpecObject::RefreshSpec(null)");
  EXPECT_EQ(model->Links(), "A=http://a.example;C=http://c.example;B=http://b.example;|note,again");
}

TEST_F(HyperlinkList, CancelAndCloseLeaveTheAnnotationAsItWas) {
  for (const char* leave : {"cancel", "close"}) {
    // Taken before Open(), so a change made by the binding itself would be caught too.
    std::string before = Dump();
    Open();
    EXPECT_EQ(Ui("URLLinks/pHyperlinkList select 0 col 0"), "");
    EXPECT_EQ(Ui("URLLinks/pTitleEditor type lpha"), "");         // a new title
    EXPECT_EQ(Ui("URLLinks/pAdressEditor type /x"), "");          // a new address
    EXPECT_EQ(Ui("URLLinks/pHyperlinkList select 0 col 3"), "");  // a new order
    EXPECT_EQ(Ui("URLLinks/pIconBox/pPushURL click"), "");        // a new link
    EXPECT_EQ(Ui("URLLinks/pHyperlinkList select 0 col 0"), "");
    EXPECT_EQ(Ui("URLLinks/pHyperlinkList select 0 col 4"), "");  // a removed link
    EXPECT_EQ(Ui("URLLinks/EnterField type !"), "");              // a new comment
    EXPECT_EQ(Ui(std::string("URLLinks ") + leave), "");
    EXPECT_EQ(dialog->GetVisibility(), KovDlgHide) << leave;
    EXPECT_EQ(Dump(), before) << leave;
    // Ends this dialog so that the second pass opens a new one on the same annotation.
    Close();
  }
  // Covers both passes, as the journal was not cleared between them.
  EXPECT_EQ(Journal().Count("*SetHyperlinks*"), 0);
  EXPECT_EQ(Journal().Count("*SetComment*"), 0);
}

TEST_F(HyperlinkList, ABrokenListWritesNothing) {
  Open();
  // Written straight into the widget, this makes four rows against three hyperlinks in the working
  // list. Store() must notice the mismatch before its first write, or the annotation would end up
  // half updated.
  List()->SetColumnItem(0, "stray", -1, KovDlgDataAdd);  // a line with no hyperlink behind it
  std::string before = Dump();
  dialog->Store();
  EXPECT_EQ(Dump(), before);
  // The three counts are summed so that one comparison proves that no part of the store took
  // place, the comment included.
  EXPECT_EQ(Journal().Count("*SetHyperlinks*") + Journal().Count("*SetComment*") +
                Journal().Count("*RefreshSpec*"),
            0);
  auto checks = Checks();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_NE(checks[0].find("BOOL IS FALSE"), std::string::npos);
}

TEST_F(HyperlinkList, AListTheHostCouldNotMakeLeavesTheDialogUsableAndStoringNothing) {
  // Has to be set before Open(), because the list widget is made while the dialog is built.
  Script().FailNextAllocation("KovDlgMultiList");
  Open();
  EXPECT_EQ(List(), nullptr);
  EXPECT_EQ(Checks().size(), 3u);  // one per hyperlink that could not be shown
  EXPECT_EQ(Ui("URLLinks/pIconBox/pPushURL click"), "");  // the new link is dropped, not leaked
  EXPECT_EQ(Ui("URLLinks/EnterField type !"), "");
  std::string before = Dump();
  // Without a list nothing is stored, not even the comment typed just before, so a failed widget
  // cannot wipe the annotation's links.
  EXPECT_EQ(Ui("URLLinks ok"), "");
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(Journal().Count("*SetHyperlinks*"), 0);
}

TEST_F(HyperlinkList, AManagerThatIsNoFeatureIsWrittenThenReported) {
  Open();
  // Taken away after the binding, so only the refresh is affected. Links and comment are written
  // first and stay written; the refresh that cannot be made shows up as one failed check.
  Script().RemoveInterface(model->annotation, KovISpecObject::ClassId());
  dialog->Store();
  EXPECT_EQ(Journal().Count("*SetHyperlinks*"), 1);
  EXPECT_EQ(Journal().Count("*SetComment*"), 1);
  EXPECT_EQ(Journal().Count("*RefreshSpec*"), 0);
  EXPECT_EQ(Checks().size(), 1u);
}

TEST_F(HyperlinkList, AnAnnotationWithoutLinksOrCommentOpensEmptyAndStoresEmpty) {
  // This class's SetUp() has already added A, B, C and the note. Calling the base versions by name
  // replaces that model with a new one and skips those additions.
  HyperlinkDialogTest::TearDown();
  HyperlinkDialogTest::SetUp();  // a fresh annotation with nothing on it
  Open();
  EXPECT_EQ(Lines(), "");
  EXPECT_EQ(Editors(), "(off)|(off)");
  EXPECT_EQ(Comment(), "");
  EXPECT_EQ(Ui("URLLinks ok"), "");
  // An empty list is still written, as is the empty comment. Skipping the call when there is
  // nothing to store would keep a user from removing the last link.
  EXPECT_EQ(Journal().Count("Text.1: KovIPyxHyperlinksManager::SetHyperlinks(())"), 1);
  EXPECT_EQ(Journal().Count("Text.1: KovIPyxHyperlinksManager::SetComment(\"\")"), 1);
}

TEST_F(HyperlinkList, ADoubleClickOpensTheLinesTarget) {
  Open();
  EXPECT_EQ(Ui("URLLinks/pHyperlinkList activate 1"), "");
  std::string why;
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovNuqTooltipItemURL::KovNuqTooltipItemURL(\"B\", \"http://b.example\", \"\", 1)",
       "KovINuqTooltipItemLink::OpenLink()"},
      {}, &why))
      << why;
}

TEST_F(HyperlinkList, StateCommandOwnersAcceptTheDialogsButtons) {
  Open();
  auto* ok = new KovDialogAgent("OKPanel");
  auto* cancel = new KovDialogAgent("CancelPanel");
  // The agents stand for the transitions of a state command: accepting a button ties its
  // notification to the agent. Only a null agent is refused.
  EXPECT_EQ(dialog->AcceptOnPushOKButton(ok), 0);
  EXPECT_EQ(dialog->AcceptOnPushCancelButton(cancel), 0);
  EXPECT_EQ(dialog->AcceptOnPushOKButton(nullptr), E_UNEXPECTED);
  EXPECT_EQ(dialog->AcceptOnPushCancelButton(nullptr), E_UNEXPECTED);
  EXPECT_TRUE(ok->TakesNotification(dialog, dialog->GetDiaOKNotification()));
  EXPECT_FALSE(ok->TakesNotification(dialog, dialog->GetDiaCANCELNotification()));
  EXPECT_TRUE(cancel->TakesNotification(dialog, dialog->GetDiaCANCELNotification()));
  // The window's close box counts as Cancel, so one agent takes both notifications.
  EXPECT_TRUE(cancel->TakesNotification(dialog, dialog->GetWindCloseNotification()));
  EXPECT_FALSE(cancel->TakesNotification(dialog, dialog->GetDiaOKNotification()));
  // The dialog does not take ownership of the agents, so the test has to dispose of them.
  ok->RequestDelayedDestruction();
  cancel->RequestDelayedDestruction();
}

TEST_F(HyperlinkList, ItsResourcesAreItsOwnThenTheHostDialogs) {
  Open();
  EXPECT_EQ(dialog->GetResourceFilename(0), KovString("KovHoxHyperlinkDlg"));
  // Index 0 is the dialog's own file and later indexes are shifted down by one for the host: 1
  // gives host file 0 and 3 gives host file 2.
  EXPECT_EQ(dialog->GetResourceFilename(1), KovString("HostResourceFile0"));
  EXPECT_EQ(dialog->GetResourceFilename(3), KovString("HostResourceFile2"));
  EXPECT_EQ(Widget<KovDialog>("URLLinks/pTitleLabel")->GetTitle(),
            KovUnicodeString("KovHoxHyperlinkDlg:pTitleLabel.Title"));
}

TEST_F(HyperlinkList, DumpUiShowsTheDialogAsTheDesignerSeesIt) {
  Open();
  EXPECT_EQ(Ui("URLLinks/pHyperlinkList select 1 col 0"), "");
  EXPECT_EQ(kovhost::DumpUi(),
            "open windows:\n"
            "  window \"URLLinks\" style 0xC01 ok on cancel on apply off\n"
            "    multilist \"pHyperlinkList\" lines 3 selected (1)\n"
            "      line 0: \"A\" | \"http://a.example\" | \"\" | \"\" | \"\"\n"
            "      line 1: \"B\" | \"http://b.example\" | \"\" [I_TPSUpArrow] | \"\" "
            "[I_TPSDownArrow] | \"\" [I_PyxRemove]\n"
            "      line 2: \"C\" | \"http://c.example\" | \"\" | \"\" | \"\"\n"
            "    frame \"Frame1\"\n"
            "      label \"pAdressLabel\"\n"
            "      editor \"pTitleEditor\" text \"B\" focus\n"
            "      editor \"pAdressEditor\" text \"http://b.example\"\n"
            "      iconbox \"pIconBox\" selected 0\n"
            "        button \"pPushURL\"\n"
            "        button \"pPushDoc\"\n"
            "        button \"pPushRep\"\n"
            "        button \"pPushReq\"\n"
            "      label \"pTitleLabel\"\n"
            "    frame \"pCommentFrame\"\n"
            "      editor \"EnterField\" text \"note\"\n"
            "    frame \"Frame2\"\n"
            "      button \"PushButton1\"\n"
            "      label \"pCommentLabel\"\n");
}

}  // namespace

namespace {

using kovtest::HyperlinkDialogTest;

// The model's own annotations carry a hyperlinks manager too: the dialog works on a text of the
// default part as on the small fixture.
TEST_F(HyperlinkDialogTest, TheModelsAnnotationsHaveHyperlinksAndAComment) {
  kovhost::Annotation* text = kovtest::LoadTextInFrontView();
  // The pointer is used without further tests below, so a null has to stop the test here.
  ASSERT_NE(text, nullptr);
  KovIPyxHyperlinksManager_var manager(static_cast<KovBaseUnknown*>(text));
  ASSERT_TRUE(manager);
  EXPECT_TRUE(KovILinkableObject_var(static_cast<KovBaseUnknown*>(text)));

  // Built by hand so that it can be bound to this text. Build() comes before SetAnnot(), which
  // refuses a dialog that is not built.
  dialog = new KovHoxHyperlinkDlg(nullptr, "URLLinks");
  dialog->Build();
  EXPECT_EQ(dialog->SetAnnot(manager), 0);
  owner = new kovtest::HyperlinkOwner(dialog);
  dialog->SetVisibility(KovDlgShow);
  EXPECT_EQ(Ui("URLLinks/pIconBox/pPushURL click"), "");
  // The text had no selected line to copy a title from, so the new link starts untitled and "Site"
  // becomes its whole title.
  EXPECT_EQ(Ui("URLLinks/pTitleEditor type Site"), "");
  EXPECT_EQ(Ui("URLLinks/EnterField type checked"), "");
  EXPECT_EQ(Ui("URLLinks ok"), "");
  std::string dump = kovhost::DumpModel();
  EXPECT_NE(dump.find("text \"Text.1\""), std::string::npos);
  EXPECT_NE(dump.find(" comment=\"checked\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("hyperlink \"\" address=\"http://\" title=\"Site\""), std::string::npos)
      << dump;
  EXPECT_EQ(Journal().Count("Text.1: KovISpecObject::RefreshSpec(null)"), 1);
  // The own component is the part's.
  EXPECT_EQ(Journal().Count("KovIPLMLinkable::GetPLMComponent(Text.1, &*)"), 1);
}

}  // namespace
