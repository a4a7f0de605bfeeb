// The library's dimension agent on the annotated part's dimensions: the names and movements of
// its over-run handles, the "Move" handle and the mask, grid snapping by drafting type, the
// plane-transformation path, and a dimension that is no annotation.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovIModelEvents.h"
#include "KovITPSNotifier.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovTPSDimAgent.h"
#include "KovTPSHandle.h"
#include "KovTransformationNotification.h"

namespace kovtest {
namespace {

constexpr const char* kDimension = "Bracket/Annotation Set.1/Front View.1/Dimension.1";

class DimAgentTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("annotated"));
    path = kovhost::Designer::Path(kDimension);
    ASSERT_TRUE(path);
    dimension = dynamic_cast<kovhost::Annotation*>(path->GetLeaf());
    ASSERT_NE(dimension, nullptr);
  }
  void TearDown() override {
    for (KovTPSDimAgent* agent : agents) agent->RequestDelayedDestruction();
    kovhost::RunLoop();
    path = nullptr;
    HostTest::TearDown();
  }
  KovTPSDimAgent* Make(unsigned long long mask, KovBaseUnknown* of = nullptr) {
    KovBaseUnknown* object = of ? of : static_cast<kovhost::ModelObject*>(dimension);
    auto* agent = new KovTPSDimAgent(path, KovIDrwDimDimension_var(object), mask,
                                     KovDimAgentExtTypes::ModificationContext);
    agents.push_back(agent);
    return agent;
  }
  std::size_t Checks() { return Host().FailedCheckCount(); }
  KovPathElement_var path;
  kovhost::Annotation* dimension = nullptr;
  std::vector<KovTPSDimAgent*> agents;
};

TEST_F(DimAgentTest, OverRunHandlesAreNamedByLeaderAndMoveByForm) {
  KovTPSDimAgent* agent = Make(~0ULL);
  struct Case {
    int leader;
    int form;
    bool blanking;
    const char* name;
    Kov3DManipulator::ManipulationStyle style;
  };
  const Case cases[] = {
      {0, 1, false, "MoveOverRun1", Kov3DManipulator::TranslationInPlane},
      {1, 1, false, "MoveOverRun2", Kov3DManipulator::TranslationInPlane},
      {2, 1, false, "MoveOverRun", Kov3DManipulator::TranslationInPlane},
      {0, 2, false, "MoveOverRun1", Kov3DManipulator::RotationAroundLine},
      {1, 1, true, "MoveBlanking2", Kov3DManipulator::TranslationInPlane},
  };
  for (const Case& c : cases) {
    KovExtensionLineSkeleton skeleton(c.leader, c.form);
    TopAndBottomHandle top;
    top.blanking = c.blanking;
    auto* handle =
        dynamic_cast<KovTPSHandle*>(agent->CreateOverRunOrBlankingHandles(&skeleton, &top));
    ASSERT_NE(handle, nullptr) << c.name;
    EXPECT_STREQ(handle->GetIdentifier().CastToCharPtr(), c.name);
    EXPECT_EQ(handle->GetManipulator()->GetManipulationStyle(), c.style) << c.name;
    EXPECT_EQ(top.handle, handle) << c.name;
    handle->RequestDelayedDestruction();
  }
  const std::size_t before = Checks();
  EXPECT_EQ(agent->CreateOverRunOrBlankingHandles(nullptr, nullptr), nullptr);
  EXPECT_EQ(Checks(), before + 1);
}

TEST_F(DimAgentTest, TheMoveHandleNeedsAMaskBitAndNotBothStateFlags) {
  const unsigned char flag = 0;
  KovTPSDimAgent* without = Make(~0x101e7ULL);
  EXPECT_EQ(without->CreateManipHandles(nullptr, flag), nullptr);
  KovTPSDimAgent* with = Make(0x20ULL);
  struct Case {
    bool creating, whole, made;
  };
  for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, true},
                       Case{true, true, false}}) {
    with->SetStateFlags(c.creating, c.whole);
    KovCommand* move = with->CreateManipHandles(nullptr, flag);
    EXPECT_EQ(move != nullptr, c.made) << c.creating << c.whole;
    if (move) {
      EXPECT_STREQ(move->GetIdentifier().CastToCharPtr(), "Move");
      move->RequestDelayedDestruction();
    }
  }
}

