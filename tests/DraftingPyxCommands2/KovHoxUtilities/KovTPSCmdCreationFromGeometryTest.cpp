// Creation from picked geometry on the default part: the annotation in the active set with its
// TTRS, the plane operator's view, the 2D position at the default distance, undo and redo, clicks
// in empty space, the abandon paths, captures of a new view and the roughness links.
#include "CreationFlowTestSupport.h"
#include "Kov3DViewer.h"
#include "KovCapture.h"
#include "KovHostLoop.h"
#include "KovSettingRepository.h"
#include "KovTTRS.h"
#include "KovZuhViewCreationToolbox.h"

namespace creationtest {
namespace {

// Adds nothing to the base fixture and gives these tests a suite name of their own. The reopened
// namespace at the end of the file uses the same class.
class CreationFromGeometryTest : public CreationFlowTest {};

TEST_F(CreationFromGeometryTest, APickOnTheTopFaceCreatesATextInTheActiveSet) {
  TextCreation* command = Start();
  // The pick alone drives the whole creation: when it returns, the annotation exists and the
  // command waits in its loop state.
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  kovhost::Annotation* text = Created(command);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Name(), "Text.1");
  EXPECT_EQ(text->GetOwningView(), FrontView());
  ASSERT_EQ(text->TTRSItems().size(), 1u);
  EXPECT_EQ(text->TTRSItems()[0]->Name(), "TTRS:Face.Top");
  // The top face's centre (50, 30, 20) seen in the XY front view: 2D anchor (50, 30), Z 20, and the
  // text 20.0 further along the operator's direction (1, 0).
  double x = 0, y = 0, z = 0;
  Position(text, x, y);
  text->Host_GetZ(z);
  EXPECT_DOUBLE_EQ(x, 70.0);
  EXPECT_DOUBLE_EQ(y, 30.0);
  EXPECT_DOUBLE_EQ(z, 20.0);
  // The stored distance is the model value, before any view scale. Here the scale is 1, so the x
  // of 70 is simply 50 + 20.
  EXPECT_EQ(command->_annotDistance, 20.0);
  EXPECT_EQ(command->panels, 1);
  EXPECT_EQ(std::string(command->_initialState->GetResourceID().CastToCharPtr()), "LoopState");
  // The valuation links the text to its surface before the plane operator runs (once, with the
  // 2D anchor not known yet); the creation's own link to the reference follows.
  JournalHas({"KovITPSPositionLinkServices::CreateLinkToReference(Text.1, null, 0, null, "
              "TTRS:Face.Top, null, 0, 1)",
              "KovITPSPositionLinkServices::CreateAssociativePosition(Text.1, 1, 0, 0, null, "
              "TTRS:Face.Top, 1, 0, 1)",
              "KovITPSAnnotationPlaneOperator::RunAnnotPlaneOperator(*",
              "KovITPSPositionLinkServices::CreateLinkToReference(Text.1, (50.0000, 30.0000), 0, "
              "null, TTRS:Face.Top, null, 0, 1)"},
             {"KovITPSPositionLinkServices", "RunAnnotPlaneOperator"});
  // The one position link is the one made by the valuation. The creation must not add a second one
  // for a text.
  EXPECT_EQ(Journal().Count("*CreateAssociativePosition*"), 1);
  // The sequence follows the data: the set gives the factory, the anchor is computed before the
  // plane operator that takes it, the operator gives the view in which the 2D text is made, and Z
  // comes from the offset computer afterwards. The link to the reference needs the 2D anchor, so
  // it comes near the end, before the master is set and the annotation is generated.
  JournalHas(
      {"KovIPyxSetServices::GetCurrentSet(&Bracket, null)",
       "KovIPyxSetServices::GetActiveSet(Bracket, 0, &Annotation Set.1, null)",
       "Annotation Set.1: KovITPSFactory::CreateText(&Text.1)",
       "KovITPSAnnotationPlaneOperator::ComputeAnchor(KovSO#1{Bracket/Face.Top/TTRS:Face.Top}, *",
       "KovITPSAnnotationPlaneOperator::RunAnnotPlaneOperator(Text.1, (50.0000, 30.0000, 20.0000), "
       "0, "
       "(0.0000, 0.0000, 1.0000), 1, &Front View.1, *",
       "KovIDrwPropTBManager::SetStyleTypes(*",
       "Front View.1: KovIAnnBaseFactory::CreateText(&Text 2D.1, 70.0000, 30.0000, \"\")",
       "Text.1: KovIPyxDrawable::SetDftAnnotation(Text 2D.1)",
       "KovITPSZOffsetComputer::SetInitialOffset(20.0000)", "KovITPSZOffsetComputer::GetOffset(*",
       "Text.1: KovIPyxDrawable::SetZ(20.0000)",
       "KovTPSPropTBToolbox::ApplyTBOnObject(KovFrmEditor#*, Text.1, 5)",
       "KovITPSPositionLinkServices::CreateLinkToReference(Text.1, (50.0000, 30.0000), 0, null, "
       "TTRS:Face.Top, null, 0, 1)",
       "KovITPSPositionLinkServices::SetMaster(Text.1)",
       "Text.1: KovITPSAnnotationGenerator::Generate()",
       "KovITPSContextServices::HighlightTTRS(TTRS:Face.Top, *",
       "KovDftVisPropertiesToolbox::SetPickMode(Text.1, 0, 1)"});
}

struct DistanceCase {
  const char* name;
  double scale;
  bool variable;
  bool setting;
  double expectedX;
};

class DefaultDistanceTest : public CreationFlowTest,
                            public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(DefaultDistanceTest, TheTextLiesAtTheDefaultDistanceTimesTheViewScale) {
  const DistanceCase& c = GetParam();
  // The scale is changed before the command starts, so the first position is already computed with
  // it.
  FrontView()->ChangeScale(c.scale);
  if (c.variable) Script().SetEnv("Kov_DGD_LA");
  if (c.setting) kovhost::SetSetting("KovTPSEditor", "TPS_ANNOT_DEFAULTANNOTDIST_SETTING", 35.0);
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  double x = 0, y = 0;
  Position(Created(command), x, y);
  // The x is 50 + distance * scale: 50 + 20 * 2 = 90 for the scaled default and 50 + 35 * 2 = 120
  // for the scaled setting. The y stays at 30 because the operator's direction is (1, 0).
  EXPECT_DOUBLE_EQ(x, c.expectedX);
  EXPECT_DOUBLE_EQ(y, 30.0);
  // The setting counts only together with the environment variable. The member keeps the unscaled
  // value, so it is 35 and not 70 in the scaled case.
  EXPECT_EQ(command->_annotDistance, c.setting && c.variable ? 35.0 : 20.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultDistanceTest,
                         ::testing::Values(DistanceCase{"Default", 1.0, false, false, 70.0},
                                           DistanceCase{"ScaleTwo", 2.0, false, false, 90.0},
                                           DistanceCase{"Setting", 1.0, true, true, 85.0},
                                           DistanceCase{"SettingScaled", 2.0, true, true, 120.0},
                                           DistanceCase{"SettingWithoutVariable", 1.0, false, true,
                                                        70.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreationFromGeometryTest, ANonFiniteSettingKeepsTheDefaultDistance) {
  // Without the variable the setting is not used at all and the test would pass for the wrong
  // reason. A NaN that got through would make the position NaN, so the fallback to 20 shows up as
  // x = 70.
  Script().SetEnv("Kov_DGD_LA");
  kovhost::SetSetting("KovTPSEditor", "TPS_ANNOT_DEFAULTANNOTDIST_SETTING",
                      std::numeric_limits<double>::quiet_NaN());
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  double x = 0, y = 0;
  Position(Created(command), x, y);
  EXPECT_DOUBLE_EQ(x, 70.0);
}

TEST_F(CreationFromGeometryTest, TheFirstCreationIsUndoneAndRedoneAndTheFinishedCommandUndone) {
  // Taken before the command starts, so the dump can be compared both after the undo inside the
  // running command and after the undo of the finished command.
  const std::string before = kovhost::DumpModel();
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  kovhost::Annotation* text = Created(command);
  ASSERT_NE(text, nullptr);

  ASSERT_TRUE(designer.undo());
  // Undo has to clear the command's own state as well as the model. A pointer left in _tps would
  // name an annotation that is no longer in the model.
  EXPECT_EQ(command->_tps, nullptr);
  EXPECT_EQ(command->panels, 0);
  EXPECT_EQ(kovhost::DumpModel(), before);

  ASSERT_TRUE(designer.redo());
  // Redo brings back the same object and does not create a second one, so pointers taken before
  // the undo are valid again.
  EXPECT_EQ(Created(command), text);
  EXPECT_EQ(command->panels, 1);
  EXPECT_NE(kovhost::DumpModel(), before);

  // A click in empty space ends the command; undoing it gives the part back as it was.
  ASSERT_TRUE(designer.clickEmpty(KovMathPoint(200, 200, 100), KovMathVector(0, 0, -1)));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_NE(kovhost::DumpModel(), before);
  // Once the command has ended, one undo takes back all of it, not just its last step.
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(kovhost::DumpModel(), before);
}

struct EmptyClickCase {
  const char* name;
  KovTPSCmdModeUtilisation mode;
  bool creates;
};

class EmptyClickTest : public CreationFlowTest,
                       public ::testing::WithParamInterface<EmptyClickCase> {};

TEST_P(EmptyClickTest, AClickInEmptySpaceBeforeAnyPickCreatesAtTheClickedPoint) {
  TextCreation* command = Start(GetParam().mode);
  // A weak reference, so it can tell whether the command still exists without keeping it alive. In
  // the cases that end the command the raw pointer must not be used after the click.
  KovBaseUnknown_WR alive(command);
  designer.move(30.0, 40.0);
  designer.clickEmpty(KovMathPoint(30, 40, 100), KovMathVector(0, 0, -1));
  // These modes do not turn a click in empty space into a creation. The early return also keeps
  // the checks below away from a command that no longer exists.
  if (!GetParam().creates) {
    // Without an annotation the click ends these commands (the exit by a click in empty space).
    EXPECT_TRUE(alive.IsNull());
    EXPECT_EQ(Journal().Count("*CreateText*"), 0);
    return;
  }
  kovhost::Annotation* text = Created(command);
  ASSERT_NE(text, nullptr);
  // The click changes the mode that the command was started with. The line from (30, 40, 100)
  // along -Z meets the XY view plane at (30, 40, 0), which becomes the anchor, and the text lies
  // 20 further along x, at 50.
  EXPECT_EQ(command->_modeUtilisation, KovTPSCmdModeCreateInEmptySpace);
  EXPECT_EQ(command->_anchorPoint, KovMathPoint(30, 40, 0));
  double x = 0, y = 0;
  Position(text, x, y);
  EXPECT_DOUBLE_EQ(x, 50.0);
  EXPECT_DOUBLE_EQ(y, 40.0);
  // Nothing was picked, so the annotation must not be tied to a surface.
  EXPECT_TRUE(text->TTRSItems().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EmptyClickTest,
    ::testing::Values(EmptyClickCase{"FromGeometry", KovTPSCmdModeCreateFromGeometry, true},
                      EmptyClickCase{"FromGiven", KovTPSCmdModeCreateFromGiven, true},
                      EmptyClickCase{"AddLeader", KovTPSCmdModeAddLeader, false},
                      EmptyClickCase{"NoPick", KovTPSCmdModeNoPick, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreationFromGeometryTest, AnEdgeOnPlaneAnchorsTheClickAtTheModelOrigin) {
  // Looking along X, the XY front view is seen edge-on.
  kovhost::DefaultViewer()->GetMain3DViewpoint().SetSightDirection(KovMathDirectionf(1, 0, 0));
  TextCreation* command = Start();
  designer.move(30.0, 40.0);
  designer.clickEmpty(KovMathPoint(30, 40, 100), KovMathVector(0, 0, -1));
  ASSERT_NE(Created(command), nullptr);
  EXPECT_EQ(command->_anchorPoint, KovMathPoint(0, 0, 0));
  double x = 0, y = 0;
  Position(Created(command), x, y);
  EXPECT_DOUBLE_EQ(x, 20.0);
  EXPECT_DOUBLE_EQ(y, 0.0);
}

TEST_F(CreationFromGeometryTest, ADegenerateReferenceVectorGoesThroughTheAnchorVectorHelper) {
  // An axis system gives a point and no direction.
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/AxisSystem.1"));
  ASSERT_NE(Created(command), nullptr);
  // The plain anchor computation comes first. Only then is the helper made, and it supplies the
  // direction (0, 0, 1) that the plane operator receives. Without that step the operator would be
  // given a vector of no length.
  JournalHas({"KovITPSAnnotationPlaneOperator::ComputeAnchor(*",
              "KovTPSInstantiateComponent(3, \"KovITPSAnchorVectorHelper\")",
              "KovITPSAnnotationPlaneOperator::ComputeAnchorWithHelper(*, Text.1, *",
              "KovITPSAnnotationPlaneOperator::RunAnnotPlaneOperator(Text.1, *, 0, (0.0000, "
              "0.0000, 1.0000), *"});
  EXPECT_EQ(command->_refVector, KovMathVector(0, 0, 1));
}

// Counts the ends of the command.
class CountingCreation : public TextCreation {
 public:
  using TextCreation::TextCreation;
  // Counts before it passes the call on, so an end is recorded whatever the base does with the
  // command afterwards.
  KovStatusChangeRC Cancel(KovCommand* command, KovNotification* notification) override {
    ++*cancels;
    return TextCreation::Cancel(command, notification);
  }
  // Points to a counter in the test, because the command may be destroyed before the count is
  // read. It has to be set before the command can end, since Cancel writes through it unchecked.
  int* cancels = nullptr;
};

TEST_F(CreationFromGeometryTest, Status4FromThePlaneOperatorUndoesAndEndsTheCommand) {
  const std::string before = kovhost::DumpModel();
  KovIndicator* indicator = kovhost::DefaultViewer()->GetIndicator();
  int cancels = 0;
  auto* command = new CountingCreation(KovTPSCmdModeCreateFromGeometry);
  command->cancels = &cancels;
  designer.run();
  // The call itself succeeds with S_OK and the 4 is one of its outputs, so a check of the return
  // code alone would miss it. No view is given either, and the command has to abandon the creation
  // on that status.
  Script()
      .Answer("KovITPSAnnotationPlaneOperator::RunAnnotPlaneOperator")
      .Status(S_OK)
      .Outputs(0, nullptr, 0.0, KovMathVector2D(1, 0), KovMathPoint2D(0, 0), 4, nullptr);
  designer.pick("Bracket/Face.Top");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  // Exactly one end: the abandon path must not cancel the command a second time. The indicator and
  // the model dump show that its other traces are gone too.
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(kovhost::DefaultViewer()->GetIndicator(), indicator);
  EXPECT_EQ(kovhost::DumpModel(), before);
}

TEST_F(CreationFromGeometryTest, CreateTPSAnsweringNullLeavesTheCommandWaiting) {
  TextCreation* command = Start();
  command->refuseCreation = true;
  designer.pick("Bracket/Face.Top");
  // A null annotation is an accepted answer and not a failure: the command stays active in its
  // first state, tries the creation once and logs no error, so the user can pick again.
  EXPECT_EQ(designer.activeCommand(), command);
  EXPECT_EQ(command->createTPSCalls, 1);
  EXPECT_EQ(command->_tps, nullptr);
  EXPECT_NE(std::string(command->_initialState->GetResourceID().CastToCharPtr()), "LoopState");
  EXPECT_TRUE(Logged("error").empty());
}

TEST_F(CreationFromGeometryTest, ANewViewShownByOneCurrentCaptureAddsTheAnnotationToIt) {
  // The last argument makes Capture.1 the current capture. It shows the old front view, so it must
  // not receive an annotation that goes into the new view.
  kovhost::AddCapture(Set(), "Capture.1", {"Front View.1"}, true);
  TextCreation* command = Start();
  // The front face is not parallel to the XY view: the operator makes a view for it.
  ASSERT_TRUE(designer.pick("Bracket/Face.Front"));
  kovhost::Annotation* text = Created(command);
  ASSERT_NE(text, nullptr);
  auto* view = Find<kovhost::View>("Bracket/Annotation Set.1/View.2");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(text->GetOwningView(), view);
  EXPECT_EQ(Set()->GetActiveView(), view);
  // The test made one capture, so Capture.2 comes from the creation. It has become the current one
  // and holds just the new text.
  auto* capture = Find<kovhost::Capture>("Bracket/Annotation Set.1/Capture.2");
  ASSERT_NE(capture, nullptr);
  EXPECT_TRUE(capture->IsCurrentCapture());
  EXPECT_EQ(capture->ComponentNames(), std::vector<std::string>{"Text.1"});
  EXPECT_TRUE(
      Find<kovhost::Capture>("Bracket/Annotation Set.1/Capture.1")->ComponentNames().empty());
}

TEST_F(CreationFromGeometryTest, TwoCapturesOfTheNewViewAreLeftAlone) {
  // Both captures name View.2 before it exists, so the view that the operator makes is shown by
  // two captures at once. With no single capture to choose, the annotation is added to neither and
  // one error is logged.
  kovhost::AddCapture(Set(), "Capture.1", {"View.2"}, true);
  kovhost::AddCapture(Set(), "Capture.2", {"View.2"}, false);
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Front"));
  ASSERT_NE(Created(command), nullptr);
  for (const char* name : {"Capture.1", "Capture.2"})
    EXPECT_TRUE(Find<kovhost::Capture>(std::string("Bracket/Annotation Set.1/") + name)
                    ->ComponentNames()
                    .empty());
  EXPECT_EQ(Logged("error").size(), 1u);
}

class RoughnessCreation : public TextCreation {
 public:
  using TextCreation::TextCreation;
  KovITPS* CreateTPS(KovITPSFactory* factory) override {
    KovITPS* roughness = nullptr;
    // Without a factory the result stays null, which the command takes as a refused creation.
    if (factory) factory->CreateRoughness(&roughness);
    return roughness;
  }
};

TEST_F(CreationFromGeometryTest, ARoughnessOnATTRSGetsTheTwoAssociativePositions) {
  auto* command = new RoughnessCreation(KovTPSCmdModeCreateFromGeometry);
  designer.run();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  ASSERT_NE(Created(command), nullptr);
  // The flag goes with the second of the creation's own two links, the one that names no reference
  // and no TTRS. The first of them repeats the link of the valuation with the same arguments, so
  // the expected list holds it twice.
  EXPECT_TRUE(command->_positionedByMaster);
  // The valuation links it first (projecting mode 0), then the creation's own two positions.
  JournalHas({"KovITPSPositionLinkServices::CreateAssociativePosition(Roughness.1, 0, 0, 0, null, "
              "TTRS:Face.Top, 1, 0, 1)",
              "KovITPSPositionLinkServices::CreateLinkToReference(Roughness.1, (50.0000, 30.0000), "
              "0, null, TTRS:Face.Top, null, 0, 1)",
              "KovITPSPositionLinkServices::CreateAssociativePosition(Roughness.1, 0, 0, 0, null, "
              "TTRS:Face.Top, 1, 0, 1)",
              "KovITPSPositionLinkServices::CreateAssociativePosition(Roughness.1, 1, 0, 0, null, "
              "null, 0, 0, 1)",
              "KovITPSPositionLinkServices::SetMaster(Roughness.1)"},
             {"KovITPSPositionLinkServices", "KovIAnnBaseFactory"});
}

TEST_F(CreationFromGeometryTest, NoAnnotationSetEndsWithTheErrorDisplay) {
  KovIndicator* indicator = kovhost::DefaultViewer()->GetIndicator();
  const std::string before = kovhost::DumpModel();
  int cancels = 0;
  auto* command = new CountingCreation(KovTPSCmdModeCreateFromGeometry);
  command->cancels = &cancels;
  designer.run();
  // The context has no set for the creation (the graph's own request may make one: not this one).
  Script().Answer("KovIPyxSetServices::GetActiveSet").Status(E_FAIL);
  designer.pick("Bracket/Face.Top");
  // The message comes before the request for destruction, so the command still exists while the
  // error is shown. The destruction is delayed because the command is still handling the pick at
  // that moment.
  JournalHas(
      {"KovIPyxSetServices::GetActiveSet(Bracket, 0, &, null)",
       "KovTPSDisplayError::Display(null, 268435456)", "KovCommand::RequestDelayedDestruction()"},
      {"GetActiveSet", "KovTPSDisplayError", "RequestDelayedDestruction"});
  // The failure comes before the factory is reached, so there is no half-made annotation, and the
  // model dump has to match exactly.
  EXPECT_EQ(Journal().Count("*CreateText*"), 0);
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(kovhost::DefaultViewer()->GetIndicator(), indicator);
  EXPECT_EQ(kovhost::DumpModel(), before);
}

}  // namespace
}  // namespace creationtest

namespace creationtest {
namespace {

// The end of a creation from geometry: finalised with its mode and announced; the associative
// position the creation already made is not made a second time.
TEST_F(CreationFromGeometryTest, ANormalEndFinalisesWithoutASecondAssociativePosition) {
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  ASSERT_NE(Created(command), nullptr);
  // Marked after the creation, which has already made its one position link. Counting from here
  // shows whether the end of the command adds another.
  std::size_t mark = Journal().Mark();
  designer.clickEmpty(KovMathPoint(300, 300, 300), KovMathVector(0, 0, -1));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  std::string why;
  // The annotation is finalised before it is announced, and its update comes last, so whoever
  // hears of the annotation finds it finished. The 0 is the mode that goes with a creation from
  // geometry.
  EXPECT_TRUE(Journal().HasSubsequence({"KovITPSAnnotationPlaneOperator::FinalizeTPS(&, 0)",
                                        "KovITPSContextServices::AnnotationCreated(Text.1)",
                                        "KovITPSUpdateServices::UpdateFeature(Text.1)"},
                                       {}, &why))
      << why;
  EXPECT_TRUE(Journal().LinesSince(mark, {"CreateAssociativePosition"}).empty());
}

}  // namespace
}  // namespace creationtest
