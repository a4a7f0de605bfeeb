// The quick 3D dimension command: dimensions made from picks, measured, at the depth of the pick,
// replaced by a second pick under the first one's name; what its settings, drafting types, Z
// offset, line-up, name hand-over and annotation-plane check decide; its fixed answers.
#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovDesigner.h"
#include "KovDimensionMeasure.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovITPS.h"
#include "KovITPSDimensionSemantics.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovModelKeys.h"
#include "KovSettingRepository.h"
#include "KovTPSQuickDimCmd.h"
#include "KovTPSQuickDimSelectionEngine.h"
#include "KovView.h"
#include "QuickDimTestSupport.h"

namespace {

// The tests drive the command through the designer as a user would and judge it twice: by the
// objects left in the model and by the host calls in the journal. Answers scripted for the host
// have to be in place before the step that asks for them.
class QuickDimTest : public qdimtest::DefaultPartTest {
 protected:
  // The name is resolved on each call, so after a replacement the same name gives the new object;
  // do not keep the pointer across a pick or an undo. An absent name, or an object that is not an
  // annotation, gives null.
  static kovhost::Annotation* Dimension(const std::string& name) {
    return dynamic_cast<kovhost::Annotation*>(
        kovhost::Model::Current().Lookup(std::string(qdimtest::kFrontView) + "/" + name).Leaf());
  }
  // A missing dimension and a failed measurement both give -1.0, which no expected length equals,
  // so a comparison fails cleanly instead of reading through null.
  static double Value(kovhost::Annotation* dimension) {
    double value = -1.0;
    return dimension && kovhost::MeasureDimension(*dimension, value) ? value : -1.0;
  }
  // The mode is passed as text and converted here, so "4" starts the command with the integer 4;
  // without it the start without an argument is used. The result is null if no command of this
  // class is started.
  KovTPSQuickDimCmd* Start(const char* mode = nullptr) {
    KovCommand* started = mode ? designer.startWithInt("KovTPSQuickDimCmd", std::atoi(mode))
                               : designer.start("KovTPSQuickDimCmd");
    return dynamic_cast<KovTPSQuickDimCmd*>(started);
  }
  // The line of sight starts at z 100 and runs straight down, so u and v are the x and y of the
  // click at whatever height it is cut.
  void ClickAt(double u, double v) {
    designer.clickEmpty(KovMathPoint(u, v, 100.0), KovMathVector(0.0, 0.0, -1.0));
  }
};

// Follows one dimension through its whole life: made by the second pick, placed by a click, and
// exchanged for a semantic one at the click that ends the run.
TEST_F(QuickDimTest, TwoFacesMakeTheirDistanceAtTheDepthOfThePick) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Face.Left", KovMathPoint(0, 30, 10)));
  EXPECT_EQ(Dimension("Dimension.1"), nullptr) << "one face makes no dimension";
  EXPECT_TRUE(designer.pick("Bracket/Face.Right", KovMathPoint(100, 30, 10)));
  kovhost::Annotation* made = Dimension("Dimension.1");
  ASSERT_NE(made, nullptr);
  EXPECT_DOUBLE_EQ(Value(made), 100.0);
  // Both picks have z 10, so this shows that the depth comes from the picks but not which of the
  // two supplies it.
  EXPECT_DOUBLE_EQ(made->Double(kovhost::keys::Z), 10.0);
  EXPECT_EQ(made->GetLateType(), std::string("KovTPSNonSemanticDimension"));
  // Two owners up: the dimension belongs to the view and the view to the annotation set, which
  // carries the creation mode.
  auto* set = made->Owner()->Owner();
  // The mode is 1 while the run lasts; the tests of the end check that it goes back to 0.
  EXPECT_EQ(set->Integer(kovhost::keys::DimensionCreationMode), 1);
  // Placed by a click; the next click ends the run: a size, the distance becomes semantic.
  ClickAt(50, 80);
  // The first click has only placed the dimension, so the command must still be waiting for picks.
  EXPECT_NE(designer.activeCommand(), nullptr);
  ClickAt(50, 80);
  EXPECT_EQ(designer.activeCommand(), nullptr);
  // The counterpart is made while the plain dimension still exists, so it takes the next name,
  // Dimension.2, and Dimension.1 then disappears.
  EXPECT_EQ(Dimension("Dimension.1"), nullptr);
  kovhost::Annotation* semantic = Dimension("Dimension.2");
  ASSERT_NE(semantic, nullptr);
  EXPECT_EQ(semantic->GetLateType(), std::string("KovTPSDimension"));
  EXPECT_DOUBLE_EQ(Value(semantic), 100.0);
}

