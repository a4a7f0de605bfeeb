// The flag note command's creation: where its 2D text goes and whether it gets a leader, its
// first text, its toolbar, its resources, and the order of its panel's making and its end.
#include <gtest/gtest.h>

#include "FlagNoteTestSupport.h"
#include "KovAnnotationSet.h"
#include "KovDialogAgent.h"
#include "KovModelKeys.h"
#include "KovTTRS.h"

namespace {

using flagnotetest::FlagNoteTest;

// SetUp calls Fixture() virtually, so this override alone swaps the loaded model. The placement
// rows need it because they look up and pick Text.1, which must already be there.
class AnnotatedFlagNoteTest : public FlagNoteTest {
 protected:
  const char* Fixture() const override { return "annotated"; }
};

// Where the 2D flag note is created and what leader it gets, by argument and support.
struct PlacementCase {
  const char* name;
  const char* argument;  // null: none
  const char* support;   // "face", "Text.1" picked, or "given": the mode-2 form on Text.1's surface
  // Searched for as a part of the CreateText line. The rows on Text.1 give just the end, ",
  // \"1\")", so they hold the text but leave its point open.
  const char* text;      // the CreateText line's point and text
  // Compared whole, unlike the text: the leader's point and its last argument must match, and
  // there must be exactly one such line.
  const char* leader;    // the AddLeader line, null: none
  // Makes the current style's query fail. It comes last with a default so that the other rows can
  // leave it out.
  bool styleMissing = false;
};

class FlagNotePlacementTest : public AnnotatedFlagNoteTest,
                              public ::testing::WithParamInterface<PlacementCase> {};

// The flag note and its leader exist as soon as the pick or the construction returns. The checks
// therefore run with the panel still open, and TearDown cancels the command.
TEST_P(FlagNotePlacementTest, TheTextPointAndTheLeaderFollowTheArgumentAndTheSupport) {
  const PlacementCase& c = GetParam();
  // Scripted before the command starts, since the style has to be missing by the time the leader
  // is made.
  if (c.styleMissing) Script().Answer("KovDrwAnnotationServices::GetCurrentStyle").Status(E_FAIL);
  std::size_t mark = Journal().Mark();
  const std::string text1 = "Bracket/Annotation Set.1/Front View.1/Text.1";
  if (std::string(c.support) == "given") {
    auto* text = dynamic_cast<kovhost::Annotation*>(kovhost::Model::Current().Lookup(text1).Leaf());
    ASSERT_NE(text, nullptr);
    // This form takes its support from the constructor in place of a pick, so the test hands it
    // the first surface of Text.1 along with the text itself.
    KovITTRS* surface = text->TTRSItems()[0].Get();
    designer.construct(
        [&] { return new KovTPSCmdFlagNoteCreation(surface, text, 0, KovCommandModeExclusive); });
  } else {
    if (c.argument)
      designer.start("KovTPSCmdFlagNoteCreation", KovString(c.argument));
    else
      designer.start("KovTPSCmdFlagNoteCreation");
    if (std::string(c.support) == "face")
      ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
    else
      ASSERT_TRUE(designer.pick(text1, KovMathPoint(50, 80, 10)));
  }
  // Stops the test here when nothing was made; the leader count at the end indexes the first flag
  // note.
  ASSERT_EQ(FlagNotes().size(), 1u);
  std::vector<std::string> created = Journal().LinesSince(mark, {"KovIAnnBaseFactory::CreateText"});
  ASSERT_EQ(created.size(), 1u);
  EXPECT_NE(created[0].find(c.text), std::string::npos) << created[0];
  std::vector<std::string> leaders = Journal().LinesSince(mark, {"AddLeader"});
  if (c.leader)
    EXPECT_EQ(leaders, std::vector<std::string>{c.leader});
  else
    EXPECT_TRUE(leaders.empty()) << leaders.front();
  // The journal shows what was asked for, this what the model holds: one leader on the 2D text, or
  // none.
  EXPECT_EQ(FlagNotes()[0]->Drafting()->Leaders().size(), c.leader ? 1u : 0u);
}

// On a face the leader ends at (50, 30) and the text stands 20 to its right, at (70, 30).
// "WithoutLeader" drops both the leader and the shift, so the text goes to (50, 30) itself, while
// another argument such as "ParallelOnScreen" changes nothing. Without a style the leader is still
// made, its last argument -1 in place of 1. Picking Text.1 gives no leader, but the form given its
// surface does get one, at (20, 0).
INSTANTIATE_TEST_SUITE_P(
    Placements, FlagNotePlacementTest,
    ::testing::Values(
        PlacementCase{"OnAFace", nullptr, "face", "70.0000, 30.0000, \"1\")",
                      "KovITPSLeaderBuilder::AddLeader(Text 2D.7, (50.0000, 30.0000), 1)"},
        PlacementCase{"WithoutLeader", "WithoutLeader", "face", "50.0000, 30.0000, \"1\")",
                      nullptr},
        PlacementCase{"AnyOtherArgument", "ParallelOnScreen", "face", "70.0000, 30.0000, \"1\")",
                      "KovITPSLeaderBuilder::AddLeader(Text 2D.7, (50.0000, 30.0000), 1)"},
        PlacementCase{"NoStyleSymbol", nullptr, "face", "70.0000, 30.0000, \"1\")",
                      "KovITPSLeaderBuilder::AddLeader(Text 2D.7, (50.0000, 30.0000), -1)", true},
        PlacementCase{"OnAPickedText", nullptr, "Text.1", ", \"1\")", nullptr},
        PlacementCase{"OnThePickedTextWithoutLeader", "WithoutLeader", "Text.1", ", \"1\")",
                      nullptr},
        PlacementCase{"OnTheGivenSurface", nullptr, "given", ", \"1\")",
                      "KovITPSLeaderBuilder::AddLeader(Text 2D.7, (20.0000, 0.0000), 1)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both points go to the grid with a path of the view that implements the factory.
TEST_F(FlagNoteTest, BothPointsSnapOnTheViewsGrid) {
  std::size_t mark = Journal().Mark();
  StartOnTop();
  // The whole list is compared, so the order counts too: the text's point is snapped first, then
  // the leader's, and neither is snapped twice.
  EXPECT_EQ(Journal().LinesSince(mark, {"SnapOnGridIfNeeded"}),
            (std::vector<std::string>{
                "KovDbcSnapToolbox::SnapOnGridIfNeeded((70.0000, 30.0000), 3, 0, Front View.1)",
                "KovDbcSnapToolbox::SnapOnGridIfNeeded((50.0000, 30.0000), 3, 0, Front View.1)"}));
}

// A new flag note reads "1" unless its set gives another first text.
TEST_F(FlagNoteTest, TheFirstTextIsTheSetsOrOne) {
  StartOnTop();
  ASSERT_EQ(FlagNotes().size(), 1u);
  EXPECT_EQ(StringOf(FlagNotes()[0]), "1");
  EXPECT_EQ(Editor()->GetText(), KovUnicodeString("1"));
  // Cancel undoes the first flag note. Without it the second start would leave two, and the count
  // below would fail.
  designer.cancel();

  auto* set = dynamic_cast<kovhost::ModelObject*>(
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1").Leaf());
  ASSERT_NE(set, nullptr);
  // Set before the second start because the command asks for the default text while it creates the
  // flag note.
  set->SetProperty(kovhost::keys::DefaultFlagNoteText, std::string("N-1"));
  std::size_t mark = Journal().Mark();
  StartOnTop();
  ASSERT_EQ(FlagNotes().size(), 1u);
  EXPECT_EQ(StringOf(FlagNotes()[0]), "N-1");
  EXPECT_EQ(
      Journal().LinesSince(mark, {"GetDefaultFlagNoteText"}),
      std::vector<std::string>{
          "Annotation Set.1: KovITPSSetServices::GetDefaultFlagNoteText(Flag Note.1, \"N-1\")"});
}

// The toolbar is set for a creation only, on a flag note that has drafting properties.
struct ToolbarCase {
  KovTPSCmdModeUtilisation mode;
  HRESULT expected;
};

// Opens the base's mode and annotation to the test, so that OverloadToolbar can be tried in any
// mode without running a creation.
class FlagNoteProbe : public KovTPSCmdFlagNoteCreation {
 public:
  // The cast picks the form that takes an argument string, here none, over the one that takes a
  // flag note.
  FlagNoteProbe() : KovTPSCmdFlagNoteCreation(static_cast<const KovString*>(nullptr)) {}
  using KovTPSCmdCreationBase::_modeUtilisation;
  using KovTPSCmdCreationBase::_tps;
};

TEST_F(FlagNoteTest, TheToolbarByMode) {
  kovhost::Annotation* flagNote =
      kovhost::NewAnnotation(view, "flag-note", "Flag Note.1", "KovTPSFlagNote");
  auto* probe = new FlagNoteProbe();
  // 0x80004005 is E_FAIL. The probe has picked nothing yet, so it has no annotation to set the
  // toolbar for.
  EXPECT_EQ(probe->OverloadToolbar(), static_cast<HRESULT>(0x80004005)) << "no annotation";
  probe->_tps = flagNote;
  // The probe did not get this annotation through a creation, so the test adds the reference that
  // goes with the pointer it was handed.
  flagNote->AddRef();
  // The three creation modes succeed; edit, adding a leader and no pick are refused.
  const ToolbarCase cases[] = {{KovTPSCmdModeCreateFromGeometry, S_OK},
                               {KovTPSCmdModeEdit, static_cast<HRESULT>(0x80004005)},
                               {KovTPSCmdModeCreateFromGiven, S_OK},
                               {KovTPSCmdModeCreateInEmptySpace, S_OK},
                               {KovTPSCmdModeAddLeader, static_cast<HRESULT>(0x80004005)},
                               {KovTPSCmdModeNoPick, static_cast<HRESULT>(0x80004005)}};
  for (const ToolbarCase& c : cases) {
    probe->_modeUtilisation = c.mode;
    // One probe serves all the rows, so a fresh mark keeps the calls of earlier modes out of this
    // row's list.
    std::size_t mark = Journal().Mark();
    EXPECT_EQ(probe->OverloadToolbar(), c.expected) << "mode " << c.mode;
    std::vector<std::string> calls =
        Journal().LinesSince(mark, {"SetTextSubMode", "SetTextOption"});
    // Success means both calls in this order. A refusal must come before either of them, leaving
    // the flag note's text properties untouched.
    if (c.expected == S_OK)
      EXPECT_EQ(calls,
                (std::vector<std::string>{"Flag Note.1: KovIDrwTextProperties::SetTextSubMode(7)",
                                          "Flag Note.1: KovIDrwTextProperties::SetTextOption(0)"}))
          << "mode " << c.mode;
    else
      EXPECT_TRUE(calls.empty()) << "mode " << c.mode;
  }
  // The loop ends on KovTPSCmdModeNoPick, which fails by itself. Going back to a creation mode
  // that succeeded above leaves the removed interface as the one reason for the failure.
  probe->_modeUtilisation = KovTPSCmdModeCreateFromGeometry;
  Script().RemoveInterface(flagNote, IID_KovIDrwTextProperties);
  EXPECT_EQ(probe->OverloadToolbar(), static_cast<HRESULT>(0x80004005)) << "no properties";
  // The designer never started this probe, so no command end will destroy it; the test has to ask
  // for that.
  probe->RequestDelayedDestruction();
}

// The command's and the panel's resources, and where the host answers.
TEST_F(FlagNoteTest, Resources) {
  auto* probe = new FlagNoteProbe();
  // A plain agent to compare with: beyond its own two levels the command must answer as its dialog
  // agent base does.
  auto* agent = new KovDialogAgent("Reference");
  // A level below zero answers as level 0 does, with the command's own class.
  EXPECT_EQ(probe->GetResourceClass(-1), KovString("KovTPSCmdFlagNoteCreation"));
  EXPECT_EQ(probe->GetResourceClass(0), KovString("KovTPSCmdFlagNoteCreation"));
  EXPECT_EQ(probe->GetResourceFilename(0), KovString("KovTPSCmdFlagNoteCreation"));
  EXPECT_EQ(probe->GetResourceClass(1), KovString("KovTPSCmdCreationBaseForPropagationSel"));
  EXPECT_EQ(probe->GetResourceFilename(1), KovString("KovTPSCmdCreationBaseForPropagationSel"));
  // The command and its creation base take levels 0 and 1, so the agent's levels are shifted by
  // two: 2 is compared with the agent's 0, and 3 with its 1.
  for (int level : {2, 3}) {
    EXPECT_EQ(probe->GetResourceClass(level), agent->GetResourceClass(level - 2));
    EXPECT_EQ(probe->GetResourceFilename(level), agent->GetResourceFilename(level - 2));
    EXPECT_EQ(probe->IsOtherResourceFile(level), agent->IsOtherResourceFile(level - 2));
  }
  EXPECT_EQ(probe->IsOtherResourceFile(0), 0);
  EXPECT_EQ(probe->IsOtherResourceFile(1), 0);
  auto* panel = new KovHoxFlagNoteDlg(nullptr, "URLLinks");
  // The same comparison for the panel, which adds one level of its own: its level 1 is the plain
  // dialog's level 0.
  auto* window = new KovDlgDialog(nullptr, "Reference");
  EXPECT_EQ(panel->GetResourceFilename(0), KovString("KovHoxFlagNoteDlg"));
  EXPECT_EQ(panel->GetResourceFilename(1), window->GetResourceFilename(0));
  for (KovCommand* made : std::initializer_list<KovCommand*>{probe, agent, panel, window})
    made->RequestDelayedDestruction();
}

// The panel is made after the manipulation agent, bound, shown, then listened to; the command's
// end takes things down in the reverse order of their importance.
TEST_F(FlagNoteTest, ThePanelsMakingAndTheEndInOrder) {
  StartOnTop();
  std::string why;
  // The listener is connected before the editor gets its first text, and the three button
  // callbacks are added after the panel is shown. If it fails, the reason is put into the string
  // printed below.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovExtAnnotManipAgent::Build()",
       "URLLinks: KovDlgDialog::KovDlgDialog(MainWindow, \"URLLinks\", 3073)",
       "pLabel: KovDlgLabel::KovDlgLabel(URLLinks, \"pLabel\", 0)",
       "pEditor: KovDlgEditor::KovDlgEditor(URLLinks, \"pEditor\", 537395200)",
       "pEditor: KovDlgEditor::SetVisibleTextWidth(30)",
       "PushButton1: KovDlgPushButton::KovDlgPushButton(URLLinks, \"PushButton1\", 0)",
       "URLLinks: KovDialog::SetGridColumnResizable(1, 1)",
       "URLLinks: KovDlgDialog::SetAPPLYSensitivity(16)",
       "KovDrwTextModelListener::KovDrwTextModelListener(\"TextEditorModelListener\")",
       "KovDrwTextModelListener::ConnectTo(Flag Note.1)", "pEditor: KovDlgEditor::SetText(\"1\")",
       "URLLinks: KovDialog::SetVisibility(2)",
       "BaseCreation: KovCommand::AddAnalyseNotificationCB(URLLinks, \"KovDlgDiaOKNotification\", "
       "method, null)",
       "BaseCreation: KovCommand::AddAnalyseNotificationCB(URLLinks, "
       "\"KovDlgDiaCANCELNotification\", method, null)",
       "BaseCreation: KovCommand::AddAnalyseNotificationCB(URLLinks, "
       "\"KovDlgWindCloseNotification\", method, null)"},
      {}, &why))
      << why;
  // Starts the attribute-link command so that its "ElementCtx" agent exists. The last line
  // expected of the end is that agent's destruction.
  EXPECT_EQ(Ui("URLLinks/pEditor", "context", {"AttrLinkCmd"}), "");
  const std::size_t mark = Journal().Mark();
  EXPECT_EQ(Ui("URLLinks", "ok"), "");
  // The panel is hidden and its listener disconnected before its own destruction is requested; the
  // panel's agent and the context menu's agent follow.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovCommand::RequestDelayedDestruction()", "KovExtAnnotManipAgent::BeforeDeletion()",
       "URLLinks: KovDialog::SetVisibility(4)", "KovDrwTextModelListener::Disconnect()",
       "KovCommand::RequestDelayedDestruction()",
       "URLLinks: KovCommand::RequestDelayedDestruction()",
       "AgentPanel: KovCommand::RequestDelayedDestruction()",
       "ElementCtx: KovCommand::RequestDelayedDestruction()"},
      {}, &why))
      << why << ::testing::PrintToString(Journal().LinesSince(mark));
}

// Without a main window the panel opens all the same, without a parent, after the check.
TEST_F(FlagNoteTest, WithoutAMainWindowThePanelHasNoParent) {
  // Answers null a single time, and is scripted before the start because the pick makes the panel,
  // which asks for its parent window then.
  Script().Answer("KovApplicationFrame::GetMainWindow").Returns(nullptr).Times(1);
  StartOnTop();
  // The missing parent is reported once and does not stop the creation.
  EXPECT_EQ(Logged("error").size(), 1u);
  EXPECT_TRUE(Journal().HasSubsequence(
      {"URLLinks: KovDlgDialog::KovDlgDialog(null, \"URLLinks\", 3073)"}, {}));
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->GetParent(), nullptr);
  // OK must still reach the command from a panel without a parent, and keep the flag note.
  EXPECT_EQ(Ui("URLLinks", "ok"), "");
  EXPECT_EQ(FlagNotes().size(), 1u);
}

}  // namespace
