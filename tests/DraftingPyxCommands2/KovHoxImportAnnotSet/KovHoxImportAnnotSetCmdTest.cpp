// The import command on the import fixture, as the designer drives it: its graph and window,
// the pick agent following the panel's focus, the choices of set, plane and reroute objects,
// what reaches the copy component (and what its answers make the command show), OK, a click in
// empty space, Cancel, and the order of its calls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ImportAnnotSetTestSupport.h"
#include "KovDlgDialog.h"
#include "KovHoxImportAnnotSetCmd.h"
#include "KovHoxImportAnnotSetVID.h"
#include "KovIAlias.h"
#include "KovModelDump.h"
#include "KovSettingRepository.h"
#include "KovUiLine.h"
#include "KovVidFraDialog.h"

namespace importtest {
namespace {

// Runs the whole import command in its window: a test starts it, picks a set of another part, then
// picks, clicks and ends it as a designer would. Where a pick goes depends on the field with the
// focus, and choosing a set moves that focus on, so a second set needs a click on its field first.
// Results are read from the command's panel, from the journal of calls to the copy component, and
// from the edited part's own set. Tests that run several cases share one model, so a case has to
// put back what it changed.
constexpr const char* kPanel = "ImportAnnotationSet/ImportAnnotSet/";

class ImportCmdTest : public ImportTest {
 protected:
  // A failed start is reported here but null still comes back, so callers wrap the call or its
  // result in ASSERT_TRUE before going on.
  KovHoxImportAnnotSetCmd* Start() {
    auto* command =
        dynamic_cast<KovHoxImportAnnotSetCmd*>(designer.start("KovHoxImportAnnotSetCmd"));
    EXPECT_NE(command, nullptr);
    return command;
  }
  bool Running() { return designer.activeCommand() != nullptr; }
  std::string Ui(const std::string& line) { return kovtest::Ui(line); }
  std::string SetDump() { return kovhost::DumpModelObject(*Find("Bracket/Annotation Set.1")); }
  // Takes the first framed dialog in the list, shown or not, so IsShown is checked separately.
  KovVidFraDialog* Window() {
    for (KovDlgDialog* window : kovhost::ClassicWindows())
      if (auto* frame = dynamic_cast<KovVidFraDialog*>(window)) return frame;
    return nullptr;
  }
  // Counts shown windows whose name begins with `name`; a longer name with the same beginning
  // counts too.
  int OpenWindows(const std::string& name) {
    int n = 0;
    for (KovDlgDialog* window : kovhost::ClassicWindows())
      if (window->IsShown() && std::string(window->GetName().CastToCharPtr()).rfind(name, 0) == 0)
        ++n;
    return n;
  }
  // Covers the journal from its beginning; a test that imports several times needs a mark and
  // LinesSince instead.
  std::vector<std::string> CopyCalls() { return Journal().Lines({"KovITPSGlobalCopyServices"}); }
  std::string Why() { return ::testing::PrintToString(Journal().Lines()); }
};

TEST_F(ImportCmdTest, BuildsItsAgentsWindowAndStateInOrder) {
  ASSERT_TRUE(Start());
  // Only the relative order is fixed, and other calls may stand in between. The agents come first,
  // then the panel and its window, then the notifications, and the state last.
  EXPECT_TRUE(Journal().HasSubsequence({
      "KovHoxImportAnnotSetOtherDocAgent: KovOtherDocumentAgent::KovOtherDocumentAgent(*)",
      "KovHoxImportAnnotSetSymPlane: KovPathElementAgent::AddElementType(\"KovIDbcPlane\")",
      "KovHoxImportAnnotSetSymPlane: KovPathElementAgent::AddElementType(\"KovIPrtSketch\")",
      "KovHoxImportAnnotSetSymPlane: KovPathElementAgent::AddElementType(\"KovIGSMPlane\")",
      "KovHoxImportAnnotSetSymPlane: KovPathElementAgent::AddElementType(\"KovIMfPlane\")",
      "KovHoxImportAnnotSetSymPlane: KovPathElementAgent::AddElementType(\"KovPlane\")",
      "KovHoxImportAnnotSetSymPlane: KovPathElementAgent::AddElementType(\"KovIMeasurablePlane\")",
      "KovHoxImportAnnotSetObjectForLogicalReroute: "
      "KovPathElementAgent::AddElementType(\"KovIGSMTool\")",
      "KovHoxImportAnnotSetObjectForLogicalReroute: "
      "KovPathElementAgent::AddElementType(\"KovIMechanicalTool\")",
      "IndicationExitAgent: KovDbcIndicationAgent::KovDbcIndicationAgent(\"IndicationExitAgent\", "
      "8388608)",
      "KovCommand::SetFather(KovHoxImportAnnotSetCmd#1)",
      "KovVidWidget::SetName(\"ImportAnnotSet\")",
      "ImportAnnotSet: KovVidCtl::SetStyleSheet(\"KovHoxImportAnnotSetVID.sypstyle\")",
      "ImportAnnotSet: KovVidCtl::SetStyle(\"Default\")",
      "ImportAnnotationSet: KovVidFraDialog::KovVidFraDialog(*)",
      "ImportAnnotationSet: KovVidFraDialog::SetApplicativeWidget(KovHoxImportAnnotSetVID#1)",
      "ImportAnnotationSet: KovDialog::SetTitle(*KovHoxImportAnnotSetCmd.Title\")",
      "ImportAnnotationSet: KovVidFraDialog::SetStandardButtons(18)",
      "ImportAnnotationSet: KovVidFraDialog::SetDefaultButton(2)",
      "ImportAnnotationSet: KovVidFraDialog::SetEscapeButton(16)",
      "ImportAnnotationSet: KovVidFraDialog::SetCloseButtonVisible(1)",
      "ImportAnnotationSet: KovDialog::SetVisibility(2)",
      "ImportAnnotationSet: KovVidFraDialog::SetOKEnabled(0)",
      "ImportAnnotationSet: KovVidFraDialog::AddHandler(AcceptButtonEvent, *)",
      "ImportAnnotationSet: KovVidFraDialog::AddHandler(RejectButtonEvent, *)",
      "*AddAnalyseNotificationCB(*, \"KovHoxLogObjRemovalNotif\", *)",
      "*AddAnalyseNotificationCB(*, \"KovHoxLogObjSelectNotif\", *)",
      "KovHoxImportAnnotSetDlgFocus: KovDialogAgent::AcceptOnNotify(*, \"KovHoxFocusChangeNotif\")",
      "KovHoxImportAnnotSetDlgClear: KovDialogAgent::AcceptOnNotify(*, "
      "\"KovHoxClearSymPlanelNotif\")",
      "KovHoxImportAnnotSetRerouteOptionChange: KovDialogAgent::AcceptOnNotify(*, "
      "\"KovHoxChangeRouteOptionNotif\")",
      "KovHoxImportAnnotSetDlgClose: KovDialogAgent::AcceptOnNotify(ImportAnnotationSet, "
      "\"KovDlgWindCloseNotification\")",
      "*GetInitialState(\"FocusOnAnnotSetName\")",
  })) << Why();
  EXPECT_EQ(Journal().Count("*KovDialogState::AddDialogAgent(*"), 8 + 2)
      << "eight agents, the clear agent with them for a copy; two in the set choice";
  EXPECT_EQ(Journal().Count("KovHoxImportAnnotSetCmd: KovStateCommand::AddTransition(*"), 8);
  KovVidFraDialog* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->IsOKEnabled(), 0);
  EXPECT_TRUE(window->IsShown());
  EXPECT_EQ(Ui("ImportAnnotationSet ok"), "");
  EXPECT_TRUE(Running()) << "OK does nothing before a set is chosen";
}

// Which set choices enable OK, and which set is then imported.
TEST_F(ImportCmdTest, OkIsEnabledOnlyByASetWithADisplayName) {
  struct Case {
    const char* what;
    // Called once the command has started and the old checks are cleared, so it affects the pick
    // alone.
    std::function<void(kovhost::Script&, kovhost::ModelObject* set)> prepare;
    int okEnabled;
    const char* shownName;
    std::size_t newChecks;
  };
  // An empty name and a missing one are told apart: both log one check, but only the set that
  // lacks IID_KovIAlias is refused, leaving OK off and no source set.
  const std::vector<Case> cases = {
      {"a set with its name", [](kovhost::Script&, kovhost::ModelObject*) {}, 1, "Annotation Set.1",
       0},
      {"a set whose name is empty",
       [](kovhost::Script& script, kovhost::ModelObject*) {
         script.Answer("KovIAlias::GetAlias").Returns(KovUnicodeString());
       },
       1, "", 1},
      {"a set without a display name",
       [](kovhost::Script& script, kovhost::ModelObject* set) {
         script.RemoveInterface(set, IID_KovIAlias);
       },
       0, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KovHoxImportAnnotSetCmd* command = Start();
    ASSERT_TRUE(command);
    NewChecks();
    c.prepare(Script(), Find("Cover/Annotation Set.1"));
    designer.pick(kCover);
    EXPECT_EQ(Window()->IsOKEnabled(), c.okEnabled);
    EXPECT_STREQ(command->GetPanel()->GetAnnotSetName().ConvertToChar(), c.shownName);
    EXPECT_EQ(NewChecks(), c.newChecks);
    // What the panel shows is what would be imported: nothing, when it shows nothing.
    EXPECT_EQ(command->GetSourceSet() != nullptr, c.okEnabled == 1);
    designer.cancel();
    // The model outlives the command, so the removed interface is put back; the cases that removed
    // nothing go through the same line.
    Script().RestoreInterface(Find("Cover/Annotation Set.1"), IID_KovIAlias);
  }
}

TEST_F(ImportCmdTest, ASecondSetChoiceReplacesTheFirst) {
  ASSERT_TRUE(Start());
  designer.pick(kCover);
  // After the first set the focus is on another field; without this click the next pick would not
  // go to the set agents.
  EXPECT_EQ(Ui(std::string(kPanel) + "ImportFromEditor click"), "");
  designer.document("Lid Assembly");
  designer.pick("Lid Assembly/Lid.1");
  EXPECT_EQ(Ui("ImportAnnotationSet ok"), "");
  EXPECT_FALSE(Running());
  const std::string set = SetDump();
  // "Lid top" comes from the second set and "Painted surface" from the first, so the pair shows
  // that the choices do not add up.
  EXPECT_NE(set.find("\"Lid top\""), std::string::npos) << set;
  EXPECT_EQ(set.find("\"Painted surface\""), std::string::npos) << set;
}

// A later set without a display name is not taken: what is imported stays what the panel shows.
TEST_F(ImportCmdTest, ASetWithoutADisplayNameKeepsTheSetChosenBefore) {
  KovHoxImportAnnotSetCmd* command = Start();
  ASSERT_TRUE(command);
  designer.pick(kCover);
  EXPECT_EQ(Ui(std::string(kPanel) + "ImportFromEditor click"), "");
  Script().RemoveInterface(Find("Lid/Annotation Set.1"), IID_KovIAlias);
  NewChecks();
  designer.document("Lid Assembly");
  designer.pick("Lid Assembly/Lid.1");
  EXPECT_EQ(NewChecks(), 1u);
  // The comparison is by object: the refused choice must not have cleared or replaced the stored
  // set.
  EXPECT_EQ(command->GetSourceSet(), static_cast<KovBaseUnknown*>(Find("Cover/Annotation Set.1")));
  EXPECT_EQ(Ui("ImportAnnotationSet ok"), "");
  EXPECT_NE(SetDump().find("\"Painted surface\""), std::string::npos);
  Script().RestoreInterface(Find("Lid/Annotation Set.1"), IID_KovIAlias);
}

// The symmetry plane and the import kind, and what reaches the copy component.
TEST_F(ImportCmdTest, ThePlaneAndTheKindDecideTheCopy) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;  // `pick PATH` or a `ui` line
    const char* call;
  };
  // Each `call` is a pattern for the one copy call expected. Going to the logical import and back
  // keeps the plane, so its values (50, 30, 10) and (1, 0, 0) still arrive, while clearing it
  // sends null. In the last case the picks are Geometrical Set.1, PartBody and Geometrical Set.1
  // again: the repeat adds nothing and moves nothing, so the list is (Geometrical Set.1,
  // PartBody).
  const std::vector<Case> cases = {
      {"a copy without plane",
       {},
       "KovITPSGlobalCopyServices::CopySetWithSymmetry(Annotation Set.1, Bracket, null, *"},
      {"a plane, then cleared",
       {std::string("pick ") + kPlane, std::string(kPanel) + "ClearSymPlaneButton click"},
       "KovITPSGlobalCopyServices::CopySetWithSymmetry(Annotation Set.1, Bracket, null, *"},
      {"a plane, a logical import, and back",
       {std::string("pick ") + kPlane, std::string(kPanel) + "RerouteOption select 1",
        std::string(kPanel) + "RerouteOption select 0"},
       "KovITPSGlobalCopyServices::CopySetWithSymmetry(Annotation Set.1, Bracket, "
       "plane(50.0000, 30.0000, 10.0000)(1.0000, 0.0000, 0.0000), *"},
      {"a logical import with no object",
       {std::string(kPanel) + "RerouteOption select 1"},
       "KovITPSGlobalCopyServices::CopySet(Annotation Set.1, Bracket, \"PyxTagFace\", "
       "\"PyxTagFace\", \"\", \"\", (), 1, *"},
      {"a logical import onto two objects, in pick order",
       {std::string(kPanel) + "RerouteOption select 1", std::string("pick ") + kWireframe,
        std::string("pick ") + kBody, std::string("pick ") + kWireframe},
       "KovITPSGlobalCopyServices::CopySet(*, (Geometrical Set.1, PartBody), 1, *"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KovHoxImportAnnotSetCmd* command = Start();
    ASSERT_TRUE(command);
    designer.pick(kCover);
    for (const std::string& line : c.lines) {
      // "pick " is five characters, so substr(5) leaves the path; the other lines go to the window
      // as they are.
      if (line.rfind("pick ", 0) == 0)
        designer.pick(line.substr(5));
      else
        EXPECT_EQ(Ui(line), "");
    }
    const std::size_t mark = Journal().Mark();
    EXPECT_EQ(Ui("ImportAnnotationSet ok"), "");
    EXPECT_FALSE(Running());
    auto calls = Journal().LinesSince(mark, {"KovITPSGlobalCopyServices"});
    ASSERT_EQ(calls.size(), 1u) << Why();
    EXPECT_TRUE(kovhost::GlobMatch(c.call, calls[0])) << calls[0];
    // Takes the import back so that the next case copies into the same starting set.
    designer.undo();
    // OK saves the kind of import; without the reset a case that ends in a logical import would
    // leave that saved choice behind for the next one.
    kovhost::ResetPreferences();
  }
}

TEST_F(ImportCmdTest, APlaneIsShownByItsNameOrByTheCatalogText) {
  KovHoxImportAnnotSetCmd* command = Start();
  ASSERT_TRUE(command);
  designer.pick(kCover);
  designer.pick(kPlane);
  EXPECT_STREQ(command->GetPanel()->GetSymPlaneName().ConvertToChar(), "Plane.1");
  ASSERT_NE(command->GetSymmetryPlane(), nullptr);
  // The context transformation is asked for before the plane is computed from the support; other
  // calls may come between.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovDbiAssemblyToolbox::GetPartToPartContextTransfo(Import Assembly/Bracket.1, "
       "Import Assembly/Bracket.1/Geometrical Set.1/Plane.1, *)",
       "KovSktEditorToolbox::EmptySO()", "KovDbcMath::GetPlaneFromSupport(Plane.1, *)"}))
      << Why();
  // With the alias empty the panel falls back on the catalog's entry, shown here as its catalog
  // and key joined by a colon.
  Script().Answer("KovIAlias::GetAlias").Returns(KovUnicodeString());
  designer.pick("Import Assembly/Bracket.1/Face.Top");
  EXPECT_STREQ(command->GetPanel()->GetSymPlaneName().ConvertToChar(),
               "KovHoxImportAnnotSetCmd:KovHoxImportAnnotSetCmd.Plane");
  // A support whose plane cannot be had keeps the plane chosen before.
  const KovMathPlane before = *command->GetSymmetryPlane();
  Script().Answer("KovDbcMath::GetPlaneFromSupport").Status(E_FAIL);
  NewChecks();
  designer.pick(kPlane);
  EXPECT_EQ(NewChecks(), 1u);
  ASSERT_NE(command->GetSymmetryPlane(), nullptr);
  // `before` is a copy of the plane, so it would still hold the old normal if the command had
  // overwritten its own.
  EXPECT_EQ(command->GetSymmetryPlane()->GetNormal(), before.GetNormal());
  designer.cancel();
}

