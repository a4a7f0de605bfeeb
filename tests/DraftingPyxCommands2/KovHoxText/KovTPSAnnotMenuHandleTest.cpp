// The leader menu of an annotation under manipulation: which items it offers by the clicked point,
// the annotation's wish for a dimension visualisation and the links of the leader, and the undo
// step each change in place makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovIDrwDimDimension.h"
#include "KovLinkInfo.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovTPSAnnotManipAgent.h"
#include "KovTPSAnnotManipAgentAccess.h"
#include "KovView.h"

namespace {

class MenuDimension : public kovhost::ModelObject, public kovhost::Host<KovIDrwDimDimension> {
 public:
  MenuDimension() : ModelObject("dimension", "Dimension.9") {}
};

class LeaderMenuTest : public kovtest::TextInFrontViewTest {
 protected:
  void SetUp() override {
    TextInFrontViewTest::SetUp();
    if (HasFatalFailure()) return;
    drafting = text->Drafting();
    ASSERT_NE(drafting, nullptr);
    leader = drafting->AddLeader(1.0, 1.0);
    text->SetProperty("hot-points-disabled", true);
  }
  void TearDown() override {
    if (leader) leader->LinkSecondEnd(nullptr);
    if (agent) kovlib::EndAnnotManipAgent(agent);
    agent = nullptr;
    kovhost::RunLoop();
    TextInFrontViewTest::TearDown();
  }
  void MakeAgent() {
    agent =
        kovlib::MakeAnnotManipAgent(nullptr, KovITPS_var(static_cast<kovhost::ModelObject*>(text)));
    ASSERT_NE(agent, nullptr);
    kovhost::RunLoop();
  }
  static bool Has(const std::vector<std::string>& items, const char* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
  }
  kovhost::DraftingAnnotation* drafting = nullptr;
  kovhost::DraftingLeader* leader = nullptr;
  KovTPSAnnotManipAgent* agent = nullptr;
  kovhost::Designer designer;
};

TEST_F(LeaderMenuTest, ItemsFollowThePointTheDimensionVisualisationAndTheLinks) {
  struct Case {
    const char* what;
    int point;
    bool wanted;       // the annotation asks for a dimension visualisation
    bool onDimension;  // the leader's second link points at a dimension
    bool dimVisu, addLink, removeLink;
  };
  const Case cases[] = {
      {"end, wanted, free", 1, true, false, true, true, false},
      {"end, not wanted", 1, false, false, false, true, false},
      {"end, wanted, on a dimension", 1, true, true, false, false, true},
      {"another point, wanted", 2, true, false, false, false, false},
  };
  KovVar<MenuDimension> dimension;
  dimension.Attach(new MenuDimension());
  MakeAgent();
  for (const Case& c : cases) {
    text->SetProperty("dimension-visu", c.wanted);
    KovVar<kovhost::LinkInfo> second;
    if (c.onDimension)
      second.Attach(new kovhost::LinkInfo(static_cast<kovhost::ModelObject*>(dimension.Get())));
    leader->LinkSecondEnd(second.Get());
    std::vector<std::string> items;
    ASSERT_EQ(designer.menu("DbcLeaderHandle", c.point, "", &items), "") << c.what;
    EXPECT_EQ(Has(items, "AddDimVisu"), c.dimVisu) << c.what;
    EXPECT_EQ(Has(items, "AddExtremityLink"), c.addLink) << c.what;
    EXPECT_EQ(Has(items, "RemoveExtremityLink"), c.removeLink) << c.what;
    EXPECT_EQ(Has(items, "SwitchAssocPosOrient"), c.removeLink) << c.what;
    EXPECT_TRUE(Has(items, "AddPoint") && Has(items, "AddLeader")) << c.what;
  }
  EXPECT_NE(designer.menu("NoSuchHandle", 1, ""), "") << "an unknown handle is refused";
}

TEST_F(LeaderMenuTest, EachChangeInPlaceIsOneUndoStep) {
  MakeAgent();
  ASSERT_EQ(designer.menu("DbcLeaderHandle", 1, "AddPoint"), "");
  int count = 0;
  leader->Host_GetPointCount(count);
  EXPECT_EQ(count, 2);
  std::size_t mark = Journal().Mark();
  ASSERT_EQ(designer.menu("DbcLeaderHandle", 1, "RemoveInterruption"), "");
  EXPECT_EQ(Journal().LinesSince(mark, {"RegisterUndo"}),
            std::vector<std::string>{"KovExtAnnotMenuHandle::RegisterUndo(\"RemoveInterruption\")"})
      << "registered with nothing to take away";
  designer.undo();  // the empty step
  designer.undo();  // the point
  leader->Host_GetPointCount(count);
  EXPECT_EQ(count, 1);
  EXPECT_NE(designer.menu("DbcLeaderHandle", 1, "NoSuchItem"), "");
}

// Three items one after the other, each command run to its end: the end's link, an interruption
// between two points shown, then a dimension visualisation at the end, in that order, with the
// menu's leader handed to each; no check fails.
TEST_F(LeaderMenuTest, AnExtremityLinkAnInterruptionAndAVisualisationInJournalOrder) {
  text->SetProperty("dimension-visu", true);
  MakeAgent();
  ASSERT_EQ(designer.menu("DbcLeaderHandle", 1, "AddExtremityLink"), "");
  ASSERT_EQ(designer.menu("DbcLeaderHandle", 1, "AddInterruption"), "");
  designer.clickEmpty(KovMathPoint(2.0, 2.0, 100.0), KovMathVector(0.0, 0.0, -1.0));
  designer.clickEmpty(KovMathPoint(4.0, 4.0, 100.0), KovMathVector(0.0, 0.0, -1.0));
  ASSERT_EQ(designer.activeCommand(), nullptr) << "the interruption ended";
  ASSERT_EQ(designer.menu("DbcLeaderHandle", 1, "AddDimVisu"), "");
  ASSERT_NE(designer.activeCommand(), nullptr);
  EXPECT_TRUE(designer.pick(
      kovhost::Model::PathOf({view->Owner()->Owner(), view->Owner(), view, text, drafting})));
  EXPECT_TRUE(designer.pick("Bracket/Face.Top"));
  const std::string name = leader->Name();
  std::string why;
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovITPSPositionLinkServices::CreateLinkToReference(Text.1, null, 0, null, null, " + name +
           ", 2, 1)",
       name + ": KovIDrwLeader::AddInterruption((2.0000, 2.0000), (4.0000, 4.0000))",
       "KovITPSLeaderBuilder::CreateDimensionVisu(Text.1, *, " + name + ")"},
      {"CreateLinkToReference", "AddInterruption", "CreateDimensionVisu"}, &why))
      << why;
  EXPECT_EQ(Host().FailedCheckCount(), 0u);
}

