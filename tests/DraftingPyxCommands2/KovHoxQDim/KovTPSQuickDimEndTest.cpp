// The end of a quick dimension run: what the settings make of the dimensions it created (semantic
// counterparts, plain ones, a refusal that undoes the run), the wording of the refusal by the
// set's standard, a cancel, and the end without dimension services.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovDimensionMeasure.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovITPS.h"
#include "KovITPSExpertValuateFromAnnot.h"
#include "KovInstantiateComponent.h"
#include "KovJournal.h"
#include "KovListValKovUnicodeString.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovRawCollint.h"
#include "KovSettingRepository.h"
#include "KovStateCommand.h"
#include "KovTPSPropTBToolbox.h"
#include "KovTPSQuickDimCmd.h"

namespace {

constexpr const char* kView = "Bracket/Annotation Set.1/Front View.1";
constexpr const char* kSettings = "KovTPSEditorUIPyxSettingCtrl";

// What a finished run has left in the view, taken as numbers so that a test can compare them after
// the objects themselves have been replaced or removed.
struct Seen {
  int semantic = 0;  // dimensions of late type "KovTPSDimension"
  // A non-semantic dimension that was never registered falls into neither count, so a sum that is
  // too low points to a missing registration.
  int plain = 0;     // registered non-semantic dimensions
  // In the order of the view's children.
  std::vector<double> semanticValues;
};

// Run builds the same two dimensions for most tests here and Look sums up the outcome. Tests that
// need to change something just before the end call Run without its last click and make that
// click, or a cancel, themselves.
class QuickDimEndTest : public qdimtest::DefaultPartTest {
 protected:
  void ClickAt(double u, double v) {
    designer.clickEmpty(KovMathPoint(u, v, 100.0), KovMathVector(0.0, 0.0, -1.0));
  }
  // The angle 90 between the left and front faces, then the distance 100 between the end faces
  // (a size); `sizeFirst` swaps them.
  void Run(bool sizeFirst, bool end = true) {
    // A failed assertion leaves only this helper, not the test that called it, so the caller goes
    // on and fails at its own checks.
    ASSERT_NE(designer.start("KovTPSQuickDimCmd"), nullptr);
    for (int i = 0; i < 2; ++i) {
      // With sizeFirst true, round 0 compares true with true and picks the size, and round 1
      // compares false with true and picks the angle. With sizeFirst false the two rounds change
      // places.
      if ((i == 0) == sizeFirst) {
        designer.pick("Bracket/Face.Left", KovMathPoint(0, 30, 10));
        designer.pick("Bracket/Face.Right", KovMathPoint(100, 30, 10));
      } else {
        designer.pick("Bracket/Face.Left", KovMathPoint(0, 30, 10));
        designer.pick("Bracket/Face.Front", KovMathPoint(50, 0, 10));
      }
      // Places the dimension, at v 80 in the first round and 100 in the second, so that the next
      // pick starts a new one.
      ClickAt(50, 80 + 20 * i);
    }
    // With nothing waiting to be placed, a click in empty space ends the run. Without it the
    // command stays active with Dimension.1 and Dimension.2 in the view.
    if (end) ClickAt(200, 200);
  }
  static kovhost::ModelObject* View() { return kovhost::Model::Current().Lookup(kView).Leaf(); }
  static Seen Look() {
    Seen seen;
    kovhost::ModelObject* view = View();
    // A missing view is counted as an empty one, so a test expecting zeros should also make sure
    // that the view still exists.
    if (!view) return seen;
    for (kovhost::ModelObject* child : view->Children()) {
      auto* dimension = dynamic_cast<kovhost::Annotation*>(child);
      if (!dimension || dimension->Kind() != "dimension") continue;
      if (dimension->GetLateType() == std::string("KovTPSDimension")) {
        ++seen.semantic;
        double value = 0.0;
        kovhost::MeasureDimension(*dimension, value);
        seen.semanticValues.push_back(value);
      } else if (dimension->Integer(kovhost::keys::Registered) == 1) {
        ++seen.plain;
      }
    }
    return seen;
  }
};

// A quick dimension whose picks make dimensions of one drafting type only.
class OneTypeQuickDim : public KovTPSQuickDimCmd {
 public:
  // The last argument makes the constructor read the settings, as in an ordinary start, so the end
  // of the run treats these dimensions by the same rules.
  explicit OneTypeQuickDim(KovDrwDimType type)
      : KovTPSQuickDimCmd(nullptr, KovCommandModeExclusive, 1), _type(type) {}
  // Replaces the offered drafting types by the single one under test, so the picks cannot lead to
  // another type.
  void Virtual_FilterDimensionDefinition(KovRawCollint& types, int& choice) override {
    // An empty list means that the picks allow no dimension; it is left empty so that none is
    // forced on them.
    if (types.Size() == 0) return;
    types.RemoveAll();
    types.Append(_type);
    // Names the one entry left in the list; the choice counts from 1.
    choice = 1;
  }