TEST_F(ImportCmdTest, AnObjectPickedTwiceIsListedOnceAndRemovedByItsRow) {
  KovHoxImportAnnotSetCmd* command = Start();
  ASSERT_TRUE(command);
  // Chosen before the set, so that the picks after it go to the object list and not to the
  // symmetry plane.
  EXPECT_EQ(Ui(std::string(kPanel) + "RerouteOption select 1"), "");
  designer.pick(kCover);
  designer.pick(kBody);
  designer.pick(kWireframe);
  designer.pick(kBody);
  KovVidCtlListView* list = dynamic_cast<KovVidCtlListView*>(
      command->GetPanel()->RetrieveSypNamedObject("LogicalObjectList"));
  ASSERT_NE(list, nullptr);
  // Three picks, two rows: the second pick of PartBody finds its row 0 and selects it again
  // instead of adding one.
  EXPECT_EQ(list->GetSourceModel()->GetRowCount(), 2);
  EXPECT_EQ(list->GetSelectionModel()->GetSelectedRows(), std::vector<int>({0}))
      << "the object picked last is selected";
  // Row 0 is PartBody; with it gone the copy must receive Geometrical Set.1 alone, so the row and
  // the object passed on go together.
  EXPECT_EQ(Ui(std::string(kPanel) + "LogicalObjectList/Row.0/RemoveButton click"), "");
  EXPECT_EQ(list->GetSourceModel()->GetRowCount(), 1);
  EXPECT_EQ(Ui("ImportAnnotationSet ok"), "");
  auto calls = CopyCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(kovhost::GlobMatch("*, (Geometrical Set.1), 1, *", calls[0])) << calls[0];
}

