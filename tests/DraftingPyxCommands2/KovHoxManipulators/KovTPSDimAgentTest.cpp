// The library's dimension agent on the annotated part's dimensions: the names and movements of
// its handles, the handles each part of a dimension gets and what dragging them changes, the
// multi-select "Move" handle and the mask, grid snapping by drafting type, the handle operations
// in the plane, the plane-transformation and manipulated paths, the handle size, and a dimension
// that is no annotation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Kov2DBagRep.h"
#include "Kov2DTo3DRep.h"
#include "KovAnnotation.h"
#include "KovDbcSelectionManipulators.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovIModelEvents.h"
#include "KovITPSNotifier.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovSettingRepository.h"
#include "KovTPSDimAgent.h"
#include "KovTPSHandle.h"
#include "KovTPSHandleMultiSelect.h"
#include "KovTransformationNotification.h"
#include "KovView.h"

namespace kovtest {
namespace {

// The levels are separated by slashes, from the part down to the dimension. Other tests shorten
// this path to reach the set or the view.
constexpr const char* kDimension = "Bracket/Annotation Set.1/Front View.1/Dimension.1";

class DimAgentTest : public HostTest {
 protected:
  // A failed assertion here makes gtest skip the test body but still run TearDown, which then
  // finds no agents to end. The dimension is a plain pointer into the loaded model, so a test that
  // loads the fixture again must look it up again too.
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("annotated"));
    path = kovhost::Designer::Path(kDimension);
    ASSERT_TRUE(path);
    dimension = dynamic_cast<kovhost::Annotation*>(path->GetLeaf());
    ASSERT_NE(dimension, nullptr);
  }
  // The agents end in the loop, while the path and the host are still there. The path is dropped
  // before the host's own teardown.
  void TearDown() override {
    for (KovTPSDimAgent* agent : agents) agent->RequestDelayedDestruction();
    kovhost::RunLoop();
    path = nullptr;
    HostTest::TearDown();
  }
  // The mask decides which handles the agent may create. Passing another object replaces the
  // dimension but not the path, which stays that of Dimension.1. The agent is remembered for
  // TearDown, so callers end only the handles they create themselves.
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

// Leader 0 gives the suffix 1, leader 1 the suffix 2, and leader 2 no suffix. Form 2 turns the
// handle around a line instead of moving it in the plane. The blanking flag changes the name from
// MoveOverRun to MoveBlanking and keeps the numbering.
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
    // This structure is both input and output: the agent reads the blanking flag from it and
    // stores the handle it made in it.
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
  // A null skeleton is refused with a null handle and one failed check.
  const std::size_t before = Checks();
  EXPECT_EQ(agent->CreateOverRunOrBlankingHandles(nullptr, nullptr), nullptr);
  EXPECT_EQ(Checks(), before + 1);
}

