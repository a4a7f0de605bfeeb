// The curvilinear dimension command: its builder by name, the curve built piece by piece and
// measured along, the classification of picks and its cache, the curve mode given up, the shared
// filter answer, the types it keeps, its resources, manipulation style and measuring modes, the
// flexible-curve types, and the records it refuses.
#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovCurve.h"
#include "KovDesigner.h"
#include "KovDimensionMeasure.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovITTRS.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovPart.h"
#include "KovTPSAnn3D2DSelection.h"
#include "KovTPSCurvDimCmd.h"
#include "KovTPSCurvDimSelectionEngine.h"
#include "KovTPSTTRSAgent.h"
#include "KovTTRS.h"
#include "KovView.h"
#include "QuickDimTestSupport.h"

namespace {

// Runs the command in the default part. The helpers look the curve and the dimension up in the
// model each time, so they show its present state and not a remembered one.
class CurvDimTest : public qdimtest::DefaultPartTest {
 protected:
  // Without a component the command gets no argument and chooses its builder itself. The result is
  // null if the started command is of another class.
  KovTPSCurvDimCmd* Start(const char* component = nullptr) {
    KovCommand* started = component ? designer.start("KovTPSCurvDimCmd", KovString(component))
                                    : designer.start("KovTPSCurvDimCmd");
    return dynamic_cast<KovTPSCurvDimCmd*>(started);
  }
  // Accepts null, so a test can pass Start() straight in and needs only one check on the engine.
  static KovTPSCurvDimSelectionEngine* EngineOf(KovTPSCurvDimCmd* command) {
    return command ? dynamic_cast<KovTPSCurvDimSelectionEngine*>(command->GetSelectionEngine())
                   : nullptr;
  }
  // The point is the same for every edge, so the path alone tells the picks apart. The result says
  // whether the pick was taken.
  bool PickEdge(int n) {
    return designer.pick("Bracket/Edge." + std::to_string(n), KovMathPoint(50, 0, 0));
  }
  // Null until a first piece has been accepted, which the tests use to show that nothing was
  // built.
  static kovhost::Curve* Curve() {
    return dynamic_cast<kovhost::Curve*>(
        kovhost::Model::Current().Lookup("Bracket").Leaf()->FindChild("Curve.1"));
  }
  // -1 stands both for no dimension and for one that cannot be measured; a length is never
  // negative, so it cannot be taken for a value.
  static double DimensionValue() {
    auto* dimension =
        dynamic_cast<kovhost::Annotation*>(kovhost::Model::Current()
                                               .Lookup(std::string(qdimtest::kFrontView))
                                               .Leaf()
                                               ->FindChild("Dimension.1"));
    double value = -1.0;
    return dimension && kovhost::MeasureDimension(*dimension, value) ? value : -1.0;
  }
  int BuilderCalls() { return Journal().Count("KovITPSCurveBuilder::BuildCurve(*"); }
};

TEST_F(CurvDimTest, WithoutArgumentTheTestBuilderMakesTheCurve) {
  KovTPSCurvDimCmd* command = Start();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(std::string(command->GetCurveComponentName().CastToCharPtr()), "KovTPSCreateCurveTest");
  KovTPSCurvDimSelectionEngine* engine = EngineOf(command);
  ASSERT_NE(engine, nullptr);
  EXPECT_TRUE(engine->IsCurveMode());
  ASSERT_NE(engine->GetCurveAgent(), nullptr);
  ASSERT_NE(engine->GetSecondCurveAgent(), nullptr);
  EXPECT_TRUE(PickEdge(1));
  ASSERT_NE(Curve(), nullptr);
  EXPECT_DOUBLE_EQ(Curve()->Length(), 100.0);
  EXPECT_DOUBLE_EQ(DimensionValue(), 100.0);
  EXPECT_EQ(command->GetDraftingDimensionType(), 3);
  // The first pick makes the dimension and these three extend it, which is why four pieces give
  // only three updates. Edges 2 to 4 add 220 to the first 100.
  for (int n = 2; n <= 4; ++n) EXPECT_TRUE(PickEdge(n));
  EXPECT_EQ(Curve()->Pieces().size(), 4u);
  EXPECT_DOUBLE_EQ(DimensionValue(), 320.0) << "the dimension follows the curve as it grows";
  // Each extension rebuilds the dimension (its feature updated).
  EXPECT_EQ(Journal().Count("Dimension.1: KovISpecObject::Update(*"), 3);
}

TEST_F(CurvDimTest, AnUnknownBuilderTurnsCurveModeOff) {
  KovTPSCurvDimCmd* command = Start("NoSuchCurveBuilder");
  KovTPSCurvDimSelectionEngine* engine = EngineOf(command);
  ASSERT_NE(engine, nullptr);
  EXPECT_FALSE(engine->IsCurveMode());
  EXPECT_EQ(engine->GetCurveAgent(), nullptr) << "no curve agents outside curve mode";
  // The edge is still taken as an ordinary pick; only the curve and its dimension are missing.
  EXPECT_TRUE(PickEdge(1));
  EXPECT_EQ(Curve(), nullptr);
  EXPECT_DOUBLE_EQ(DimensionValue(), -1.0) << "an edge's length is no dimension along a curve";
  EXPECT_EQ(command->IsUpgradeNeeded(), 0);
  EXPECT_EQ(command->Virtual_CoordDimAutorized(), 0);
  EXPECT_EQ(command->IsPositionPointUsed(), 0);
  EXPECT_EQ(command->IsInCreation(), 1);
}

TEST_F(CurvDimTest, TheFirstPieceIsClassOneTheNextTwoAndAClassifiedPickIsNotSentTwice) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(PickEdge(1));
  // The pick agent's filter asks the builder; the curve agent's finds the element cached.
  EXPECT_EQ(BuilderCalls(), 1);
  EXPECT_EQ(Journal().Count("*BuildCurve(KovSO#1{Bracket/Edge.1/TTRS:Edge.1}, 0, &, 1)"), 1)
      << "one piece: a curve, the flag not set";
  EXPECT_TRUE(PickEdge(2));
  // One more call for one more edge: each element is classified once, however many filters see it.
  EXPECT_EQ(BuilderCalls(), 2);
  EXPECT_EQ(Journal().Count("*Bracket/Edge.2/TTRS:Edge.2}, 1, &, 1)"), 1)
      << "a piece extending the curve: the flag set";
}