// A click in empty space imports as OK does, without the preferences; before a set, nothing.
TEST_F(ImportCmdTest, AClickInEmptySpaceImportsWithoutWritingThePreferences) {
  ASSERT_TRUE(Start());
  NewChecks();
  // Unlike OK, which is disabled at this point and leaves the command running, the click ends it
  // even with no set.
  designer.clickEmpty(KovMathPoint(10, 10, 100), KovMathVector(0, 0, -1));
  EXPECT_FALSE(Running());
  EXPECT_EQ(NewChecks(), 1u) << "the import without a set is a failed check";
  EXPECT_TRUE(CopyCalls().empty());

  ASSERT_TRUE(Start());
  designer.pick(kCover);
  designer.clickEmpty(KovMathPoint(10, 10, 100), KovMathVector(0, 0, -1));
  EXPECT_FALSE(Running());
  EXPECT_EQ(CopyCalls().size(), 1u);
  // Counted over the whole journal, so both runs above must have kept off the preferences.
  EXPECT_EQ(Journal().Count("*WritePreference*"), 0);
  EXPECT_EQ(Journal().Count("*SaveRepository*"), 0);
  double saved = 0;
  EXPECT_FALSE(
      kovhost::SavedPreference("KovTPSEditor", "ImportAnnotationSet_RerouteOption", &saved));
}