// The first mask clears bits 0 to 2, 5 to 8 and 16 and leaves the others set, and no handle is
// made. The second has only bit 5, and that is enough. Bit 5 is not the sole one that lets the
// handle through: the mask 0x7 in the table of handle names gets a Move as well.
TEST_F(DimAgentTest, TheMoveHandleNeedsAMaskBitAndNotBothStateFlags) {
  const unsigned char flag = 0;
  KovTPSDimAgent* without = Make(~0x101e7ULL);
  EXPECT_EQ(without->CreateManipHandles(nullptr, flag), nullptr);
  KovTPSDimAgent* with = Make(0x20ULL);
  struct Case {
    bool creating, whole, made;
  };
  // Either flag alone still allows the handle; just the pair, a dimension being created and
  // grabbed whole, suppresses it. The flags stay on the agent between rows, so both are set each
  // time.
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

// Coordinates go to the nearest ten here: 53 becomes 50 and 83 becomes 80. After the drafting
// dimension's type is changed to 3 the same call answers E_FAIL and leaves the point alone, so the
// type is read at each call and not kept from the agent's creation.
TEST_F(DimAgentTest, PointsSnapToTheViewGridForTheDraftingTypesThatSnap) {
  KovTPSDimAgent* agent = Make(~0ULL);
  KovIDrwDimDimension_var flat(static_cast<kovhost::ModelObject*>(dimension->Drafting()));
  ASSERT_TRUE(flat);
  KovMathPoint2D point(53.0, 83.0);
  EXPECT_EQ(agent->SnapDimension(flat, point), S_OK);
  EXPECT_DOUBLE_EQ(point.GetX(), 50.0);
  EXPECT_DOUBLE_EQ(point.GetY(), 80.0);
  dimension->Drafting()->SetProperty(kovhost::keys::DimensionType, 3LL);
  // The point is put back to its unsnapped value, since (50, 80) already lies on the grid and
  // would hide an unwanted snap.
  point = KovMathPoint2D(53.0, 83.0);
  EXPECT_EQ(agent->SnapDimension(flat, point), E_FAIL);
  EXPECT_DOUBLE_EQ(point.GetY(), 83.0);
  const std::size_t before = Checks();
  // A missing dimension gets a different code from a type that does not snap, and it also counts
  // as a failed check.
  EXPECT_EQ(agent->SnapDimension(nullptr, point), E_UNEXPECTED);
  EXPECT_EQ(Checks(), before + 1);
}

TEST_F(DimAgentTest, ThePlanePathIsCutBelowTheSetAndAPathWithoutSetIsRefusedUntouched) {
  KovTPSDimAgent* agent = Make(~0ULL);
  ASSERT_NE(agent->GetPlaneTransformationPath(), nullptr);
  // The path returned is a new reference that the caller releases. The source path is handed in
  // whole and is used again by other tests through the fixture.
  KovPathElement* made = agent->GetPlaneTransfoPath(path);
  ASSERT_NE(made, nullptr);
  // Bracket, the set, the plane: the view and the dimension are cut away.
  EXPECT_EQ(made->GetSize(), 3);
  made->Release();
  // This path holds the dimension alone, so there is no set to cut below. Its size is checked
  // afterwards because the refusal must not shorten the caller's path.
  KovPathElement bare;
  bare.AddChildElement(static_cast<kovhost::ModelObject*>(dimension));
  const std::size_t before = Checks();
  EXPECT_EQ(agent->GetPlaneTransfoPath(&bare), nullptr);
  EXPECT_EQ(bare.GetSize(), 1);
  EXPECT_EQ(Checks(), before + 1);
}

// A plain command is passed where a dimension is expected. The agent is still constructed, but it
// has no context-specific factory and reports a default-constructed plane. The second agent, on
// the real dimension, is the counterpart.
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
  // The count covers the whole journal and not a marked part, so it also says that constructing
  // the two agents does not read this setting.
  EXPECT_EQ(Journal().Count("*ReadDoubleSetting*RotSnapAngle*"), 1);
}

}  // namespace
}  // namespace kovtest

namespace kovtest {
namespace {

// The selection is made before SendModify, because it is the selected dimension that is evaluated.
// The kind must be the same after the call in every row, whether the evaluation changed it, agreed
// with it or was left out.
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
    // The mark follows the two SetProperty calls, so the row's own preparation stays out of the
    // counts.
    const std::size_t mark = Journal().Mark();
    agent->SendModify();
    EXPECT_EQ(dimension->Integer("DimensionType"), c.type) << c.what;
    EXPECT_EQ(dimension->Integer("LinearDimSubType"), c.subType) << c.what;
    const auto evaluations = Journal().LinesSince(mark, {"KovITPSExpertValuateFromAnnot"});
    EXPECT_EQ(evaluations.size(), c.evaluated ? 2u : 0u) << c.what;
    const auto restored = Journal().LinesSince(mark, {"KovISpecAttrAccess::SetInteger"});
    // The expected number of restored integers hangs on the row's label, so renaming the row
    // "changed" changes what the test demands.
    EXPECT_EQ(restored.size(), c.what == std::string("changed") ? 2u : 0u) << c.what;
    // The annotation is refreshed once in each row, including the one that is not evaluated.
    EXPECT_EQ(Journal().LinesSince(mark, {"KovITPSAnnotationRefresh::Refresh"}).size(), 1u);
  }
  // The selection is cleared while the designer still exists.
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
  // An empty member answers null, the same as an unknown name. This is how the test presents a
  // drag without a transformation.
  void* SendCommandSpecificObject(const char* name, KovNotification*) override {
    return std::strcmp(name, "KovTransformationNotification") == 0 ? moved.Get() : nullptr;
  }
  KovVar<KovTransformationNotification> moved;
};