// Edge.1 alone measures its length, 100. With Edge.3 added the same run gives the distance between
// the two, 60, so the value shows which picks the present dimension rests on.
TEST_F(QuickDimTest, ASecondPickReplacesAOnePickDimensionUnderItsName) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Edge.1"));
  EXPECT_DOUBLE_EQ(Value(Dimension("Dimension.1")), 100.0);
  EXPECT_TRUE(designer.pick("Bracket/Edge.3"));
  EXPECT_DOUBLE_EQ(Value(Dimension("Dimension.1")), 60.0);
  // The replacement must end up under the first name; a second name left here would mean that both
  // dimensions survived or that the name was not handed over.
  EXPECT_EQ(Dimension("Dimension.2"), nullptr);
  EXPECT_EQ(Journal().Count("KovITPSDimensionSemantics::RemoveDimension(*)"), 1);
  // The two picks' records are handed on, first pick first.
  EXPECT_EQ(Journal().Count("KovITPSDimensionSemantics::CreateDimension(Front View.1, "
                            "(TTRS:Edge.1, TTRS:Edge.3), *"),
            1);
}

TEST_F(QuickDimTest, UndoInTheRunTakesBackTheLastPickAndRedoRestoresIt) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Edge.1"));
  EXPECT_TRUE(designer.pick("Bracket/Edge.3"));
  // Takes back Edge.3 alone, so the dimension from Edge.1 with its 100 has to return.
  designer.undo();
  EXPECT_DOUBLE_EQ(Value(Dimension("Dimension.1")), 100.0);
  designer.redo();
  EXPECT_DOUBLE_EQ(Value(Dimension("Dimension.1")), 60.0);
  // The redo has put both picks back, so two undos are needed to reach a run without picks, where
  // no dimension is left.
  designer.undo();
  designer.undo();
  EXPECT_EQ(Dimension("Dimension.1"), nullptr);
  // The run goes on from the picks it kept.
  EXPECT_TRUE(designer.pick("Bracket/Hole.1", KovMathPoint(19, 15, 10)));
  // No pick is kept at this point, so the hole is measured by itself as 8; an edge still held by
  // the run would have made it a second pick.
  EXPECT_DOUBLE_EQ(Value(Dimension("Dimension.1")), 8.0);
}

// Each step of the run is kept for undo as it stood: undoing a placed dimension's three steps
// gives back the run of the dimension before it, redoing them the same dimensions again.
TEST_F(QuickDimTest, UndoAndRedoInALongRunGiveBackEachStepsDimensions) {
  KovTPSQuickDimCmd* command = Start();
  ASSERT_NE(command, nullptr);
  // One call adds three undo steps: the two picks and the placing click. The counts of undos and
  // redos below are multiples of this three.
  auto makeOne = [&](double v) {
    EXPECT_TRUE(designer.pick("Bracket/Face.Left", KovMathPoint(0, 30, 10)));
    EXPECT_TRUE(designer.pick("Bracket/Face.Right", KovMathPoint(100, 30, 10)));
    ClickAt(50, v);
  };
  for (double v : {80.0, 81.0, 82.0}) makeOne(v);
  // A copy taken before the first undo, since the command's own list changes with each step. Later
  // lists are compared with these same handles, not just by their length.
  const std::vector<KovIDrwDimDimension_var> made = command->GetCreatedDimensions();
  ASSERT_EQ(made.size(), 3u);
  // Three undos take back the last placing and its two picks: three dimensions become two and six
  // selections become four.
  for (int i = 0; i < 3; ++i) designer.undo();
  EXPECT_EQ(command->GetCreatedDimensions(),
            (std::vector<KovIDrwDimDimension_var>{made[0], made[1]}));
  EXPECT_EQ(command->GetSelections().size(), 4u);
  for (int i = 0; i < 3; ++i) designer.redo();
  EXPECT_EQ(command->GetCreatedDimensions(), made);
  EXPECT_EQ(command->GetSelections().size(), 6u);
  // Six undos cross the boundaries of two placed dimensions, which leaves the first one and its
  // two picks.
  for (int i = 0; i < 6; ++i) designer.undo();
  EXPECT_EQ(command->GetCreatedDimensions(), (std::vector<KovIDrwDimDimension_var>{made[0]}));
  EXPECT_EQ(command->GetSelections().size(), 2u);
  for (int i = 0; i < 6; ++i) designer.redo();
  EXPECT_EQ(command->GetCreatedDimensions(), made);
  EXPECT_EQ(command->GetSelections().size(), 6u);
}

