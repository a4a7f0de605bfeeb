// The invert-normal command: which views it turns over (not the locked, projected or extracted
// ones, nor any the context forbids), the selections its filter refuses, what it tells the update
// management for each view, and that twice is as never.
#include <gtest/gtest.h>

#include "ChangeViewSupportTestSupport.h"
#include "KovExtractionView.h"
#include "KovIFwlChangeViewSupport.h"
#include "KovTPSCmdInvertNormal.h"

namespace {

using viewtest::SupportTest;

// Drives the invert-normal command through the designer and compares view normals, the model dump
// and the call journal before and after. Most cases select views first and then start the command:
// it either inverts what its filter lets through and ends at once, or stays in SelectionState
// waiting for a pick. Scripted answers, locks and view types are therefore set before the start,
// except in the pick case, which locks a view while the command waits. RefusedTest runs one body
// over a table of preparations, each of which makes the same view not invertible.
class InvertTest : public SupportTest {
 public:
  using SupportTest::Set;  // for the cases

 protected:
  // A fatal assertion in the base SetUp only returns from that function, so it is checked here;
  // otherwise AddView would work on a fixture that was never completed.
  void SetUp() override {
    SupportTest::SetUp();
    if (HasFatalFailure()) return;
    other = AddView("Front View.2", PlaneOfFace("Bracket/Face.Front"));
  }
  kovhost::View* Front() { return ViewAt("Bracket/Annotation Set.1/Front View.1"); }
  // Normals are compared as formatted text with four decimals, such as "(0.0000, 1.0000, 0.0000)",
  // so differences below that precision do not count.
  static std::string Normal(kovhost::View* view) {
    return KovDescribeValue(static_cast<const KovMathVector&>(view->GetPlane().GetNormal()));
  }
  // Gives "ended" both when no command is active and when the active one has no current state; a
  // case that must tell these apart has to ask the designer itself.
  std::string StateOfCommand() {
    KovStateCommand* command = designer.activeCommand();
    return command && command->GetCurrentState()
               ? command->GetCurrentState()->GetName().CastToCharPtr()
               : "ended";
  }
  kovhost::View* other = nullptr;
};

// A locked view in a mixed selection is left out without refusing the rest, so the command still
// ends instead of waiting for a pick.
TEST_F(InvertTest, OfALockedAndAnUnlockedViewOnlyTheUnlockedOneTurnsAndTwiceRestoresIt) {
  Front()->SetLocked(true);
  const std::string front = Normal(Front()), second = Normal(other);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    designer.select(
        {"Bracket/Annotation Set.1/Front View.1", "Bracket/Annotation Set.1/Front View.2"});
    designer.start("KovTPSCmdInvertNormal");
    EXPECT_EQ(StateOfCommand(), "ended");
    EXPECT_EQ(Normal(Front()), front);
    // Compares two truths: in run 1 the normal must differ from the original, in run 2 it must
    // equal it again.
    EXPECT_EQ(Normal(other) == second, run == 2);
  }
  // Counted over both runs. An unchanged normal alone would not show this, since two inversions of
  // the locked view would cancel out.
  EXPECT_EQ(Journal().Count("KovITPSViewGeometryServices::InvertViewNormal(Front View.1)"), 0);
  // The view is turned first and its set is read afterwards, so a missing set cannot stop the
  // inversion.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovITPSViewGeometryServices::InvertViewNormal(Front View.2)",
       "Front View.2: KovITPSView::GetSet(&Annotation Set.1)",
       "KovTPSUIResourcesServices::UpdateManagement(ptr, Front View.2, Annotation Set.1)"},
      {"InvertViewNormal", "GetSet", "UpdateManagement"}));
  EXPECT_TRUE(Logged("error").empty());
}

TEST_F(InvertTest, EachInvertedViewIsOneStepOfTheDocument) {
  const std::string before = Dump();
  designer.select({"Bracket/Annotation Set.1/Front View.2"});
  designer.start("KovTPSCmdInvertNormal");
  const std::string after = Dump();
  // Guards the checks below: had the command changed nothing, the dump after undo would equal the
  // first one whatever undo did.
  EXPECT_NE(after, before);
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(Dump(), before);
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(Dump(), after);
}

// Each case receives the fixture, the script and the second view, and uses only the one it needs
// to make that view not invertible.
struct RefusalCase {
  const char* name;
  std::function<void(InvertTest&, kovhost::Script&, kovhost::View*)> prepare;
};