TEST_F(ImportCmdTest, PreferencesThatCannotBeWrittenKeepTheWindowAndImportNothing) {
  ASSERT_TRUE(Start());
  designer.pick(kCover);
  // The preferences are saved ahead of the copy, and a failure there stops OK before the copy
  // component is called.
  Script().Answer("KovSysPreferenceRepository::SaveRepository").Status(E_FAIL);
  NewChecks();
  EXPECT_EQ(Ui("ImportAnnotationSet ok"), "");
  EXPECT_TRUE(Running());
  EXPECT_EQ(OpenWindows("ImportAnnotationSet"), 1);
  EXPECT_GE(NewChecks(), 1u);
  EXPECT_TRUE(CopyCalls().empty());
  designer.cancel();
}

// What the component answers, and what the designer is shown of it.
TEST_F(ImportCmdTest, TheReportAndTheMessageShowOnlyWhenTheyHaveText) {
  struct Case {
    const char* what;
    HRESULT status;
    const char* report;
    int reportDialogs;
    const char* notice;  // the notice's text, or null for none
  };
  // Has to outlive the table, which keeps only the pointer from c_str(); 1 << 20 is 1,048,576
  // characters.
  const std::string huge(1 << 20, 'x');
  // The notice is the fallback for a failure with nothing to report: a failure that brings a text
  // shows the report dialog and no notice, and a success with an empty text shows neither.
  const std::vector<Case> cases = {
      {"nothing to say", S_OK, "", 0, nullptr},
      {"a report", S_OK, "Copied: \"Text.1\"\n\ttab \xC3\xB8 end", 1, nullptr},
      {"a report of 1 MB", S_OK, huge.c_str(), 1, nullptr},
      {"a failure with no report", E_FAIL, "", 0,
       "KovHoxImportAnnotSetCmd:KovHoxImportAnnotSetCmd.Failed"},
      {"a failure with its report", E_FAIL, "the copy broke", 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Start());
    designer.pick(kCover);
    const std::string before = SetDump();
    // The scripted answer takes the place of the copy, so the set stays as it was even with S_OK,
    // and only the handling of status and report is under test.
    Script()
        .Answer("KovITPSGlobalCopyServices::CopySetWithSymmetry")
        .Status(c.status)
        .Outputs(KovUnicodeString(c.report));
    const std::size_t mark = Journal().Mark();
    EXPECT_EQ(Ui("ImportAnnotationSet ok"), "");
    EXPECT_FALSE(Running()) << "the command ends whatever the copy answered";
    EXPECT_EQ(OpenWindows("KovHoxImportAnnotSetReportDlg"), c.reportDialogs);
    auto notices = Journal().LinesSince(mark, {"KovDlgNotify::DisplayBlocked"});
    if (c.notice) {
      ASSERT_EQ(notices.size(), 1u);
      EXPECT_EQ(notices[0], std::string("LogicalImportNotify: KovDlgNotify::DisplayBlocked(\"") +
                                c.notice + "\", \"LogicalImport\")");
    } else {
      EXPECT_TRUE(notices.empty());
    }
    // A failed copy asks once for the undo at the end of the command; a success does not.
    EXPECT_EQ(Journal().LinesSince(mark, {"ExecuteUndoAtEnd"}).size(), FAILED(c.status) ? 1u : 0u);
    EXPECT_EQ(SetDump(), before);
    // The report dialog stays open after the command has ended, so it is closed here; otherwise
    // the next case would count it as its own.
    for (KovDlgDialog* window : kovhost::ClassicWindows()) {
      if (!window->IsShown()) continue;
      EXPECT_EQ(kovtest::Ui(std::string(window->GetName().CastToCharPtr()) + " close"), "");
    }
  }
}

