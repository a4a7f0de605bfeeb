// The interruption command: which owners' leaders it cuts, the points in the order shown, the
// plane of the given annotation, the inverse of the context transformation, and the refusals.
#include <gtest/gtest.h>

#include "KovIDrwLeader.h"
#include "KovITPS.h"
#include "KovMathTransformation.h"
#include "KovModelKeys.h"
#include "KovTPSCmdInterruptionAdd.h"
#include "LeaderTestSupport.h"

namespace {

using leadertest::kView;

class InterruptionTest : public leadertest::LeaderTest {
 protected:
  // A new leader on the annotation, and the command on it (null when it has already ended).
  KovCommand* Start(kovhost::Annotation* annotation, bool giveAnnotation = true) {
    leader = annotation->Drafting()->AddLeader(5.0, 5.0);
    KovITPS* tps = giveAnnotation ? static_cast<KovITPS*>(annotation) : nullptr;
    return designer.construct([&]() -> KovCommand* {
      return new KovTPSCmdInterruptionAdd(static_cast<KovIDrwLeader*>(leader), tps,
                                          KovCommandModeExclusive);
    });
  }
  // A click on the front view's plane at (x, y).
  bool Click(double x, double y) {
    return designer.clickEmpty(KovMathPoint(x, y, 100.0), KovMathVector(0.0, 0.0, -1.0));
  }
  kovhost::DraftingLeader* leader = nullptr;
};

struct OwnerRow {
  const char* name;
  const char* kind;
  bool accepted;
};

class InterruptionOwnerTest : public InterruptionTest,
                              public ::testing::WithParamInterface<OwnerRow> {};

TEST_P(InterruptionOwnerTest, OnlyTheLeadersOfSomeOwnersAreCut) {
  const OwnerRow& row = GetParam();
  ASSERT_TRUE(Load("default"));
  auto* view = dynamic_cast<kovhost::View*>(
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1").Leaf());
  ASSERT_NE(view, nullptr);
  kovhost::Annotation* owner =
      kovhost::NewAnnotation(view, row.kind, "Owner.1", "KovTPSText", 10.0, 10.0);
  KovCommand* command = Start(owner);
  EXPECT_EQ(command != nullptr, row.accepted);
  if (!row.accepted) {
    EXPECT_GT(Host().FailedCheckCount(), 0u);
    return;
  }
  EXPECT_TRUE(Click(1.0, 2.0));
  EXPECT_TRUE(Click(3.0, 4.0));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(leader->Text(kovhost::keys::Interruptions), "(1.0000, 2.0000)-(3.0000, 4.0000)");
}

INSTANTIATE_TEST_SUITE_P(
    Owners, InterruptionOwnerTest,
    ::testing::Values(OwnerRow{"Text", "text", true}, OwnerRow{"GeometricalTolerance", "gdt", true},
                      OwnerRow{"Roughness", "roughness", true}, OwnerRow{"Weld", "weld", true},
                      OwnerRow{"Datum", "datum", false}, OwnerRow{"Dimension", "dimension", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Shown right to left, the points reach the leader as shown; the journal holds the calls in the
// Part's order, and the whole is one undo step.
TEST_F(InterruptionTest, PointsKeepTheOrderShownAndTheChangeIsOneStep) {
  ASSERT_TRUE(Load("annotated"));
  kovhost::Annotation* text = InView("Text.1");
  ASSERT_NE(Start(text), nullptr);
  const std::string before = kovhost::DumpModel();
  EXPECT_TRUE(Click(30.0, 5.0));
  EXPECT_TRUE(Click(10.0, 6.0));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(leader->Text(kovhost::keys::Interruptions), "(30.0000, 5.0000)-(10.0000, 6.0000)");
  std::string why;
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovITPSContextServices::GetTransformation(*)",
       "Leader.*: KovIDrwLeader::AddInterruption((30.0000, 5.0000), (10.0000, 6.0000))",
       "Leader.*: KovISpecObject::MarkModified()", "Text.1: KovIDrwProperties::UpdateProperties()"},
      {"AddInterruption", "MarkModified", "UpdateProperties", "GetTransformation"}, &why))
      << why;
  EXPECT_TRUE(designer.undo());
  EXPECT_FALSE(leader->Has(kovhost::keys::Interruptions));
  (void)before;
}

// In an assembly the points shown in the context are taken back by the inverse of the context
// transformation; at identity they stay.
TEST_F(InterruptionTest, PointsAreTakenBackIntoTheAnnotationsFrame) {
  ASSERT_TRUE(Load("annotated"));
  kovhost::Annotation* text = InView("Text.1");
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  Script()
      .Answer("KovITPSContextServices::GetTransformation")
      .Outputs(KovMathTransformation(identity, KovMathVector(100.0, 50.0, 0.0)));
  ASSERT_NE(Start(text), nullptr);
  EXPECT_TRUE(Click(130.0, 55.0));
  EXPECT_TRUE(Click(110.0, 56.0));
  EXPECT_EQ(leader->Text(kovhost::keys::Interruptions), "(30.0000, 5.0000)-(10.0000, 6.0000)");
}

// The plane is the given annotation's: nothing selected is needed. Without an annotation the
// command is refused before it changes anything; without a plane it ends at once.
TEST_F(InterruptionTest, ThePlaneIsTheAnnotationsAndAMissingOneEndsTheCommand) {
  ASSERT_TRUE(Load("annotated"));
  kovhost::Annotation* text = InView("Text.1");
  EXPECT_EQ(Start(text, false), nullptr);
  EXPECT_GT(Host().FailedCheckCount(), 0u);
  EXPECT_FALSE(leader->Has(kovhost::keys::Interruptions));

  Script().Answer("KovITPSGraphicAccess::GetPlane").Status(E_FAIL);
  EXPECT_EQ(Start(text), nullptr);
  EXPECT_EQ(Journal().Count("*KovIDrwLeader::AddInterruption*"), 0);
}

}  // namespace