TEST_F(DimAgentTest, PointsSnapToTheViewGridForTheDraftingTypesThatSnap) {
  KovTPSDimAgent* agent = Make(~0ULL);
  KovIDrwDimDimension_var flat(static_cast<kovhost::ModelObject*>(dimension->Drafting()));
  ASSERT_TRUE(flat);
  KovMathPoint2D point(53.0, 83.0);
  EXPECT_EQ(agent->SnapDimension(flat, point), S_OK);
  EXPECT_DOUBLE_EQ(point.GetX(), 50.0);
  EXPECT_DOUBLE_EQ(point.GetY(), 80.0);
  dimension->Drafting()->SetProperty(kovhost::keys::DimensionType, 3LL);
  point = KovMathPoint2D(53.0, 83.0);
  EXPECT_EQ(agent->SnapDimension(flat, point), E_FAIL);
  EXPECT_DOUBLE_EQ(point.GetY(), 83.0);
  const std::size_t before = Checks();
  EXPECT_EQ(agent->SnapDimension(nullptr, point), E_UNEXPECTED);
  EXPECT_EQ(Checks(), before + 1);
}

TEST_F(DimAgentTest, ThePlanePathIsCutBelowTheSetAndAPathWithoutSetIsRefusedUntouched) {
  KovTPSDimAgent* agent = Make(~0ULL);
  ASSERT_NE(agent->GetPlaneTransformationPath(), nullptr);
  KovPathElement* made = agent->GetPlaneTransfoPath(path);
  ASSERT_NE(made, nullptr);
  // Bracket, the set, the plane: the view and the dimension are cut away.
  EXPECT_EQ(made->GetSize(), 3);
  made->Release();
  KovPathElement bare;
  bare.AddChildElement(static_cast<kovhost::ModelObject*>(dimension));
  const std::size_t before = Checks();
  EXPECT_EQ(agent->GetPlaneTransfoPath(&bare), nullptr);
  EXPECT_EQ(bare.GetSize(), 1);
  EXPECT_EQ(Checks(), before + 1);
}

TEST_F(DimAgentTest, ADimensionWithoutDrawableHasTheDefaultPlaneAndNoFactory) {
  KovVar<KovCommand> nothing;
  nothing.Attach(new KovCommand("Nothing"));
  KovTPSDimAgent* agent = Make(~0ULL, nothing);
  EXPECT_FALSE(agent->GetContextSpecific());
  EXPECT_EQ(agent->GetAnnotationPlane(), KovMathPlane());
  KovTPSDimAgent* onView = Make(~0ULL);
  EXPECT_TRUE(onView->GetContextSpecific());
  double angle = 0.0;
  onView->ReadAutoSnapRotationValue(angle);
  EXPECT_EQ(Journal().Count("*ReadDoubleSetting*RotSnapAngle*"), 1);
}

}  // namespace
}  // namespace kovtest

namespace kovtest {
namespace {

TEST_F(DimAgentTest, AModificationEvaluatesTheSelectedDimensionAgainKeepingItsKind) {
  KovTPSDimAgent* agent = Make(~0ULL);
  kovhost::Designer designer;
  designer.select({kDimension});
  struct Case {
    const char* what;
    long long type, subType;
    bool evaluated;
  };
  // The expert would make Dimension.1 a distance (1, 0): a designer's 5 and 2 are set back.
  const Case cases[] = {
      {"unchanged", 1, 0, true}, {"changed", 5, 2, true}, {"sub-type 3", 5, 3, false}};
  for (const Case& c : cases) {
    dimension->SetProperty("DimensionType", c.type);
    dimension->SetProperty("LinearDimSubType", c.subType);
    const std::size_t mark = Journal().Mark();
    agent->SendModify();
    EXPECT_EQ(dimension->Integer("DimensionType"), c.type) << c.what;
    EXPECT_EQ(dimension->Integer("LinearDimSubType"), c.subType) << c.what;
    const auto evaluations = Journal().LinesSince(mark, {"KovITPSExpertValuateFromAnnot"});
    EXPECT_EQ(evaluations.size(), c.evaluated ? 2u : 0u) << c.what;
    const auto restored = Journal().LinesSince(mark, {"KovISpecAttrAccess::SetInteger"});
    EXPECT_EQ(restored.size(), c.what == std::string("changed") ? 2u : 0u) << c.what;
    EXPECT_EQ(Journal().LinesSince(mark, {"KovITPSAnnotationRefresh::Refresh"}).size(), 1u);
  }
  designer.select({});
}

}  // namespace
}  // namespace kovtest