TEST_F(ImportCmdTest, CancelAndCloseImportNothing) {
  for (const char* end : {"cancel", "close"}) {
    SCOPED_TRACE(end);
    ASSERT_TRUE(Start());
    designer.pick(kCover);
    // Taken with the set already chosen, so what is compared is the effect of ending alone.
    const std::string before = kovhost::DumpModel();
    EXPECT_EQ(Ui(std::string("ImportAnnotationSet ") + end), "");
    EXPECT_FALSE(Running());
    EXPECT_EQ(kovhost::DumpModel(), before);
    EXPECT_TRUE(CopyCalls().empty());
    EXPECT_EQ(Journal().Count("*WritePreference*"), 0);
  }
}

// The focus decides the pick agent: three removals, one addition, the resource ID; a click on
// the field that has the focus changes nothing.
TEST_F(ImportCmdTest, TheFocusSwapsThePickAgentAndTheResourceID) {
  ASSERT_TRUE(Start());
  struct Case {
    const char* field;
    const char* agent;
    const char* resource;
  };
  // ImportFromEditor comes last because it has the focus from the start: clicked first, it would
  // change nothing and the expected lines would be missing.
  const std::vector<Case> cases = {
      {"SymPlaneEditor", "KovPathElementAgentForPyx#1", "FocusOnSymPlaneName"},
      {"LogicalObjectList", "KovPathElementAgent#1", "FocusOnLogRerouteObj"},
      {"ImportFromEditor", "KovHoxAnnotSetSelectionCmd#1", "FocusOnAnnotSetName"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::size_t mark = Journal().Mark();
    EXPECT_EQ(Ui(std::string(kPanel) + c.field + " click"), "");
    auto lines = Journal().LinesSince(mark, {"KovDialogState", "KovDbcIndicationAgent"});
    // The whole list has to match. The three pick agents are all removed, whichever was in the
    // state, and then one is added, so the agent of the field before does not stay active. The
    // state keeps its name FocusOnAnnotSetName throughout; only its resource ID follows the focus.
    EXPECT_EQ(
        lines,
        std::vector<std::string>({
            "FocusOnAnnotSetName: KovDialogState::RemoveDialogAgent(KovPathElementAgent#1)",
            "FocusOnAnnotSetName: KovDialogState::RemoveDialogAgent(KovHoxAnnotSetSelectionCmd#1)",
            "FocusOnAnnotSetName: KovDialogState::RemoveDialogAgent(KovPathElementAgentForPyx#1)",
            std::string("FocusOnAnnotSetName: KovDialogState::AddDialogAgent(") + c.agent + ")",
            std::string("FocusOnAnnotSetName: KovDialogState::SetResourceID(\"") + c.resource +
                "\")",
            "IndicationExitAgent: KovDbcIndicationAgent::SetIndicationStyle(1)",
            "IndicationExitAgent: KovDbcIndicationAgent::SetCursorType(128)",
        }));
    const std::size_t again = Journal().Mark();
    EXPECT_EQ(Ui(std::string(kPanel) + c.field + " click"), "");
    EXPECT_TRUE(Journal().LinesSince(again, {"KovDialogState"}).empty());
  }
  designer.cancel();
}

TEST_F(ImportCmdTest, ItsDestructorEndsWhatItMadeInOrder) {
  ASSERT_TRUE(Start());
  designer.cancel();
  // The second argument narrows the journal to lines with these words. Agents go first, then the
  // window, then the notifications, which are handed to KovCleaner for the end of the transaction
  // instead of being ended like commands.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovHoxImportAnnotSetOtherDocAgent: KovCommand::RequestDelayedDestruction()",
       "KovHoxAnnotSetSelectionCmd: KovCommand::RequestDelayedDestruction()",
       "IndicationExitAgent: KovCommand::RequestDelayedDestruction()",
       "KovHoxImportAnnotSetSymPlane: KovCommand::RequestDelayedDestruction()",
       "KovHoxImportAnnotSetDlgOK: KovCommand::RequestDelayedDestruction()",
       "KovHoxImportAnnotSetDlgClose: KovCommand::RequestDelayedDestruction()",
       "KovHoxImportAnnotSetDlgFocus: KovCommand::RequestDelayedDestruction()",
       "KovHoxImportAnnotSetDlgClear: KovCommand::RequestDelayedDestruction()",
       "KovHoxImportAnnotSetObjectForLogicalReroute: KovCommand::RequestDelayedDestruction()",
       "KovHoxImportAnnotSetRerouteOptionChange: KovCommand::RequestDelayedDestruction()",
       "ImportAnnotationSet: KovCommand::RequestDelayedDestruction()",
       "KovCleaner::DeleteOnTransactionEnd(KovHoxClearSymPlanelNotif#1)",
       "KovCleaner::DeleteOnTransactionEnd(KovHoxFocusChangeNotif#1)",
       "KovCleaner::DeleteOnTransactionEnd(KovHoxLogObjRemovalNotif#1)",
       "KovCleaner::DeleteOnTransactionEnd(KovHoxChangeRouteOptionNotif#1)",
       "KovCleaner::DeleteOnTransactionEnd(KovHoxLogObjSelectNotif#1)"},
      {"RequestDelayedDestruction", "KovCleaner"}))
      << ::testing::PrintToString(Journal().Lines({"RequestDelayedDestruction", "KovCleaner"}));
}

TEST_F(ImportCmdTest, NamesOfAnyLengthAndCharactersArriveWhole) {
  // 100,000 letters followed by quotes, a backslash, a tab, a two-byte UTF-8 character and a
  // control character. The space before `end` closes the escape \x01; without it the e would be
  // read as another hex digit.
  const std::string name = std::string(100000, 'n') + " \"q\" \\ \t\xC3\xB8\x01 end";
  KovHoxImportAnnotSetCmd* command = Start();
  ASSERT_TRUE(command);
  // Twice, once for the set's name and once for the plane's.
  Script().Answer("KovIAlias::GetAlias").Returns(KovUnicodeString(name.c_str())).Times(2);
  designer.pick(kCover);
  designer.pick(kPlane);
  EXPECT_EQ(std::string(command->GetPanel()->GetAnnotSetName().ConvertToChar()), name);
  EXPECT_EQ(std::string(command->GetPanel()->GetSymPlaneName().ConvertToChar()), name);
  designer.cancel();
}

}  // namespace
}  // namespace importtest