// While the command runs, each pick is an undo step of its own; once it has ended, a single undo
// covers the whole run.
TEST_F(QuickDimTest, AfterTheEndUndoGivesTheModelBeforeAndRedoTheOneAfter) {
  const std::string before = kovhost::DumpModel();
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Edge.1"));
  ClickAt(50, -20);
  ClickAt(50, -20);
  ASSERT_EQ(designer.activeCommand(), nullptr);
  const std::string after = kovhost::DumpModel();
  // Without this the two comparisons below would also pass for a run that changed nothing.
  EXPECT_NE(before, after);
  designer.undo();
  EXPECT_EQ(kovhost::DumpModel(), before);
  designer.redo();
  EXPECT_EQ(kovhost::DumpModel(), after);
}

// A start without an annotation set has to show the error once, end by itself and leave the model
// exactly as it was.
TEST_F(QuickDimTest, WithoutAnnotationSetTheErrorShowsAndTheCommandEnds) {
  ASSERT_TRUE(kovhost::LoadFixture("bare"));
  const std::string before = kovhost::DumpModel();
  // The result is not looked at, because the command may already have ended when the start
  // returns; the active command below is what counts.
  Start();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Journal().Count("KovTPSDisplayError::Display(null, 268435456)"), 1);
  EXPECT_EQ(kovhost::DumpModel(), before);
}

TEST_F(QuickDimTest, ASetWithoutActiveViewGetsANewOne) {
  auto* set = dynamic_cast<kovhost::AnnotationSet*>(
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1").Leaf());
  ASSERT_NE(set, nullptr);
  // This only takes away the active state. Front View.1 still holds its name, so the view made at
  // the start becomes Front View.2.
  set->SetActiveView(nullptr);
  ASSERT_NE(Start(), nullptr);
  ASSERT_NE(set->GetActiveView(), nullptr);
  EXPECT_EQ(set->GetActiveView()->Name(), "Front View.2");
  EXPECT_EQ(Journal().Count("*KovITPSVisuUpdate::Redraw()"), 1);
}

// The two faces are picked at z 20 and z 0, so the distance of 20 runs along z. The warning is
// shown once and informs only: the dimension must still be there with its value afterwards.
TEST_F(QuickDimTest, ADimensionOutOfItsViewsPlaneShowsTheWarningAndStays) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Face.Top", KovMathPoint(50, 30, 20)));
  EXPECT_TRUE(designer.pick("Bracket/Face.Bottom", KovMathPoint(50, 30, 0)));
  EXPECT_EQ(Journal().Count("ViewCreatedOrChanged: KovDlgNotify::DisplayBlocked(*"), 1);
  EXPECT_DOUBLE_EQ(Value(Dimension("Dimension.1")), 20.0);
}

TEST_F(QuickDimTest, TheEnvironmentKeepsTheOffsetAndZControlGivesZero) {
  Script().SetEnv("Wox_Disable_Set_Dim_Z");
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Edge.1", KovMathPoint(50, 0, 0)));
  EXPECT_EQ(Journal().Count("KovIPyxDrawable::SetZ(*)"), 0);
}

