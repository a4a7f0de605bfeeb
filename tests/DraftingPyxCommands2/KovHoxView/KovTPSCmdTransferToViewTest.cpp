// The transfer of annotations to a view: picks that accumulate, the set the first one fixes, the
// annotations that may not move, the order of the transfer's calls, a refused transfer and a
// refresh that raises.
#include <gtest/gtest.h>

#include "KovJournal.h"
#include "KovModelKeys.h"
#include "KovPart.h"
#include "KovTPSCmdTransferToView.h"
#include "ViewTestSupport.h"

namespace {

// Drives the transfer command with preselected or picked annotations and then a target view, and
// checks who owns the annotations afterwards. Picking an annotation adds it to the selection and
// keeps the command running, while picking a view carries out the transfer and ends it. The
// fixture puts two texts in the front view and adds a section view to the same set as the target.
// A refused transfer is undone completely, whereas an error in the later refresh leaves the
// transfer in place.
class ToViewTransferTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    kovhost::View* front = ViewAt("Bracket/Annotation Set.1/Front View.1");
    one = kovhost::NewAnnotation(front, "text", "Text.1", "KovTPSText", 10.0, 20.0);
    two = kovhost::NewAnnotation(front, "text", "Text.2", "KovTPSText", 30.0, 40.0);
    section = new kovhost::View(
        "Section View.1",
        KovMathPlane(KovMathPoint(0, 30, 0), KovMathVector(1, 0, 0), KovMathVector(0, 0, 1)),
        kovhost::View::Section);
    Set()->AddChild(section);
    // The set holds the view from here on, so the reference that came from new is given up;
    // `section` stays a plain pointer that relies on the set keeping the view.
    section->Release();
  }
  static constexpr const char* kOne = "Bracket/Annotation Set.1/Front View.1/Text.1";
  static constexpr const char* kTwo = "Bracket/Annotation Set.1/Front View.1/Text.2";
  static constexpr const char* kSection = "Bracket/Annotation Set.1/Section View.1";
  kovhost::Annotation* one = nullptr;
  kovhost::Annotation* two = nullptr;
  kovhost::View* section = nullptr;
};

TEST_F(ToViewTransferTest, PickedAnnotationsAccumulateAndOneViewPickMovesThemAll) {
  designer.start("KovTPSCmdTransferToView");
  EXPECT_TRUE(designer.pick(kOne));
  EXPECT_TRUE(designer.pick(kTwo));
  // Both picks are still selected before the view is chosen, so the second did not replace the
  // first.
  EXPECT_EQ(Selection().size(), 2u);
  EXPECT_TRUE(designer.pick(kSection));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(one->Owner(), section);
  EXPECT_EQ(two->Owner(), section);
  EXPECT_TRUE(Selection().empty());
  std::string why;
  // The selection is emptied before the annotations move. Each annotation is marked as not up to
  // date before it is refreshed, and the target view is refreshed only after both of them. The
  // update management comes last and is given the first annotation.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovCSO::Empty(1)",
       "KovITPSViewGeometryServices::TransferAnnotationsToView(Section View.1, *, 2, 0, 0, 0.0000)",
       "Text.1: KovISpecObject::SetUpToDate(0)", "Text.1: KovISpecObject::RefreshSpec(null)",
       "Text.2: KovISpecObject::SetUpToDate(0)", "Text.2: KovISpecObject::RefreshSpec(null)",
       "Section View.1: KovITPSVisuUpdate::RefreshVisu(1)",
       "KovTPSUIResourcesServices::UpdateManagement(ptr, Text.1, Annotation Set.1)"},
      {}, &why))
      << why;
  // One step: undo gives both back to their view.
  EXPECT_TRUE(designer.undo());
  EXPECT_EQ(one->Owner(), ViewAt("Bracket/Annotation Set.1/Front View.1"));
  EXPECT_EQ(two->Owner(), ViewAt("Bracket/Annotation Set.1/Front View.1"));
}

TEST_F(ToViewTransferTest, WhatIsNoAnnotationInTheSelectionIsIgnored) {
  // The selected section view is not taken as the target either: the command starts and still
  // needs the pick below. Of the three objects only Text.1 is gathered.
  designer.select({kOne, kSection, "Bracket/Face.Top"});
  designer.start("KovTPSCmdTransferToView");
  EXPECT_TRUE(designer.pick(kSection));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(one->Owner(), section);
  EXPECT_EQ(Journal().Count("KovITPSList::Add(*"), 1);
  EXPECT_EQ(Journal().Count("Text.1: KovISpecObject::RefreshSpec(null)"), 1);
  EXPECT_TRUE(Logged("error").empty());
}

