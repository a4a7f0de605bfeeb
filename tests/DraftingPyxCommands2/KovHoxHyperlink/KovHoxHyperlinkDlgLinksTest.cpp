// New hyperlinks: a URL at once, documents, representations and requirements through the PLM
// chooser (configured per kind, created once, refusing the annotation's own component).
#include "HyperlinkDialogFixture.h"
#include "KovDlgNotify.h"
#include "KovDlgPushButton.h"
#include "KovKnowledgeTypes.h"
#include "KovPLMChooserWindow.h"

namespace {

using kovtest::HyperlinkDialogTest;
using kovtest::Make;

// Drives the hyperlink dialog with scripted UI commands and compares its state as text: Lines()
// for the list, Editors() for the two edit fields, Buttons() for the four icon buttons, and the
// journal for calls made to the host. A link added by a button lives in the dialog's working list
// until OK, when it shows up in model->Links(). The chooser exists only after a first click on a
// PLM button, so a test has to click before it can use Chooser().
class NewHyperlinks : public HyperlinkDialogTest {
 protected:
  kovhost::PLMChooserWindow* Chooser() { return Widget<kovhost::PLMChooserWindow>("PLMChooser"); }
  std::string Buttons() {
    std::string out;
    // One digit per button in this order, so "0000" means that all four are greyed while the
    // chooser is up and "1111" that they are back.
    for (const char* name : {"pPushURL", "pPushDoc", "pPushRep", "pPushReq"})
      out += Widget<KovDlgPushButton>(std::string("URLLinks/") + name)->GetSensitivity() ==
                     KovDlgEnable
                 ? "1"
                 : "0";
    return out;
  }
};

TEST_F(NewHyperlinks, TheURLButtonAppendsOrInsertsAfterTheSelectionWithItsTitle) {
  model->AddURL("http://a.example", "A");
  model->AddURL("http://b.example", "B");
  Open();
  // With no line selected the new link goes to the end and becomes the selected line. Being last
  // of three, it gets an up arrow and the remove icon but no down arrow.
  EXPECT_EQ(Ui("URLLinks/pIconBox/pPushURL click"), "");
  EXPECT_EQ(Lines(), "A=http://a.example;B=http://b.example;=http:// I_TPSUpArrow I_PyxRemove;");
  EXPECT_EQ(Editors(), "|http://");
  EXPECT_EQ(Journal().Count(
                "Text.1: KovIPyxHyperlinksManager::CreateURLHyperlink(\"http://\", \"\", &*)"),
            1);

  EXPECT_EQ(Ui("URLLinks/pHyperlinkList select 1 col 0"), "");
  EXPECT_EQ(Ui("URLLinks/pIconBox click 0"), "");
  EXPECT_EQ(Lines(),
            "A=http://a.example;B=http://b.example;B=http:// I_TPSUpArrow I_TPSDownArrow "
            "I_PyxRemove;=http://;");
  EXPECT_EQ(Editors(), "B|http://");
  EXPECT_EQ(Ui("URLLinks ok"), "");
  EXPECT_EQ(model->Links(), "A=http://a.example;B=http://b.example;B=http://;=http://;|");
}

TEST_F(NewHyperlinks, EachPLMKindConfiguresTheChooserItOpens) {
  Open();
  struct Case {
    const char* button;
    const char* types;
    const char* options;
  } cases[] = {
      {"pPushDoc", "(KovIType{PLMDmtDocument})", "(0, 1, -1)"},
      {"pPushRep", "(KovIType{BrnRepReference})", "(0, 1)"},
      {"pPushReq",
       "(KovIType{Requirement}, KovIType{Customer Requirement}, KovIType{User Requirement}, "
       "KovIType{Requirement Specification})",
       "(0, 1)"},
  };
  for (auto& c : cases) {
    // The mark limits the lines read below to the calls this button caused, since the same chooser
    // is configured again in each pass.
    std::size_t mark = Journal().Mark();
    EXPECT_EQ(Ui(std::string("URLLinks/pIconBox/") + c.button + " click"), "");
    auto lines = Journal().LinesSince(
        mark, {"KovIPLMChooser::SetTypes", "KovIPLMChooser::SetOpenParameters",
               "KovIPLMChooser::SetIntegerOptions", "KovIPLMChooser::SetVisibility"});
    // Has to stop the test on a wrong count, because lines[0] to lines[3] are indexed next.
    ASSERT_EQ(lines.size(), 4u) << c.button;
    EXPECT_EQ(lines[0], std::string("KovIPLMChooser::SetTypes(") + c.types + ")");
    EXPECT_EQ(lines[1],
              "KovIPLMChooser::SetOpenParameters(KovBrnNavOpenParameters(69206020), 140)");
    EXPECT_EQ(lines[2], std::string("KovIPLMChooser::SetIntegerOptions(") + c.options + ", 0)");
    EXPECT_EQ(lines[3], "KovIPLMChooser::SetVisibility(2)");
    kovhost::PLMChooserWindow* chooser = Chooser();  // found while it is shown
    ASSERT_NE(chooser, nullptr) << c.button;
    EXPECT_EQ(Buttons(), "0000");
    EXPECT_EQ(Ui("PLMChooser cancel"), "");
    // The pointer stays usable after the cancel because the dialog hides its chooser and keeps it
    // for the next button.
    EXPECT_FALSE(chooser->IsShown());
    EXPECT_EQ(Buttons(), "1111");
  }
  // One chooser for the dialog's life.
  EXPECT_EQ(Journal().Count("KovPLMUIBasicServices::GetPLMChooserFactory(&*)"), 1);
  EXPECT_EQ(Journal().Count("KovIPLMChooserFactory::CreateChooser(URLLinks, \"PLMChooser\", &*)"),
            1);
  // Three cancelled choosers have added nothing to the list.
  EXPECT_EQ(Lines(), "");
}

TEST_F(NewHyperlinks, AChosenObjectBecomesAPLMLinkWhoseAddressCannotBeEdited) {
  auto document = Make<kovhost::PLMDocument>("Drawing.pdf");
  auto requirement = Make<kovhost::PLMRequirement>("REQ-12");
  model->AddURL("http://a.example", "A");
  Open();
  EXPECT_EQ(Ui("URLLinks/pIconBox/pPushDoc click"), "");
  EXPECT_EQ(Ui("PLMChooser choose Drawing.pdf"), "");
  EXPECT_EQ(Ui("PLMChooser ok"), "");
  EXPECT_EQ(Lines(), "A=http://a.example;=Drawing.pdf I_TPSUpArrow I_PyxRemove;");
  // "(off)" marks a greyed editor: a PLM link shows its target's name there, while its title can
  // still be typed.
  EXPECT_EQ(Editors(), "|Drawing.pdf(off)");
  EXPECT_EQ(Buttons(), "1111");
  EXPECT_EQ(Ui("URLLinks/pTitleEditor type Drawing"), "");
  // The Drawing line is still selected, so the requirement is inserted after it and inherits its
  // title. That is why the stored text reads Drawing=REQ-12.
  EXPECT_EQ(Ui("URLLinks/pIconBox/pPushReq click"), "");
  EXPECT_EQ(Ui("PLMChooser choose REQ-12"), "");
  EXPECT_EQ(Ui("PLMChooser ok"), "");
  EXPECT_EQ(Ui("URLLinks ok"), "");
  EXPECT_EQ(model->Links(), "A=http://a.example;Drawing=Drawing.pdf;Drawing=REQ-12;|");
  auto stored = model->annotation->StoredHyperlinks();
  ASSERT_EQ(stored.size(), 3u);
  // Compares object identity, as an equal name would not prove that the link points at the chosen
  // object.
  EXPECT_EQ(stored[1]->Target(), document.Get());
  EXPECT_EQ(stored[2]->Target(), requirement.Get());
  EXPECT_TRUE(Checks().empty());
}

TEST_F(NewHyperlinks, TheChooserRefusesThePartThatHoldsTheAnnotation) {
  Open();
  EXPECT_EQ(Ui("URLLinks/pIconBox/pPushRep click"), "");
  EXPECT_EQ(Ui("PLMChooser choose Bracket"), "");  // the part's own component
  EXPECT_EQ(Ui("PLMChooser ok"), "");
  EXPECT_EQ(Lines(), "");
  auto notices = kovhost::ShownNotices();
  // The refusal reaches the user as exactly one notice and is not counted as a failed check, which
  // the end of the test confirms.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].name, "InvalidSelectionPanel");
  EXPECT_EQ(notices[0].style, 0x8100000u);
  EXPECT_EQ(notices[0].title, "KovHoxHyperlinkDlg:InvalidSelectionPanelTitle");
  EXPECT_EQ(notices[0].text, "KovHoxHyperlinkDlg:InvalidSelectionPanel");
  EXPECT_EQ(notices[0].parent, "URLLinks");
  // The notice is gone once closed.
  for (KovDlgDialog* window : kovhost::ClassicWindows())
    EXPECT_EQ(dynamic_cast<KovDlgNotify*>(window), nullptr);
  EXPECT_TRUE(Checks().empty());
}

TEST_F(NewHyperlinks, NothingOrTooMuchOrSomethingUnlinkableAddsNoLine) {
  auto first = Make<kovhost::PLMDocument>("One.pdf");
  auto second = Make<kovhost::PLMDocument>("Two.pdf");
  Open();
  auto* chooser = Chooser();
  EXPECT_EQ(chooser, nullptr);
  struct Case {
    const char* name;
    std::vector<KovBaseUnknown*> chosen;
    // Number of failed checks expected: a selection that is not exactly one object fails a check,
    // while a single object that cannot be linked is turned down without one.
    std::size_t checks;
  } cases[] = {
      {"nothing", {}, 1},
      {"two", {first.Get(), second.Get()}, 1},
      {"not linkable", {model->annotation->Owner()}, 0},
  };
  for (auto& c : cases) {
    // Checks() must count this case alone, so the logs of the previous one are cleared.
    Host().ClearLogs();
    EXPECT_EQ(Ui("URLLinks/pIconBox/pPushDoc click"), "");
    // Sets the selection on the window itself, which allows none or two objects. It comes after
    // the click because the chooser does not exist before the first one.
    Chooser()->HostChoose(c.chosen);
    EXPECT_EQ(Ui("PLMChooser ok"), "");
    EXPECT_EQ(Lines(), "") << c.name;
    EXPECT_EQ(Checks().size(), c.checks) << c.name;
    EXPECT_EQ(Buttons(), "1111") << c.name;
  }
}

TEST_F(NewHyperlinks, AnUnresolvableTypeIsLeftOut) {
  kovhost::MakeKnowledgeTypeUnresolvable("User Requirement");
  Open();
  EXPECT_EQ(Ui("URLLinks/pIconBox/pPushReq click"), "");
  EXPECT_EQ(Journal().Count(
                "KovIPLMChooser::SetTypes((KovIType{Requirement}, KovIType{Customer Requirement}, "
                "KovIType{Requirement Specification}))"),
            1);
  // The three other types are still passed on in their usual order, and the one left out is named
  // in a single failed check.
  auto checks = Checks();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_NE(checks[0].find("User Requirement"), std::string::npos);
}

TEST_F(NewHyperlinks, WithoutAChooserFactoryAPLMButtonDoesNothing) {
  Open();
  // Scripting the failure after Open() still works because the dialog asks for the factory at the
  // click, not while it is built.
  Script().Answer("KovPLMUIBasicServices::GetPLMChooserFactory").Status(E_FAIL);
  EXPECT_EQ(Ui("URLLinks/pIconBox/pPushDoc click"), "");
  EXPECT_EQ(Chooser(), nullptr);
  EXPECT_EQ(Buttons(), "1111");
  EXPECT_EQ(Checks().size(), 1u);
  // Icon 1, the document button, stays the selected icon although no chooser came up.
  EXPECT_EQ(Widget<KovDlgIconBox>("URLLinks/pIconBox")->GetSelect(), 1);
}

}  // namespace
