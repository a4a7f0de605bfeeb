// The add-leader command on the annotated part: the four tests an annotation must pass, in order
// (each refusal leaves the command waiting and makes no leader), a leader ended on a face linked
// to the face's TTRS as one undo step, and a cancellation that gives the model back.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "KovDbcAssocInfosDim.h"
#include "KovHoxAddLeaderCmd.h"
#include "KovIDrwLeader.h"
#include "KovModelKeys.h"
#include "LeaderTestSupport.h"

namespace addleaderflow {

constexpr const char* kText = "Bracket/Annotation Set.1/Front View.1/Text.1/Text.1 2D";

class AddLeaderFlowTest : public leadertest::LeaderTest {
 protected:
  void SetUp() override {
    LeaderTest::SetUp();
    ASSERT_TRUE(Load("annotated"));
  }
  int Leaders() { return Journal().Count("KovITPSLeaderBuilder::AddLeader(*"); }
};

TEST_F(AddLeaderFlowTest, ALeaderEndedOnAFaceIsLinkedToItAsOneStep) {
  const std::string before = kovhost::DumpModel();
  ASSERT_NE(designer.start("KovHoxAddLeaderCmd"), nullptr);
  EXPECT_TRUE(designer.pick(kText));
  EXPECT_EQ(Leaders(), 1);
  designer.move(12.0, 14.0);
  EXPECT_TRUE(designer.pick("Bracket/Face.Top", KovMathPoint(20.0, 10.0, 30.0)));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Journal().Count("KovITPSPositionLinkServices::CreateLinkToReference(Text.1, (20.0000, "
                            "10.0000), 0, null, TTRS:Face.Top, Leader.1, 0, 1)"),
            1);
  EXPECT_NE(kovhost::DumpModel(), before);
  EXPECT_TRUE(designer.undo());
  EXPECT_EQ(kovhost::DumpModel(), before);
  EXPECT_EQ(Host().FailedCheckCount(), 0u);
}

TEST_F(AddLeaderFlowTest, ACancelGivesTheModelBack) {
  const std::string before = kovhost::DumpModel();
  ASSERT_NE(designer.start("KovHoxAddLeaderCmd"), nullptr);
  EXPECT_TRUE(designer.pick(kText));
  designer.move(5.0, 5.0);
  designer.cancel();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(kovhost::DumpModel(), before);
}

struct RefusalRow {
  const char* name;
  const char* operation;
  std::any answer;  // a return value, or an HRESULT status when it holds one
};