TEST_F(CurvDimTest, APickOffTheChainIsRefusedAndTheOrdinaryPickRefusesOnceACurveExists) {
  KovTPSCurvDimSelectionEngine* engine = EngineOf(Start());
  ASSERT_NE(engine, nullptr);
  EXPECT_TRUE(PickEdge(1));
  // The first test takes edge 3 after edge 2. Straight after edge 1 it does not continue the
  // chain, so the curve keeps its one piece and the cached class is 0.
  EXPECT_FALSE(PickEdge(3));
  EXPECT_EQ(Curve()->Pieces().size(), 1u);
  EXPECT_EQ(engine->GetCachedClass(), 0);
  EXPECT_FALSE(designer.pick("Bracket/Face.Left", KovMathPoint(0, 30, 10)));
  EXPECT_EQ(engine->GetCurveTTRSList().size(), 1u) << "the face was taken by no agent";
}

TEST_F(CurvDimTest, AskingTheTTRSBeforeACurveEndsCurveModeForGood) {
  KovVar<KovTPSCurvDimSelectionEngine> engine;
  // The engine stands alone here, without command or agents, so only its own state decides the
  // outcome.
  engine.Attach(new KovTPSCurvDimSelectionEngine(nullptr, "Engine", 0, nullptr, nullptr));
  ASSERT_TRUE(engine->IsCurveMode());
  EXPECT_EQ(engine->SendCommandSpecificObject(nullptr, nullptr), nullptr);
  EXPECT_TRUE(engine->IsCurveMode()) << "a null key asks nothing";
  // No curve exists yet, so asking for the TTRS is what ends the curve mode.
  engine->SendCommandSpecificObject("KovITTRS", nullptr);
  EXPECT_FALSE(engine->IsCurveMode());
  // A request for something else does not bring the mode back.
  engine->SendCommandSpecificObject("KovMathPoint2DInSheet", nullptr);
  EXPECT_FALSE(engine->IsCurveMode());
}

TEST_F(CurvDimTest, ACurveElementCountOfZeroBuildsNothing) {
  // The scripted answer gives a status and no count, so success alone must not lead to a curve.
  Script().Answer("KovIPyxTTRSServices::CheckCurveElement").Status(S_OK);
  ASSERT_NE(Start(), nullptr);
  // The pick's result is left open; what matters is that no geometry was asked for.
  PickEdge(1);
  EXPECT_EQ(Curve(), nullptr);
  EXPECT_EQ(Journal().Count("KovIPyxGeometryServices::CreateGeometry(*"), 0);
}

