// The command base's selection filters, and the presentation-mode filter on the product agent,
// over the fixtures.
#include <gtest/gtest.h>

#include "CreationBaseTestSupport.h"
#include "KovAnnotationSet.h"
#include "KovApplicationFrame.h"
#include "KovFrmEditor.h"
#include "KovFrontView.h"
#include "KovModelObject.h"
#include "KovNotification.h"
#include "KovPart.h"
#include "KovPathElementAgentForPyx.h"
#include "KovProduct.h"
#include "KovSettingRepository.h"
#include "KovTPSPrsModeFilter.h"
#include "KovTTRS.h"

namespace {

using cmdbasetest::CreationBaseTest;
using cmdbasetest::TestCreation;

KovPathElement_var PathOf(const std::string& text) {
  return kovhost::Designer::Path(text);
}

// A second annotation set of the bracket, with a view and an annotation.
kovhost::Annotation* AnnotationInAnotherSet(kovhost::ModelObject* part) {
  // The names and the nesting matter: tests reach these objects through paths such as
  // "Bracket/Annotation Set.2/Front View.2/Text.9".
  auto* set = kovhost::AddNew<kovhost::AnnotationSet>(part, "Annotation Set.2");
  auto* view = kovhost::AddNew<kovhost::View>(set, "Front View.2", KovMathPlane());
  set->SetActiveView(view);
  return kovhost::NewAnnotation(view, "text", "Text.9", "KovTPSText");
}

class FilterTest : public CreationBaseTest {
 protected:
  void SetUp() override {
    CreationBaseTest::SetUp();
    // The base SetUp comes first, as the command is started on the model it prepares. The flags
    // are 0 and hot points on attachment points are asked for, which the drafting behaviour test
    // relies on.
    command = Start(new TestCreation(KovTPSCmdModeCreateFromGeometry, 0,
                                     KovTPSCmdCreationBase::HotPointOnAttachmentPoints));
  }
  // The running command is cancelled while the host still stands, before the base takes its own
  // setup down.
  void TearDown() override {
    designer.cancel();
    CreationBaseTest::TearDown();
  }
  // Calls the filter directly on a candidate, without a pick, so that only the filter's verdict is
  // measured. FilterTPS gets no data here, which it accepts, unlike FilterDefAnnotAuto.
  bool FilterTPSOn(const std::string& path) {
    command->_selectTPSAgent->SetCandidate(PathOf(path));
    return command->FilterTPS(command->_selectTPSAgent, nullptr) != 0;
  }
  TestCreation* command = nullptr;
};

TEST_F(FilterTest, FilterTPSAcceptsAnAnnotationOfTheCurrentSetOnly) {
  kovhost::NewAnnotation(FrontView(), "text", "Text.1", "KovTPSText");
  AnnotationInAnotherSet(Model().Lookup("Bracket").Leaf());
  EXPECT_TRUE(FilterTPSOn("Bracket/Annotation Set.1/Front View.1/Text.1"));
  EXPECT_FALSE(FilterTPSOn("Bracket/Annotation Set.2/Front View.2/Text.9"));
  EXPECT_FALSE(FilterTPSOn("Bracket/Face.Top")) << "not an annotation";
}

TEST_F(FilterTest, HotPointsOfAnAnnotationSwitchTheAgentsDraftingBehaviour) {
  kovhost::Annotation* text = kovhost::NewAnnotation(FrontView(), "text", "Text.1", "KovTPSText");
  // Starts from zero, so that the 0x8000 seen afterwards can only have been set during the
  // filtering.
  command->_selectTPSAgent->SetDbcEngBehavior(0);
  EXPECT_TRUE(FilterTPSOn("Bracket/Annotation Set.1/Front View.1/Text.1"));
  EXPECT_EQ(command->_selectTPSAgent->GetDbcEngBehavior(), 0x8000u);
  // Disabling the hot points does not make the annotation unacceptable; it only makes the filter
  // take 0x8000 back, from 0x8000 to 0.
  text->SetProperty("hot-points-disabled", true);
  EXPECT_TRUE(FilterTPSOn("Bracket/Annotation Set.1/Front View.1/Text.1"));
  EXPECT_EQ(command->_selectTPSAgent->GetDbcEngBehavior(), 0u);
}

// The same view of the second set is refused while the command holds a set and accepted once it
// holds none, so the verdict depends on _annotationSet and not on the view alone.
TEST_F(FilterTest, SelectTPSViewRefusesAViewOfAnotherSetAndAcceptsAnyBeforeASetIsKnown) {
  AnnotationInAnotherSet(Model().Lookup("Bracket").Leaf());
  KovPathElementAgent* agent = command->_selectViewAgent;
  auto filter = [&](const std::string& path) {
    agent->SetCandidate(PathOf(path));
    return command->FilterSameTPSSet(agent, agent) != 0;
  };
  ASSERT_NE(command->_annotationSet, nullptr) << "BuildGraph took the current set";
  EXPECT_TRUE(filter("Bracket/Annotation Set.1/Front View.1"));
  EXPECT_FALSE(filter("Bracket/Annotation Set.2/Front View.2"));
  // The command holds a reference on its set, so it is released before the pointer is cleared.
  // Clearing alone would leak it, and releasing alone would leave the command a pointer it no
  // longer owns.
  command->_annotationSet->Release();
  command->_annotationSet = nullptr;
  EXPECT_TRUE(filter("Bracket/Annotation Set.2/Front View.2"));
}

TEST_F(FilterTest, DefaultAndModifiableFiltersReadTheAnnotation) {
  kovhost::Annotation* text = kovhost::NewAnnotation(FrontView(), "text", "Text.1", "KovTPSText");
  KovPathElementAgent* agent = command->_selectViewAgent;
  // The candidate is the 2D representation below the annotation, so the filters have to find the
  // annotation from the path. It stays the same throughout; only the properties change, which
  // shows that they are read again at each call.
  agent->SetCandidate(PathOf("Bracket/Annotation Set.1/Front View.1/Text.1/Text.1 2D"));
  EXPECT_FALSE(command->FilterDefAnnotAuto(agent, agent));
  text->SetProperty("default-mode", 1LL);
  EXPECT_TRUE(command->FilterDefAnnotAuto(agent, agent));
  EXPECT_FALSE(command->FilterDefAnnotAuto(agent, nullptr)) << "no data";
  EXPECT_TRUE(command->FilterModifiable(agent, agent));
  text->SetProperty("not-modifiable", true);
  EXPECT_FALSE(command->FilterModifiable(agent, agent));
}

TEST_F(FilterTest, BodySelectionRefusesWhatItCannotLinkTo) {
  kovhost::NewAnnotation(FrontView(), "text", "Text.1", "KovTPSText");
  kovhost::Annotation* other = kovhost::NewAnnotation(FrontView(), "text", "Text.2", "KovTPSText");
  KovPathElementAgentForPyx* body = command->_selectBodyAgent;
  ASSERT_NE(body, nullptr);
  // A null path puts an empty candidate on the agent, the case of a selection without a value.
  auto filter = [&](const char* path) {
    body->SetCandidate(path ? PathOf(path).Get() : nullptr);
    return command->Filter_BodySelection(body, body) != 0;
  };
  EXPECT_FALSE(filter(nullptr)) << "no value";
  EXPECT_FALSE(filter("Bracket/Annotation Set.1/Front View.1/Text.2/Text.2 2D"))
      << "no annotation of the command yet";
  // Detach hands the reference over to the command's raw pointer; without it the temporary would
  // release the annotation at the end of the statement.
  command->_tps =
      KovITPS_var(Model().Lookup("Bracket/Annotation Set.1/Front View.1/Text.1").Leaf()).Detach();
  EXPECT_TRUE(filter("Bracket/Annotation Set.1/Front View.1/Text.2/Text.2 2D"))
      << "same view, both without TTRS";
  // Only this property changes after the accepted call, so the refusal that follows is due to the
  // disabled hot points and not to the view or the TTRS.
  other->SetProperty("hot-points-disabled", true);
  EXPECT_FALSE(filter("Bracket/Annotation Set.1/Front View.1/Text.2/Text.2 2D"));
  EXPECT_FALSE(filter("Bracket/Face.Top")) << "not drawable";
}

// ---- over the assembly
// -------------------------------------------------------------------------------

class AssemblyFilterTest : public CreationBaseTest {
 protected:
  // Set in the constructor because that runs before SetUp, so the name is in place by then.
  AssemblyFilterTest() { fixture = "assembly"; }
  // Gives null when the leaf is not a product instance; the callers use the result unchecked and
  // so must name a placed part of the assembly.
  kovhost::ProductInstance* Instance(const char* name) {
    return dynamic_cast<kovhost::ProductInstance*>(
        Model().Lookup(std::string("Bracket Assembly/") + name).Leaf());
  }
};

// The annotation's TTRS refers to Bracket.2 while the editor works in Bracket.1. With flags 0, a
// path starting at the part is refused and the full path through Bracket.1 is accepted; the path
// through Bracket.2 is refused. Flags 2, which is bit one, lets the short path through.
TEST_F(AssemblyFilterTest, GeometryOfAProductOccurrenceIsRefusedUnlessThePathIsValidOrBitOneIsSet) {
  kovhost::View* view = kovtest::FrontView();
  kovhost::Annotation* text = kovhost::NewAnnotation(view, "text", "Text.1", "KovTPSText");
  KovVar<kovhost::TTRS> ttrs;
  ttrs.Attach(kovhost::MakeTTRS("TTRS.1", {Instance("Bracket.2")}));
  text->SetTTRSItems({ttrs});
  struct Case {
    unsigned int flags;
    const char* path;
    bool accepted;
  } cases[] = {
      {0, "Bracket/Annotation Set.1/Front View.1/Text.1", false},
      {2, "Bracket/Annotation Set.1/Front View.1/Text.1", true},
      {0, "Bracket Assembly/Bracket.1/Annotation Set.1/Front View.1/Text.1", true},
      {0, "Bracket Assembly/Bracket.2/Annotation Set.1/Front View.1/Text.1", false},
  };
  // The editor works in the first placed bracket: its annotation set is the current one.
  KovFrmEditor::GetCurrentEditor()->SetUIActiveObject(*PathOf("Bracket Assembly/Bracket.1"));
  // The flags are fixed at construction, so each case needs a new command, which is cancelled
  // before the next one starts.
  for (auto& c : cases) {
    auto* command = Start(new TestCreation(KovTPSCmdModeCreateFromGeometry, c.flags));
    command->_selectTPSAgent->SetCandidate(PathOf(c.path));
    EXPECT_EQ(command->FilterTPS(command->_selectTPSAgent, nullptr) != 0, c.accepted)
        << c.path << " flags " << c.flags;
    designer.cancel();
  }
}

// Follows one agent through hover, click and hover again. The click moves Bracket.2 from load mode
// 1 to 2 but leaves the agent without output, so the user has to pick again once the part is
// switched.
TEST_F(AssemblyFilterTest, ThePresentationModeFilterSwitchesAClickedRepresentationAndNeverAccepts) {
  auto* command = Start(new TestCreation(KovTPSCmdModeCreateFromGeometry));
  KovPathElementAgent* dMode = command->_dModeAgent;
  // The hover is reported as successful although the filter accepts nothing; the refusal shows in
  // the cursor.
  EXPECT_TRUE(designer.hover("Bracket Assembly/Bracket.2"));
  EXPECT_NE(dMode->GetNoSelectionCursor(), nullptr)
      << "the no-selection cursor over a visualisation-mode part";
  EXPECT_EQ(Instance("Bracket.2")->LoadMode(), 1) << "a hover switches nothing";
  designer.pick("Bracket Assembly/Bracket.2");
  EXPECT_EQ(Instance("Bracket.2")->LoadMode(), 2);
  EXPECT_FALSE(dMode->IsOutputSet()) << "the pick itself is refused";
  EXPECT_EQ(dMode->GetNoSelectionCursor(), nullptr);
  EXPECT_EQ(KovApplicationFrame::GetFrame()->BusyCursorCount(), 1);
  EXPECT_TRUE(designer.hover("Bracket Assembly/Bracket.1"));
  EXPECT_EQ(dMode->GetNoSelectionCursor(), nullptr)
      << "a design-mode representation resets the cursor";
  designer.cancel();
}

struct SwitchCase {
  int argument;
  // A negative value leaves the setting untouched, so the row tests the default; 0 and 1 are
  // written to the repository.
  int autoSwitch;
  int expectedMode;
};

class SwitchTest : public AssemblyFilterTest, public ::testing::WithParamInterface<SwitchCase> {};

// Drives the filter without a command: a hand-made agent carries the candidate and the
// notification, and the status is then asked for.
TEST_P(SwitchTest, TheArgumentAndTheAutomaticSwitchDecide) {
  if (GetParam().autoSwitch >= 0)
    kovhost::SetSetting("Assembly", "autoSwitchMode", GetParam().autoSwitch);
  KovVar<KovTPSPrsModeFilter> filter;
  filter.Attach(new KovTPSPrsModeFilter(GetParam().argument));
  KovVar<KovPathElementAgent> agent;
  agent.Attach(new KovPathElementAgent("DModeAgent", "KovIPLMNavRepOccurrence", 0x800000));
  agent->SetFilter(filter);
  agent->SetCandidate(PathOf("Bracket Assembly/Bracket.2"));
  // The notification stands for the click. It is put on the agent before GetStatus, since a mere
  // hover would switch nothing.
  KovVar<KovActivate> click;
  click.Attach(new KovActivate());
  agent->SetCurrentNotification(click);
  // The status is 0 in each row, whether the part was switched or not, so the load mode is what
  // tells the rows apart.
  EXPECT_EQ(filter->GetStatus(), 0);
  EXPECT_EQ(Instance("Bracket.2")->LoadMode(), GetParam().expectedMode);
  // The filter and the notification are taken off the agent before the local holders go. The click
  // is destroyed first, in reverse order of declaration, while the agent is still alive.
  agent->SetFilter(nullptr);
  agent->SetCurrentNotification(nullptr);
}

// Bracket.2 starts in mode 1. Argument 0 leads to mode 2 and argument 1 to mode 3. An explicit
// setting of 0 gives the same 2 as the default, while a setting of 1 leaves the part in mode 1.
INSTANTIATE_TEST_SUITE_P(Arguments, SwitchTest,
                         ::testing::Values(SwitchCase{0, -1, 2}, SwitchCase{1, -1, 3},
                                           SwitchCase{0, 0, 2}, SwitchCase{0, 1, 1}));

}  // namespace
