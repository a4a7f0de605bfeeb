// The NOA text edition: the drafting text editor on one text of a detail, each input rebuilding
// it, validated kept, closed otherwise undone; and nothing to edit ending the command at once.
#include <gtest/gtest.h>

#include <string>

#include "KovDetails.h"
#include "KovDrwTextEditDlg.h"
#include "KovFrmLayout.h"
#include "KovModelKeys.h"
#include "KovTPSCmdNOAModifiableTextEdition.h"
#include "NoaTestSupport.h"

namespace {

using noatest::NoaTest;

class NoaTextEdition : public NoaTest {
 protected:
  kovhost::ModelObject* DetailText() {
    return kovhost::Model::Current().Lookup("Details/Detail.2/Text.2").Leaf();
  }
};

TEST_F(NoaTextEdition, ValidatedKeepsTheInputsAndAnythingElseUndoesThem) {
  struct Case {
    const char* button;
    const char* text;  // the detail text afterwards
  };
  const Case cases[] = {{"ok", "Ra 0.8 max"}, {"cancel", "Ra 0.8"}, {"close", "Ra 0.8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    kovhost::ModelObject* text = DetailText();
    ASSERT_NE(text, nullptr);
    const std::size_t mark = Journal().Mark();
    designer.construct([text] { return new KovTPSCmdNOAModifiableTextEdition(Unknown(text)); });
    ASSERT_NE(designer.activeCommand(), nullptr);
    EXPECT_EQ(kovhost::PerformTyping(" max"), "");
    kovhost::RunLoop();
    EXPECT_EQ(text->Text(kovhost::keys::Text), "Ra 0.8 max");
    EXPECT_EQ(Journal().LinesSince(mark, {"KovIBuild"}).size(), 1u) << "one build per input";
    EXPECT_EQ(kovhost::PerformPanel(c.button), "");
    kovhost::RunLoop();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_EQ(text->Text(kovhost::keys::Text), c.text);
    if (std::string(c.button) == "ok") {
      ASSERT_TRUE(designer.undo());
      EXPECT_EQ(text->Text(kovhost::keys::Text), "Ra 0.8");
    }
  }
}

// Without a text, a drafting text or a layout there is nothing to edit: the command ends by
// itself instead of waiting for a host cancel.
TEST_F(NoaTextEdition, NothingToEditEndsAtOnce) {
  struct Case {
    const char* what;
    bool noLayout;
    bool face;  // a face instead of a text
  };
  const Case cases[] = {
      {"no text", false, false}, {"no drafting text", false, true}, {"no layout", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.noLayout)
      Script()
          .Answer("KovFrmLayout::GetCurrentLayout")
          .Returns(static_cast<KovFrmLayout*>(nullptr));
    kovhost::ModelObject* object = c.face
                                       ? kovhost::Model::Current().Lookup("Bracket/Face.Top").Leaf()
                                       : (c.noLayout ? DetailText() : nullptr);
    const std::string before = Dump();
    designer.construct([object] { return new KovTPSCmdNOAModifiableTextEdition(Unknown(object)); });
    kovhost::RunLoop();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_EQ(Widget("KovDrwTextEditDlg"), nullptr);
    EXPECT_EQ(Dump(), before);
    Script().ClearAnswers("KovFrmLayout::GetCurrentLayout");
  }
}

}  // namespace
