// The quick dimension engine: the TTRS of the current dimension, picks taken back and restored,
// the depth of a 3D pick against the view types and the environment, the circle setting, the
// point asked for, picks that are no TTRS, and the pick agent when the TTRS agent is not there.
#include <gtest/gtest.h>

#include "KovBodies.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovITTRS.h"
#include "KovModel.h"
#include "KovPart.h"
#include "KovProduct.h"
#include "KovSettingRepository.h"
#include "KovTPSAnn3D2DSelection.h"
#include "KovTPSQuickDimSelectionEngine.h"
#include "KovTPSTTRSAgent.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace {

// Fixture shared by the tests below: an engine working on the front view of the default fixture.
// Tests feed it picks through Surface and Store, then read back its lists, its records or its
// answers to named commands.
class QuickDimEngineTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("default"));
    view = dynamic_cast<kovhost::View*>(
        kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1").Leaf());
    ASSERT_NE(view, nullptr);
    engine.Attach(new KovTPSQuickDimSelectionEngine(nullptr, "Engine", 0, nullptr));
    engine->SetWorkingView(KovIView_var(static_cast<KovIView*>(view)));
  }
  // The records come from the engine but are deleted here, so a test must not delete one itself.
  // The engine is let go before the base TearDown because, as a member, it would otherwise live on
  // until the fixture's destructor, after that TearDown has run.
  void TearDown() override {
    for (KovAnn3D2DSelection* record : records) delete record;
    engine = nullptr;
    HostTest::TearDown();
  }
  // Wraps a face of the bracket in a new TTRS whose sole component is that face. Two calls for the
  // same face give two different objects, so a test that compares identity must keep the returned
  // variable. The "TTRS:" prefix is relied on by the test that checks component names.
  KovBaseUnknown_var Surface(const char* face) {
    kovhost::ModelObject* geometry =
        kovhost::Model::Current().Lookup(std::string("Bracket/") + face).Leaf();
    KovVar<kovhost::TTRS> ttrs;
    ttrs.Attach(kovhost::MakeTTRS(std::string("TTRS:") + face, {geometry}, 2));
    return KovBaseUnknown_var(static_cast<KovITTRS*>(ttrs.Get()));
  }
  // Hands the engine a pick at a fixed 2D point. A null return is a legal outcome, meaning the
  // pick was refused; a record that was made is remembered for deletion in TearDown.
  KovAnn3D2DSelection* Store(const KovBaseUnknown_var& element) {
    KovMathPoint2D point(1.0, 2.0);
    KovAnn3D2DSelection* record = engine->CreateAndStoreSelection(element, &point, 0);
    if (record) records.push_back(record);
    return record;
  }
  // Asks for the TTRS of the current dimension by command name. The tests compare the answer or
  // look into it but do not release it, unlike the pointers filled in by the records' getters.
  KovBaseUnknown* AskTTRS() {
    return static_cast<KovBaseUnknown*>(engine->SendCommandSpecificObject("KovITTRS", nullptr));
  }
  kovhost::View* view = nullptr;
  KovVar<KovTPSQuickDimSelectionEngine> engine;
  std::vector<KovAnn3D2DSelection*> records;
};

TEST_F(QuickDimEngineTest, RecordsHoldThePicksTTRS) {
  KovBaseUnknown_var left = Surface("Face.Left");
  KovAnn3D2DSelection* record = Store(left);
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(record->IsAKindOf(KovTPSAnn3D2DSelection::ClassName()));
  KovITTRS* held = nullptr;
  EXPECT_EQ(static_cast<KovTPSAnn3D2DSelection*>(record)->GetSelectedElement(&held), S_OK);
  EXPECT_EQ(static_cast<KovBaseUnknown*>(held), left.Get());
  // GetSelectedElement hands out a reference of its own, which the caller has to give back.
  if (held) held->Release();
}