class RefusedTest : public InvertTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedTest, ASelectionWithNoInvertibleViewIsRefusedAndTheCommandWaits) {
  // Prepared before the dump is taken, because locking, retyping or adding an extraction view
  // changes the model itself; the later comparison then sees only what the command did.
  GetParam().prepare(*this, Script(), other);
  const std::string before = Dump();
  designer.select({"Bracket/Annotation Set.1/Front View.2"});
  designer.start("KovTPSCmdInvertNormal");
  EXPECT_EQ(StateOfCommand(), "SelectionState");
  EXPECT_EQ(Journal().Count("*InvertViewNormal*"), 0);
  EXPECT_EQ(Dump(), before);
  // A refused selection leaves the command active, so the case has to end it.
  designer.cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Views, RefusedTest,
    ::testing::Values(RefusalCase{"Locked", [](InvertTest&, kovhost::Script&,
                                               kovhost::View* v) { v->SetLocked(true); }},
                      // An answer that writes no flag leaves the preset: locked.
                      RefusalCase{"LockUnwritten",
                                  [](InvertTest&, kovhost::Script& s, kovhost::View*) {
                                    s.Answer("KovITPSViewModelServices::IsViewLocked").Status(S_OK);
                                  }},
                      RefusalCase{"NoViewModelServices",
                                  [](InvertTest&, kovhost::Script& s, kovhost::View*) {
                                    // With no service to ask about the lock, the view is refused
                                    // just as a locked one is.
                                    s.MakeNamedComponentMissing("KovTPSViewModelServices");
                                  }},
                      RefusalCase{"Projected", [](InvertTest&, kovhost::Script&,
                                                  kovhost::View* v) { v->SetViewType(3); }},
                      RefusalCase{"Extracted",
                                  [](InvertTest& t, kovhost::Script&, kovhost::View* v) {
                                    kovhost::AddExtractionView(t.Set(), "Extraction.1", v);
                                  }},
                      RefusalCase{"ContextInvalid",
                                  [](InvertTest&, kovhost::Script& s, kovhost::View*) {
                                    s.Answer("KovTzvToolbox::IsPyxContextValid").Returns(0);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// The same type 3 that is refused in the Projected case passes here, because the refusal comes
// from the removed interface and not from the command.
TEST_F(InvertTest, AViewWithoutTheChangeViewSupportCountsAsModifiable) {
  Script().RemoveInterface(other, IID_KovIFwlChangeViewSupport);
  other->SetViewType(3);  // refused by the adapter, which the view no longer has
  const std::string before = Normal(other);
  designer.select({"Bracket/Annotation Set.1/Front View.2"});
  designer.start("KovTPSCmdInvertNormal");
  EXPECT_EQ(StateOfCommand(), "ended");
  EXPECT_NE(Normal(other), before);
}

TEST_F(InvertTest, AViewWithoutSetIsTurnedButNotHandedToTheUpdateManagement) {
  // The call succeeds but hands out no set: the view is already turned by then, the update
  // management is skipped and one error is logged.
  Script().Answer("KovITPSView::GetSet").Status(S_OK);
  designer.select({"Bracket/Annotation Set.1/Front View.2"});
  designer.start("KovTPSCmdInvertNormal");
  EXPECT_EQ(Journal().Count("KovITPSViewGeometryServices::InvertViewNormal(Front View.2)"), 1);
  EXPECT_EQ(Journal().Count("KovTPSUIResourcesServices::UpdateManagement(*"), 0);
  EXPECT_EQ(Logged("error").size(), 1u);
}

// Unlike a refused selection, this ends the command rather than leaving it waiting. The count of
// FreeEditorUIServices shows that this call is still made on the failing path.
TEST_F(InvertTest, WithoutViewGeometryNoViewIsTouched) {
  Script().MakeComponentMissing(kovhost::ComponentFamily::TPS, 41);
  const std::string before = Dump();
  designer.select({"Bracket/Annotation Set.1/Front View.2"});
  designer.start("KovTPSCmdInvertNormal");
  EXPECT_EQ(StateOfCommand(), "ended");
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(Logged("error").size(), 1u);
  EXPECT_EQ(Journal().Count("KovTPSUIResourcesServices::FreeEditorUIServices(*"), 1);
}

TEST_F(InvertTest, APickedViewIsInvertedWhenNothingWasSelected) {
  designer.start("KovTPSCmdInvertNormal");
  EXPECT_EQ(StateOfCommand(), "SelectionState");
  // Locked only after the command has started, so the refusal below shows that the filter judges a
  // view when it is picked.
  Front()->SetLocked(true);
  EXPECT_FALSE(designer.pick("Bracket/Annotation Set.1/Front View.1"));
  EXPECT_TRUE(designer.pick("Bracket/Annotation Set.1/Front View.2"));
  EXPECT_EQ(StateOfCommand(), "ended");
  // Inverting reverses the direction, so this view faced (0, -1, 0) before the pick.
  EXPECT_EQ(Normal(other), "(0.0000, 1.0000, 0.0000)");
}

}  // namespace
