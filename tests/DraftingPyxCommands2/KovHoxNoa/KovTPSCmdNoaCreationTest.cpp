// The NOA command: the edit form and its lock, leaders on geometry and none on an annotation,
// what the end does with the type (the name, the notice), the project flag beside a position
// link, the catalog description of a ditto, the toolbar of an edit, and any text typed.
#include <gtest/gtest.h>

#include <string>

#include "KovDlgEditor.h"
#include "KovDlgNotify.h"
#include "KovIAnnLockAccess.h"
#include "KovLinkInfo.h"
#include "KovModelKeys.h"
#include "KovTPSCmdNoaCreation.h"
#include "KovTPSNoaWnd.h"
#include "NoaTestSupport.h"

namespace {

using noatest::kDef;
using noatest::kRep;
using noatest::NoaTest;

class NoaCommand : public NoaTest {
 protected:
  KovTPSCmdNoaCreation* Command() {
    return dynamic_cast<KovTPSCmdNoaCreation*>(designer.activeCommand());
  }
  int Notices(const std::string& name) {
    int n = 0;
    for (const kovhost::ShownNotice& notice : kovhost::ShownNotices()) n += notice.name == name;
    return n;
  }
};

// On geometry the NOA points at its anchor; on a picked annotation it gets no leader of its own.
TEST_F(NoaCommand, ALeaderOnlyOffAnAnnotation) {
  StartOnTop();
  ASSERT_NE(Made(), nullptr);
  EXPECT_EQ(Made()->Drafting()->Leaders().size(), 1u);
  EXPECT_TRUE(Made()->Bool(kovhost::keys::NoaReference));
  designer.cancel();
  designer.start("KovTPSCmdNoaCreation");
  ASSERT_TRUE(designer.pick(std::string(noatest::kFrontView) + "/NOA.1"));
  ASSERT_NE(Made(), nullptr);
  EXPECT_TRUE(Made()->Drafting()->Leaders().empty());
}

// "DisableTemplateCreation" not 0: a creation only shows its notice; an edit still opens.
TEST_F(NoaCommand, DisabledTemplatesRefuseCreationsButNotEdits) {
  kovhost::SetSetting("KovTPSEditor", "DisableTemplateCreation", 1);
  const std::string before = Dump();
  designer.start("KovTPSCmdNoaCreation");
  kovhost::RunLoop();
  EXPECT_EQ(Notices("InfoNoaNotAllowed"), 1);
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Dump(), before);
  KovCommand* edit =
      designer.construct([] { return new KovTPSCmdNoaCreation(Unknown(Reference())); });
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(Command(), nullptr);
  ASSERT_NE(Command()->GetWindow(), nullptr);
  EXPECT_EQ(Command()->GetWindow()->GetEditionMode(), 1);
  EXPECT_EQ(Widget(std::string(kDef) + "DefFrameNoaEdt")->GetSensitivity(), KovDlgDisable);
}

// A locked NOA's edit form does nothing and ends.
TEST_F(NoaCommand, TheEditFormOfALockedNoaOpensNothing) {
  Script().Answer("KovDrwAnnotationServices::IsAnnotationLocked").Returns(1);
  const std::string before = Dump();
  designer.construct([] { return new KovTPSCmdNoaCreation(Unknown(Reference())); });
  kovhost::RunLoop();
  EXPECT_EQ(Widget("KovTPSNoaWnd"), nullptr);
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Dump(), before);
}

// The edit keeps the NOA's name; OK of an edit is one undo step of what was typed.
TEST_F(NoaCommand, AnEditChangesTheTypeButNotTheName) {
  designer.construct([] { return new KovTPSCmdNoaCreation(Unknown(Reference())); });
  ASSERT_NE(Command(), nullptr);
  const std::string before = Dump();
  ASSERT_EQ(Ui(std::string(kDef) + "DefFrameNoaEdt type X"), "");
  ASSERT_EQ(kovhost::PerformPanel("ok"), "");
  kovhost::RunLoop();
  EXPECT_EQ(Reference()->Name(), "NOA.1");
  EXPECT_EQ(Reference()->Text(kovhost::keys::NoaType), "Surface finishX");
  const std::string after = Dump();
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(Dump(), before);
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(Dump(), after);
}

// OK keeps the NOA named by its type, " " with a notice when it has none; Cancel and close leave
// the model as it was.
TEST_F(NoaCommand, TheEndKeepsOrUndoesByTheButton) {
  struct Case {
    const char* button;
    const char* typed;  // null: nothing typed
    const char* name;   // null: nothing kept
    int notices;
  };
  const Case cases[] = {{"ok", "Weld prep", "Weld prep", 0},
                        {"ok", nullptr, " ", 1},
                        {"cancel", "Draft", nullptr, 0},
                        {"close", "Draft", nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.typed ? c.typed : ""));
    const std::string before = Dump();
    const int noticesBefore = Notices("InfoNoaWithoutType");
    StartOnTop();
    if (c.typed) {
      ASSERT_EQ(Ui(std::string(kDef) + "DefFrameNoaEdt type " + c.typed), "");
    }
    ASSERT_EQ(Ui(std::string("KovTPSNoaWnd ") + c.button), "");
    kovhost::RunLoop();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_EQ(Notices("InfoNoaWithoutType") - noticesBefore, c.notices);
    if (!c.name) {
      EXPECT_EQ(Dump(), before);
      continue;
    }
    ASSERT_NE(Made(), nullptr);
    EXPECT_EQ(Made()->Name(), c.name);
    ASSERT_TRUE(designer.undo());
    EXPECT_EQ(Dump(), before);
  }
}