 private:
  KovDrwDimType _type;
};

// ---- what the settings make of the run ---------------------------------------------------------

struct EndRow {
  const char* name;
  int semanticCreation;    // -1 not set (preset 1)
  int nonSemanticAllowed;  // -1 not set (preset 1)
  int generalSwitch;       // -1 not set (preset 0)
  bool sizeFirst;
  int semantic, plain;  // what stays
  // Counted even when the counterpart is then found unfit, so it shows how far the end has worked
  // through the run.
  int candidates;       // semantic counterparts proposed
  int evaluations;      // of a counterpart
  int windows;          // the refusal shown
};

TEST_F(QuickDimEndTest, TheSettingsDecideWhatTheRunLeaves) {
  // clang-format off
  const EndRow rows[] = {
      {"defaults: the size upgraded, the angle stays plain", -1, -1, -1, true, 1, 1, 2, 2, 0},
      {"no semantic creation: both registered unchanged", 0, -1, -1, true, 0, 2, 0, 0, 0},
      {"non-semantic refused, the size first: the angle stops it", -1, 0, -1, true, 0, 0, 2, 2, 1},
      {"non-semantic refused, the angle first: the size is not looked at", -1, 0, -1, false, 0, 0, 1, 1, 1},
      {"the general tolerance makes the angle upgradable too", -1, -1, 1, true, 2, 0, 2, 2, 0},
  };
  // clang-format on
  for (const EndRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Fixture steps called by hand, to give each row a fresh model and fresh settings. The
    // framework's own TearDown then matches the last SetUp.
    TearDown();
    SetUp();
    if (row.semanticCreation >= 0)
      kovhost::SetSetting(kSettings, "SemanticCreation", row.semanticCreation);
    if (row.nonSemanticAllowed >= 0)
      kovhost::SetSetting(kSettings, "NonSemanticAllowed", row.nonSemanticAllowed);
    if (row.generalSwitch >= 0)
      kovhost::SetSetting(kSettings, "GeneralToleranceSwitch", row.generalSwitch);
    // Marked after the settings are written, so the counts below cover this row's run alone.
    const std::size_t mark = Journal().Mark();
    Run(row.sizeFirst);
    ASSERT_EQ(designer.activeCommand(), nullptr);
    const Seen seen = Look();
    EXPECT_EQ(seen.semantic, row.semantic);
    EXPECT_EQ(seen.plain, row.plain);
    // Shows where a refusal stops. With the size first both dimensions get a candidate before the
    // angle fails; with the angle first there is one candidate and the size is not reached.
    const auto lines = Journal().LinesSince(mark, {"GetUpgradeCandidate"});
    EXPECT_EQ(static_cast<int>(lines.size()), row.candidates);
    int evaluations = 0;
    // Lines with the single argument 1 are another kind of evaluation and are left out; the rest
    // are the ones made for a counterpart.
    for (const std::string& line : Journal().LinesSince(mark, {"Evaluate"}))
      evaluations += line.find("Evaluate(1)") == std::string::npos ? 1 : 0;
    EXPECT_EQ(evaluations, row.evaluations);
    EXPECT_EQ(static_cast<int>(Journal().LinesSince(mark, {"KovDlgNotify::DisplayBlocked"}).size()),
              row.windows);
    if (row.windows) {
      // The refused run is undone whole: the view as before the start.
      EXPECT_EQ(View()->Children().size(), 0u);
    }
    // The creation mode must be back at 0 however the run ended, also after a refusal that has
    // undone it.
    EXPECT_EQ(kovhost::Model::Current()
                  .Lookup("Bracket/Annotation Set.1")
                  .Leaf()
                  ->Integer(kovhost::keys::DimensionCreationMode),
              0);
  }
}

TEST_F(QuickDimEndTest, TheUpgradedDimensionKeepsTheValueAndTakesTheHighlight) {
  Run(true);
  const Seen seen = Look();
  ASSERT_EQ(seen.semanticValues.size(), 1u);
  EXPECT_DOUBLE_EQ(seen.semanticValues[0], 100.0);
  EXPECT_EQ(Journal().Count("*UnhighlightObject(Dimension.1, 0)*"), 1);
  // The pattern does not catch the unhighlight call, whose name has a small h at that place, so
  // the two counts are independent.
  EXPECT_EQ(Journal().Count("*HighlightObject(Dimension.3, 0)*"), 1);
}

TEST_F(QuickDimEndTest, WithTheLineicSwitchOnTheUpgradedDimensionsLinesAreDrawnAndHeardOf) {
  // The drawing settings' switch is read when the command is made; off, nothing is sent.
  for (const int lineic : {0, 1}) {
    SCOPED_TRACE(lineic);
    TearDown();
    SetUp();
    // Has to be set before the run starts, because the command reads the switch when it is made.
    kovhost::SetSetting("KovDbcDrawingSettings", "LineicProperties", lineic);
    const std::size_t mark = Journal().Mark();
    Run(true);
    const auto lines =
        Journal().LinesSince(mark, {"KovILineicGraphicProperties::SetLineicMode",
                                    "KovIModelEvents::Dispatch", "UnhighlightObject"});
    if (!lineic) {
      // With the switch off neither the mode nor the event may appear, so the unhighlighting of
      // the old dimension is the one line left by the filter.
      EXPECT_EQ(lines, std::vector<std::string>{"KovITPSContextServices::UnhighlightObject("
                                                "Dimension.1, 0)"});
      continue;
    }
    // Only the upgraded size: its mode first, then the event naming it, before the highlights.
    ASSERT_EQ(lines.size(), 3u);
    // The mode must be set before the event goes out, or whoever listens would redraw the
    // dimension with its old line properties.
    EXPECT_EQ(lines[0], "Dimension.3: KovILineicGraphicProperties::SetLineicMode(1)");
    EXPECT_EQ(lines[1], "Dimension.3: KovIModelEvents::Dispatch(KovModifyAttribut#1)");
    EXPECT_THAT(lines[2], ::testing::StartsWith("KovITPSContextServices::UnhighlightObject"));
    // A dimension without the property reads as -1 and is not counted, so 1 means that the mode
    // really was stored on the upgraded size.
    int drawn = 0;
    for (kovhost::ModelObject* child : View()->Children())
      if (child->GetLateType() == std::string("KovTPSDimension"))
        drawn += child->Integer(kovhost::keys::LineicMode, -1) == 1 ? 1 : 0;
    EXPECT_EQ(drawn, 1);
  }
}

TEST_F(QuickDimEndTest, TheToolbarsPropertiesLeaveTheTextsAroundTheValueAndTheFrame) {
  // The run is left open so that texts and frame can be put on the plain dimension before the
  // upgrade has to carry them over.
  Run(true, false);
  // The size was made first, so it is the view's first child.
  auto* size = dynamic_cast<kovhost::Annotation*>(View()->Children().front());
  ASSERT_NE(size, nullptr);
  ASSERT_NE(size->Drafting(), nullptr);
  size->Drafting()->SetProperty(kovhost::keys::TextBefore, std::string("2X"));
  size->Drafting()->SetProperty(kovhost::keys::TextAfter, std::string("TYP"));
  size->Drafting()->SetProperty(kovhost::keys::FrameName, std::string("Rectangle"));
  Journal().Clear();
  ClickAt(200, 200);
  // Found by its type and not by its name, because the upgrade makes a new object; the pointer to
  // the old size must not be used after the click.
  kovhost::Annotation* upgraded = nullptr;
  for (kovhost::ModelObject* child : View()->Children())
    if (child->GetLateType() == std::string("KovTPSDimension"))
      upgraded = dynamic_cast<kovhost::Annotation*>(child);
  ASSERT_NE(upgraded, nullptr);
  kovhost::DraftingAnnotation* drafting = upgraded->Drafting();
  ASSERT_NE(drafting, nullptr);
  EXPECT_EQ(drafting->Text(kovhost::keys::TextBefore), "2X");
  EXPECT_EQ(drafting->Text(kovhost::keys::TextAfter), "TYP");
  EXPECT_EQ(drafting->Text(kovhost::keys::FrameName), "Rectangle");
  // Read before the toolbar's properties are applied, written back after.
  std::string why;
  // Both reads must come before the toolbar call and both writes after it. Applying the toolbar
  // clears these three properties, so a later read would find nothing and an earlier write would
  // be lost.
  EXPECT_TRUE(
      Journal().HasSubsequence({"*GetTexts(\"2X\", \"TYP\")", "*GetFrameName(\"Rectangle\")",
                                "*ApplyTBOnObject(KovFrmEditor#*, Dimension.3, 5)",
                                "*SetTexts(\"2X\", \"TYP\")", "*SetFrameName(\"Rectangle\")"},
                               {}, &why))
      << why;
  // The toolbar alone would have taken them away.
  KovTPSPropTBToolbox::ApplyTBOnObject(nullptr, static_cast<kovhost::ModelObject*>(upgraded), 5);
  EXPECT_FALSE(drafting->Has(kovhost::keys::TextBefore));
  EXPECT_FALSE(drafting->Has(kovhost::keys::TextAfter));
  EXPECT_FALSE(drafting->Has(kovhost::keys::FrameName));
}

// Null and the annotation set itself, which has no drafting properties, are both refused with
// E_FAIL; a placed dimension is accepted while the run is still open.
TEST_F(QuickDimEndTest, TheToolbarStatusNeedsADimensionWithDraftingProperties) {
  Run(true, false);
  auto* command = dynamic_cast<KovTPSQuickDimCmd*>(designer.activeCommand());
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->ApplyToolbarStatusToDimension(nullptr), E_FAIL);
  KovBaseUnknown* set = kovhost::Model::Current().Lookup("Bracket/Annotation Set.1").Leaf();
  EXPECT_EQ(command->ApplyToolbarStatusToDimension(set), E_FAIL);
  auto* size = dynamic_cast<kovhost::Annotation*>(View()->Children().front());
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(command->ApplyToolbarStatusToDimension(static_cast<kovhost::ModelObject*>(size)), S_OK);
}