// The annotation agent refuses it; the pick then names the view it lies in, which ends the
// command with what was gathered before.
TEST_F(ToViewTransferTest, AnAnnotationThatMayNotMoveCannotBePicked) {
  two->SetProperty(kovhost::keys::NotTransferable, true);
  designer.start("KovTPSCmdTransferToView");
  EXPECT_TRUE(designer.pick(kOne));
  // True although the text is refused, because the pick is taken by Front View.1 around it.
  EXPECT_TRUE(designer.pick(kTwo));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Journal().Count("KovITPSList::Add(*, Text.2)"), 0);
  EXPECT_EQ(Journal().Count("KovITPSList::Add(0, Text.1)"), 1);
  // Asking once is enough: the refused text is not queried again when the command ends.
  EXPECT_EQ(Journal().Count("Text.2: KovITPSModificationAccess::IsTransferAllowed()"), 1);
}

TEST_F(ToViewTransferTest, TheFirstAnnotationFixesTheSetOfEverythingPickedAfter) {
  auto* other = kovhost::AddNew<kovhost::AnnotationSet>(Find("Bracket"), "Annotation Set.2");
  // Has the same name as the view in the first set, so its refusal must come from the set it
  // belongs to and not from its name.
  auto* elsewhere = kovhost::AddNew<kovhost::View>(other, "Front View.1", KovMathPlane());
  kovhost::NewAnnotation(elsewhere, "text", "Text.9", "KovTPSText");
  designer.start("KovTPSCmdTransferToView");
  EXPECT_TRUE(designer.pick(kOne));
  EXPECT_FALSE(designer.pick("Bracket/Annotation Set.2/Front View.1/Text.9"));
  EXPECT_FALSE(designer.pick("Bracket/Annotation Set.2/Front View.1"));
  // Refused picks neither end the command nor drop what was gathered: the next pick still moves
  // Text.1.
  EXPECT_NE(designer.activeCommand(), nullptr);
  EXPECT_TRUE(designer.pick(kSection));
  EXPECT_EQ(one->Owner(), section);
}

// A transfer can be refused in two ways, by a failing status or by a flag handed out along with
// success. Each case uses one of them alone, so each has to be enough.
struct ToViewRefusalCase {
  const char* name;
  HRESULT status;
  unsigned char failed;
};

class ToViewRefusalTest : public ToViewTransferTest,
                          public ::testing::WithParamInterface<ToViewRefusalCase> {};

TEST_P(ToViewRefusalTest, ARefusedTransferShowsTheErrorAndUndoesEverything) {
  // Scripted before the command starts, so the transfer gets this answer instead of being carried
  // out.
  Script()
      .Answer("KovITPSViewGeometryServices::TransferAnnotationsToView")
      .Status(GetParam().status)
      .Outputs(GetParam().failed);
  const std::string before = Dump();
  designer.select({kOne, kTwo});
  designer.start("KovTPSCmdTransferToView");
  EXPECT_TRUE(designer.pick(kSection));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Dump(), before);
  // The selection is emptied on the failing path too, although the model is put back as it was.
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(Journal().Count("KovTPSDisplayError::Display(null, 268435456)"), 1);
  // The steps that follow a transfer are skipped once it is refused, so no annotation is refreshed
  // and nothing is handed on.
  EXPECT_EQ(Journal().Count("*RefreshSpec*"), 0);
  EXPECT_EQ(Journal().Count("*UpdateManagement*"), 0);
}

INSTANTIATE_TEST_SUITE_P(Refusals, ToViewRefusalTest,
                         ::testing::Values(ToViewRefusalCase{"HostFailure", E_FAIL, 0},
                                           ToViewRefusalCase{"FailedFlag", S_OK, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToViewTransferTest, AnErrorRaisedByARefreshIsDiscarded) {
  // Only the first text raises, so the checks on Text.2 and the view show that the loop goes on
  // past the error.
  one->SetProperty(kovhost::keys::RefreshError, true);
  designer.select({kOne, kTwo});
  designer.start("KovTPSCmdTransferToView");
  EXPECT_TRUE(designer.pick(kSection));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  // The error does not count as a refused transfer: both texts stay in the section view and
  // nothing is undone.
  EXPECT_EQ(one->Owner(), section);
  EXPECT_EQ(two->Owner(), section);
  // The next annotation is still refreshed, and the view after it.
  EXPECT_EQ(Journal().Count("Text.2: KovISpecObject::RefreshSpec(null)"), 1);
  EXPECT_EQ(Journal().Count("Section View.1: KovITPSVisuUpdate::RefreshVisu(1)"), 1);
}

// Index 0 gives the command's own class and index 1 that of its base, so its own resources are
// looked at first.
TEST_F(ToViewTransferTest, ItsResourcesAreItsOwnThenTheHosts) {
  auto* command = new KovTPSCmdTransferToView();
  EXPECT_EQ(command->GetResourceClass(0), KovString("KovTPSCmdTransferToView"));
  EXPECT_EQ(command->GetResourceClass(1), KovString("HostResourceClass0"));
  EXPECT_EQ(command->IsOtherResourceFile(0), 0);
  // This command was created by hand and never started, so no end of a run disposes of it; its
  // destruction is requested here and the designer is then run.
  command->RequestDelayedDestruction();
  designer.run();
}

}  // namespace