class AnnotationRefusalTest : public AddLeaderFlowTest,
                              public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(AnnotationRefusalTest, ARefusedAnnotationGetsNoLeader) {
  const RefusalRow& row = GetParam();
  if (const HRESULT* status = std::any_cast<HRESULT>(&row.answer))
    Script().Answer(row.operation).Status(*status).Optional();
  else
    Script().Answer(row.operation).Returns(row.answer).Optional();
  ASSERT_NE(designer.start("KovHoxAddLeaderCmd"), nullptr);
  EXPECT_FALSE(designer.pick(kText));
  EXPECT_EQ(Leaders(), 0);
  EXPECT_NE(designer.activeCommand(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Tests, AnnotationRefusalTest,
    ::testing::Values(RefusalRow{"NoMoreLeader", "KovIDrwAnnotationEditor::CanAddLeader",
                                 std::any(static_cast<unsigned char>(0))},
                      RefusalRow{"NotActive", "KovITPSContextServices::CheckUIActiveObject",
                                 std::any(static_cast<HRESULT>(E_FAIL))},
                      RefusalRow{"Locked", "KovITPSModificationAccess::IsModifiable",
                                 std::any(static_cast<unsigned char>(0))}),
    [](const auto& info) { return std::string(info.param.name); });

// The four tests run in order: the first that refuses leaves the later ones unasked.
TEST_F(AddLeaderFlowTest, AnAnnotationRefusedEarlyIsNotAskedTheLaterTests) {
  Script().Answer("KovIDrwAnnotationEditor::CanAddLeader").Returns(static_cast<unsigned char>(0));
  ASSERT_NE(designer.start("KovHoxAddLeaderCmd"), nullptr);
  EXPECT_FALSE(designer.pick(kText));
  EXPECT_EQ(Journal().Count("KovITPSContextServices::CheckUIActiveObject(*"), 0);
  EXPECT_EQ(Journal().Count("*KovITPSModificationAccess::IsModifiable(*"), 0);
  EXPECT_EQ(Journal().Count("*KovITPSDefaultAnnotation::GetMode(*"), 0);
}

// An automatic default annotation (mode 1) takes no leader; one of another mode does.
TEST_F(AddLeaderFlowTest, AnAutomaticDefaultAnnotationTakesNoLeader) {
  for (long long mode : {1, 0}) {
    InView("Text.1")->SetProperty(kovhost::keys::DefaultMode, mode);
    ASSERT_NE(designer.start("KovHoxAddLeaderCmd"), nullptr);
    EXPECT_EQ(designer.pick(kText), mode != 1) << "mode " << mode;
    designer.cancel();
  }
}

struct ProjectionRow {
  int fromSelection;
  int passed;
};

class ProjectionTest : public AddLeaderFlowTest,
                       public ::testing::WithParamInterface<ProjectionRow> {};

// The projecting mode of the pick's information: 2 passes on, every other mode becomes 0.
TEST_P(ProjectionTest, OnlyTheSecondProjectingModePassesOn) {
  ASSERT_NE(designer.start("KovHoxAddLeaderCmd"), nullptr);
  ASSERT_TRUE(designer.pick(kText));
  KovVar<KovDbcAssocInfosDim> infos;
  infos.Attach(new KovDbcAssocInfosDim(GetParam().fromSelection));
  KovPathElement_var face = designer.Path("Bracket/Face.Top");
  KovMathPoint at(20.0, 10.0, 30.0);
  ASSERT_TRUE(designer.pick(face.Get(), &at, false, infos.Get()));
  EXPECT_EQ(Journal().Count("KovITPSPositionLinkServices::CreateLinkToReference(Text.1, (20.0000, "
                            "10.0000), " +
                            std::to_string(GetParam().passed) + ", null, TTRS:Face.Top, *"),
            1);
}

INSTANTIATE_TEST_SUITE_P(Rows, ProjectionTest,
                         ::testing::Values(ProjectionRow{1, 0}, ProjectionRow{2, 2},
                                           ProjectionRow{5, 0}));

// A roughness symbol given a leader from the dictionary starts afresh, level, before its link;
// the visualisation is then refreshed in order. Given one by its leader menu, it is not reset.
TEST_F(AddLeaderFlowTest, ARoughnessSymbolIsResetOnlyWhenStartedFromTheDictionary) {
  for (bool fromMenu : {false, true}) {
    const std::size_t mark = Journal().Mark();
    kovhost::Annotation* roughness = InView("Roughness.1");
    if (fromMenu) {
      kovhost::DraftingLeader* leader = roughness->Drafting()->AddLeader(5.0, 5.0);
      ASSERT_NE(designer.construct([&]() -> KovCommand* {
        return new KovHoxAddLeaderCmd(static_cast<kovhost::ModelObject*>(roughness->Drafting()),
                                      static_cast<KovIDrwLeader*>(leader), 1, KovCommandModeShared);
      }),
                nullptr);
    } else {
      ASSERT_NE(designer.start("KovHoxAddLeaderCmd"), nullptr);
      ASSERT_TRUE(designer.pick(std::string(leadertest::kView) + "Roughness.1/Roughness.1 2D"));
    }
    ASSERT_TRUE(designer.pick("Bracket/Face.Top", KovMathPoint(20.0, 10.0, 20.0)));
    const std::vector<std::string> lines =
        Journal().LinesSince(mark, {"DetachAnnotation", "ResetAnnotation", "SetAngle",
                                    "CreateLinkToReference", "SetUpdateFlag"});
    const std::vector<std::string> reset = {
        "KovITPSLeaderBuilder::DetachAnnotation(Roughness.1)",
        "KovITPSLeaderBuilder::ResetAnnotation(Roughness.1)",
        "Roughness.1: KovIDrwAnnotationComponent::SetAngle(0.0000)"};
    ASSERT_GE(lines.size(), 2u) << "from the menu: " << fromMenu;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end() - 2),
              fromMenu ? std::vector<std::string>{} : reset)
        << "from the menu: " << fromMenu;
    EXPECT_EQ(lines.back(), "Roughness.1: KovITPSAssociativeVisu::SetUpdateFlag(1)");
    EXPECT_EQ(Host().FailedCheckCount(), 0u);
  }
}

// The items of the leader menu that start commands, on a text being created: the branched leader
// is tied where it ends, the interruption cuts the first leader, the text creation goes on (its
// clicks in empty space were the interruption's) and nothing is a failed check.
TEST_F(AddLeaderFlowTest, TheMenusCommandsOnATextBeingCreatedRunBesideIt) {
  ASSERT_NE(designer.start("KovTPSCmdTextCreation"), nullptr);
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  ASSERT_EQ(designer.menu("DbcLeaderHandle", 1, "AddLeader"), "");
  designer.move(30.0, 40.0);
  ASSERT_TRUE(designer.pick("Bracket/Face.Front", KovMathPoint(40.0, 0.0, 10.0)));
  EXPECT_EQ(Journal().Count("KovITPSLeaderBuilder::AddLeaderAtLeaderPoint(Text.2, Leader.1, 1, *, "
                            "&Leader.2)"),
            1);
  EXPECT_EQ(Journal().Count("KovITPSPositionLinkServices::CreateLinkToReference(Text.2, (40.0000, "
                            "0.0000), 0, null, TTRS:Face.Front, Leader.2, 0, 1)"),
            1);
  ASSERT_EQ(designer.menu("DbcLeaderHandle", 1, "AddInterruption"), "");
  designer.clickEmpty(KovMathPoint(10.0, 10.0, 100.0), KovMathVector(0.0, 0.0, -1.0));
  designer.clickEmpty(KovMathPoint(20.0, 20.0, 100.0), KovMathVector(0.0, 0.0, -1.0));
  EXPECT_EQ(Journal().Count("Leader.1: KovIDrwLeader::AddInterruption((10.0000, 10.0000), "
                            "(20.0000, 20.0000))"),
            1);
  EXPECT_NE(InView("Text.2"), nullptr) << "the text creation was not ended by those clicks";
  EXPECT_NE(designer.activeCommand(), nullptr);
  EXPECT_EQ(Host().FailedCheckCount(), 0u);
}

}  // namespace addleaderflow