// The probe lies at (10, 10) from the rotation centre (10, 0). A quarter turn makes that (-10,
// 10), which is (0, 10) in the plane; with the axis reversed it becomes (10, -10), which is (20,
// -10). An agent that ignored the direction of the axis would fail the second round.
TEST_F(DimAgentTest, ADragBecomesARotationOrATranslationOfThePlane) {
  KovTPSDimAgent* agent = Make(~0ULL);
  auto* handle = new MovedHandle();
  KovVar<KovNotification> notification;
  notification.Attach(new KovNotification());
  // Attaching a new transformation replaces the one from the previous call, so a single handle
  // serves all the cases.
  auto with = [&](const KovMathTransformation& t) {
    handle->moved.Attach(new KovTransformationNotification(t, notification));
    return agent->GetTransformationInView(handle, notification);
  };
  const KovMathPoint2D probe(20.0, 10.0);
  // A quarter turn about (10, 0) along the normal turns (20, 10) to (0, 10); against the normal
  // the same turn is the opposite one in the plane, to (20, -10).
  for (double sign : {1.0, -1.0}) {
    const KovMathLine axis(KovMathPoint(10.0, 0.0, 0.0), KovMathVector(0.0, 0.0, sign));
    // The arc cosine of 0 is a right angle in radians.
    const KovMathPoint2D turned =
        with(KovMathTransformation::Rotation(std::acos(0.0), axis)) * probe;
    EXPECT_NEAR(turned.GetX(), sign > 0 ? 0.0 : 20.0, 1e-9) << sign;
    EXPECT_NEAR(turned.GetY(), sign > 0 ? 10.0 : -10.0, 1e-9) << sign;
  }
  // The translation's third component, 7, points out of the plane and must leave no trace: (20,
  // 10) moves by (3, -4) to (23, 6).
  const KovMathPoint2D moved =
      with(KovMathTransformation::Translation(KovMathVector(3.0, -4.0, 7.0))) * probe;
  EXPECT_NEAR(moved.GetX(), 23.0, 1e-9);
  EXPECT_NEAR(moved.GetY(), 6.0, 1e-9);
  // No transformation: the identity.
  handle->moved = nullptr;
  const KovMathPoint2D same = agent->GetTransformationInView(handle, notification) * probe;
  EXPECT_EQ(same.GetX(), 20.0);
  // The handle has no father and is not in the fixture's list, so the test ends it.
  handle->RequestDelayedDestruction();
}

}  // namespace
}  // namespace kovtest

namespace kovtest {
namespace {

// The agent hears its dimension's changes through the annotation set's model events.
TEST_F(DimAgentTest, OnlyAModificationOfItsOwnDimensionLaysTheHandlesAgain) {
  KovTPSDimAgent* agent = Make(~0ULL);
  // The agent subscribes while it is built, which is why a non-zero callback identifier is
  // required before events are sent.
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
  // The first row is the sole one to refresh: the others fail by the kind of event, by the object
  // it concerns, or by having no object or not being a model event. The notifications are made
  // with new and released in the loop after they are dispatched.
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
    // The loop runs before the count, so a refresh that is put off until then is included, and
    // none spills over into the next row.
    kovhost::RunLoop();
    EXPECT_EQ(Journal().LinesSince(mark, {"KovDimAgentExt::RefreshHandles"}).size(), c.refreshes)
        << c.what;
  }
  // A change of the model itself is heard, once it has been published.
  const std::size_t mark = Journal().Mark();
  KovMathPoint2D first, second, value;
  KovIDrwDimDimLine* line = nullptr;
  ASSERT_EQ(agent->GetDimension()->GetDimLine(&line), S_OK);
  // The present points are read first so that only the value's x changes, to 40. The ends of the
  // dimension line are passed back as they were.
  line->GetLinePoints(first, second, value);
  line->Release();
  agent->GetDimension()->SetDimLinePoints(first, second, KovMathPoint2D(40.0, value.GetY()));
  kovhost::RunLoop();
  EXPECT_EQ(Journal().LinesSince(mark, {"KovDimAgentExt::RefreshHandles"}).size(), 1u);
  // Ending the agent leaves nobody listening.
  agent->RequestDelayedDestruction();
  // The identifier is already 0 when the end has merely been requested, before the loop has run.
  // The subscription therefore goes with the request and not with the destruction.
  EXPECT_EQ(agent->GetCallbackIdentifier(), 0u);
  EXPECT_FALSE(events->GetDispatcher()->HasSubscribers());
}

}  // namespace
}  // namespace kovtest

namespace kovtest {
namespace {

// Names alone do not tell these handles apart: the symbol handle is called DimMoveLeaderHandle
// like the leader's, but it does not move. The inserted text's handle takes the text itself as its
// name. Ambiguity handles are numbered like the over-run ones and slide along a direction.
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
  // The rows hold functions and not handles, so a handle is created when its row is reached and
  // ended before the next one.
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
  // A null handle is answered with null. The count is taken after this line, so the failed check
  // below belongs to the missing skeleton.
  EXPECT_EQ(agent->GiveHandleRep(nullptr), nullptr);
  const std::size_t before = Checks();
  EXPECT_EQ(agent->CreateAmbiguitySolvingHandles(nullptr), nullptr);
  EXPECT_EQ(Checks(), before + 1);
}

}  // namespace
}  // namespace kovtest

