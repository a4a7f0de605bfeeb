// The annotation command base: its agents by utilisation mode, the services it holds, its start
// and end with missing host objects, the end of an edition, the workbench close, the exit by a
// click in empty space, and an edition on a locked annotation.
#include <gtest/gtest.h>

#include "CreationBaseTestSupport.h"
#include "Kov3DViewer.h"
#include "KovDrwAnnotationServices.h"
#include "KovFillDictionary.h"
#include "KovFrmEditor.h"
#include "KovFrmLayout.h"
#include "KovIndicationAgent.h"
#include "KovInstantiateComponent.h"
#include "KovPathElementAgentForPyx.h"
#include "KovSettingRepository.h"
#include "KovTPSPrsModeFilter.h"
#include "KovTPSTTRSAgent.h"

namespace {

using cmdbasetest::CreationBaseTest;
using cmdbasetest::TestCreation;

// Runs the annotation command base through a small heir against a scripted host, and checks the
// agents it builds, the host objects it can do without and the ways it ends. A test prepares
// settings, scripted answers or missing components first, because the command looks at them while
// it is constructed and started. It then starts the command, ends it by cancel, by a click in
// empty space or by closing the workbench, and inspects the command's members, the model and the
// host's journal. Journal marks limit a check to the lines written after a given step. The last
// test needs no command: it compares the registration dictionary with the table.
struct AgentLine {
  std::string name;
  KovDlgEngBehavior behaviour;
  bool filtered;
};

// Keeps the order of the state's agents, on which the callers rely. A command without an initial
// state gives an empty list instead of a null access.
std::vector<AgentLine> AgentsOf(TestCreation* command) {
  std::vector<AgentLine> lines;
  if (!command->_initialState) return lines;
  for (KovDialogAgent* agent : command->_initialState->GetDialogAgents())
    lines.push_back(
        {agent->GetName().CastToCharPtr(), agent->GetBehavior(), agent->GetFilter() != nullptr});
  return lines;
}

// Joins the names with single spaces and keeps repeats, so one string comparison checks number,
// order and duplicates together. An empty list gives an empty string.
std::string Names(const std::vector<AgentLine>& lines) {
  std::string out;
  for (auto& l : lines) out += (out.empty() ? "" : " ") + l.name;
  return out;
}

// One row per mode: the expected name of the initial state and its agents, space-separated in the
// form that Names produces.
struct ModeCase {
  KovTPSCmdModeUtilisation mode;
  const char* state;
  const char* agents;
};

class AgentsByModeTest : public CreationBaseTest, public ::testing::WithParamInterface<ModeCase> {};

// The mode decides both the state's name and its agents. Edit, for instance, uses
// "InitialEditState" with just IndicationPt and TPSClickVide, while NoPick keeps only
// TPSClickVide. The null check has to stop the test, as the state is dereferenced right after it.
TEST_P(AgentsByModeTest, TheModeDecidesTheAgents) {
  auto* command = Start(new TestCreation(GetParam().mode));
  ASSERT_NE(command->_initialState, nullptr);
  EXPECT_STREQ(command->_initialState->GetName().CastToCharPtr(), GetParam().state);
  EXPECT_EQ(Names(AgentsOf(command)), GetParam().agents);
  designer.cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AgentsByModeTest,
    ::testing::Values(
        ModeCase{KovTPSCmdModeCreateFromGeometry, "InitialState",
                 "SelectTPS DModeAgent TTRSAgent SelectTPSView IndicationPt TPSClickVide"},
        ModeCase{KovTPSCmdModeEdit, "InitialEditState", "IndicationPt TPSClickVide"},
        ModeCase{KovTPSCmdModeCreateFromGiven, "InitialState",
                 "SelectTPS SelectTPSView IndicationPt TPSClickVide"},
        ModeCase{KovTPSCmdModeAddLeader, "InitialState",
                 "SelectTPS DModeAgent TTRSAgent SelectTPSView IndicationPt TPSClickVide"},
        ModeCase{KovTPSCmdModeNoPick, "InitialState", "TPSClickVide"},
        ModeCase{KovTPSCmdModeTested, "InitialState", "TPSClickVide"}),
    [](const auto& info) { return "Mode" + std::to_string(static_cast<int>(info.param.mode)); });

// With the hot point on attachment points there are two agents named SelectTPS, one more than the
// mode table shows for the same mode.
TEST_F(CreationBaseTest, AgentsCarryTheirBehavioursAndFilters) {
  auto* command = Start(new TestCreation(KovTPSCmdModeCreateFromGeometry, 3,
                                         KovTPSCmdCreationBase::HotPointOnAttachmentPoints));
  std::vector<AgentLine> agents = AgentsOf(command);
  // This must be a fatal check: it fixes the number of agents at seven, and the loop below indexes
  // them by the expected rows.
  ASSERT_EQ(Names(agents),
            "SelectTPS SelectTPS DModeAgent TTRSAgent SelectTPSView IndicationPt TPSClickVide");
  // Row i belongs to the agent at place i in the name list above: the fourth row, {0, false}, is
  // TTRSAgent and the last, {0x10, false}, is TPSClickVide.
  std::vector<std::pair<KovDlgEngBehavior, bool>> expected = {
      {0x800800, true}, {2, true},        {0x800000, true}, {0, false},
      {0x800800, true}, {0x800024, true}, {0x10, false}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The index is printed with the name because the first two agents share theirs.
    EXPECT_EQ(agents[i].behaviour, expected[i].first) << agents[i].name << " #" << i;
    EXPECT_EQ(agents[i].filtered, expected[i].second) << agents[i].name << " #" << i;
  }
  EXPECT_EQ(command->_selectTPSAgent->GetDbcEngBehavior(), 0x8000u);
  EXPECT_EQ(command->_selectTPSAgent->GetAssocRefType(), 1);
  EXPECT_TRUE(command->_dModeAgent->GetFilter()->IsEqual(command->_prsModeFilter));
  // Three separate bits combined, 88 in total; losing or adding a single one fails the check.
  EXPECT_EQ(command->_ttrsAgent->GetCreationMode(), 16 + 8 + 64);
  // Bits 16 and 53 are set, so the value needs a 64-bit type.
  EXPECT_EQ(command->GetBehavior(), 0x20000000010000ull);
  designer.cancel();
}

// The setting wins over the constructor's argument: the command asks for attachment points but
// ends up with the default hot point behaviour, six agents instead of seven, and 0 instead of
// 0x8000 on the select agent.
TEST_F(CreationBaseTest, AttachmentPointsOnlySettingAtZeroRemovesTheSecondPick) {
  // Written before the command is made, since the agents are chosen from it at start.
  kovhost::SetSetting("KovTPSEditor", "DrwTextOnAttachmentPtsOnly", 0);
  auto* command = Start(new TestCreation(KovTPSCmdModeCreateFromGeometry, 0,
                                         KovTPSCmdCreationBase::HotPointOnAttachmentPoints));
  EXPECT_EQ(Names(AgentsOf(command)),
            "SelectTPS DModeAgent TTRSAgent SelectTPSView IndicationPt TPSClickVide");
  EXPECT_EQ(command->_selectTPSAgent->GetDbcEngBehavior(), 0u);
  EXPECT_EQ(command->_hotPointBehavior, KovTPSCmdCreationBase::HotPointDefault);
  designer.cancel();
}

TEST_F(CreationBaseTest, ComponentsAreCreatedInOrderAndAllReleased) {
  // Taken before the command exists, so that components created in its constructor are counted
  // too.
  std::size_t mark = Journal().Mark();
  Start(new TestCreation(KovTPSCmdModeCreateFromGeometry));
  // Both instantiation functions are searched together, which keeps their calls in one sequence;
  // 23 belongs to the Pyx family and the other numbers to TPS.
  std::vector<std::string> lines =
      Journal().LinesSince(mark, {"KovTPSInstantiateComponent", "KovPyxInstantiateComponent"});
  std::vector<std::string> numbers;
  // Cuts out the first argument, between the bracket and the comma. With '(' at 26 and ',' at 29
  // this takes 29 - 26 - 1 = 2 characters from 27 on.
  for (auto& l : lines) numbers.push_back(l.substr(l.find('(') + 1, l.find(',') - l.find('(') - 1));
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "24", "25", "26", "15", "23", "27", "28"}));
  designer.cancel();
  // The fixture's close checks that nothing the command held is left alive.
}

