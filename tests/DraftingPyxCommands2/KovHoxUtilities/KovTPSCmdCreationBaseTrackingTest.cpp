// The annotation following the mouse: grid snapping without leaders, the leader position manager
// with its flags and snap preview, the orientation link left at the end, the modifier gate, the
// root master, and the drop on another annotation's body.
#include <gmock/gmock.h>

#include "CreationBaseTestSupport.h"
#include "KovDbcAnnotPositionMng.h"
#include "KovFrmEditor.h"
#include "KovHoxLeaderSnapPreview.h"
#include "KovIDrwAnnotation.h"
#include "KovPathElementAgentForPyx.h"
#include "KovSO.h"
#include "KovSettingRepository.h"

namespace {

using cmdbasetest::CreationBaseTest;

// Turns the three permission questions into plain fields, so a test chooses the answers while the
// real base code runs. The using declarations open the base's members, which lets the tests read
// the manager, the kept line and the preview directly or put the command into a state without
// playing a whole dialog.
class TrackingCommand : public cmdbasetest::TestCreation {
 public:
  using TestCreation::TestCreation;
  unsigned char IsDeltaModificationAllowed() override { return delta; }
  unsigned char IsSnapOnReferenceAllowed() override { return snap; }
  unsigned char IsOrientBodyModificationAllowed() override { return orient; }
  // Holds another annotation in a member that keeps one reference.
  static void Hold(KovITPS*& member, kovhost::Annotation* annotation) {
    // The member owns one counted reference. The old one is given back before the pointer is
    // replaced and a new one is taken after it, so that the command's own later release stays
    // balanced.
    if (member) member->Release();
    member = annotation;
    member->AddRef();
  }
  // Zero refuses all three modifications, and a reference element built with these defaults
  // carries flags=0.
  unsigned char delta = 0, snap = 0, orient = 0;

  using KovTPSCmdCreationBase::_mouseTrackingOn;
  using KovTPSCmdCreationBase::_positionManager;
  using KovTPSCmdCreationBase::_rootMasterTPS;
  using KovTPSCmdCreationBase::_selectedTPS;
  using KovTPSCmdCreationBase::_snapLine;
  using KovTPSCmdCreationBase::_snapOnOrientation;
  using KovTPSCmdCreationBase::_snapPreview;
  using KovTPSCmdCreationBase::Action_FinishPositionAnnotationBody;
  using KovTPSCmdCreationBase::PostDoActionForAnnotationWithLeader;
};

class TrackingTest : public CreationBaseTest {
 protected:
  // The base set-up has to come first because both annotations are made in its front view. The
  // start of Text.1 at (10, 20) is also the value that the failure tests compare with to show that
  // nothing moved.
  void SetUp() override {
    CreationBaseTest::SetUp();
    text = kovhost::NewAnnotation(FrontView(), "text", "Text.1", "KovTPSText", 10.0, 20.0);
    other = kovhost::NewAnnotation(FrontView(), "text", "Other.1", "KovTPSText", 100.0, 100.0);
  }
  // Starts the command as an edit of Text.1. The permissions are stored before designer.run()
  // because the position manager already exists when this returns, and its reference element
  // carries them as flags. A change made afterwards would come too late for that element.
  TrackingCommand* StartEdit(unsigned char delta = 0, unsigned char snap = 0,
                             unsigned char orient = 0) {
    auto* command = new TrackingCommand(static_cast<kovhost::ModelObject*>(text));
    command->delta = delta;
    command->snap = snap;
    command->orient = orient;
    designer.run();
    return command;
  }
  KovMathPoint2D Position(kovhost::Annotation* annotation) {
    double x = 0.0, y = 0.0;
    annotation->Drafting()->Host_GetPosition(x, y);
    return KovMathPoint2D(x, y);
  }
  // A leader result the manager hands out from now on (kept by the test).
  KovVar<KovDbcAnnotPositionLeaderResult> ScriptResult(bool forced, int mode,
                                                       const KovMathLine2D& line) {
    // Builds a result holding one leader info. Attach takes over the reference that new gives,
    // without counting a second one. The script receives the bare pointer, so a test keeps the
    // returned KovVar in a local for as long as moves may ask for the result. In these tests mode
    // 1 leads to a kept snap line and mode 2 to an orientation snap.
    KovDbcAnnotPositionLeaderInfosList infos;
    KovVar<KovDbcAnnotPositionLeaderInfos> info;
    info.Attach(new KovDbcAnnotPositionLeaderInfos(mode, line));
    infos.push_back(info);
    KovVar<KovDbcAnnotPositionLeaderResult> result;
    result.Attach(new KovDbcAnnotPositionLeaderResult(forced, infos));
    Script()
        .Answer("KovDbcAnnotPositionMng::GetResult")
        .Returns(static_cast<KovBaseUnknown*>(result.Get()));
    return result;
  }
  KovISO* ISO() { return KovFrmEditor::GetCurrentEditor()->GetISO(); }