TEST_F(QuickDimEndTest, TheGeneralToleranceTakesTheClassOfTheDimensionsType) {
  // The angle ("DimensionType" 2) takes the second index; an index beyond the classes none.
  struct Row {
    int indexType2, index;
    const char* expected;  // the angle's class, null: none (and it stays plain)
  };
  // Index 1 means class m and index 0 class f. The other index always differs, so taking the wrong
  // one would show: the second row gives f although the first index is 1. The 9 lies beyond the
  // list and gives no class.
  const Row rows[] = {{1, 0, "m"}, {0, 1, "f"}, {9, 0, nullptr}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.indexType2);
    TearDown();
    SetUp();
    kovhost::SetSetting(kSettings, "GeneralToleranceSwitch", 1);
    kovhost::SetSetting(kSettings, "GeneralToleranceIndexType2", row.indexType2);
    kovhost::SetSetting(kSettings, "GeneralToleranceIndex", row.index);
    // The angle is made first here, but it is found below by its type, so the order does not
    // matter for the check.
    Run(false);
    std::string angleClass;
    for (kovhost::ModelObject* child : View()->Children())
      if (auto* dimension = dynamic_cast<kovhost::Annotation*>(child);
          dimension && dimension->Integer(kovhost::keys::DimensionTypeAttribute) == 2)
        angleClass = dimension->Text(kovhost::keys::GeneralToleranceClass);
    EXPECT_EQ(angleClass, row.expected ? row.expected : "");
    // The size becomes semantic in each row. The angle joins it only when it has found a class,
    // hence 2 or 1.
    EXPECT_EQ(Look().semantic, row.expected ? 2 : 1);
  }
}