TEST_F(QuickDimEngineTest, RecordsHoldTheBodyAndProductOfThePick) {
  auto* bracket = dynamic_cast<kovhost::Part*>(kovhost::Model::Current().Lookup("Bracket").Leaf());
  ASSERT_NE(bracket, nullptr);
  // This first record is made while the part has no body and the pick has no context path, so both
  // getters are expected to fail. The set-up that makes them succeed must therefore stay below
  // these checks.
  auto* plain = static_cast<KovTPSAnn3D2DSelection*>(Store(Surface("Face.Left")));
  ASSERT_NE(plain, nullptr);
  KovBody* body = nullptr;
  KovIProduct* product = nullptr;
  EXPECT_EQ(plain->GetBody(&body), E_FAIL) << "a part without a body gives none";
  EXPECT_EQ(plain->GetProduct(&product), E_FAIL) << "a pick in no product gives none";

  // The part's body holds its faces; a pick through an instance lies in that instance.
  KovVar<kovhost::Body> partBody;
  partBody.Attach(new kovhost::Body("PartBody"));
  bracket->AddChild(partBody.Get());
  KovVar<kovhost::ProductInstance> instance;
  instance.Attach(
      new kovhost::ProductInstance("Bracket.1", bracket, kovhost::ProductInstance::Design));
  kovhost::ModelObject* face = bracket->FindChild("Face.Right");
  KovVar<kovhost::TTRS> ttrs;
  ttrs.Attach(kovhost::MakeTTRS("TTRS:Face.Right", {face}, 2));
  // Calling front() on an empty vector is undefined, so the test stops here if the TTRS has no
  // elements.
  ASSERT_FALSE(ttrs->GetRGEs().empty());
  KovVar<KovPathElement> path;
  path.Attach(kovhost::Model::NewPath({instance.Get(), face}));
  // The path runs from the instance to the face. Setting it on the TTRS's first element is what
  // ties this pick to Bracket.1; the first pick had no such path and gave no product.
  ttrs->GetRGEs().front()->SetContextPath(*path);
  auto* record = static_cast<KovTPSAnn3D2DSelection*>(
      Store(KovBaseUnknown_var(static_cast<KovITTRS*>(ttrs.Get()))));
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->GetBody(&body), S_OK);
  EXPECT_EQ(body, static_cast<KovBody*>(partBody.Get()));
  ASSERT_EQ(record->GetProduct(&product), S_OK);
  EXPECT_EQ(product, static_cast<KovIProduct*>(instance.Get()));
  if (body) body->Release();
  if (product) product->Release();
}

TEST_F(QuickDimEngineTest, APickThatIsNoTTRSMakesNoRecord) {
  // The bare face is passed, without the TTRS that Surface would wrap around it. The refusal must
  // also leave the engine's list empty, not just return null.
  KovBaseUnknown_var face(kovhost::Model::Current().Lookup("Bracket/Face.Left").Leaf());
  EXPECT_EQ(Store(face), nullptr);
  EXPECT_TRUE(engine->GetSelectedElements().empty());
}

struct TTRSRow {
  const char* name;
  int picks;
  // Counts from 1, so 0 and picks + 1 are the nearest values out of range on either side.
  int firstIndex;
  const char* expected;  // "last", "built", "null"
};

class QuickDimEngineTTRSTest : public QuickDimEngineTest,
                               public ::testing::WithParamInterface<TTRSRow> {};