// ---- missing host objects ---------------------------------------------------------------------

struct MissingCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and get the script as
  // their argument.
  void (*remove)(kovhost::Script&);
  bool initFails;           // InitCommand answers E_UNEXPECTED (a failed check is logged)
  bool indicatorInstalled;  // Activate puts "ClickDansLeVide" on the viewer
};

class MissingHostTest : public CreationBaseTest,
                        public ::testing::WithParamInterface<MissingCase> {};

// Each row takes away one host object. The command must still start, and a cancel must leave no
// active command, even in the rows where InitCommand fails.
TEST_P(MissingHostTest, ConstructBuildActivateAndCancelWithoutIt) {
  // Has to come before the command is built, or the object would already have been fetched.
  GetParam().remove(Script());
  auto* command = Start(new TestCreation(KovTPSCmdModeCreateFromGeometry));
  bool initCheck = false;
  // Only entries that begin with this text count; other logged errors do not affect the result.
  for (auto& e : Logged("error"))
    if (e.find(">> ASSERTION FAILED ON POINTER : NULL handler") == 0) initCheck = true;
  // Compared in both directions: an unexpected failure of InitCommand is caught as well as a
  // missing one.
  EXPECT_EQ(initCheck, GetParam().initFails);
  // The indicator depends on the window and its viewer. Without either it stays null, while a
  // missing editor does not prevent it.
  EXPECT_EQ(command->_clickIndicator != nullptr, GetParam().indicatorInstalled);
  EXPECT_TRUE(designer.cancel());
  EXPECT_EQ(designer.activeCommand(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Components, MissingHostTest,
    ::testing::Values(
        MissingCase{
            "TTRSServices",
            [](kovhost::Script& s) { s.MakeComponentMissing(kovhost::ComponentFamily::TPS, 1); },
            false, true},
        MissingCase{
            "Held15",
            [](kovhost::Script& s) { s.MakeComponentMissing(kovhost::ComponentFamily::TPS, 15); },
            false, true},
        MissingCase{
            "SetServices",
            [](kovhost::Script& s) { s.MakeComponentMissing(kovhost::ComponentFamily::Pyx, 23); },
            false, true},
        MissingCase{
            "UpdateServices",
            [](kovhost::Script& s) { s.MakeComponentMissing(kovhost::ComponentFamily::TPS, 24); },
            false, true},
        MissingCase{
            "PlaneOperator",
            [](kovhost::Script& s) { s.MakeComponentMissing(kovhost::ComponentFamily::TPS, 25); },
            false, true},
        MissingCase{
            "ContextServices",
            [](kovhost::Script& s) { s.MakeComponentMissing(kovhost::ComponentFamily::TPS, 26); },
            true, true},
        MissingCase{
            "LeaderBuilder",
            [](kovhost::Script& s) { s.MakeComponentMissing(kovhost::ComponentFamily::TPS, 27); },
            false, true},
        MissingCase{
            "PositionLinks",
            [](kovhost::Script& s) { s.MakeComponentMissing(kovhost::ComponentFamily::TPS, 28); },
            false, true},
        MissingCase{"SettingsController",
                    [](kovhost::Script& s) {
                      // Looked up by name, not by family and number. Its absence fails
                      // InitCommand, yet the click indicator is still installed.
                      s.MakeNamedComponentMissing("KovTPSEditorUIPyxInfraSettingCtrl");
                    },
                    true, true},
        MissingCase{
            "Window",
            [](kovhost::Script& s) { s.Answer("KovFrmLayout::GetCurrentWindow").Returns(nullptr); },
            false, false},
        MissingCase{
            "Viewer",
            [](kovhost::Script& s) { s.Answer("KovFrmWindow::GetViewer").Returns(nullptr); }, false,
            false},
        MissingCase{
            "Editor",
            [](kovhost::Script& s) { s.Answer("KovFrmEditor::GetCurrentEditor").Returns(nullptr); },
            false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreationBaseTest, WithoutPositionLinkServicesCancelStopsBeforeGivingTheToolbarBack) {
  Script().MakeComponentMissing(kovhost::ComponentFamily::TPS, 28);
  Start(new TestCreation(KovTPSCmdModeCreateFromGeometry));
  // Set after the start, so that only lines written by the cancel are searched.
  std::size_t mark = Journal().Mark();
  designer.cancel();
  EXPECT_TRUE(Journal().LinesSince(mark, {"CancelCmdUpdateTB"}).empty());
}

// ---- the end of an edition ----------------------------------------------------------------------

class EditEndTest : public CreationBaseTest {
 protected:
  void SetUp() override {
    // The base goes first, because the text is placed in the front view that the fixture provides.
    CreationBaseTest::SetUp();
    text = kovhost::NewAnnotation(FrontView(), "text", "Text.1", "KovTPSText", 10.0, 20.0);
  }
  // An edit command on the text; the test changes the model while it runs, as a panel would.
  TestCreation* StartEdit() {
    // Given a model object instead of a mode, the command edits that object.
    auto* command = Start(new TestCreation(static_cast<kovhost::ModelObject*>(text)));
    // Set only once the command is running, so the change falls within what the command's undo
    // takes back. Made earlier, it would survive the undo and EditKept could not tell the two ends
    // apart.
    text->SetProperty("edited", true);
    return command;
  }
  // The property is the probe for undo: it is gone when the command was undone and present when
  // the edit was kept.
  bool EditKept() { return text->GetProperty("edited") != nullptr; }
  void EndByClickInEmptySpace() {
    designer.clickEmpty(KovMathPoint(200, 200, 200), KovMathVector(0, 0, -1));
  }
  kovhost::Annotation* text = nullptr;
};

// The listed calls must appear in this order, but others may lie between them; on a mismatch the
// reason is printed from why.
TEST_F(EditEndTest, ANormalEndFinalisesHighlightsAndUpdatesWithoutAssociativity) {
  StartEdit();
  std::size_t mark = Journal().Mark();
  EndByClickInEmptySpace();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  std::vector<std::string> lines = Journal().LinesSince(mark);
  std::string why;
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovITPSAnnotationPlaneOperator::FinalizeTPS(&, 1)", "Text.1: KovIPyxDrawable::GetZ(*",
       "Text.1: KovIPyxDrawable::SetZ(*", "KovITPSContextServices::HighlightObject(Text.1, 0)",
       "KovITPSUpdateServices::UpdateFeature(Text.1)", "Text.1: KovITPSVisuUpdate::Update()",
       "Text.1: KovITPSVisuUpdate::RefreshVisu(0)"},
      {}, &why))
      << why;
  // Counts over the whole journal and not from the mark, so the start of the edition must not
  // create an associative position either.
  EXPECT_EQ(Journal().Count("*CreateAssociativePosition*"), 0);
  EXPECT_TRUE(EditKept());
}

struct UndoCase {
  const char* name;
  // Runs when the edition is already active, just before it is ended.
  void (*prepare)(kovtest::HostTest&, TestCreation*);
  bool cancelled;  // ended by the designer's cancel (type 1)
  bool kept;
};

class EditUndoTest : public EditEndTest, public ::testing::WithParamInterface<UndoCase> {};

// Of the five ends only the normal one keeps the edit. A click in empty space still ends the
// command when finalising fails or the panel was cancelled, but the property set by StartEdit is
// then gone.
TEST_P(EditUndoTest, UndoesTheWholeCommandOrKeepsIt) {
  auto* command = StartEdit();
  // Called after the start, so a scripted failure meets the end of the command and not its
  // beginning.
  GetParam().prepare(*this, command);
  if (GetParam().cancelled)
    designer.cancel();
  else
    EndByClickInEmptySpace();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(EditKept(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EditUndoTest,
    ::testing::Values(UndoCase{"NormalEnd", [](kovtest::HostTest&, TestCreation*) {}, false, true},
                      UndoCase{"Cancelled", [](kovtest::HostTest&, TestCreation*) {}, true, false},
                      UndoCase{
                          "PanelCancelled",
                          [](kovtest::HostTest&, TestCreation* c) { c->_panelCancelled = true; },
                          false, false},
                      UndoCase{"FinalizeFails",
                               [](kovtest::HostTest&, TestCreation*) {
                                 // The script is fetched from the current host instance because a
                                 // lambda without captures cannot reach the test's own helpers by
                                 // name.
                                 kovhost::HostInstance::Current()
                                     ->GetScript()
                                     .Answer("KovITPSAnnotationPlaneOperator::FinalizeTPS")
                                     .Status(E_FAIL);
                               },
                               false, false},
                      UndoCase{"NoDraftingRepresentation",
                               [](kovtest::HostTest&, TestCreation*) {
                                 // A failure to get the drafting representation undoes the edition
                                 // just as a failed finalisation does.
                                 kovhost::HostInstance::Current()
                                     ->GetScript()
                                     .Answer("KovIPyxDrawable::GetDftAnnotation")
                                     .Status(E_FAIL);
                               },
                               false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing the workbench is a third kind of end: the edit stays, as after a normal end, but
// FinalizeTPS is not called.
TEST_F(EditEndTest, AWorkbenchCloseGivesTheViewerBackAndNeitherUndoesNorFinalises) {
  Kov3DViewer* viewer = kovhost::DefaultViewer();
  KovVar<KovIndicator> previous;
  previous.Attach(new KovIndicator("Previous"));
  // Installed before the command starts, so there is an earlier indicator for it to give back.
  viewer->SetIndicator(previous);
  auto* command = StartEdit();
  ASSERT_NE(command->_clickIndicator, nullptr);
  EXPECT_EQ(viewer->GetIndicator(), static_cast<KovIndicator*>(command->_clickIndicator));
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  // Counted while the command runs; closing must remove exactly two of these callbacks.
  int callbacks = layout->GetCallbackManager()->CallbackCount();
  std::size_t mark = Journal().Mark();
  designer.closeWorkbench();
  EXPECT_EQ(viewer->GetIndicator(), previous.Get());
  EXPECT_EQ(layout->GetCallbackManager()->CallbackCount(), callbacks - 2);
  EXPECT_EQ(Journal().LinesSince(mark, {"FinalizeTPS"}).size(), 0u);
  EXPECT_TRUE(EditKept());
  // Takes the test's indicator off the default viewer again, so that it is not left there after
  // the test.
  viewer->SetIndicator(nullptr);
}

// ---- exit by a click in empty space
// --------------------------------------------------------------

TEST_F(EditEndTest, EnablingTheExitTwiceLeavesOnlyTheNewAgentAbleToEnd) {
  auto* command = StartEdit();
  KovBaseUnknown_WR first(command->_clickInEmptySpaceAgent);
  KovDialogAgent* old = command->_clickInEmptySpaceAgent;
  // This reference keeps the replaced agent alive. Without it, accepting the old agent below could
  // touch a deleted object, and a new agent could even get the same address and defeat the
  // comparison.
  old->AddRef();
  command->EnableExitByClickInEmptySpace(command->_initialState, 1);
  KovDialogAgent* fresh = command->_clickInEmptySpaceAgent;
  EXPECT_NE(fresh, old);
  EXPECT_FALSE(command->_initialState->HasDialogAgent(old));
  // Accepting the replaced agent must have no effect, as the state no longer holds it; accepting
  // the new one further down ends the command.
  old->Accept();
  designer.run();
  EXPECT_NE(designer.activeCommand(), nullptr) << "the first agent no longer ends the command";
  old->Release();
  fresh->Accept();
  designer.run();
  EXPECT_EQ(designer.activeCommand(), nullptr);
}

// The heir's answer is asked at each click. While it is E_FAIL the command stays active and the
// agent's output is cleared, so the next click counts as a new one and can end the command once
// the answer is S_OK.
TEST_F(EditEndTest, AClickInEmptySpaceEndsWhenTheHeirAllowsItAndReArmsOtherwise) {
  auto* command = StartEdit();
  command->checkForInput = E_FAIL;
  EndByClickInEmptySpace();
  EXPECT_EQ(designer.activeCommand(), static_cast<KovStateCommand*>(command));
  EXPECT_FALSE(command->_clickInEmptySpaceAgent->IsOutputSet());
  command->checkForInput = S_OK;
  EndByClickInEmptySpace();
  EXPECT_EQ(designer.activeCommand(), nullptr);
}

// ---- a locked annotation
// ---------------------------------------------------------------------------

TEST_F(EditEndTest, AnEditionOfALockedAnnotationDoesNothingVisibleAndGoesAway) {
  // Scripted before construction, because the constructor itself asks for the lock and requests
  // the destruction.
  Script().Answer("KovDrwAnnotationServices::IsAnnotationLocked").Returns(true);
  std::size_t mark = Journal().Mark();
  auto* command = new TestCreation(static_cast<kovhost::ModelObject*>(text));
  EXPECT_TRUE(command->IsDestructionRequested()) << "at once, in the constructor";
  EXPECT_TRUE(command->IsAbandoned());
  // A weak reference, so it does not keep the command alive. The deletion happens in the run that
  // follows, after which the raw pointer must not be used.
  KovBaseUnknown_WR alive(command);
  designer.run();
  EXPECT_TRUE(alive.IsNull());
  EXPECT_EQ(
      Journal().LinesSince(mark, {"ActivateCmdUpdateTB", "SetIndicator", "FinalizeTPS"}).size(),
      0u);
}

// ---- the registration table
// -----------------------------------------------------------------------

TEST(RegistrationTable, TheDictionaryFollowsTheTableOrder) {
  // The table position of the last entry matched so far; each later match must not lie before it.
  std::size_t at = 0;
  int found = 0;
  for (auto& entry : kovhost::DictionaryEntries()) {
    std::string name =
        entry.kind == kovhost::DictionaryEntry::NamedCreator ? "named:" + entry.name : entry.name;
    auto begin = std::begin(kovlib::kRegistrationTable), end = std::end(kovlib::kRegistrationTable);
    auto it = std::find(begin, end, name);
    if (it == end) continue;  // the tests' own registrations
    std::size_t position = static_cast<std::size_t>(it - begin);
    // Equal positions are allowed, so a name may be registered more than once: 4, 4, 7 passes,
    // while 4, 7, 5 fails at the 5.
    EXPECT_GE(position, at) << name << " registered out of table order";
    // Moves on even after a failure, so later entries are judged against the latest match and not
    // against the highest position reached.
    at = position;
    ++found;
  }
  // The commands, interface entries and introspection builder built today; an order test over
  // an empty dictionary would pass as well.
  EXPECT_GE(found, 89) << "registrations of the table missing from the dictionary";
}

}  // namespace