TEST_F(QuickDimEndTest, TheRefusalSpeaksTheSetsStandard) {
  struct Row {
    const char* standard;
    const char* wording;
  };
  // ASME and ANSI share one wording and ISO has its own.
  const Row rows[] = {{"ASME", "*UpgradeFailedMsgASME*"},
                      {"ANSI", "*UpgradeFailedMsgASME*"},
                      {"ISO", "*UpgradeFailedMsgISO*"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.standard);
    TearDown();
    SetUp();
    // Refusing non-semantic dimensions is what brings up the message, since without a general
    // tolerance the angle cannot be upgraded.
    kovhost::SetSetting(kSettings, "NonSemanticAllowed", 0);
    kovhost::Model::Current()
        .Lookup("Bracket/Annotation Set.1")
        .Leaf()
        ->SetProperty(kovhost::keys::Standard, std::string(row.standard));
    // With the angle first the refusal comes at the first dimension, before the size is tried.
    Run(false);
    // At least one and not exactly one, because the wording may be journalled more than once on
    // its way to the window.
    EXPECT_GE(Journal().Count(row.wording), 1);
    EXPECT_EQ(Journal().Count("*NonSemanticDisabled*") > 0, true);
  }
}

TEST_F(QuickDimEndTest, ACancelUndoesTheRunAndRegistersNothing) {
  Run(true, false);
  // The picks and placings have written lines of their own, so only what follows the mark belongs
  // to the cancel.
  const std::size_t mark = Journal().Mark();
  designer.cancel();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(View()->Children().size(), 0u);
  // A cancelled run neither registers its dimensions nor looks for a part to update. Resetting the
  // creation mode is the one step of the ordinary end that is checked to remain.
  EXPECT_TRUE(Journal().LinesSince(mark, {"RegisterDimension"}).empty());
  EXPECT_TRUE(Journal().LinesSince(mark, {"GetPartToUpdate"}).empty());
  EXPECT_EQ(Journal().LinesSince(mark, {"SetDimensionCreationMode"}),
            std::vector<std::string>{"KovIPyxSetServices::SetDimensionCreationMode(0)"});
}

