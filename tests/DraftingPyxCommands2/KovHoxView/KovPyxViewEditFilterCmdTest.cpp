// The capture as the editor's filter: its path under the part the designer works in becomes the
// UI-active path, the command ends at once, and every failure leaves the editor as it was.
#include <gtest/gtest.h>

#include "KovCapture.h"
#include "KovJournal.h"
#include "ViewTestSupport.h"

namespace {

class EditFilterTest : public viewtest::ViewTest {
 protected:
  std::string Active() { return KovFrmEditor::GetCurrentEditor()->GetUIActiveObject().Describe(); }
  void Run(KovBaseUnknown* argument) {
    designer.start("KovPyxViewEditFilterCmd", argument);
    designer.run();
  }
};

TEST_F(EditFilterTest, TheCaptureUnderThePartBecomesTheUIActivePath) {
  kovhost::Capture* capture = kovhost::AddCapture(Set(), "Capture.1", {"Front View.1"}, false);
  const std::string dump = Dump();
  Run(static_cast<kovhost::ModelObject*>(capture));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Active(), "Bracket/Annotation Set.1/Capture.1");
  EXPECT_EQ(Journal().Count("KovFrmEditor::SetUIActivePath(Bracket/Annotation Set.1/Capture.1, 1)"),
            1);
  EXPECT_EQ(Journal().Count("KovFrmEditor::SetUIActiveObject(*"), 0);
  // Its destruction is asked for before anything else it does.
  std::string why;
  EXPECT_TRUE(
      Journal().HasSubsequence({"KovCommand::RequestDelayedDestruction()",
                                "*KovIBuildPath::BuildPath(*", "KovFrmEditor::SetUIActivePath(*"},
                               {}, &why))
      << why;
  EXPECT_EQ(Dump(), dump);
  EXPECT_TRUE(Logged("error").empty());
}

struct FailureCase {
  const char* name;
  bool capture;        // the argument is a capture (else none)
  bool outsideAPart;   // the UI-active object lies under no part
  std::size_t checks;  // failed checks logged
};

class EditFilterFailureTest : public EditFilterTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EditFilterFailureTest, AFailureChangesNothingAndTheCommandEnds) {
  const FailureCase& c = GetParam();
  kovhost::Capture* capture = kovhost::AddCapture(Set(), "Capture.1", {"Front View.1"}, false);
  if (c.outsideAPart) KovFrmEditor::GetCurrentEditor()->SetUIActiveObject(KovPathElement());
  const std::string before = Active();
  Journal().Clear();
  KovBaseUnknown* argument = nullptr;
  if (c.capture) argument = static_cast<kovhost::ModelObject*>(capture);
  Run(argument);
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Active(), before);
  EXPECT_EQ(Journal().Count("KovFrmEditor::SetUIActivePath(*"), 0);
  EXPECT_EQ(Journal().Count("KovCommand::RequestDelayedDestruction()"), 1);
  EXPECT_EQ(Logged("error").size(), c.checks);
}

INSTANTIATE_TEST_SUITE_P(Failures, EditFilterFailureTest,
                         ::testing::Values(
                             // Checked at construction and again at activation.
                             FailureCase{"NoArgument", false, false, 2},
                             FailureCase{"OutsideAPart", true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditFilterTest, AnObjectThatIsNoCaptureIsNone) {
  const std::string before = Active();
  Run(static_cast<kovhost::ModelObject*>(ViewAt("Bracket/Annotation Set.1/Front View.1")));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Active(), before);
  EXPECT_EQ(Logged("error").size(), 1u);
}

}  // namespace