TEST_F(QuickDimTest, AZControlledDimensionGetsZeroAndItsFlagCleared) {
  // The host reports the dimension as Z-controlled, which makes the command undo the offset it has
  // taken from the pick.
  Script().Answer("KovIPyxDimControlZ::GetControlZ").Outputs(static_cast<unsigned char>(1));
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Edge.1", KovMathPoint(50, 0, 5)));
  EXPECT_TRUE(
      Journal().HasSubsequence({"*KovIPyxDrawable::SetZ(5.0000)", "*KovIPyxDrawable::SetZ(0.0000)",
                                "*KovIPyxDimControlZ::SetControlZ(0)"},
                               {"SetZ", "SetControlZ"}));
  // The order of the two SetZ calls decides this value: the pick's 5 is set first and the 0
  // overwrites it. The other way round the dimension would stay at 5.
  EXPECT_DOUBLE_EQ(Dimension("Dimension.1")->Double(kovhost::keys::Z), 0.0);
}

TEST_F(QuickDimTest, WithoutItsViewsNormalADimensionGetsNoOffset) {
  // Without a plane there is no normal to measure an offset along, so neither the question whether
  // one is needed nor SetZ itself may follow.
  Script().Answer("KovIGenerSpec::GetPlane").Status(E_FAIL);
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Edge.1", KovMathPoint(50, 0, 5)));
  EXPECT_EQ(Journal().Count("*KovITPSLeaderBuilder::IsZOffsetNeeded(*"), 0);
  EXPECT_EQ(Journal().Count("*KovIPyxDrawable::SetZ(*"), 0);
}

// A pick may come without a point. The depth is then asked of the drawable, and the 0 it gives
// still goes through SetZ.
TEST_F(QuickDimTest, WithoutAPickedPointTheDefaultZIsTaken) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Edge.1"));
  EXPECT_TRUE(Journal().HasSubsequence(
      {"*KovIPyxDrawable::GetDefaultZ(*", "*KovIPyxDrawable::SetZ(0.0000)"},
      {"GetDefaultZ", "SetZ"}));
}

TEST_F(QuickDimTest, ARecordOfAnotherClassIsSkippedWithACheck) {
  KovTPSQuickDimCmd* command = Start();
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Edge.1"));
  // Counted after the ordinary pick, so that the two differences below come from the foreign
  // record alone.
  const std::size_t checks = Logged("error").size();
  KovBaseUnknown_var face(kovhost::Model::Current().Lookup("Bracket/Face.Top").Leaf());
  // The record is of the plain selection class, not the one the command makes for its own picks.
  // Storing it logs one check.
  command->StoreSelection(new KovAnn3D2DSelection(face.Get(), nullptr, nullptr, 0), false);
  EXPECT_EQ(Logged("error").size(), checks + 1);
  EXPECT_EQ(command->PutSelectedObjectsInHSO(), S_OK);
  // Each of the two calls adds one check. The second one also returns S_OK, so a foreign record is
  // passed over and does not stop the rest.
  EXPECT_EQ(Logged("error").size(), checks + 2);
}

// ---- settings read at construction -----------------------------------------------------------

struct SettingsRow {
  // Becomes the suffix of the generated test's name, so it may hold only letters, digits and
  // underscores and must be unique among the rows.
  const char* name;
  // Passed to the constructor; with 0 the settings are not consulted and the flag stays 0,
  // whatever they hold.
  unsigned char readSettings;
  int semanticCreation;    // -1: not set
  int nonSemanticAllowed;  // -1: not set
  // Makes the settings controller unobtainable, which has to give 0 even for values that would
  // otherwise ask for the upgrade.
  bool controllerMissing;
  unsigned char upgrade;
};

class QuickDimSettingsTest : public QuickDimTest,
                             public ::testing::WithParamInterface<SettingsRow> {};