TEST_F(QuickDimEndTest, OnlyACancelOfTypeOneOutsideStartModeThreeCountsAsCancelled) {
  // A command of start mode 3 is nested: the loop does not start it, its end is called as its
  // father calls it. A cancelled end asks for the undo and does not update the part.
  struct Row {
    const char* name;
    KovCommandMode mode;
    // Three cases in one number: 0 and above build a cancel notification of that type, -1 a plain
    // notification, and -2 leaves the pointer null.
    int type;  // of the state's cancel notification; -1 another notification, -2 none
    bool cancelled;
  };
  // clang-format off
  const Row rows[] = {
      {"exclusive, type 1", KovCommandModeExclusive, 1, true},
      {"shared, type 1", KovCommandModeShared, 1, true},
      {"start mode 3, type 1", KovCommandModeUndefined, 1, false},
      {"exclusive, type 0", KovCommandModeExclusive, 0, false},
      {"exclusive, another notification", KovCommandModeExclusive, -1, false},
      {"exclusive, no notification", KovCommandModeExclusive, -2, false},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The designer does not start this command; its Cancel is called directly, so the start mode
    // and the notification are the only things that vary.
    KovVar<KovTPSQuickDimCmd> command;
    command.Attach(new KovTPSQuickDimCmd(nullptr, row.mode, 1));
    ASSERT_TRUE(command);
    KovVar<KovNotification> notification;
    if (row.type >= 0)
      notification.Attach(new KovStateCancelNotification(row.type));
    else if (row.type == -1)
      notification.Attach(new KovNotification());
    const std::size_t mark = Journal().Mark();
    command->Cancel(nullptr, notification.Get());
    // Cancelled and not cancelled exclude each other: either the undo at the end is requested and
    // no part is looked up, or the part is looked up and no undo is requested.
    EXPECT_EQ(command->IsUndoAtEndRequested(), row.cancelled ? 1 : 0);
    EXPECT_EQ(Journal().LinesSince(mark, {"ExecuteUndoAtEnd"}).size(), row.cancelled ? 1u : 0u);
    EXPECT_EQ(Journal().LinesSince(mark, {"GetPartToUpdate"}).size(), row.cancelled ? 0u : 1u);
    // The creation mode goes back to 0 on both ways out.
    EXPECT_EQ(Journal().LinesSince(mark, {"SetDimensionCreationMode"}),
              std::vector<std::string>{"KovIPyxSetServices::SetDimensionCreationMode(0)"});
  }
}

