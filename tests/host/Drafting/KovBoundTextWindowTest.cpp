// The one-line text windows the datum commands read back: the editor bound to a datum feature's
// label or a datum target's text, typing over a selection, `type` reaching the one shown window,
// and what `dump ui` shows of it.
#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovDrwDatumTargetDlg.h"
#include "KovDrwTextEditDlg.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovTextDialogWindow.h"

namespace {

class BoundTextWindowTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("annotated"));
  }
  static kovhost::Annotation* At(const char* name) {
    return dynamic_cast<kovhost::Annotation*>(
        kovhost::Model::Current()
            .Lookup(std::string("Bracket/Annotation Set.1/Front View.1/") + name)
            .Leaf());
  }
  static KovISpecObject* Spec(kovhost::Annotation* annotation) {
    return static_cast<KovISpecObject*>(annotation);
  }
};

TEST_F(BoundTextWindowTest, TypingOverTheSelectionReachesTheDatumLabel) {
  kovhost::Annotation* datum = At("Datum.1");
  ASSERT_NE(datum, nullptr);
  auto* window = new KovTextDialogWindow(nullptr, "DatumFeatureCreation");
  window->Build(0);
  window->SetVisibility(KovDlgShow);
  window->SetText(Spec(datum));
  ASSERT_NE(window->GetEditor(), nullptr);
  EXPECT_STREQ(window->GetEditor()->GetText().ConvertToChar(), "A");
  window->GetEditor()->SetSelection(0, 1);
  std::string ui = kovhost::DumpUi();
  EXPECT_NE(ui.find("text-window \"DatumFeatureCreation\" mode 0"), std::string::npos) << ui;
  EXPECT_NE(ui.find("editor \"Editor\" text \"A\" selected 0-1"), std::string::npos) << ui;
  EXPECT_EQ(kovhost::PerformTyping("QR"), "");
  EXPECT_EQ(datum->Drafting()->Text("label"), "QR");
  EXPECT_EQ(kovhost::PerformTyping("S"), "");
  EXPECT_EQ(datum->Drafting()->Text("label"), "QRS");
  EXPECT_TRUE(Journal().Lines({"SetLabel"}).empty()) << "the window's writing is the host's";
  window->RequestDelayedDestruction();
  kovhost::Designer().run();
}

TEST_F(BoundTextWindowTest, TheTargetDialogWritesTheTargetText) {
  kovhost::Annotation* target = At("Datum Target.1");
  ASSERT_NE(target, nullptr);
  auto* dialog = new KovDrwDatumTargetDlg(nullptr, nullptr, "DatumTargetCreation");
  dialog->Build(4);
  dialog->SetVisibility(KovDlgShow);
  dialog->SetText(Spec(target));
  EXPECT_EQ(kovhost::PerformTyping("X"), "");
  EXPECT_EQ(target->Drafting()->Text("text"), "A1X");
  EXPECT_EQ(kovhost::PerformUi("DatumTargetCreation/Editor", "clear"), "");
  EXPECT_EQ(target->Drafting()->Text("text"), "");
  // A window bound to nothing of its kind writes nothing.
  auto* other = new KovDrwDatumTargetDlg(nullptr, nullptr, "Other");
  other->Build(5);
  other->SetText(Spec(At("Datum.1")));
  EXPECT_EQ(other->BoundObject(), nullptr);
  // Two shown windows: `type` names none.
  other->SetVisibility(KovDlgShow);
  EXPECT_NE(kovhost::PerformTyping("Y"), "");
  dialog->RequestDelayedDestruction();
  other->RequestDelayedDestruction();
  kovhost::Designer().run();
}

}  // namespace