TEST_F(CurvDimTest, TheSecondFilterAnswersTheCurveFiltersAnswerOnceAndResetsIt) {
  KovTPSCurvDimSelectionEngine* engine = EngineOf(Start());
  ASSERT_NE(engine, nullptr);
  KovTPSTTRSAgent* agent = engine->GetCurveAgent();
  ASSERT_NE(agent, nullptr);
  kovhost::ModelObject* edge = kovhost::Model::Current().Lookup("Bracket/Edge.1").Leaf();
  KovVar<KovPathElement> path;
  // The filters are called by hand with a candidate path, so the answer they share can be read
  // between the calls.
  path.Attach(kovhost::Model::NewPath({kovhost::Model::Current().Lookup("Bracket").Leaf(), edge}));
  agent->SetCandidate(path.Get());
  EXPECT_EQ(engine->CurveFilter(agent, nullptr), 1) << "a first piece while no curve exists";
  EXPECT_EQ(engine->GetFilterAnswer(), 1);
  // Reading the answer uses it up: the first call gives 1 and sets it to 0, so the second gives 0.
  EXPECT_EQ(engine->SecondCurveFilter(nullptr, nullptr), 1);
  EXPECT_EQ(engine->GetFilterAnswer(), 0);
  EXPECT_EQ(engine->SecondCurveFilter(nullptr, nullptr), 0);
  // Only a FALSE answer is replaced: a refusal after an acceptance leaves it.
  engine->CurveFilter(agent, nullptr);
  KovVar<KovPathElement> off;
  off.Attach(
      kovhost::Model::NewPath({kovhost::Model::Current().Lookup("Bracket").Leaf(),
                               kovhost::Model::Current().Lookup("Bracket/Face.Left").Leaf()}));
  agent->SetCandidate(off.Get());
  // The filter itself refuses, but the stored 1 stays until the second filter reads it.
  EXPECT_EQ(engine->CurveFilter(agent, nullptr), 0);
  EXPECT_EQ(engine->GetFilterAnswer(), 1);
  // The agent outlives the two local paths it was given, so it is reset before they go out of
  // scope.
  agent->InitializeAcquisition();
  agent->ResetValue();
}

// One list of dimension types before and after the filter. The name becomes part of the test's
// name, so gtest allows only letters, digits and underscores in it, and no duplicates.
struct TypesRow {
  const char* name;
  std::vector<int> offered;
  std::vector<int> kept;
  int choice;
};

class CurvDimTypesTest : public CurvDimTest, public ::testing::WithParamInterface<TypesRow> {};

TEST_P(CurvDimTypesTest, OnlyADimensionAlongTheCurveIsKept) {
  KovTPSCurvDimCmd command(nullptr);
  // The command is on the stack, so a Release must not bring its count to zero; the added
  // reference holds it up.
  command.AddRef();
  KovRawCollint types;
  for (int t : GetParam().offered) types.Append(t);
  // No row expects 7, so the filter has to write the choice every time, also when it keeps
  // nothing.
  int choice = 7;
  command.Virtual_FilterDimensionDefinition(types, choice);
  std::vector<int> kept(types.begin(), types.end());
  EXPECT_EQ(kept, GetParam().kept);
  EXPECT_EQ(choice, GetParam().choice);
}

