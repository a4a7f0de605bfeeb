// The dimension visualisation command: the annotation, then the element at the leader's end; the
// leader it is given (or none) reaches the leader builder; a refusal is told once and ends it; a
// refused end keeps it waiting; a click in empty space ends it; a hover never stands for a pick.
#include <gtest/gtest.h>

#include "KovIDrwLeader.h"
#include "KovTPSCmdAddDimVisu.h"
#include "LeaderTestSupport.h"

namespace {

// A pick of an annotation reaches its drafting element, under the annotation.
constexpr const char* kText = "Bracket/Annotation Set.1/Front View.1/Text.1/Text.1 2D";

class DimVisuTest : public leadertest::LeaderTest {
 protected:
  void SetUp() override {
    LeaderTest::SetUp();
    ASSERT_TRUE(Load("annotated"));
  }
  int Visualisations() { return Journal().Count("KovITPSLeaderBuilder::CreateDimensionVisu(*"); }
  int Refusals() { return Journal().Count("NoDimVisuCreation: KovDlgNotify::DisplayBlocked(*"); }
};

TEST_F(DimVisuTest, FromTheDictionaryTheVisualisationIsMadeWithoutLeader) {
  ASSERT_NE(designer.start("KovTPSCmdAddDimVisu"), nullptr);
  EXPECT_TRUE(designer.pick(kText));
  EXPECT_TRUE(designer.pick("Bracket/Face.Top"));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  std::string why;
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovITPSLeaderBuilder::CanCreateDimensionVisu(*, Text.1, 0, *)",
       "KovITPSContextServices::GetDimensionElements(TTRS:Face.Top, *)",
       "KovITPSLeaderBuilder::CreateDimensionVisu(Text.1, *, null)"},
      {"CanCreateDimensionVisu", "GetDimensionElements", "CreateDimensionVisu"}, &why))
      << why;
  EXPECT_EQ(Refusals(), 0);
}

TEST_F(DimVisuTest, TheMenusLeaderIsHandedToTheLeaderBuilder) {
  kovhost::DraftingLeader* leader = InView("Text.1")->Drafting()->AddLeader(5.0, 5.0);
  ASSERT_NE(designer.construct([&]() -> KovCommand* {
    return new KovTPSCmdAddDimVisu(static_cast<KovIDftLeader*>(leader), KovCommandModeExclusive);
  }),
            nullptr);
  EXPECT_TRUE(designer.pick(kText));
  EXPECT_TRUE(designer.pick("Bracket/Face.Top"));
  EXPECT_EQ(Journal().Count("KovITPSLeaderBuilder::CreateDimensionVisu(Text.1, *, " +
                            leader->Name() + ")"),
            1);
}

struct RefusalRow {
  const char* name;
  const char* operation;
};

class DimVisuRefusalTest : public DimVisuTest, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(DimVisuRefusalTest, ARefusalIsToldOnceAndEndsTheCommand) {
  Script().Answer(GetParam().operation).Status(E_FAIL);
  designer.start("KovTPSCmdAddDimVisu");
  EXPECT_TRUE(designer.pick(kText));
  EXPECT_TRUE(designer.pick("Bracket/Face.Top"));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Refusals(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DimVisuRefusalTest,
    ::testing::Values(RefusalRow{"ContextServices", "KovITPSContextServices::GetDimensionElements"},
                      RefusalRow{"Creation", "KovITPSLeaderBuilder::CreateDimensionVisu"}),
    [](const auto& info) { return std::string(info.param.name); });

// An annotation is no end the leader builder takes: the command waits; a click in empty space
// then ends it with nothing made.
TEST_F(DimVisuTest, ARefusedEndWaitsAndAClickInEmptySpaceEnds) {
  designer.start("KovTPSCmdAddDimVisu");
  EXPECT_TRUE(designer.pick(kText));
  EXPECT_FALSE(designer.pick("Bracket/Annotation Set.1/Front View.1/Datum.1"));
  ASSERT_NE(designer.activeCommand(), nullptr);
  designer.clickEmpty(KovMathPoint(500.0, 500.0, 100.0), KovMathVector(0.0, 0.0, -1.0));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Visualisations(), 0);
  EXPECT_EQ(Refusals(), 0);
}

// The element hovered before the pick never stands for the element picked.
TEST_F(DimVisuTest, AHoveredElementNeverStandsForThePick) {
  designer.start("KovTPSCmdAddDimVisu");
  EXPECT_TRUE(designer.pick(kText));
  designer.hover("Bracket/Face.Top");
  EXPECT_TRUE(designer.pick("Bracket/Face.Front"));
  EXPECT_EQ(Journal().Count("KovITPSContextServices::GetDimensionElements(TTRS:Face.Front, *"), 1);
  EXPECT_EQ(Journal().Count("KovITPSContextServices::GetDimensionElements(TTRS:Face.Top, *"), 0);
}

}  // namespace