namespace kovtest {
namespace {

// The names keep the order in which the agent holds its handles, and repeated names stay in the
// list. The comparison below therefore checks order and number as well as presence.
std::vector<std::string> HandleNames(KovDimAgentExt* agent) {
  std::vector<std::string> names;
  for (KovCommand* handle : agent->GetHandles())
    names.emplace_back(handle->GetIdentifier().CastToCharPtr());
  return names;
}

// Each part the stand-in's dimension has, and its mask bit, gives the agent its handle.
TEST_F(DimAgentTest, TheHandlesAreThoseOfThePartsTheDimensionHasAndTheMaskLets) {
  using Names = std::vector<std::string>;
  namespace keys = kovhost::keys;
  const Names lines = {"DimMoveDimLineHandle", "DimMoveValueHandle", "MoveOverRun1",
                       "MoveBlanking1",        "MoveOverRun2",       "MoveBlanking2"};
  // Extra handles come after those of the lines and before "Move", which closes the list. The
  // ambiguous row cannot use this helper, because its MoveLdr handles stand directly after the
  // handles of their own extension line.
  auto with = [&](Names added) {
    Names all = lines;
    all.insert(all.end(), added.begin(), added.end());
    all.push_back("Move");
    return all;
  };
  struct Case {
    const char* what;
    std::function<void(kovhost::ModelObject&)> give;
    unsigned long long mask;
    Names names;
  };
  const Case cases[] = {
      {"lines only", [](kovhost::ModelObject&) {}, ~0ULL, with({})},
      {"ambiguous",
       [](kovhost::ModelObject& d) { d.SetProperty(keys::Ambiguous, true); },
       ~0ULL,
       {"DimMoveDimLineHandle", "DimMoveValueHandle", "MoveOverRun1", "MoveBlanking1", "MoveLdr1",
        "MoveOverRun2", "MoveBlanking2", "MoveLdr2", "Move"}},
      {"2D part and foreshortening",
       [](kovhost::ModelObject& d) {
         d.SetProperty(keys::Part2DX, 20.0);
         d.SetProperty(keys::Part2DY, 60.0);
         d.SetProperty(keys::ForeshortenedX, 70.0);
         d.SetProperty(keys::ForeshortenedY, 70.0);
       },
       ~0ULL, with({"DimMove2dPartHandle", "DimForeshortenedHandle"})},
      {"a leader (a diameter)",
       [](kovhost::ModelObject& d) { d.SetProperty(keys::DimensionType, 5LL); }, ~0ULL,
       with({"DimMoveLeaderHandle"})},
      {"symbols and texts",
       [](kovhost::ModelObject& d) {
         // Two symbols give two handles with the same name, and the texts before and after give
         // handles named by their contents, 2x and max.
         d.SetProperty(keys::DimSymbols, 2LL);
         d.SetProperty(keys::TextBefore, std::string("2x"));
         d.SetProperty(keys::TextAfter, std::string("max"));
       },
       ~0ULL, with({"DimMoveLeaderHandle", "DimMoveLeaderHandle", "2x", "max"})},
      {"no bits for them",
       [](kovhost::ModelObject& d) {
         // The parts are present here, but the mask 0x7 does not let their handles through. The
         // blanking handles, which the line rows have, are missing as well.
         d.SetProperty(keys::Ambiguous, true);
         d.SetProperty(keys::DimSymbols, 1LL);
         d.SetProperty(keys::TextBefore, std::string("2x"));
         d.SetProperty(keys::Part2DX, 20.0);
         d.SetProperty(keys::DimensionType, 5LL);
       },
       0x7ULL,
       {"DimMoveDimLineHandle", "DimMoveValueHandle", "MoveOverRun1", "MoveOverRun2", "Move"}},
  };
  for (const Case& c : cases) {
    // The properties a row sets stay in the model, so each row starts from a fresh one. The path
    // and the dimension must be fetched again, since the earlier ones belong to the model that was
    // replaced.
    ASSERT_TRUE(kovhost::LoadFixture("annotated"));
    path = kovhost::Designer::Path(kDimension);
    dimension = dynamic_cast<kovhost::Annotation*>(path->GetLeaf());
    ASSERT_NE(dimension, nullptr);
    // The parts are given to the drafting dimension before Build, because that is when the handles
    // are made.
    c.give(*dimension->Drafting());
    KovTPSDimAgent* agent = Make(c.mask);
    const std::size_t before = Checks();
    ASSERT_EQ(agent->Build(), S_OK) << c.what;
    EXPECT_EQ(HandleNames(agent), c.names) << c.what;
    // Every handle, moving or not, is placed on its part without a failed check.
    EXPECT_EQ(Checks(), before) << c.what;
  }
}

// Each handle sits on its part: blankings where the extension lines start, ambiguity handles at
// the ends of the dimension line, symbols at its ends in turn, texts at the value.
TEST_F(DimAgentTest, EachHandleIsPlacedOnItsPart) {
  namespace keys = kovhost::keys;
  // The numbers below can be traced from these settings. The dimension line runs at y 70 from x 0
  // to 100. The over-run of 4 lifts the first handle to 74, and the blanking of 3 lifts the second
  // extension line's start from 62 to 65. The other side of each pair is left unset and shows the
  // plain positions.
  kovhost::ModelObject& flat = *dimension->Drafting();
  flat.SetProperty(keys::Blanking2, 3.0);
  flat.SetProperty(keys::Part2DX, 20.0);
  flat.SetProperty(keys::Part2DY, 60.0);
  flat.SetProperty(keys::ForeshortenedX, 70.0);
  flat.SetProperty(keys::ForeshortenedY, 75.0);
  flat.SetProperty(keys::Ambiguous, true);
  flat.SetProperty(keys::DimSymbols, 2LL);
  flat.SetProperty(keys::TextAfter, std::string("max"));
  flat.SetProperty(keys::OverRun1, 4.0);
  KovTPSDimAgent* agent = Make(~0ULL);
  ASSERT_EQ(agent->Build(), S_OK);
  const std::vector<std::pair<std::string, KovMathPoint2D>> expected = {
      {"DimMoveDimLineHandle", {50, 70}},
      {"DimMoveValueHandle", {50, 70}},
      {"MoveOverRun1", {0, 74}},
      {"MoveBlanking1", {0, 62}},
      {"MoveLdr1", {0, 70}},
      {"MoveOverRun2", {100, 70}},
      {"MoveBlanking2", {100, 65}},
      {"MoveLdr2", {100, 70}},
      {"DimMove2dPartHandle", {20, 60}},
      {"DimForeshortenedHandle", {70, 75}},
      {"DimMoveLeaderHandle", {0, 70}},
      {"DimMoveLeaderHandle", {100, 70}},
      {"max", {50, 70}},
      {"Move", {50, 70}}};
  const std::vector<KovCommand*>& handles = agent->GetHandles();
  // The lengths must agree before the loop indexes both lists in step. Handles are matched by
  // place and not by name, as two of them share a name.
  ASSERT_EQ(handles.size(), expected.size());
  for (std::size_t i = 0; i < handles.size(); ++i) {
    EXPECT_STREQ(handles[i]->GetIdentifier().CastToCharPtr(), expected[i].first.c_str()) << i;
    KovMathPoint at;
    agent->GetManipulatorPositionAxis(handles[i], at);
    // Expected points are in plane coordinates and handle positions in space, so the agent's own
    // conversion brings them together.
    EXPECT_LT(at.DistanceTo(agent->GetViewerCoord(expected[i].second)), 1e-9) << expected[i].first;
  }
}

// In the plane of Dimension.1 (its view's): the handles of the other parts sit on their points,
// and a drag of each moves its part, snapped to the view's grid, one undo step each.
TEST_F(DimAgentTest, ADragOfAPartHandleMovesThatPartOnly) {
  namespace keys = kovhost::keys;
  struct Case {
    const char* handle;
    std::function<void(kovhost::ModelObject&)> give;
    double fromU, fromV, toU, toV;
    std::function<bool(kovhost::ModelObject&)> moved;
  };
  // The targets lie off the grid on purpose where a part has a position: (31, 48) snaps to (30,
  // 50), and (62, 71) snaps to (60, 70). The last row has no position to compare, since dragging
  // the ambiguity handle inverts the symbols.
  const Case cases[] = {
      {"DimMove2dPartHandle",
       [](kovhost::ModelObject& d) {
         d.SetProperty(keys::Part2DX, 20.0);
         d.SetProperty(keys::Part2DY, 60.0);
       },
       20, 60, 31, 48,
       [](kovhost::ModelObject& d) {
         return d.Double(keys::Part2DX) == 30.0 && d.Double(keys::Part2DY) == 50.0;
       }},
      {"DimForeshortenedHandle",
       [](kovhost::ModelObject& d) {
         d.SetProperty(keys::ForeshortenedX, 70.0);
         d.SetProperty(keys::ForeshortenedY, 70.0);
       },
       70, 70, 62, 71,
       [](kovhost::ModelObject& d) {
         return d.Double(keys::ForeshortenedX) == 60.0 && d.Double(keys::ForeshortenedY) == 70.0;
       }},
      // Extension line 0 rises from (0, 62) to the line at y 70: the blanking is how far up its
      // start is dropped ((2, 69) snaps to (0, 70)).
      {"MoveBlanking1", [](kovhost::ModelObject&) {}, 0, 62, 2, 69,
       [](kovhost::ModelObject& d) {
         // The start moves from y 62 to y 70, which makes a blanking of 8. The second extension
         // line must not have received a value.
         return d.Double(keys::Blanking1) == 8.0 && !d.Has(keys::Blanking2);
       }},
      {"MoveLdr2", [](kovhost::ModelObject& d) { d.SetProperty(keys::Ambiguous, true); }, 100, 80,
       100, 90, [](kovhost::ModelObject& d) { return d.Bool(keys::SymbolsInverted); }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(kovhost::LoadFixture("annotated"));
    path = kovhost::Designer::Path(kDimension);
    dimension = dynamic_cast<kovhost::Annotation*>(path->GetLeaf());
    ASSERT_NE(dimension, nullptr);
    kovhost::ModelObject& flat = *dimension->Drafting();
    c.give(flat);
    // This is a copy of the properties, not a view of them, so it still holds the old values after
    // the drag.
    const auto before = flat.Properties();
    kovhost::Designer designer;
    designer.select({kDimension});
    const std::size_t mark = Journal().Mark();
    ASSERT_TRUE(designer.drag(c.handle, c.fromU, c.fromV, c.toU, c.toV)) << c.handle;
    EXPECT_TRUE(c.moved(flat)) << c.handle;
    // The dimension line and the measured value stay.
    for (const char* key : {keys::Line1X, keys::Line1Y, keys::Line3X, keys::Line3Y})
      EXPECT_EQ(flat.Double(key), std::get<double>(before.at(key))) << c.handle << key;
    const bool inverts = std::string(c.handle) == "MoveLdr2";
    // Inverting the symbols has to update the leader builder once. The drags of the other parts
    // must leave it alone.
    EXPECT_EQ(Journal().LinesSince(mark, {"KovITPSLeaderBuilder::UpdateAfterChange"}).size(),
              inverts ? 1u : 0u)
        << c.handle;
    // A single undo has to bring back the complete set of properties. If a drag were recorded as
    // two steps, the comparison would fail.
    designer.undo();
    EXPECT_EQ(flat.Properties(), before) << c.handle;
    designer.select({});
  }
}

// Rotation points, positions and new representations lay handles in the plane; a handle that is
// not a drafting one, or a missing output, is refused with a failed check.
TEST_F(DimAgentTest, TheHandleOperationsWorkOnDraftingHandlesInThePlane) {
  KovTPSDimAgent* agent = Make(~0ULL);
  // Form 2 gives a handle that turns around a line, which the rotation point needs.
  KovExtensionLineSkeleton oblique(0, 2);
  TopAndBottomHandle top;
  auto* turning =
      dynamic_cast<KovTPSHandle*>(agent->CreateOverRunOrBlankingHandles(&oblique, &top));
  ASSERT_NE(turning, nullptr);
  agent->SetHandleRotationPoint(turning, KovMathPoint2D(10.0, 20.0));
  const KovMathLine line = turning->GetManipulator()->GetRotationLine();
  EXPECT_TRUE(
      KovMathPoint(line.GetOrigin()).DistanceTo(agent->GetViewerCoord(KovMathPoint2D(10.0, 20.0))) <
      1e-9);
  // The absolute value accepts a rotation line along the normal in either direction.
  EXPECT_NEAR(std::fabs(KovMathVector(line.GetDirection()) *
                        KovMathVector(agent->GetAnnotationPlane().GetNormal())),
              1.0, 1e-9);
  // The position read back is where the handle was put.
  const KovMathPoint at = agent->GetViewerCoord(KovMathPoint2D(30.0, 40.0));
  agent->SetManipulatorPositionAxis(turning, at);
  KovMathPoint read;
  agent->GetManipulatorPositionAxis(turning, read);
  EXPECT_LT(read.DistanceTo(at), 1e-9);
  // A new representation must be a 2D bag on a drafting handle.
  auto* bag = new Kov2DBagRep();
  agent->SetNewHandleRepresentation(turning, bag, 1);
  // The bag is not shown directly: the agent puts it under a representation that lays 2D content
  // on a plane, and that one is reached here as the bag's father.
  auto* laid = dynamic_cast<Kov2DTo3DRep*>(bag->GetFather(1));
  ASSERT_NE(laid, nullptr);
  const KovMathPlane& plane = agent->GetAnnotationPlane();
  EXPECT_NEAR(laid->GetOrigin().GetY(), plane.GetOrigin().GetY(), 1e-4);
  KovMathVector first = KovMathVector(plane.GetFirstDirection());
  // The direction is brought to unit length before its components are compared with those of the
  // axis.
  first.Normalize();
  EXPECT_NEAR(laid->GetFirstAxis().GetX(), first.GetX(), 1e-6);
  EXPECT_NEAR(laid->GetFirstAxis().GetZ(), first.GetZ(), 1e-6);
  KovVar<KovCommand> plain;
  plain.Attach(new KovCommand("Plain"));
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  // Each row is one refusal and must cost exactly one failed check. The third uses a proper
  // drafting handle, so it is the missing bag that is refused there and not the handle.
  const Case refused[] = {
      {"rotation point", [&] { agent->SetHandleRotationPoint(plain, KovMathPoint2D()); }},
      {"representation", [&] { agent->SetNewHandleRepresentation(plain, nullptr, 0); }},
      {"not a bag", [&] { agent->SetNewHandleRepresentation(turning, nullptr, 0); }},
      {"position", [&] { agent->GetManipulatorPositionAxis(plain, read); }},
      {"no path out", [&] { agent->GetPlaneTransfoPath(path, nullptr); }},
      {"no manipulated path out", [&] { agent->GetManipulatedPath(nullptr); }},
  };
  for (const Case& c : refused) {
    const std::size_t before = Checks();
    c.call();
    EXPECT_EQ(Checks(), before + 1) << c.what;
  }
  // The handle is still used by a row of the table above, so its end is requested after the loop.
  turning->RequestDelayedDestruction();
  // The dimension's path, built from the plane path; the leader builder after an inversion.
  KovPathElement* manipulated = nullptr;
  // The path comes back through the pointer with a reference of its own, which the test releases.
  // Its leaf must be the dimension itself.
  EXPECT_EQ(agent->GetManipulatedPath(&manipulated), S_OK);
  ASSERT_NE(manipulated, nullptr);
  EXPECT_EQ(manipulated->GetLeaf(), static_cast<KovBaseUnknown*>(dimension));
  manipulated->Release();
  const std::size_t mark = Journal().Mark();
  EXPECT_EQ(agent->ProcessDimensionAfterInvertDimensionLineSymbol(), 0);
  int value = 0;
  agent->ReadSetting("HandleZoom", value);
  EXPECT_EQ(Journal().LinesSince(mark, {"KovITPSLeaderBuilder::UpdateAfterChange"}).size(), 1u);
  EXPECT_EQ(Journal().LinesSince(mark, {"ReadIntSetting"}).size(), 1u);
}

// "Move" is a multi-select handle; while the dimension being made is grabbed whole there is none,
// and its lines are hidden unless the flag says otherwise.
TEST_F(DimAgentTest, TheMoveHandleSelectsMoreAndGrabbingWholeHidesTheLines) {
  // Bit 0x20 alone is enough for the move handle, so no other handle bits take part here.
  KovTPSDimAgent* agent = Make(0x20ULL);
  const unsigned char off = 0, on = 1;
  auto* move = dynamic_cast<KovTPSHandleMultiSelect*>(agent->CreateManipHandles(nullptr, off));
  ASSERT_NE(move, nullptr);
  unsigned int flags = 0;
  move->GetHandleActionOnCB(flags);
  EXPECT_EQ(flags, 5u);
  EXPECT_EQ(move->GetManipulator()->GetManipulationStyle(), Kov3DManipulator::TranslationInPlane);
  move->RequestDelayedDestruction();
  // With both flags set the call makes no handle, but it still acts on the dimension: what it does
  // to the lines is what the loop looks at.
  agent->SetStateFlags(true, true);
  // With the flag on, the line mode reads 1 and no model event is sent. With it off, the mode
  // becomes 0 and one event is sent. The order counts, because the second round leaves its 0 in
  // the dimension.
  for (const unsigned char& flag : {on, off}) {
    const std::size_t mark = Journal().Mark();
    EXPECT_EQ(agent->CreateManipHandles(nullptr, flag), nullptr);
    EXPECT_EQ(dimension->Integer(kovhost::keys::LineicMode, 1), flag ? 1 : 0);
    EXPECT_EQ(Journal().LinesSince(mark, {"KovIModelEvents::Dispatch"}).size(), flag ? 0u : 1u);
  }
}

}  // namespace
}  // namespace kovtest

namespace kovtest {
namespace {

// With the handle zoom on, handles are as large as the view of the dimension's 2D side scales
// them; without it, or for a view whose scale is not above 0, they keep their natural size.
TEST_F(DimAgentTest, TheHandleSizeFollowsTheViewScaleWhenTheZoomIsOn) {
  // One agent serves the four rows, so the settings and the view's scale have to be read at each
  // call. The reference size 4 at scale 2.5 gives 10 with the zoom on and stays 4 with it off.
  // Scales of 0 and -2 are not applied, so the size is again 4.
  KovTPSDimAgent* agent = Make(~0ULL);
  auto* view = dynamic_cast<kovhost::View*>(
      kovhost::Designer::Path("Bracket/Annotation Set.1/Front View.1")->GetLeaf());
  ASSERT_NE(view, nullptr);
  kovhost::SetSetting("KovDbc3DAnnotationSettings", "HandleReferenceSize", 4.0);
  struct Case {
    int zoom;
    double scale, size;
  };
  for (const Case c :
       {Case{1, 2.5, 10.0}, Case{0, 2.5, 4.0}, Case{1, 0.0, 4.0}, Case{1, -2.0, 4.0}}) {
    kovhost::SetSetting("KovDbc3DAnnotationSettings", "HandleZoom", c.zoom);
    view->ChangeScale(c.scale);
    // Starting at 0 makes sure that the size compared was really written by the call.
    double size = 0.0;
    agent->ReadHandleRefSize(size);
    EXPECT_DOUBLE_EQ(size, c.size) << c.zoom << " " << c.scale;
  }
}

// Without the editor's UI services plane coordinates are read as the model's x and y.
TEST_F(DimAgentTest, WithoutUIServicesCoordinatesAreThePlainXAndY) {
  // A view standing upright, so that its plane's points are not the plain ones.
  auto* view = dynamic_cast<kovhost::View*>(
      kovhost::Designer::Path("Bracket/Annotation Set.1/Front View.1")->GetLeaf());
  ASSERT_NE(view, nullptr);
  // The plane passes through y = 10 and is spanned by x and z, so its point (30, 40) lies at (30,
  // 10, 40) in space. The plain reading is (30, 40, 0), and the two cannot be confused.
  view->ChangePlane(KovMathPlane(KovMathPoint(0.0, 10.0, 0.0), KovMathVector(1.0, 0.0, 0.0),
                                 KovMathVector(0.0, 0.0, 1.0)));
  // The order of these three lines matters. The first agent is made while the services are
  // available and goes on using them; the second is made after the script has begun to answer
  // null.
  KovTPSDimAgent* served = Make(~0ULL);
  Script().Answer("KovTPSUIResourcesServices::GetEditorUIServices").Returns(nullptr);
  KovTPSDimAgent* bare = Make(~0ULL);
  const KovMathPoint2D at(30.0, 40.0);
  const KovMathPoint inPlane = served->GetViewerCoord(at);
  EXPECT_LT(inPlane.DistanceTo(served->GetAnnotationPlane().EvalPoint(at)), 1e-9);
  const KovMathPoint plain = bare->GetViewerCoord(at);
  EXPECT_EQ(plain, KovMathPoint(30.0, 40.0, 0.0));
  EXPECT_LT(inPlane.DistanceTo(KovMathPoint(30.0, 10.0, 40.0)), 1e-9);
  // On the way back the plain reading drops z, so (5, 6, 7) becomes (5, 6). The served agent
  // returns to its starting point (30, 40).
  const KovMathPoint2D back = bare->GetViewCoord(KovMathPoint(5.0, 6.0, 7.0));
  EXPECT_EQ(back.GetX(), 5.0);
  EXPECT_EQ(back.GetY(), 6.0);
  const KovMathPoint2D read = served->GetViewCoord(inPlane);
  EXPECT_NEAR(read.GetX(), 30.0, 1e-9);
  EXPECT_NEAR(read.GetY(), 40.0, 1e-9);
}

}  // namespace
}  // namespace kovtest

namespace kovtest {
namespace {

// The selection's dimension agent goes as soon as a command runs, whether the designer started
// it or edited an annotation: a drag of its handles would otherwise change the dimension inside
// that command's undo context, a second document step at its end.
TEST_F(DimAgentTest, TheSelectionsDimensionAgentGoesWhenACommandStarts) {
  // The function starts a command through the designer it is given and returns that command, so a
  // row that failed to start anything is caught by the assertion below.
  struct Case {
    const char* what;
    std::function<KovCommand*(kovhost::Designer&)> start;
  };
  const Case cases[] = {
      {"a started command", [](kovhost::Designer& d) { return d.start("KovTPSCmdWeldCreation"); }},
      {"an edit",
       [](kovhost::Designer& d) { return d.edit("Bracket/Annotation Set.1/Front View.1/Text.1"); }},
  };
  for (const Case& c : cases) {
    kovhost::Designer designer;
    designer.select({kDimension});
    // The agent must be there before the command starts, or its absence afterwards would prove
    // nothing.
    ASSERT_NE(kovhost::SelectionDimensionAgent(), nullptr) << c.what;
    ASSERT_NE(c.start(designer), nullptr) << c.what;
    EXPECT_EQ(kovhost::SelectionDimensionAgent(), nullptr) << c.what;
    // With the agent gone there is no handle to take hold of, so the drag itself reports failure.
    EXPECT_FALSE(designer.drag("MoveOverRun1", 0, 80, 0, 88)) << c.what;
    // The command is cancelled within its row, so that the next row starts with none running.
    designer.cancel();
    EXPECT_EQ(kovhost::RunningCommands().size(), 0u) << c.what;
  }
}

}  // namespace
}  // namespace kovtest