// Type 3 wins: from 3 and 22 only 3 is kept. Type 22 stays when 3 is not offered, and 1 and 2 are
// dropped even if that empties the list, which makes the choice -1.
INSTANTIATE_TEST_SUITE_P(Types, CurvDimTypesTest,
                         ::testing::Values(TypesRow{"Both", {3, 22}, {3}, 1},
                                           TypesRow{"Other", {22}, {22}, 1},
                                           TypesRow{"NeitherAlong", {1, 2}, {}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurvDimTest, ResourcesNameTheCommandThenTheQuickDimensionThenTheHost) {
  KovVar<KovTPSCurvDimCmd> command;
  command.Attach(new KovTPSCurvDimCmd(nullptr));
  // An index below zero is answered like 0.
  EXPECT_EQ(std::string(command->GetResourceClass(-1).CastToCharPtr()), "KovTPSCurvDimCmd");
  EXPECT_EQ(std::string(command->GetResourceClass(0).CastToCharPtr()), "KovTPSCurvDimCmd");
  EXPECT_EQ(std::string(command->GetResourceClass(1).CastToCharPtr()), "KovTPSQuickDimCmd");
  EXPECT_EQ(std::string(command->GetResourceFilename(1).CastToCharPtr()), "KovTPSQuickDimCmd");
  // The command has two names of its own, so index 2 goes to the host as 0. An index passed on
  // unshifted would skip the host's first entries.
  EXPECT_EQ(command->GetResourceClass(2), command->KovDialogAgent::GetResourceClass(0));
  EXPECT_EQ(command->IsOtherResourceFile(0), 0);
  EXPECT_EQ(command->IsOtherResourceFile(1), 0);
  EXPECT_EQ(command->IsOtherResourceFile(2), command->KovDialogAgent::IsOtherResourceFile(0));
}

TEST_F(CurvDimTest, TheManipulationStyleLosesBit0x40AndGetsNoQuickDimensionBit) {
  KovVar<KovTPSCurvDimCmd> command;
  command.Attach(new KovTPSCurvDimCmd(nullptr));
  unsigned long long style = 0xFFull;
  command->Virtual_ManipAgentStyle(style);
  EXPECT_EQ(style, 0xBFull);
  // Starting from 0 shows that the bit is cleared and not toggled, and that no other bit is added.
  style = 0;
  command->Virtual_ManipAgentStyle(style);
  EXPECT_EQ(style, 0ull) << "the quick dimension's 0x20000000 is not set";
}

TEST_F(CurvDimTest, MeasuringModesAreZeroAndThreeWhateverTheToolbarChose) {
  const int saved = Default_LastSelectedSwitch;
  // 5 is neither of the expected modes, so a constructor that took the toolbar's choice would be
  // noticed. The global is put back right after construction, since other tests share it.
  Default_LastSelectedSwitch = 5;
  KovVar<KovTPSCurvDimCmd> command;
  command.Attach(new KovTPSCurvDimCmd(nullptr));
  Default_LastSelectedSwitch = saved;
  EXPECT_EQ(command->GetMeasuringMode(), 0);
  EXPECT_EQ(command->GetSecondMeasuringMode(), 3);
}

TEST_F(CurvDimTest, TheFlexibleCurveNameComesFirstWithBehaviourBit2) {
  KovTPSCurvDimSelectionEngine* engine = EngineOf(Start("KovElectricalTolerancingCurve"));
  ASSERT_NE(engine, nullptr);
  auto* agent = dynamic_cast<KovTPSTTRSAgent*>(engine->GetPathAgent());
  ASSERT_NE(agent, nullptr);
  ASSERT_FALSE(agent->GetElementTypes().empty());
  EXPECT_EQ(agent->GetElementTypes().front(), "KovIFlexCurveBuild");
  // The flexible-curve name is included in the seven.
  EXPECT_EQ(agent->GetElementTypes().size(), 7u);
  EXPECT_NE(agent->GetBehavior() & (1u << 2), 0u);
  // Another builder name leaves the pick agent's types as they are.
  designer.cancel();
  // The earlier engine belonged to the cancelled command, so the pointer must be fetched again.
  engine = EngineOf(Start());
  ASSERT_NE(engine, nullptr);
  ASSERT_NE(engine->GetPathAgent(), nullptr);
  EXPECT_NE(engine->GetPathAgent()->GetElementTypes().front(), "KovIFlexCurveBuild");
  // The curve agent lists the flexible curve first even with the default builder; only the pick
  // agent depends on the builder's name.
  EXPECT_EQ(engine->GetCurveAgent()->GetElementTypes().front(), "KovIFlexCurveBuild");
}

TEST_F(CurvDimTest, AcceptCurveSelectionRefusesWhatCannotGoOn) {
  KovTPSCurvDimCmd* command = Start();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->AcceptCurveSelection(nullptr), E_FAIL);
  KovTPSAnn3D2DSelection record(nullptr, nullptr, nullptr, 0);
  EXPECT_EQ(command->AcceptCurveSelection(&record), E_FAIL) << "no current dimension";
  ASSERT_TRUE(PickEdge(1));
  ASSERT_NE(command->GetCurrentDimension(), nullptr);
  // A record of the host's own class, last in the list: refused with a logged check, and the
  // highlight of the parents passes it by.
  KovMathPoint2D point;
  // The record is handed over to the command and not deleted here.
  command->StoreSelection(new KovAnn3D2DSelection(nullptr, nullptr, &point, 0), false);
  // The failed check may be logged as an error or as an abend, so both are added up, and the count
  // is taken first because earlier steps may have logged too.
  const std::size_t logged = Logged("error").size() + Logged("abend").size();
  // The same record as before, but now a dimension exists, so the refusal comes from the foreign
  // record at the end of the list.
  EXPECT_EQ(command->AcceptCurveSelection(&record), E_FAIL);
  EXPECT_GT(Logged("error").size() + Logged("abend").size(), logged);
  EXPECT_EQ(command->PutSelectedObjectsInHSO(), S_OK);
}

}  // namespace