TEST_F(QuickDimEndTest, AValidCounterpartThatCannotBeUpgradedIsRegisteredThenRemoved) {
  // The script follows after the picks, so it affects only the evaluations made at the end.
  Run(true, false);
  // The expert finds every counterpart valid and none upgradable.
  Script()
      .Answer("KovITPSExpertValuateFromAnnot::Evaluate")
      .Outputs(static_cast<unsigned char>(1), static_cast<unsigned char>(0));
  Journal().Clear();
  ClickAt(200, 200);
  const Seen seen = Look();
  EXPECT_EQ(seen.semantic, 0);
  // The failed upgrade costs nothing: both original dimensions stay and are registered as plain
  // ones.
  EXPECT_EQ(seen.plain, 2);
  // The counterpart must be registered and removed before the original is registered. Its removal
  // frees the name, which is why the second counterpart is called Dimension.3 again and not
  // Dimension.4.
  EXPECT_EQ(
      Journal().Lines({"RegisterDimension", "RemoveDimension", "SemanticUpgrade", "HighlightObject",
                       "UnhighlightObject"}),
      (std::vector<std::string>{"KovITPSDimensionSemantics::RegisterDimension(Dimension.3, 0)",
                                "KovITPSDimensionSemantics::RemoveDimension(Dimension.3)",
                                "KovITPSDimensionSemantics::RegisterDimension(Dimension.1, 0)",
                                "KovITPSDimensionSemantics::RegisterDimension(Dimension.3, 0)",
                                "KovITPSDimensionSemantics::RemoveDimension(Dimension.3)",
                                "KovITPSDimensionSemantics::RegisterDimension(Dimension.2, 0)"}));
}

TEST_F(QuickDimEndTest, DraftingTypeThreeMarksTheFirstFeatureOutOfDateAndUpdatesIt) {
  struct Row {
    KovDrwDimType type;
    // 1 if the first dimension is expected to be marked and updated, else 0.
    std::size_t updates;
  };
  for (const Row& row : {Row{KovDrwDimType_CurveLength, 1}, Row{KovDrwDimType_Length, 0}}) {
    SCOPED_TRACE(row.type);
    TearDown();
    SetUp();
    // A local copy for the lambda to capture by value, so that the command factory does not depend
    // on the row.
    const KovDrwDimType type = row.type;
    ASSERT_NE(designer.construct([type] { return new OneTypeQuickDim(type); }), nullptr);
    ASSERT_TRUE(designer.pick("Bracket/Edge.1", KovMathPoint(50, 0, 0)));
    // The click between the picks places the first dimension; without it Edge.3 would become a
    // second pick for the same dimension and only one would be made.
    ClickAt(50, -40);
    ASSERT_TRUE(designer.pick("Bracket/Edge.3", KovMathPoint(50, 60, 0)));
    ClickAt(50, 100);
    Journal().Clear();
    ClickAt(200, 200);
    ASSERT_EQ(designer.activeCommand(), nullptr);
    // After the annotations are reported, before the set's display: the first one only.
    const auto lines = Journal().Lines({"AnnotationCreated", "KovISpecObject::SetUpToDate",
                                        "KovISpecObject::Update", "GetCurrentSet"});
    // Both dimensions are reported first. For the curve length, Dimension.1 is then marked out of
    // date and updated in that order, and the current set is asked for last. Dimension.2 gets
    // neither call although it has the same type.
    std::vector<std::string> expected = {"KovITPSContextServices::AnnotationCreated(Dimension.1)",
                                         "KovITPSContextServices::AnnotationCreated(Dimension.2)"};
    if (row.updates) {
      expected.push_back("Dimension.1: KovISpecObject::SetUpToDate(0)");
      expected.push_back("Dimension.1: KovISpecObject::Update(null)");
    }
    expected.push_back("KovIPyxSetServices::GetCurrentSet(*");
    // Stops the test when the lengths differ, since the loop below indexes both lists with the
    // same number.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_TRUE(kovhost::GlobMatch(expected[i], lines[i])) << lines[i];
  }
}

TEST_F(QuickDimEndTest, WithoutDimensionServicesTheHostsEndStillRuns) {
  // The services are missing from the start, yet the command must still start; their absence
  // matters only when the run ends.
  Script().MakeComponentMissing(kovhost::ComponentFamily::TPS, 42);
  ASSERT_NE(designer.start("KovTPSQuickDimCmd"), nullptr);
  const std::size_t mark = Journal().Mark();
  const std::size_t checks = Logged("error").size();
  designer.cancel();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  // The end must not return before the toolbar is updated and the creation mode reset, even though
  // the work on the dimensions cannot be done and a check is logged for it.
  EXPECT_EQ(Journal().LinesSince(mark, {"CancelCmdUpdateTB"}).size(), 1u);
  EXPECT_EQ(Journal().LinesSince(mark, {"SetDimensionCreationMode"}),
            std::vector<std::string>{"KovIPyxSetServices::SetDimensionCreationMode(0)"});
  EXPECT_GE(Logged("error").size(), checks + 1);
}

}  // namespace