// With the settings read, the flag is 0 only when semantic creation is off and non-semantic
// dimensions are allowed, or when there is no controller. So 0 and 1 give 0, while 0 and 0, 1 and
// 1, and 1 and 0 give 1.
TEST_P(QuickDimSettingsTest, TheUpgradeFlagFollowsTheSettings) {
  const SettingsRow& row = GetParam();
  // A value of -1 leaves the setting untouched, so that the row tests the preset instead of a
  // stored value.
  if (row.semanticCreation >= 0)
    kovhost::SetSetting("KovTPSEditorUIPyxSettingCtrl", "SemanticCreation", row.semanticCreation);
  if (row.nonSemanticAllowed >= 0)
    kovhost::SetSetting("KovTPSEditorUIPyxSettingCtrl", "NonSemanticAllowed",
                        row.nonSemanticAllowed);
  if (row.controllerMissing) Script().MakeNamedComponentMissing("KovTPSEditorUIPyxSettingCtrl");
  // The command is built directly, without a start, because the flag is settled in the
  // constructor. Settings and missing components must therefore be arranged above this point.
  KovVar<KovTPSQuickDimCmd> command;
  command.Attach(new KovTPSQuickDimCmd(nullptr, KovCommandModeExclusive, row.readSettings));
  EXPECT_EQ(command->IsUpgradeNeeded(), row.upgrade);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, QuickDimSettingsTest, ::testing::Values(
    SettingsRow{"NotRead",               0,  0,  0, false, 0},
    SettingsRow{"NothingSet",            1, -1, -1, false, 1},
    SettingsRow{"SemanticOnly",          1,  1,  1, false, 1},
    SettingsRow{"NeitherSemanticNorNon", 1,  0,  0, false, 1},
    SettingsRow{"NonSemanticAllowed",    1,  0,  1, false, 0},
    SettingsRow{"SemanticNonRefused",    1,  1,  0, false, 1},
    SettingsRow{"ControllerMissing",     1,  0,  0, true,  0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- the answers that depend on nothing but their input
// ------------------------------------------

TEST_F(QuickDimTest, DraftingTypesFourAndTwentyOneAreAngular) {
  KovTPSQuickDimCmd* command = Start();
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Edge.1", KovMathPoint(50, 0, 0)));
  struct Row {
    KovDrwDimType drafting;
    KovTPSDimensionType expected;
  };
  // 4 and 21 give the angular type 2. The neighbours 3 and 5 are included to show that single
  // values are meant and not a range.
  for (Row row : {Row{4, 2}, Row{21, 2}, Row{0, 1}, Row{5, 1}, Row{3, 1}}) {
    // The type is the one asked of the factory last.
    EXPECT_FALSE(command->DimensionFactory(nullptr, row.drafting).IsNull());
    EXPECT_EQ(command->GetDraftingDimensionType(), row.drafting);
    EXPECT_EQ(command->GetDimensionType(), row.expected) << row.drafting;
  }
}

TEST_F(QuickDimTest, MeasuringModesMapToTheirSecondMode) {
  KovVar<KovTPSQuickDimCmd> command;
  command.Attach(new KovTPSQuickDimCmd(nullptr, KovCommandModeExclusive, 0));
  // The switch outlives the command and is shared by the tests in this process, so its value is
  // put back at the end; otherwise a later command would start from the last row's 0.
  const int saved = Default_LastSelectedSwitch;
  // 1, 2 and 5 are their own second mode, while 4 and 0 both fall to 3.
  for (auto [given, second] : {std::pair{1, 1}, {2, 2}, {5, 5}, {4, 3}, {0, 3}}) {
    Default_LastSelectedSwitch = given;
    // Neither result is expected to be -1, so an output that the call leaves untouched shows up as
    // a failure.
    KovDrwDimMeasuringMode mode = -1, other = -1;
    command->Virtual_InitMeasuringMode(mode, other);
    EXPECT_EQ(mode, given);
    EXPECT_EQ(other, second) << given;
  }
  Default_LastSelectedSwitch = saved;
}

TEST_F(QuickDimTest, ResourceLevelsStyleBitsAndFixedAnswers) {
  KovVar<KovTPSQuickDimCmd> command;
  command.Attach(new KovTPSQuickDimCmd(nullptr, KovCommandModeExclusive, 0));
  EXPECT_EQ(std::string(command->GetResourceClass(0).CastToCharPtr()), "KovTPSQuickDimCmd");
  // Level -1 resolves to the command's own resources just as level 0 does; level 1 must lead to
  // another class.
  EXPECT_EQ(std::string(command->GetResourceFilename(-1).CastToCharPtr()), "KovTPSQuickDimCmd");
  EXPECT_EQ(command->IsOtherResourceFile(0), 0);
  EXPECT_NE(std::string(command->GetResourceClass(1).CastToCharPtr()), "KovTPSQuickDimCmd");
  // One bit is set beforehand to show that the method adds to the style it is given: 0x1 becomes
  // 0x20000001, and a plain assignment would lose the 1.
  unsigned long long manip = 0x1;
  command->Virtual_ManipAgentStyle(manip);
  EXPECT_EQ(manip, 0x20000001ULL);
  unsigned long engine = 0x1;
  command->Virtual_SelEngineStyle(engine);
  // The bit given, 0x1, is part of 0x43f, so the result holds it together with the bits 0x43e.
  EXPECT_EQ(engine, 0x43fUL);
  EXPECT_EQ(command->IsInCreation(), 1);
  EXPECT_EQ(command->IsPositionPointUsed(), 1);
  EXPECT_EQ(command->Virtual_CoordDimAutorized(), 1);
  EXPECT_EQ(command->Condition_WarningDlgBox(nullptr), 0);
  EXPECT_EQ(command->WorkWithTrueSystem(), 0);
  EXPECT_EQ(command->IsCreatingSemanticDimension(), 0);
  EXPECT_EQ(command->IsCmdCanceled(), 0);
  EXPECT_EQ(command->GetSettingsLocation(), 2);
  EXPECT_EQ(command->GetLinearDimensionSubType(), 0);
  EXPECT_EQ(command->ManipAgentSystem_Create(KovIDrwDimSystem_var()), nullptr);
}

// ---- the line-up of earlier dimensions ----------------------------------------------------------

struct AlignRow {
  const char* name;
  bool stacked;  // AlignOldStackedDimension, else the cumulated one
  // The stacked line-up acts on mode 4 and the cumulated one on mode 1; each method is also called
  // with the other's mode and must then do nothing.
  KovDrwDimMode mode;
  int value;             // the stack or cumul setting, -1 not set
  int funnel;            // -1 not set
  const char* expected;  // the journal line of the line-up mode, "" for none
};

class QuickDimAlignTest : public QuickDimTest, public ::testing::WithParamInterface<AlignRow> {};

// Stacked, a value of 1 gives 7 and an unset one 3. Cumulated, the funnel setting goes first:
// unset it gives 19, and with 0 the value decides, 1 giving 11 and 0 giving 3.
TEST_P(QuickDimAlignTest, TheLineUpModeFollowsTheModeAndSettings) {
  const AlignRow& row = GetParam();
  const char* repository = "KovDbc3DAnnotationSettings";
  if (row.value >= 0)
    kovhost::SetSetting(repository, row.stacked ? "LineUpStackValue" : "LineUpCumulValue",
                        row.value);
  if (row.funnel >= 0) kovhost::SetSetting(repository, "LineUpAutoFunnel", row.funnel);
  // Set in each row, also where no line-up is expected, so that a missing offset cannot be the
  // reason for the missing call.
  kovhost::SetSetting(repository, "LineUpOffsetLength", 5.0);
  KovVar<KovTPSQuickDimCmd> command;
  command.Attach(new KovTPSQuickDimCmd(nullptr, KovCommandModeExclusive, 0));
  // An empty list is enough, since the line-up mode is set on the engine even when there is
  // nothing to line up.
  std::vector<KovIDrwDimDimension_var> none;
  if (row.stacked)
    command->AlignOldStackedDimension(row.mode, none);
  else
    command->AlignOldCumulatedDimension(row.mode, none);
  const std::string expected = row.expected;
  // Counts the call with whatever argument first, so that a second call with another mode is
  // noticed and not just the absence of the expected one.
  EXPECT_EQ(Journal().Count("KovDbcLineUpEngine::SetLineUpMode(*"), expected.empty() ? 0 : 1);
  if (!expected.empty()) {
    EXPECT_EQ(Journal().Count(expected), 1) << expected;
  }
  if (row.stacked && !expected.empty()) {
    EXPECT_EQ(Journal().Count("KovDbcLineUpEngine::SetOffsetLength(5.0000)"), 1);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, QuickDimAlignTest, ::testing::Values(
    AlignRow{"StackedOtherMode",    true,  1, 1, -1, ""},
    AlignRow{"StackedByValues",     true,  4, 1, -1, "KovDbcLineUpEngine::SetLineUpMode(7)"},
    AlignRow{"StackedAligned",      true,  4, -1, -1, "KovDbcLineUpEngine::SetLineUpMode(3)"},
    AlignRow{"CumulatedOtherMode",  false, 4, 1, 1, ""},
    AlignRow{"CumulatedFunnelled",  false, 1, -1, -1, "KovDbcLineUpEngine::SetLineUpMode(19)"},
    AlignRow{"CumulatedByValues",   false, 1, 1, 0, "KovDbcLineUpEngine::SetLineUpMode(11)"},
    AlignRow{"CumulatedPlain",      false, 1, 0, 0, "KovDbcLineUpEngine::SetLineUpMode(3)"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- the annotation plane ---------------------------------------------------------------------

TEST_F(QuickDimTest, CheckAnnotationPlaneFailsWithoutServicesOrSet) {
  Script().MakeComponentMissing(kovhost::ComponentFamily::Pyx, 23);
  KovVar<KovTPSQuickDimCmd> command;
  command.Attach(new KovTPSQuickDimCmd(nullptr, KovCommandModeExclusive, 0));
  EXPECT_EQ(command->CheckAnnotationPlane(), E_FAIL);
  Script().MakeComponentMissing(kovhost::ComponentFamily::Pyx, 23, false);
  // A new command is made once the component is back, so the result does not depend on what the
  // first one found while it was missing.
  KovVar<KovTPSQuickDimCmd> served;
  served.Attach(new KovTPSQuickDimCmd(nullptr, KovCommandModeExclusive, 0));
  EXPECT_EQ(served->CheckAnnotationPlane(), S_OK);
}

TEST_F(QuickDimTest, WithoutSetServicesTheCommandEndsAtItsStart) {
  Script().MakeComponentMissing(kovhost::ComponentFamily::Pyx, 23);
  const std::string before = kovhost::DumpModel();
  Start();
  EXPECT_EQ(designer.activeCommand(), nullptr) << "a failed start must not leave the run waiting";
  // With no command waiting, nothing takes the pick, so it is refused and cannot change the model.
  EXPECT_FALSE(designer.pick("Bracket/Edge.1"));
  EXPECT_EQ(kovhost::DumpModel(), before);
}

TEST_F(QuickDimTest, ADestroyedDimensionHandsItsNameToTheLastOne) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Edge.1"));
  EXPECT_TRUE(designer.pick("Bracket/Edge.3"));
  // The replacement is made while the first dimension still holds its name, so it is renamed
  // exactly once, when the first is destroyed.
  EXPECT_EQ(Journal().Count("*KovISpecObject::SetName(\"Dimension.1\")"), 1);
  // The properties toolbar must let go of the destroyed dimension, or it would go on referring to
  // it.
  EXPECT_EQ(Journal().Count("KovTPSPropTBToolbox::RemoveFromTB(*)"), 1);
  kovhost::Annotation* kept = Dimension("Dimension.1");
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(kept->Drafting(), nullptr);
  EXPECT_EQ(kept->Drafting()->Name(), "Dimension.1 2D") << "its drafting face follows the name";
}

TEST_F(QuickDimTest, ARefusedDimensionIsRemovedFromTheSet) {
  // The dimension already exists when its view is asked for, so a failure here needs a removal and
  // not merely an early return.
  Script().Answer("KovIPyxDrawable::GetView").Status(E_FAIL);
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Edge.1"));
  EXPECT_EQ(Dimension("Dimension.1"), nullptr);
  EXPECT_EQ(Journal().Count("KovITPSDimensionSemantics::RemoveDimension(*)"), 1);
  EXPECT_FALSE(Logged("error").empty());
}

TEST_F(QuickDimTest, StackedModeLinesTheDimensionsUp) {
  kovhost::SetSetting("KovDbc3DAnnotationSettings", "LineUpStackValue", 1);
  kovhost::SetSetting("KovDbc3DAnnotationSettings", "LineUpOffsetLength", 12);
  // Mode 4 is the one in which the stacked line-up works; with the stack value 1 it uses line-up
  // mode 7, as in the table above.
  ASSERT_NE(Start("4"), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Edge.1"));
  ClickAt(50, -20);
  EXPECT_TRUE(designer.pick("Bracket/Edge.2"));
  ClickAt(120, 30);
  // Two dimensions have been placed, but the line-up runs only once over both clicks.
  EXPECT_EQ(Journal().Count("KovDbcLineUpEngine::SetLineUpMode(7)"), 1);
  EXPECT_EQ(Journal().Count("KovDbcLineUpEngine::SetOffsetLength(12.0000)"), 1);
}

TEST_F(QuickDimTest, DimensionFactorysHostCallsComeInTheirOrder) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Face.Left", KovMathPoint(0, 30, 10)));
  EXPECT_TRUE(designer.pick("Bracket/Face.Right", KovMathPoint(100, 30, 10)));
  std::string why;
  // Other calls may come in between; only the order is tested. The dimension is created before its
  // view, scale and offset are asked for, and SetZ follows IsZOffsetNeeded with the picks' z of
  // 10.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"*KovIPyxSetServices::SetDimensionCreationMode(1)",
       "*KovITPSContextServices::GetTTRSFactory(*", "*KovITTRSFactory::CreateTTRSFromList(*",
       "*KovITPSDimensionSemantics::CreateDimension(*", "*KovIPyxDrawable::GetView(*",
       "*KovITPSView::GetScale(*", "*KovITPSLeaderBuilder::IsZOffsetNeeded(*",
       "*KovIPyxDrawable::SetZ(10.0000)", "*KovITPSContextServices::HighlightElement(*",
       "*KovITPSSemanticStatus::GetRuleStatus(*"},
      {"SetDimensionCreationMode", "GetTTRSFactory", "CreateTTRSFromList", "CreateDimension",
       "GetView", "GetScale", "IsZOffsetNeeded", "SetZ", "HighlightElement", "GetRuleStatus"},
      &why))
      << why;
}

// The records handed to CreateDimension: entry n of each list when both hold n, else none.
TEST_F(QuickDimTest, OnlyListsOfEqualLengthHandTheirLastEntriesOn) {
  KovTPSQuickDimCmd* command = Start();
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(designer.pick("Bracket/Face.Left", KovMathPoint(0, 30, 10)));
  EXPECT_TRUE(designer.pick("Bracket/Face.Right", KovMathPoint(100, 30, 10)));
  ASSERT_EQ(command->GetSelections().size(), 2u);
  KovAnn3D2DSelection* left = command->GetSelections()[0];
  KovAnn3D2DSelection* right = command->GetSelections()[1];
  using Records = std::vector<KovAnn3D2DSelection*>;
  struct Row {
    Records first, second;
    const char* handed;
  };
  // Lengths 1 and 2 differ, so nothing is handed on, and two empty lists give nothing either. With
  // one entry each, only the first list's record goes on. With two each, it is the second entry of
  // both: Face.Right from the first list and Face.Left from the second.
  const Row rows[] = {
      {{left}, {left, right}, "()"},
      {{}, {}, "()"},
      {{right}, {left}, "(TTRS:Face.Right)"},
      {{left, right}, {right, left}, "(TTRS:Face.Right, TTRS:Face.Left)"},
  };
  for (const Row& row : rows) {
    command->SetDimSelections(row.first, row.second);
    // The picks above have already created dimensions, so the journal is emptied to let the count
    // of 1 speak for this call alone.
    Journal().Clear();
    command->DimensionFactory(nullptr, 0);
    EXPECT_EQ(
        Journal().Count(std::string("KovITPSDimensionSemantics::CreateDimension(Front View.1, ") +
                        row.handed + ", *"),
        1)
        << row.handed << " with lists of " << row.first.size() << " and " << row.second.size();
  }
}

}  // namespace