// With the project flag the end asks for the 2D annotation's position link; without, it does not.
TEST_F(NoaCommand, TheProjectFlagLooksForAPositionLink) {
  struct Case {
    int flag;
    bool link;
    int asked;  // GetPositionLink calls at the end
  };
  const Case cases[] = {{0, false, 0}, {0, true, 0}, {1, false, 1}, {1, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.flag) + (c.link ? " with a link" : " without"));
    StartOnTop();
    ASSERT_NE(Made(), nullptr);
    KovVar<kovhost::LinkInfo> link;
    if (c.link) {
      link.Attach(new kovhost::LinkInfo());
      Made()->Drafting()->SetPositionLink(link.Get());
    }
    Script().Answer("KovTPSCheckProject::IsActive").Returns(c.flag).Optional();
    const std::size_t mark = Journal().Mark();
    ASSERT_EQ(Ui("KovTPSNoaWnd ok"), "");
    kovhost::RunLoop();
    int asked = 0;
    for (const std::string& line : Journal().LinesSince(mark, {"GetPositionLink"})) {
      (void)line;
      ++asked;
    }
    EXPECT_GE(asked, c.asked);
    EXPECT_EQ(Journal().LinesSince(mark, {"IsActive"}).size(), 1u);
    Made()->Drafting()->SetPositionLink(nullptr);
    Script().ClearAnswers("KovTPSCheckProject::IsActive");
    designer.undo();
  }
}

// A NOA described by a ditto in its catalog has the description's attribute reset at OK.
TEST_F(NoaCommand, ACatalogDescriptionByDittoIsResetAtOk) {
  StartOnTop();
  ASSERT_NE(Made(), nullptr);
  Made()->SetProperty(kovhost::keys::CatalogDescriptionDitto, true);
  ASSERT_EQ(Ui(std::string(kRep) + "RepFrameDittoRbt check"), "");
  ASSERT_EQ(Ui(std::string(kRep) + "RepFrameBrowser check"), "");
  ASSERT_TRUE(designer.document("Details"));
  ASSERT_TRUE(designer.pick("Details/Detail.1"));
  const std::size_t mark = Journal().Mark();
  ASSERT_EQ(Ui("KovTPSNoaWnd ok"), "");
  kovhost::RunLoop();
  EXPECT_FALSE(Made()->Has(kovhost::keys::CatalogDescriptionDitto));
  EXPECT_EQ(Journal().LinesSince(mark, {"UpdateAnnotation"}).size(), 1u);
  EXPECT_EQ(Journal().LinesSince(mark, {"UnsetValue"}).size(), 1u);
}

// In an edit the toolbar is not the NOA's to change.
TEST_F(NoaCommand, AnEditLeavesTheToolbarAlone) {
  designer.construct([] { return new KovTPSCmdNoaCreation(Unknown(Reference())); });
  ASSERT_NE(Command(), nullptr);
  const std::string before = Dump();
  EXPECT_EQ(Command()->OverloadToolbar(), E_FAIL);
  EXPECT_EQ(Dump(), before);
}

// Types and texts of any characters and length go into the NOA as typed.
TEST_F(NoaCommand, AnyTypedTypeOrTextIsKeptAsTyped) {
  const std::string cases[] = {"\"quoted\" \\ back",   "tab\there",     "Ünïcödé ∅ 公差",
                               "line\nbreak",          "%s %n {} $(x)", "/a/../b;",
                               std::string(10000, 'x')};
  for (const std::string& typed : cases) {
    SCOPED_TRACE(typed.substr(0, 20));
    StartOnTop();
    auto* type = dynamic_cast<KovDlgEditor*>(Widget(std::string(kDef) + "DefFrameNoaEdt"));
    auto* text = dynamic_cast<KovDlgEditor*>(Widget(std::string(kRep) + "RepFrameTextEdt"));
    ASSERT_NE(type, nullptr);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(type->HostType(KovUnicodeString(typed.c_str())));
    ASSERT_TRUE(text->HostType(KovUnicodeString(typed.c_str())));
    kovhost::RunLoop();
    ASSERT_EQ(Ui("KovTPSNoaWnd ok"), "");
    kovhost::RunLoop();
    ASSERT_NE(Made(), nullptr);
    EXPECT_EQ(Made()->Text(kovhost::keys::NoaType), typed);
    EXPECT_EQ(Made()->Text(kovhost::keys::NoaText), typed);
    EXPECT_EQ(Made()->Drafting()->Text(kovhost::keys::Text), typed);
    EXPECT_EQ(Made()->Name(), typed);
    designer.undo();
  }
}

}  // namespace