namespace {

TEST_F(QuickDimEndTest, TheEndsHostCallsComeInTheirOrder) {
  Run(true, false);
  Journal().Clear();
  ClickAt(200, 200);
  std::string why;
  // Dimension.1 passes its evaluation, hands its highlight to the counterpart and is removed;
  // Dimension.2 fails and is registered as it is. Only then are the results reported, the set
  // refreshed and the part updated. The creation mode is reset last, so it still holds while the
  // set is worked on.
  EXPECT_TRUE(Journal().HasSubsequence({"*CancelCmdUpdateTB(*",
                                        "*GetNonSemanticAllowed(*",
                                        "*GetGeneralToleranceSwitch(*",
                                        "*GetGeneralToleranceIndex(*",
                                        "*GetGeneralToleranceIndexType2(*",
                                        "*GetUpgradeCandidate(Dimension.1, *",
                                        "*SetTPS(*",
                                        "*Evaluate(0, 1)",
                                        "*HighlightObject(*",
                                        "*UnhighlightObject(Dimension.1, 0)",
                                        "*RemoveDimension(Dimension.1)",
                                        "*GetUpgradeCandidate(Dimension.2, *",
                                        "*RegisterDimension(Dimension.2, 0)",
                                        "*AnnotationCreated(*",
                                        "*AnnotationCreated(Dimension.2)",
                                        "*GetCurrentSet(*",
                                        "*GetActiveSet(*",
                                        "*GetDisplayObject(*",
                                        "*KovIPyxSet::Refresh()",
                                        "*GetPartToUpdate(*",
                                        "*UpdateManagement(*",
                                        "*SetDimensionCreationMode(0)"},
                                       {}, &why))
      << why;
}

TEST_F(QuickDimEndTest, WithoutTheExpertTheEndStillReportsRefreshesAndUpdates) {
  Run(true, false);
  // Taken away after the picks, so the dimensions are made normally and only the upgrade at the
  // end has to do without the expert.
  Script().MakeComponentMissing(kovhost::ComponentFamily::TPS, 22);
  Journal().Clear();
  ClickAt(200, 200);
  EXPECT_EQ(Journal().Count("*GetUpgradeCandidate*"), 0);
  // Both plain dimensions are still reported, and refresh and update follow once each: a missing
  // expert skips the upgrade but not the rest of the end.
  EXPECT_EQ(Journal().Count("*AnnotationCreated*"), 2);
  EXPECT_EQ(Journal().Count("*KovIPyxSet::Refresh()*"), 1);
  EXPECT_EQ(Journal().Count("*UpdateManagement*"), 1);
  EXPECT_EQ(Look().semantic, 0);
}

TEST_F(QuickDimEndTest, AFailedPartUpdateOnlyLogsACheck) {
  Run(true, false);
  Script().Answer("KovIPyxSetServices::GetPartToUpdate").Status(E_FAIL);
  const std::size_t checks = Logged("error").size();
  ClickAt(200, 200);
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_GE(Logged("error").size(), checks + 1);
  // The update comes after the upgrade, so its failure must not undo the semantic size that is
  // already there.
  EXPECT_EQ(Look().semantic, 1);
}

TEST_F(QuickDimEndTest, OnlyOrientedKindsOneAndTwoAreUpgradedToFiveAndSix) {
  struct Row {
    int kind, expected;
  };
  const Row rows[] = {{1, 5}, {2, 6}, {3, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    // Each row opens a run of its own and cancels it at the bottom of the loop, which empties the
    // view for the next row.
    Run(true, false);
    auto* command = dynamic_cast<KovTPSQuickDimCmd*>(designer.activeCommand());
    ASSERT_NE(command, nullptr);
    kovhost::Annotation* dimension = nullptr;
    // Takes the first dimension and ignores the later ones; the condition on null keeps the loop
    // from overwriting it.
    for (kovhost::ModelObject* child : View()->Children())
      if (auto* found = dynamic_cast<kovhost::Annotation*>(child); found && !dimension)
        dimension = found;
    ASSERT_NE(dimension, nullptr);
    dimension->SetProperty(kovhost::keys::OrientedKind, static_cast<long long>(row.kind));
    KovVar<KovITPSExpertValuateFromAnnot> expert;
    KovTPSInstantiateComponent(KovTPSComponent_Expert, IID_KovITPSExpertValuateFromAnnot,
                               reinterpret_cast<void**>(expert.Out()));
    ASSERT_TRUE(expert);
    KovVar<KovITPS> annotation(static_cast<KovBaseUnknown*>(dimension));
    // The expert works on the annotation set here, so this must come before the upgrade is asked
    // for.
    expert->SetTPS(annotation.Get());
    // Preset to 1 so that the 0 expected below must have been written by the call. It is written
    // for kind 3 as well, where the kind itself stays unchanged.
    unsigned char valid = 1;
    EXPECT_TRUE(SUCCEEDED(command->OrientedUpgrade(expert.Get(), annotation.Get(), &valid)));
    EXPECT_EQ(dimension->Integer(kovhost::keys::OrientedKind), row.expected);
    EXPECT_EQ(valid, 0);
    // Without an expert the method gives up with E_FAIL.
    EXPECT_EQ(command->OrientedUpgrade(nullptr, annotation.Get(), &valid), E_FAIL);
    designer.cancel();
  }
}

}  // namespace

namespace {

TEST_F(QuickDimEndTest, AddGeneralTolChoosesByDimensionTypeAndRegistersInEveryCase) {
  struct Row {
    const char* name;
    int dimensionType;  // -1: no "DimensionType"
    // The second index is used for dimension types 2 and 6, the first one for type 1; without a
    // type both are ignored.
    unsigned char indexType2, index;
    HRESULT answer;
    const char* expected;
    // Rows that leave this out keep the default and use the annotation's own list.
    bool noClasses = false;  // the annotation offers an empty list of classes
  };
  // clang-format off
  const Row rows[] = {
      {"no DimensionType: the first class", -1, 2, 3, S_OK, "f"},
      {"type 2 takes the second index", 2, 2, 3, S_OK, "c"},
      {"type 6 takes the second index", 6, 2, 3, S_OK, "c"},
      {"type 1 takes the first index", 1, 2, 3, S_OK, "v"},
      {"an index beyond the classes chooses none", 1, 0, 4, E_FAIL, ""},
      {"an empty list of classes: none", 1, 0, 0, E_FAIL, "", true},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Run(true, false);
    // The empty list is answered a single time, so that it does not reach into the rows that
    // follow.
    if (row.noClasses)
      Script()
          .Answer("KovITPSGeneralTolerance::GetClasses")
          .Outputs(KovListValKovUnicodeString())
          .Times(1);
    auto* command = dynamic_cast<KovTPSQuickDimCmd*>(designer.activeCommand());
    ASSERT_NE(command, nullptr);
    auto* dimension = dynamic_cast<kovhost::Annotation*>(View()->Children().front());
    ASSERT_NE(dimension, nullptr);
    // The property is removed and not set to -1, because its absence is the case under test.
    if (row.dimensionType < 0)
      dimension->RemoveProperty(kovhost::keys::DimensionTypeAttribute);
    else
      dimension->SetProperty(kovhost::keys::DimensionTypeAttribute,
                             static_cast<long long>(row.dimensionType));
    KovVar<KovITPS> annotation(static_cast<KovBaseUnknown*>(dimension));
    // The method takes both indexes by pointer while the row is constant, so it gets copies of its
    // own.
    unsigned char indexType2 = row.indexType2, index = row.index;
    // The classes used are f at 0, c at 2 and v at 3. Type 1 takes index 3 and gets v, types 2 and
    // 6 take index 2 and get c, and without a type it is f whatever the indexes say. Index 4 is
    // beyond the list, so the answer is E_FAIL and no class is set.
    EXPECT_EQ(command->AddGeneralTol(annotation.Get(), &indexType2, &index), row.answer);
    EXPECT_EQ(dimension->Text(kovhost::keys::GeneralToleranceClass), row.expected);
    // Holds for the rows with E_FAIL too: a dimension without a class is still registered, so a
    // failure here does not mean that nothing was done.
    EXPECT_EQ(dimension->Integer(kovhost::keys::Registered), 1);
    // A null index pointer is refused, whatever the row.
    EXPECT_EQ(command->AddGeneralTol(annotation.Get(), nullptr, &index), E_FAIL);
    designer.cancel();
  }
}

}  // namespace