// With three picks and first index 1, the answer is built from Face.Left and Face.Front, and the
// middle pick, Face.Right, plays no part. With one pick, first and last coincide and the pick's
// own TTRS comes back instead of a built one.
TEST_P(QuickDimEngineTTRSTest, TheDimensionsTTRSFollowsItsFirstAndLastPicks) {
  const TTRSRow& row = GetParam();
  const char* faces[] = {"Face.Left", "Face.Right", "Face.Front"};
  std::vector<KovBaseUnknown_var> picked;
  // A row may ask for three picks at most, the size of the faces array.
  for (int i = 0; i < row.picks; ++i) {
    picked.push_back(Surface(faces[i]));
    ASSERT_NE(Store(picked.back()), nullptr);
  }
  engine->SetDimensionFirstSelIndex(row.firstIndex);
  KovBaseUnknown* answer = AskTTRS();
  const std::string expected = row.expected;
  if (expected == "null") {
    EXPECT_EQ(answer, nullptr);
  } else if (expected == "last") {
    EXPECT_EQ(answer, picked.back().Get());
  } else {
    auto* built = dynamic_cast<kovhost::TTRS*>(kovhost::AsObject(answer));
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->Components().size(), 2u);
    // The first component is the pick at the 1-based first index, hence the minus one; the second
    // is the last pick. The order of the two is part of what is checked.
    EXPECT_EQ(static_cast<kovhost::ModelObject*>(built->Components()[0].Get())->Name(),
              std::string("TTRS:") + faces[row.firstIndex - 1]);
    EXPECT_EQ(static_cast<kovhost::ModelObject*>(built->Components()[1].Get())->Name(),
              std::string("TTRS:") + faces[row.picks - 1]);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, QuickDimEngineTTRSTest, ::testing::Values(
    TTRSRow{"OnePick",        1, 1, "last"},
    TTRSRow{"TwoPicks",       2, 1, "built"},
    TTRSRow{"FirstAndLast",   3, 1, "built"},
    TTRSRow{"IndexZero",      2, 0, "null"},
    TTRSRow{"PastTheEnd",     2, 3, "null"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(QuickDimEngineTest, AFailingFactoryReleasesTheTTRSItHandedOut) {
  // Two picks are needed to reach the factory, since a single pick is answered with its own TTRS.
  ASSERT_NE(Store(Surface("Face.Left")), nullptr);
  ASSERT_NE(Store(Surface("Face.Right")), nullptr);
  engine->SetDimensionFirstSelIndex(1);
  // The factory hands out a TTRS that is no feature: the engine fails and must let it go (the
  // accounting at the end finds any reference left behind).
  KovVar<kovhost::TTRS> plain;
  plain.Attach(kovhost::MakeTTRS("Plain", {}, 6));
  Script()
      .Answer("KovITTRSFactory::CreateTTRSFromList")
      .Outputs(static_cast<KovITTRS*>(plain.Get()));
  EXPECT_EQ(AskTTRS(), nullptr);
  // The second case fails by status and hands out nothing, whereas the first reported an object
  // that could not be used. Both must end in a null answer.
  Script().Answer("KovITTRSFactory::CreateTTRSFromList").Status(E_FAIL);
  EXPECT_EQ(AskTTRS(), nullptr);
}

// The lists go from [left, right] to [left] with [right] undone, and back again. The redone pick
// must return to the end of the list, because the last pick helps decide the dimension's TTRS.
TEST_F(QuickDimEngineTest, UndoAndRedoMoveOnePickAtATime) {
  KovBaseUnknown_var left = Surface("Face.Left"), right = Surface("Face.Right");
  engine->BeforeUndoCleanSelection(nullptr);
  EXPECT_TRUE(engine->GetUndoneSelections().empty()) << "undo on an empty list changes nothing";
  Store(left);
  Store(right);
  engine->BeforeUndoCleanSelection(nullptr);
  ASSERT_EQ(engine->GetSelectedElements().size(), 1u);
  ASSERT_EQ(engine->GetUndoneSelections().size(), 1u);
  EXPECT_EQ(engine->GetUndoneSelections()[0].Get(), right.Get());
  engine->BeforeRedoRestoreSelection(nullptr);
  ASSERT_EQ(engine->GetSelectedElements().size(), 2u);
  EXPECT_EQ(engine->GetSelectedElements()[1].Get(), right.Get());
  EXPECT_TRUE(engine->GetUndoneSelections().empty());
}

TEST_F(QuickDimEngineTest, SelectingPointIsNullUntilTheFirstPick) {
  EXPECT_EQ(engine->SendCommandSpecificObject("SelectingPoint", nullptr), nullptr);
  engine->SetSelectedPoint(KovMathPoint(1, 2, 3));
  auto* point =
      static_cast<KovMathPoint*>(engine->SendCommandSpecificObject("SelectingPoint", nullptr));
  ASSERT_NE(point, nullptr);
  EXPECT_DOUBLE_EQ(point->GetZ(), 3.0);
  // The offset equals the point's z, as the front view's plane lies at z 0 in the fixture.
  EXPECT_DOUBLE_EQ(engine->GetPlaneOffset(), 3.0);
  EXPECT_NE(engine->SendCommandSpecificObject("KovMathPoint2DInSheet", nullptr), nullptr);
}

struct OffsetRow {
  const char* name;
  int viewType;
  double planeZ;  // the view's plane moved there after the pick at z 5
  bool env;
  double expectedZ;
  double expectedOffset;
};

class QuickDimOffsetTest : public QuickDimEngineTest,
                           public ::testing::WithParamInterface<OffsetRow> {};

// The pick at z 5 stores offset 5, then the plane moves. For Front at z 2 the answer is 5 - 2 = 3
// and 3 is stored. Type 10 answers 3 but keeps 5. Type 9 keeps 5 when the result is 3, yet stores
// -1 and 1e-7, so its limit lies at or above 1e-7.
TEST_P(QuickDimOffsetTest, TheOffsetAskedForIsComputedAndKeptUnlessTheViewSaysOtherwise) {
  const OffsetRow& row = GetParam();
  view->SetViewType(row.viewType);
  engine->SetSelectedPoint(KovMathPoint(10, 10, 5));
  EXPECT_DOUBLE_EQ(engine->GetPlaneOffset(), 5.0) << "a pick always gives its distance";
  // The two directions are X and Y, so the normal is Z and the distance to the point is simply the
  // difference in z.
  view->ChangePlane(
      KovMathPlane(KovMathPoint(0, 0, row.planeZ), KovMathVector(1, 0, 0), KovMathVector(0, 1, 0)));
  // Set after the pick, so the variable bears on the request alone: the answer is still 3, but the
  // stored offset stays 5.
  if (row.env) Script().SetEnv("Wox_Disable_Set_Dim_Z");
  double z = 0.0;
  unsigned char computed = 0;
  EXPECT_EQ(engine->AnnotationOffset(z, computed), S_OK);
  EXPECT_EQ(computed, 1);
  // A tolerance is needed because 5 - (5 - 1e-7) does not come out as exactly 1e-7 in binary
  // floating point.
  EXPECT_NEAR(z, row.expectedZ, 1e-12);
  EXPECT_NEAR(engine->GetPlaneOffset(), row.expectedOffset, 1e-12);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, QuickDimOffsetTest, ::testing::Values(
    OffsetRow{"Front",              1, 2.0, false, 3.0, 3.0},
    OffsetRow{"SectionCut",        10, 2.0, false, 3.0, 5.0},
    OffsetRow{"SectionAbove",       9, 2.0, false, 3.0, 5.0},
    OffsetRow{"SectionBelow",       9, 6.0, false, -1.0, -1.0},
    OffsetRow{"SectionAtTheLimit",  9, 5.0 - 1e-7, false, 1e-7, 1e-7},
    OffsetRow{"Environment",        1, 2.0, true, 3.0, 5.0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(QuickDimEngineTest, WithoutAPointTheOffsetTakesTheIncomingZ) {
  // No point has been selected, so there is nothing to measure: the incoming 4 becomes the plane
  // offset and the computed flag stays 0.
  double z = 4.0;
  unsigned char computed = 0;
  engine->AnnotationOffset(z, computed);
  EXPECT_EQ(computed, 0);
  EXPECT_DOUBLE_EQ(engine->GetPlaneOffset(), 4.0);
}

struct CircleRow {
  const char* name;
  int setting;  // -1 not set
  bool missing;
  int expected;
};

class QuickDimCircleTest : public QuickDimEngineTest,
                           public ::testing::WithParamInterface<CircleRow> {};

// A stored 0 reads as 1 and a stored 1 as 0. A setting that was never stored gives 0, while a
// missing controller leaves the caller's value as it was.
TEST_P(QuickDimCircleTest, TheCircleSettingIsReadInverted) {
  const CircleRow& row = GetParam();
  if (row.setting >= 0)
    kovhost::SetSetting("KovTPSEditorUIPyxSettingCtrl", "DimCircle", row.setting);
  if (row.missing) Script().MakeNamedComponentMissing("KovTPSEditorUIPyxSettingCtrl");
  // Neither 0 nor 1, so an untouched value can be told from one that was written.
  int value = 7;
  engine->ReadDimCircle(value);
  EXPECT_EQ(value, row.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, QuickDimCircleTest, ::testing::Values(
    CircleRow{"Zero",              0, false, 1},
    CircleRow{"One",               1, false, 0},
    CircleRow{"ReadFails",        -1, false, 0},
    CircleRow{"ControllerMissing", 0, true,  7}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(QuickDimEngineTest, WithoutTheTTRSAgentNothingCanBePicked) {
  // The null agent is scripted for one call, so the first creation falls back and the second,
  // further down, gets a real TTRS agent from the same engine.
  Script()
      .Answer("KovTPSTTRSAgent::CreateTTRSAgent")
      .Outputs(static_cast<KovTPSTTRSAgent*>(nullptr))
      .Times(1);
  KovPathElementAgent* agent = engine->CreatePathElementAgent("Fallback");
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(dynamic_cast<KovTPSTTRSAgent*>(agent), nullptr);
  // The fallback is a plain agent whose single accepted type is KovTPSNoObject, so the command
  // still has an agent to work with although no TTRS can be picked through it.
  EXPECT_EQ(agent->GetElementTypes(), std::vector<std::string>{"KovTPSNoObject"});
  // The agents are given up through delayed destruction rather than deleted directly.
  agent->RequestDelayedDestruction();
  KovPathElementAgent* ttrs = engine->CreatePathElementAgent("Real");
  EXPECT_NE(dynamic_cast<KovTPSTTRSAgent*>(ttrs), nullptr);
  if (ttrs) ttrs->RequestDelayedDestruction();
}

// Answers checked on a fresh engine with no picks. Null arguments are passed on purpose where the
// result is expected not to depend on them.
TEST_F(QuickDimEngineTest, FixedAnswers) {
  EXPECT_EQ(engine->GetMinimumWorkingMode(), 1);
  EXPECT_EQ(engine->CreateIntersectionAgent("x"), nullptr);
  EXPECT_TRUE(engine->CreateIntersection().IsNull());
  EXPECT_EQ(engine->Condition_WarningDlgBox(nullptr), 0);
  EXPECT_EQ(engine->Action_CreateObjects(nullptr), 1);
  KovBaseUnknown* out = nullptr;
  EXPECT_EQ(engine->GetDimensionnedElement(nullptr, out), E_FAIL);
  EXPECT_EQ(std::string(engine->GetRepositoryName().CastToCharPtr()), "KovTPSEditor");
}

}  // namespace