  kovhost::Annotation* text = nullptr;
  kovhost::Annotation* other = nullptr;
};

// ---- without leaders: the view's grid ----------------------------------------------------------

struct GridCase {
  const char* name;
  bool shift;
  double viewStep;  // 0: the default grid
  KovMathPoint2D expected;
};

class GridTest : public TrackingTest, public testing::WithParamInterface<GridCase> {};

// Control is held in the move because the tracking setting is left at its default here, and the
// gate test below shows that a setting of 0 moves with control only. Without it a case could fail
// at the gate and say nothing about the grid.
TEST_P(GridTest, AnAnnotationWithoutLeadersMovesToTheMouseOnItsViewsGrid) {
  // A step of 0 is not written to the view, so that case runs on the fallback grid and not on a
  // grid with step zero.
  if (GetParam().viewStep > 0) FrontView()->SetProperty("grid-step", GetParam().viewStep);
  StartEdit();
  designer.move(23.4, 41.6, GetParam().shift, true);
  // Each coordinate goes to the nearest grid line. With the view's step of 4, 23.4 / 4 = 5.85
  // rounds to 6 and gives 24, while 41.6 / 4 = 10.4 rounds to 10 and gives 40. With shift the
  // mouse point is taken as it is.
  EXPECT_EQ(Position(text), GetParam().expected);
  EXPECT_EQ(Journal().Count("Text.1: KovIDrwAnnotation::Move(*"), 1);
  // No line of the position manager may appear: an annotation without leaders is placed by one
  // plain Move.
  EXPECT_EQ(Journal().Count("*KovDbcAnnotPositionMng*"), 0);
  EXPECT_TRUE(Logged("error").empty());
}

INSTANTIATE_TEST_SUITE_P(Moves, GridTest,
                         testing::Values(GridCase{"DefaultGrid", false, 0, {20.0, 40.0}},
                                         GridCase{"ShiftSwitchesTheGridOff", true, 0, {23.4, 41.6}},
                                         GridCase{"TheViewsOwnGrid", false, 4.0, {24.0, 40.0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackingTest, AGroupMemberMovesItsRootMasterInstead) {
  auto* command = StartEdit();
  // The root master is set after the start, since the command has to exist first. The target (50,
  // 60) already lies on the default grid, so the snapping cannot blur the comparison, and Text.1
  // has to stay where it was.
  TrackingCommand::Hold(command->_rootMasterTPS, other);
  designer.move(50.0, 60.0, false, true);
  EXPECT_EQ(Position(other), KovMathPoint2D(50.0, 60.0));
  EXPECT_EQ(Position(text), KovMathPoint2D(10.0, 20.0));
}

// ---- the modifier gate -------------------------------------------------------------------------

struct GateCase {
  const char* name;
  int setting;
  bool control;
  bool moves;
};

class GateTest : public TrackingTest, public testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, TheTrackingModifierSettingDecidesWhichIndicationsMove) {
  // The setting is written before the command starts, so the command finds it whether it reads it
  // at the start or at the move.
  kovhost::SetSetting("KovTPSEditorUIPyxInfraSettingCtrl", "MouseTrackingModifier",
                      GetParam().setting);
  StartEdit();
  designer.move(30.0, 30.0, false, GetParam().control);
  // Comparing a bool with the expected bool lets one line check both outcomes. The point (30, 30)
  // is on the default grid and differs from the start (10, 20), so equality holds only after a
  // real move.
  EXPECT_EQ(Position(text) == KovMathPoint2D(30.0, 30.0), GetParam().moves);
  EXPECT_EQ(Journal().Count("*KovIDrwAnnotation::Move(*") == 1, GetParam().moves);
}

// The setting turns the meaning of the control key round: with 0 an indication moves when control
// is held, with 1 it moves when control is not held. The four rows cover both settings with both
// key states.
INSTANTIATE_TEST_SUITE_P(Settings, GateTest,
                         testing::Values(GateCase{"ZeroWithControl", 0, true, true},
                                         GateCase{"ZeroWithoutControl", 0, false, false},
                                         GateCase{"OtherWithControl", 1, true, false},
                                         GateCase{"OtherWithoutControl", 1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- with leaders: the position manager ------------------------------------------------------

struct FlagCase {
  const char* name;
  unsigned char delta, snap, orient;
  unsigned int flags;
};

class LeaderFlagTest : public TrackingTest, public testing::WithParamInterface<FlagCase> {};

TEST_P(LeaderFlagTest,
       TheManagerGetsThePermissionFlagsAndPlacesTheAnnotationInsideInteractiveMode) {
  // The leader has to be there before the command starts: it is what makes the command build a
  // position manager and leave the plain grid move.
  text->Drafting()->AddLeader(0.0, 0.0);
  auto* command = StartEdit(GetParam().delta, GetParam().snap, GetParam().orient);
  ASSERT_NE(command->_positionManager, nullptr);
  KovPathElement* reference = command->_positionManager->GetReferenceElement();
  ASSERT_NE(reference, nullptr);
  EXPECT_THAT(reference->Describe(),
              testing::EndsWith("Text.1/KovDbcAnnotWithLeadersPositionInfos{flags=" +
                                std::to_string(GetParam().flags) + "}"));

  std::size_t mark = Journal().Mark();
  designer.move(23.4, 41.6, false, true);
  std::string why;
  // The order is the point here. The surface link is cleared and the attachment points are set
  // before the interactive mode opens, the manager runs between the 1 and the 0, and the update
  // follows once the mode is closed again. A run outside that bracket would break the sequence.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"Text.1: KovITPSAssociativeVisu::SetLinkTTRS(null)",
       "Text.1: KovITPSAssociativeVisu::SetAttachmentPoints(ptr)",
       "Text.1: KovITPSAssociativeVisu::SetInteractiveMode(1)", "KovDbcAnnotPositionMng::Run()",
       "Text.1: KovITPSAssociativeVisu::SetInteractiveMode(0)",
       "Text.1: KovITPSAssociativeVisu::Update()"},
      {}, &why))
      << why << "\n"
      << testing::PrintToString(Journal().LinesSince(mark));
  // The manager placed it, off the grid.
  EXPECT_EQ(Position(text), KovMathPoint2D(23.4, 41.6));
  // Neither the plain move nor the grid helper may run as well. Either one would place the
  // annotation a second time, and the grid would turn (23.4, 41.6) into (20, 40).
  EXPECT_EQ(Journal().Count("*KovIDrwAnnotation::Move(*"), 0);
  EXPECT_EQ(Journal().Count("*SnapOnGridIfNeeded*"), 0);
}

// The flags are a bit sum: delta and snap together give 5, orientation alone gives 8, and all
// three give 5 + 8 = 13.
INSTANTIATE_TEST_SUITE_P(Permissions, LeaderFlagTest,
                         testing::Values(FlagCase{"None", 0, 0, 0, 0},
                                         FlagCase{"DeltaAndSnap", 1, 1, 0, 5},
                                         FlagCase{"All", 1, 1, 1, 13},
                                         FlagCase{"OrientOnly", 0, 0, 1, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackingTest, AForcedSnapKeepsItsLineAndShowsOnePreviewUntilAnUnforcedMove) {
  text->Drafting()->AddLeader(0.0, 0.0);
  auto* command = StartEdit();
  const KovMathLine2D first(KovMathPoint2D(0, 0), KovMathPoint2D(1, 0));
  const KovMathLine2D second(KovMathPoint2D(0, 5), KovMathPoint2D(1, 5));
  // A forced result in mode 1 makes the command keep the line. The two lines differ in their
  // origin, y = 0 against y = 5, so the later checks can tell which one was used.
  auto result = ScriptResult(true, 1, first);
  designer.move(10.0, 10.0, false, true);
  ASSERT_NE(command->_snapLine, nullptr);
  EXPECT_EQ(command->_snapLine->GetOrigin(), first.GetOrigin());
  ASSERT_NE(command->_snapPreview, nullptr);
  EXPECT_TRUE(command->_snapPreview->GetSnapFlag());
  EXPECT_EQ(command->_snapPreview->GetSnapInfos().size(), 1u);
  EXPECT_TRUE(ISO()->IsInSO(command->_snapPreview));

  // The next move passes the kept line, even when the manager snaps elsewhere.
  auto again = ScriptResult(true, 1, second);
  designer.move(12.0, 10.0, false, true);
  auto* infos = dynamic_cast<KovDbcAssocInfosAnnotWithLeaders*>(
      command->_positionManager->GetAssociativeInfos());
  ASSERT_NE(infos, nullptr);
  ASSERT_NE(infos->GetSnapLine(), nullptr);
  EXPECT_EQ(infos->GetSnapLine()->GetOrigin(), first.GetOrigin());
  EXPECT_EQ(command->_snapLine->GetOrigin(), first.GetOrigin());
  // Two forced moves make one creation event and leave one element in the ISO, so the preview is
  // reused and not made again for each move.
  EXPECT_EQ(Journal().Count("KovIModelEvents::DispatchCreate(*"), 1);
  EXPECT_EQ(ISO()->GetSize(), 1);
  EXPECT_FALSE(command->_snapOnOrientation);

  // A result that is not forced ends the hold: the kept line is dropped, although this result
  // carries a line of its own.
  auto unforced = ScriptResult(false, 1, second);
  designer.move(14.0, 10.0, false, true);
  EXPECT_EQ(command->_snapLine, nullptr);
  // The preview was placed in the annotation's plane.
  KovMathPlane* plane = nullptr;
  // The plane comes back as an object that the caller has to delete, hence the delete after the
  // check.
  text->Host_GetPlane(&plane);
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(command->_snapPreview->GetPlacement() * KovMathPoint(0, 0, 0), plane->GetOrigin());
  delete plane;
}

TEST_F(TrackingTest, WithoutALeaderResultTheLineAndThePreviewGo) {
  text->Drafting()->AddLeader(0.0, 0.0);
  auto* command = StartEdit();
  auto result = ScriptResult(true, 2, KovMathLine2D());
  designer.move(10.0, 10.0, false, true);
  EXPECT_TRUE(command->_snapOnOrientation);
  // A return of 1 stands for a manager run that failed. The scripted result is still in place, so
  // this shows that the command does not use a result after a failed run: it clears the line and
  // the orientation flag. The preview object stays, with its snap flag down.
  Script().Answer("KovDbcAnnotPositionMng::Run").Returns(1);
  designer.move(11.0, 10.0, false, true);
  EXPECT_EQ(command->_snapLine, nullptr);
  EXPECT_FALSE(command->_snapOnOrientation);
  ASSERT_NE(command->_snapPreview, nullptr);
  EXPECT_FALSE(command->_snapPreview->GetSnapFlag());
}

// ---- the end of a leader positioning ----------------------------------------------------------

struct EndCase {
  const char* name;
  bool reference;  // a picked annotation to link to
  bool relinked;
};

class OrientationEndTest : public TrackingTest, public testing::WithParamInterface<EndCase> {};

TEST_P(OrientationEndTest, AnOrientationSnapReLinksTheFirstLeaderAtTheEndAndLeavesNoPreview) {
  kovhost::DraftingLeader* leader = text->Drafting()->AddLeader(0.0, 0.0);
  // The extremity mode 3 comes back as the third argument of the new link below, which proves that
  // the re-link keeps the leader's own end and does not fall back to a default.
  leader->SetExtremityMode(3);
  auto* command = StartEdit();
  if (GetParam().reference) TrackingCommand::Hold(command->_selectedTPS, other);
  auto result = ScriptResult(false, 2, KovMathLine2D());
  designer.move(10.0, 10.0, false, true);
  ASSERT_TRUE(command->_snapOnOrientation);
  // Takes a reference of its own, because the command may be gone after the cancel and the preview
  // is still looked up in the ISO afterwards.
  KovVar<KovHoxLeaderSnapPreview> preview(command->_snapPreview);

  std::size_t mark = Journal().Mark();
  designer.cancel();
  std::vector<std::string> lines =
      Journal().LinesSince(mark, {"RemoveLeaderLink", "CreateLinkToReference", "SetSnapFlag"});
  // The old link is removed before the new one is made, and both come after the preview is
  // switched off. Without a picked annotation even the removal is left out, since it would strip
  // the leader of its link and put nothing in its place.
  if (GetParam().relinked) {
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("SetSnapFlag(0)"),
                                            "KovITPSLeaderBuilder::RemoveLeaderLink(Leader.1)",
                                            "KovITPSPositionLinkServices::CreateLinkToReference("
                                            "Text.1, null, 3, Other.1, null, Leader.1, 1, 1)"));
  } else {
    // Nothing to link to: the leader keeps its link.
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("SetSnapFlag(0)")));
  }
  EXPECT_FALSE(ISO()->IsInSO(preview.Get()));
  EXPECT_EQ(Journal().Count("KovIModelEvents::DispatchDelete(*"), 1);
}

INSTANTIATE_TEST_SUITE_P(References, OrientationEndTest,
                         testing::Values(EndCase{"ToThePickedAnnotation", true, true},
                                         EndCase{"WithoutReference", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- failures ---------------------------------------------------------------------------------

TEST_F(TrackingTest, WithoutTheAttachmentPointsBuilderAMoveWithLeadersIsACheckedFailure) {
  text->Drafting()->AddLeader(0.0, 0.0);
  StartEdit();
  // The component is taken away after the start, so the command and its manager are built normally
  // and the failure falls in the move itself. The move stops before the manager runs, leaves the
  // position alone and logs one error.
  Script().MakeComponentMissing(kovhost::ComponentFamily::TPS, 5);
  designer.move(30.0, 30.0, false, true);
  EXPECT_EQ(Position(text), KovMathPoint2D(10.0, 20.0));
  EXPECT_EQ(Journal().Count("KovDbcAnnotPositionMng::Run()"), 0);
  EXPECT_EQ(Logged("error").size(), 1u);
}

TEST_F(TrackingTest, AnAnnotationWithoutItsDrawingInterfaceIsACheckedFailure) {
  StartEdit();
  // Removed after the start for the same reason: the failing step has to be the move, not the
  // construction of the command.
  Script().RemoveInterface(text, IID_KovIDrwAnnotation);
  designer.move(30.0, 30.0, false, true);
  EXPECT_EQ(Position(text), KovMathPoint2D(10.0, 20.0));
  EXPECT_EQ(Logged("error").size(), 1u);
}

// ---- the drop on another annotation's body ----------------------------------------------------

class BodyDropTest : public TrackingTest {
 protected:
  // Brings the command by hand into the state after a creation with a leader. The order counts:
  // the command runs first, then it gets its annotation and the tracking flag, and only then is
  // the follow-up action called, which leaves the body agent and the position manager ready for a
  // drop.
  TrackingCommand* StartTracking() {
    text->Drafting()->AddLeader(0.0, 0.0);
    auto* command = new TrackingCommand(KovTPSCmdModeCreateFromGiven, 0,
                                        KovTPSCmdCreationBase::HotPointOnAttachmentPoints);
    designer.run();
    command->_tps = text;
    // The command holds _tps as a counted reference, so the borrowed fixture pointer needs one of
    // its own.
    text->AddRef();
    command->_mouseTrackingOn = true;
    command->PostDoActionForAnnotationWithLeader();
    return command;
  }
};

TEST_F(BodyDropTest, ADropLinksInPositionAndOrientationAndStopsTheTracking) {
  auto* command = StartTracking();
  ASSERT_NE(command->_selectBodyAgent, nullptr);
  ASSERT_NE(command->_positionManager, nullptr);
  std::size_t mark = Journal().Mark();
  // The body agent takes the drop (the first pick agent would take a plain pick of the body).
  KovPathElement_var drop =
      kovhost::Designer::Path("Bracket/Annotation Set.1/Front View.1/Other.1/Other.1 2D");
  // The leaf of this path is the 2D text and its father is Other.1, the annotation that the links
  // name. Setting the value is not enough: the valuation marks the agent as filled, and the next
  // run lets the command react to it.
  command->_selectBodyAgent->SetValue(drop);
  command->_selectBodyAgent->SetValuation();
  designer.run();
  std::vector<std::string> links = Journal().LinesSince(mark, {"CreateAssociativePosition"});
  // The first link, with mode 2, ties the position and the second, with mode 1, the orientation.
  // The seventh argument tells them apart: 1 for the position, 0 for the orientation.
  EXPECT_THAT(links, testing::ElementsAre("KovITPSPositionLinkServices::CreateAssociativePosition("
                                          "Text.1, 2, 1, 0, Other.1, null, 1, 0, 1)",
                                          "KovITPSPositionLinkServices::CreateAssociativePosition("
                                          "Text.1, 1, 1, 0, Other.1, null, 0, 0, 1)"))
      << testing::PrintToString(Journal().LinesSince(mark));
  EXPECT_FALSE(command->_mouseTrackingOn);
  EXPECT_EQ(command->_positionManager, nullptr);
  EXPECT_NE(text->Drafting()->GetProperty("leader-flag"), nullptr);

  // Control is held, so this move would pass the gate. That the text stays shows the tracking
  // itself has ended.
  designer.move(70.0, 70.0, false, true);
  EXPECT_EQ(Position(text), KovMathPoint2D(10.0, 20.0));
}

TEST_F(BodyDropTest, ADropOnSomethingThatCannotBeLinkedMakesNoLink) {
  auto* command = StartTracking();
  KovPathElement_var path;
  path.Attach(kovhost::MakePath({FrontView(), other}));
  // The father of the leaf is the view.
  command->_selectBodyAgent->SetValue(path);
  // The action is called directly, so its return value can be checked. With the view as the father
  // there is no annotation to link to, and the action answers false and logs one error.
  EXPECT_FALSE(command->Action_FinishPositionAnnotationBody(nullptr));
  EXPECT_EQ(Journal().Count("*CreateAssociativePosition*"), 0);
  EXPECT_EQ(Logged("error").size(), 1u);
}

}  // namespace