// The annotation is updated inside the host's error frame after a change of its end's link: a
// host error is reported and the item still registers its step; any other error passes on.
TEST_F(LeaderMenuTest, AHostErrorOfTheUpdateIsReportedAndAnyOtherPassesOn) {
  MakeAgent();
  ASSERT_EQ(designer.menu("DbcLeaderHandle", 1, "AddExtremityLink"), "");
  text->SetProperty(kovhost::keys::UpdateError, true);
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(designer.menu("DbcLeaderHandle", 1, "RemoveExtremityLink"), "");
  EXPECT_EQ(Journal().LinesSince(mark, {"KovError::Report"}),
            std::vector<std::string>{"KovError::Report(\"UpdateFailed\", \"KovSpecObject\")"});
  EXPECT_EQ(Journal().LinesSince(mark, {"RegisterUndo"}).size(), 1u);

  ASSERT_EQ(designer.menu("DbcLeaderHandle", 1, "AddExtremityLink"), "");
  text->SetProperty(kovhost::keys::UpdateError, std::string("other"));
  mark = Journal().Mark();
  EXPECT_THROW(designer.menu("DbcLeaderHandle", 1, "RemoveExtremityLink"), std::runtime_error);
  EXPECT_TRUE(Journal().LinesSince(mark, {"KovError::Report"}).empty());
  text->RemoveProperty(kovhost::keys::UpdateError);
}

}  // namespace