namespace kovtest {
namespace {

// A drafting handle whose drag transformation the test chooses.
class MovedHandle : public KovTPSHandle {
 public:
  MovedHandle()
      : KovTPSHandle(nullptr, "Moved", 0, Kov3DManipulator::TranslationInPlane, nullptr) {}
  void* SendCommandSpecificObject(const char* name, KovNotification*) override {
    return std::strcmp(name, "KovTransformationNotification") == 0 ? moved.Get() : nullptr;
  }
  KovVar<KovTransformationNotification> moved;
};

TEST_F(DimAgentTest, ADragBecomesARotationOrATranslationOfThePlane) {
  KovTPSDimAgent* agent = Make(~0ULL);
  auto* handle = new MovedHandle();
  KovVar<KovNotification> notification;
  notification.Attach(new KovNotification());
  auto with = [&](const KovMathTransformation& t) {
    handle->moved.Attach(new KovTransformationNotification(t, notification));
    return agent->GetTransformationInView(handle, notification);
  };
  const KovMathPoint2D probe(20.0, 10.0);
  // A quarter turn about (10, 0) along the normal turns (20, 10) to (0, 10); against the normal
  // the same turn is the opposite one in the plane, to (20, -10).
  for (double sign : {1.0, -1.0}) {
    const KovMathLine axis(KovMathPoint(10.0, 0.0, 0.0), KovMathVector(0.0, 0.0, sign));
    const KovMathPoint2D turned =
        with(KovMathTransformation::Rotation(std::acos(0.0), axis)) * probe;
    EXPECT_NEAR(turned.GetX(), sign > 0 ? 0.0 : 20.0, 1e-9) << sign;
    EXPECT_NEAR(turned.GetY(), sign > 0 ? 10.0 : -10.0, 1e-9) << sign;
  }
  const KovMathPoint2D moved =
      with(KovMathTransformation::Translation(KovMathVector(3.0, -4.0, 7.0))) * probe;
  EXPECT_NEAR(moved.GetX(), 23.0, 1e-9);
  EXPECT_NEAR(moved.GetY(), 6.0, 1e-9);
  // No transformation: the identity.
  handle->moved = nullptr;
  const KovMathPoint2D same = agent->GetTransformationInView(handle, notification) * probe;
  EXPECT_EQ(same.GetX(), 20.0);
  handle->RequestDelayedDestruction();
}

}  // namespace
}  // namespace kovtest

