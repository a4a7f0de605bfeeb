// The add-leader command on the annotated part: the four tests an annotation must pass, in order
// (each refusal leaves the command waiting and makes no leader), a leader ended on a face linked
// to the face's TTRS as one undo step, and a cancellation that gives the model back.
#include <gtest/gtest.h>

#include <any>

#include "KovHoxAddLeaderCmd.h"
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

}  // namespace addleaderflow
