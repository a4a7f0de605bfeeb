// The model dump: one line per object, two spaces per level, creation order, the same bytes for
// the same model; and the UI dump's header and sources.
#include <gtest/gtest.h>

#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovPart.h"

namespace {

using kovtest::HostTest;

// "B View" is created before "A View" and also printed first, with its own text between the two,
// so siblings are not sorted by name and a child comes right after its owner.
TEST_F(HostTest, DumpIndentsUnderTheOwnerInCreationOrder) {
  KovVar<kovhost::ModelObject> set;
  set.Attach(new kovhost::ModelObject("annotation-set", "Set"));
  auto* b = kovhost::AddNew<kovhost::ModelObject>(set.Get(), "view", "B View");
  kovhost::AddNew<kovhost::ModelObject>(set.Get(), "view", "A View");
  auto* text = kovhost::AddNew<kovhost::ModelObject>(b, "text", "Text.1");
  // z is set before label, yet the expected line shows label first, so properties do not come out
  // in the order they were set; 2.5 prints with four decimals.
  text->SetProperty("z", 2.5);
  text->SetProperty("label", std::string("A"));
  EXPECT_EQ(kovhost::DumpModelObject(*set),
            "annotation-set \"Set\"\n"
            "  view \"B View\"\n"
            "    text \"Text.1\" label=\"A\" z=2.5000\n"
            "  view \"A View\"\n");
}

TEST_F(HostTest, DumpOfTheSameFixtureIsTheSameBytes) {
  EXPECT_EQ(kovhost::DumpModel(), "(empty model)\n");
  // The second load further down must replace the first, not add to it, or the two dumps would
  // differ.
  ASSERT_TRUE(kovhost::LoadFixture("assembly"));
  std::string first = kovhost::DumpModel();
  ASSERT_TRUE(kovhost::LoadFixture("assembly"));
  EXPECT_EQ(kovhost::DumpModel(), first);
  // rfind with start position 0 can match at position 0 alone, so this checks how the dump begins
  // and leaves the rest open.
  EXPECT_EQ(first.rfind("product \"Bracket Assembly\"\n"
                        "  instance \"Bracket.1\" reference=\"Bracket\" load-mode=2\n"
                        "  instance \"Bracket.2\" reference=\"Bracket\" load-mode=1\n"
                        "part \"Bracket\"\n"
                        "  face \"Face.Top\" plane origin=(50.0000, 30.0000, 20.0000) "
                        "normal=(0.0000, 0.0000, 1.0000)\n",
                        0),
            0u);
  EXPECT_NE(
      first.find(
          "  face \"Hole.1\" cylinder origin=(15.0000, 15.0000, 0.0000) direction=(0.0000, 0.0000, "
          "1.0000) radius=4.0000\n    axis \"Axis.1\""),
      std::string::npos);
  EXPECT_NE(first.find("    view \"Front View.1\" origin=(0.0000, 0.0000, 0.0000) normal=(0.0000, "
                       "0.0000, 1.0000) "
                       "scale=1.0000 type=1\n"),
            std::string::npos);
}

TEST_F(HostTest, DumpShowsAChangedProperty) {
  ASSERT_TRUE(kovhost::LoadFixture("assembly"));
  // The cast gives null when the path ends on anything but a ProductInstance, so the assertion has
  // to come before the call.
  auto* instance = dynamic_cast<kovhost::ProductInstance*>(
      kovhost::Model::Current().Lookup("Bracket Assembly/Bracket.2").Leaf());
  ASSERT_NE(instance, nullptr);
  // The fixture loads Bracket.2 with load-mode=1, so a 2 on its line can come from this call
  // alone.
  instance->ChangeLoadMode(2);
  EXPECT_NE(kovhost::DumpModel().find("instance \"Bracket.2\" reference=\"Bracket\" load-mode=2\n"),
            std::string::npos);
}

class FakeWindows : public kovhost::UiDumpSource {
 public:
  void DumpUi(std::string& out) const override { out += "  window \"Demo\"\n"; }
};

TEST_F(HostTest, UiDumpIsAFixedHeaderThenWhatSourcesAppend) {
  EXPECT_EQ(kovhost::DumpUi(), "open windows:\n");
  FakeWindows windows;
  kovhost::RegisterUiDumpSource(&windows);
  // One unregister must undo both registrations, as the last dump shows. The source lives on the
  // stack, so it is taken out before the checks and before its scope ends.
  kovhost::RegisterUiDumpSource(&windows);  // once is enough
  std::string dump = kovhost::DumpUi();
  kovhost::UnregisterUiDumpSource(&windows);
  EXPECT_EQ(dump, "open windows:\n  window \"Demo\"\n");
  EXPECT_EQ(kovhost::DumpUi(), "open windows:\n");
}

}  // namespace