namespace kovtest {
namespace {

// The agent hears its dimension's changes through the annotation set's model events.
TEST_F(DimAgentTest, OnlyAModificationOfItsOwnDimensionLaysTheHandlesAgain) {
  KovTPSDimAgent* agent = Make(~0ULL);
  ASSERT_EQ(agent->Build(), S_OK);
  ASSERT_NE(agent->GetCallbackIdentifier(), 0u);
  KovPathElement_var setPath = kovhost::Designer::Path("Bracket/Annotation Set.1");
  KovIModelEvents_var events(setPath->GetLeaf());
  ASSERT_TRUE(events);
  KovBaseUnknown* other =
      kovhost::Designer::Path("Bracket/Annotation Set.1/Front View.1/Dimension.2")->GetLeaf();
  KovBaseUnknown* own = static_cast<kovhost::ModelObject*>(dimension);
  struct Case {
    const char* what;
    KovNotification* notification;
    std::size_t refreshes;
  };
  const Case cases[] = {
      {"its own element", new KovModifyAttribut(own, IID_KovIDrwDimDimension), 1},
      {"its deletion", new KovDelete(own), 0},
      {"another object", new KovModifyAttribut(other, IID_KovIDrwDimDimension), 0},
      {"no object", new KovModelEntityNotification(), 0},
      {"not a model event", new KovNotification(), 0},
  };
  for (const Case& c : cases) {
    const std::size_t mark = Journal().Mark();
    events->Dispatch(c.notification);
    c.notification->Release();
    kovhost::RunLoop();
    EXPECT_EQ(Journal().LinesSince(mark, {"KovDimAgentExt::RefreshHandles"}).size(), c.refreshes)
        << c.what;
  }
  // A change of the model itself is heard, once it has been published.
  const std::size_t mark = Journal().Mark();
  KovMathPoint2D first, second, value;
  KovIDrwDimDimLine* line = nullptr;
  ASSERT_EQ(agent->GetDimension()->GetDimLine(&line), S_OK);
  line->GetLinePoints(first, second, value);
  line->Release();
  agent->GetDimension()->SetDimLinePoints(first, second, KovMathPoint2D(40.0, value.GetY()));
  kovhost::RunLoop();
  EXPECT_EQ(Journal().LinesSince(mark, {"KovDimAgentExt::RefreshHandles"}).size(), 1u);
  // Ending the agent leaves nobody listening.
  agent->RequestDelayedDestruction();
  EXPECT_EQ(agent->GetCallbackIdentifier(), 0u);
  EXPECT_FALSE(events->GetDispatcher()->HasSubscribers());
}

}  // namespace
}  // namespace kovtest

namespace kovtest {
namespace {

TEST_F(DimAgentTest, LeaderSymbolTextAmbiguityAndPartHandlesAreNamedAndMoveAsTheirPartDoes) {
  KovTPSDimAgent* agent = Make(~0ULL);
  KovUnicodeString text("Inserted");
  KovExtensionLineSkeleton first(0, 1), second(1, 1), other(2, 1);
  struct Case {
    const char* what;
    std::function<KovCommand*()> make;
    const char* name;
    Kov3DManipulator::ManipulationStyle style;
  };
  const Case cases[] = {
      {"2D part", [&] { return agent->CreateMove2dPartHandle(); }, "DimMove2dPartHandle",
       Kov3DManipulator::TranslationInPlane},
      {"leader", [&] { return agent->CreateMoveLeaderHandle(); }, "DimMoveLeaderHandle",
       Kov3DManipulator::TranslationInPlane},
      {"foreshortened", [&] { return agent->CreateForeshortenedHandle(); },
       "DimForeshortenedHandle", Kov3DManipulator::TranslationInPlane},
      {"symbol", [&] { return agent->CreateSymbolHandles(); }, "DimMoveLeaderHandle",
       Kov3DManipulator::NoManipulation},
      {"inserted text", [&] { return agent->CreateInsertTextHandles(text); }, "Inserted",
       Kov3DManipulator::NoManipulation},
      {"ambiguity 0", [&] { return agent->CreateAmbiguitySolvingHandles(&first); }, "MoveLdr1",
       Kov3DManipulator::TranslationAlongDirection},
      {"ambiguity 1", [&] { return agent->CreateAmbiguitySolvingHandles(&second); }, "MoveLdr2",
       Kov3DManipulator::TranslationAlongDirection},
      {"ambiguity 2", [&] { return agent->CreateAmbiguitySolvingHandles(&other); }, "MoveLdr",
       Kov3DManipulator::TranslationAlongDirection},
  };
  for (const Case& c : cases) {
    auto* handle = dynamic_cast<KovTPSHandle*>(c.make());
    ASSERT_NE(handle, nullptr) << c.what;
    EXPECT_STREQ(handle->GetIdentifier().CastToCharPtr(), c.name) << c.what;
    EXPECT_EQ(handle->GetManipulator()->GetManipulationStyle(), c.style) << c.what;
    EXPECT_EQ(agent->GiveHandleRep(handle), handle->GetRep()) << c.what;
    handle->RequestDelayedDestruction();
  }
  EXPECT_EQ(agent->GiveHandleRep(nullptr), nullptr);
  const std::size_t before = Checks();
  EXPECT_EQ(agent->CreateAmbiguitySolvingHandles(nullptr), nullptr);
  EXPECT_EQ(Checks(), before + 1);
}

}  // namespace
}  // namespace kovtest
