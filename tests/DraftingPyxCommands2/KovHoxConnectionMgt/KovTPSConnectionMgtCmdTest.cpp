// The connection management command on the broken-links bracket, driven as the designer drives
// it: the object picked (or selected before, or handed in as a TTRS), the window it opens, the
// manual and automatic reconnection, Check validity, the window's end and the command's cancel,
// read back from the model dump, the journal and the command's own state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>

#include "ConnectionTestSupport.h"
#include "KovDesigner.h"
#include "KovDlgContextualMenu.h"
#include "KovGraphViewer.h"
#include "KovHostLoop.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSComponent.h"
#include "KovITPSFlagNote.h"
#include "KovITPSSpecialText.h"
#include "KovInstantiateComponent.h"
#include "KovModelDump.h"
#include "KovScript.h"
#include "KovSettingRepository.h"
#include "KovTPSConnectionMgtCmd.h"
#include "KovTPSConnectionMgtWnd.h"
#include "KovTPSConnectionNotifications.h"
#include "KovTPSTTRSAgent.h"
#include "KovTPSTTRSGraphNode.h"
#include "KovTransactionLog.h"
#include "KovUndo.h"

namespace {

constexpr char kViewer[] = "KovTPSConnectionMgtWnd/KovQelMeasureGraphViewer";
constexpr char kEditor[] = "KovTPSEditor";
constexpr char kAllow[] = "BrokenLinksAutoReconnectionSetting";
constexpr char kNext[] = "BrokenLinksAutoReconnectionModeSetting";
constexpr char kFront[] = "Bracket/Annotation Set.1/Front View.1/";

class ConnectionCmdTest : public kovtest::ConnectionTest {
 protected:
  void TearDown() override {
    if (designer.activeCommand()) designer.cancel();
    kovhost::RunLoop();
    if (kept) kept->Release();
    kept = nullptr;
    kovhost::RunLoop();
    ConnectionTest::TearDown();
  }
  KovTPSConnectionMgtCmd* Cmd() const {
    return dynamic_cast<KovTPSConnectionMgtCmd*>(designer.activeCommand());
  }
  KovTPSConnectionMgtCmd* Start() {
    designer.start("KovTPSConnectionMgtCmd");
    return Cmd();
  }
  // The command built as another library builds it, on a TTRS of the set; it is kept alive past
  // its end so that its result can be read.
  KovTPSConnectionMgtCmd* Construct(const std::string& ttrs) {
    KovCommand* made = designer.construct([&] {
      auto* command = new KovTPSConnectionMgtCmd();
      command->SetTTRS(static_cast<KovITTRS*>(TTRS(ttrs)));
      kept = command;
      kept->AddRef();
      return command;
    });
    return dynamic_cast<KovTPSConnectionMgtCmd*>(made);
  }
  bool PickAnnotation(const std::string& name) { return designer.pick(kFront + name); }
  std::string State() const {
    KovTPSConnectionMgtCmd* command = Cmd();
    return command && command->GetCurrentState()
               ? command->GetCurrentState()->GetName().CastToCharPtr()
               : "";
  }
  static std::string SetDump() { return kovhost::DumpModelObject(*Set()); }
  static std::string Viewer(const std::string& action, const std::vector<std::string>& args) {
    return kovhost::PerformUi(kViewer, action, args);
  }
  static std::string Window(const std::string& action) {
    return kovhost::PerformUi("KovTPSConnectionMgtWnd", action, {});
  }
  static int Remaining(KovTPSConnectionMgtCmd* command) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(
        command->SendCommandSpecificObject("NumberOfRemainingBrokenLink", nullptr)));
  }
  std::vector<std::string> Since(std::size_t mark, const std::vector<std::string>& filter) {
    return Journal().LinesSince(mark, filter);
  }
  static std::string Title(KovTPSConnectionMgtCmd* command) {
    return command->GetWindow() ? command->GetWindow()->GetTitle().ConvertToChar() : "";
  }
  // The RGE of the set an RGE node stands for, by its geometry's dump.
  static std::string GeometryOf(const std::string& rge) {
    std::string line = kovhost::DumpModelObject(*RGE(rge));
    return line.substr(0, line.find('\n'));
  }
  // The RGE whose node the window offers for connection now ("" when none is selected).
  static std::string Offered(KovTPSConnectionMgtCmd* command) {
    KovTPSTTRSGraphNode* node =
        command->GetWindow() ? command->GetWindow()->GetSelectedNode() : nullptr;
    KovVar<KovIRGE> rge;
    if (!node || FAILED(node->GetRGE(rge.Out())) || !rge) return "";
    auto* object = dynamic_cast<const kovhost::ModelObject*>(rge->IdentityObject());
    return object ? object->Name() : "?";
  }
  mutable kovhost::Designer designer;
  KovTPSConnectionMgtCmd* kept = nullptr;
};

std::size_t Count(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [&](auto& l) { return l.find(text) != std::string::npos; }));
}

// ---- the manual path --------------------------------------------------------------------------

// Check validity tries the graph in the command's own transaction and takes it back at once; OK
// applies it and the command's end is one undo step.
TEST_F(ConnectionCmdTest, CheckValidityUndoesItsTrialAndOKKeepsTheRepairAsOneStep) {
  kovhost::SetSetting(kEditor, kAllow, 0);
  const std::string before = SetDump();
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(PickAnnotation("Datum.A"));
  EXPECT_EQ(State(), "PanelState");
  ASSERT_EQ(Viewer("context", {"1", "Connect"}), "");
  kovhost::RunLoop();
  EXPECT_EQ(State(), "ConnectState");
  ASSERT_TRUE(designer.pick("Bracket/Face.Bottom"));
  EXPECT_EQ(State(), "PanelState");
  const std::size_t mark = Journal().Mark();
  ASSERT_EQ(kovhost::PerformUi("KovTPSConnectionMgtWnd/CheckValidityButton", "click", {}), "");
  kovhost::RunLoop();
  const auto lines = Since(mark, {"KovAfrNewTransaction", "UpdateActualStatus",
                                  "KovAfrCommitTransaction", "KovAfrExecuteUndo"});
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "KovAfr::KovAfrNewTransaction(\"KovTPSConnectionMgtCmd\")");
  EXPECT_EQ(lines[1], "Datum.A: KovTPSImpactedAnnotation::UpdateActualStatus()");
  EXPECT_EQ(lines[2], "Position.1: KovTPSImpactedAnnotation::UpdateActualStatus()");
  EXPECT_EQ(lines[3].rfind("KovAfr::KovAfrCommitTransaction(", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4], "KovAfr::KovAfrExecuteUndo(1, 0)");
  EXPECT_EQ(SetDump(), before);
  ASSERT_EQ(Window("ok"), "");
  kovhost::RunLoop();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  const std::string after = SetDump();
  EXPECT_NE(after.find("rge \"RGE.2\" geometry=\"Face.Bottom\""), std::string::npos) << after;
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(SetDump(), before);
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(SetDump(), after);
}

// A picked geometry the annotation may not apply to connects nothing: by hand the command goes
// back to its panel with the graph as it was; in the automatic mode the same RGE is offered again.
TEST_F(ConnectionCmdTest, IncompatibleGeometryConnectsNothingAndTheSameRGEIsOfferedAgain) {
  for (bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "automatic" : "manual");
    kovhost::SetSetting(kEditor, kAllow, automatic ? 1 : 0);
    KovTPSConnectionMgtCmd* command = Start();
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(PickAnnotation(automatic ? "Position.1" : "Datum.A"));
    if (!automatic) {
      ASSERT_EQ(Viewer("context", {"1", "Connect"}), "");
    }
    kovhost::RunLoop();
    Script().Answer("KovIPyxAnnotationServices::IsTTRSCompatible").Returns(0).Times(1);
    const std::size_t checks = FailedChecks();
    const std::size_t mark = Journal().Mark();
    ASSERT_TRUE(designer.pick("Bracket/Hole.1"));
    EXPECT_GT(FailedChecks(), checks);
    EXPECT_EQ(Count(Since(mark, {"ConnectSelectedNode"}), "ConnectSelectedNode"), 0u);
    if (automatic) {
      EXPECT_EQ(State(), "ConnectState");
      EXPECT_EQ(Remaining(command), 3);
      EXPECT_EQ(Offered(command), "RGE.9");
    } else {
      EXPECT_EQ(State(), "PanelState");
      EXPECT_FALSE(command->GetWindow()->GetRootNode()->IsModified());
    }
    designer.cancel();
    kovhost::RunLoop();
  }
}

// ---- the automatic mode -----------------------------------------------------------------------

// Position.1's broken RGEs, found RGE.7, RGE.8, RGE.9, are offered last first; after the last
// one the mode setting decides: 0 validates (the command ends, the links repaired), 1 checks and
// the window stays open, 2 leaves it open in its plain mode.
TEST_F(ConnectionCmdTest, TheWalkOffersTheLastFoundFirstAndTheModeSettingDecidesTheEnd) {
  struct Row {
    int next;
    bool ends;
    bool checked;
  };
  for (const Row& row : {Row{0, true, false}, Row{1, false, true}, Row{2, false, false}}) {
    SCOPED_TRACE(row.next);
    kovhost::SetSetting(kEditor, kNext, row.next);
    const std::string before = SetDump();
    KovTPSConnectionMgtCmd* command = Start();
    ASSERT_NE(command, nullptr);
    const std::size_t mark = Journal().Mark();
    ASSERT_TRUE(PickAnnotation("Position.1"));
    EXPECT_TRUE(command->IsAutoModeRunning());
    EXPECT_EQ(Title(command), "KovTPSConnectionMgtWnd:TitleAutoMode");
    EXPECT_EQ(command->GetWindow()->GetScope(), 2);
    std::vector<std::string> offered;
    for (const char* hole : {"Bracket/Hole.1", "Bracket/Hole.2", "Bracket/Hole.3"}) {
      offered.push_back(Offered(command));
      ASSERT_TRUE(designer.pick(hole));
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"RGE.9", "RGE.8", "RGE.7"}));
    EXPECT_EQ(Count(Since(mark, {"KovAfrNewTransaction"}), "\"KovTPSConnectionMgtCmd\""),
              row.checked ? 1u : 0u);
    if (row.ends) {
      EXPECT_EQ(designer.activeCommand(), nullptr);
      EXPECT_EQ(GeometryOf("RGE.9"), "rge \"RGE.9\" geometry=\"Hole.1\"");
      EXPECT_EQ(GeometryOf("RGE.7"), "rge \"RGE.7\" geometry=\"Hole.3\"");
      ASSERT_TRUE(designer.undo());
    } else {
      EXPECT_EQ(State(), "PanelState");
      EXPECT_FALSE(command->IsAutoModeRunning());
      EXPECT_EQ(Title(command), "KovTPSConnectionMgtWnd:TitleNoAutoMode");
      EXPECT_EQ(Remaining(command), 0);
      EXPECT_EQ(SetDump(), before);
      designer.cancel();
      kovhost::RunLoop();
    }
    EXPECT_EQ(SetDump(), before);
  }
}

// A connection the window could not make (no node pending any more) is no success: the RGE stays
// in the list and is offered again, where a walk that ignored the window's answer would drop it.
TEST_F(ConnectionCmdTest, AFailedConnectionKeepsItsRGEAndOffersItAgain) {
  KovTPSConnectionMgtCmd* command = Start();
  ASSERT_NE(command, nullptr);
  ASSERT_TRUE(PickAnnotation("Position.1"));
  ASSERT_EQ(Offered(command), "RGE.9");
  command->GetWindow()->SetSelectedNode(nullptr);
  const std::size_t checks = FailedChecks();
  ASSERT_TRUE(designer.pick("Bracket/Hole.1"));
  EXPECT_GT(FailedChecks(), checks);
  EXPECT_EQ(Remaining(command), 3);
  EXPECT_EQ(State(), "ConnectState");
  EXPECT_EQ(Offered(command), "RGE.9");
  EXPECT_EQ(GeometryOf("RGE.9"), "rge \"RGE.9\" geometry=none");
  ASSERT_TRUE(designer.pick("Bracket/Hole.1"));
  EXPECT_EQ(Remaining(command), 2);
  EXPECT_EQ(Offered(command), "RGE.8");
}

// A skip, then the others completed: neither OK nor Check validity, whatever the setting. A skip
// that empties the list (only a direct notification can, the menu offers none with one left)
// ends the walk all the same instead of leaving the command in its automatic state.
TEST_F(ConnectionCmdTest, ASkipSuppressesTheEndAndASkipOfTheLastEndsTheWalk) {
  for (bool skipLast : {false, true}) {
    SCOPED_TRACE(skipLast ? "the last skipped" : "the first skipped");
    kovhost::SetSetting(kEditor, kNext, 0);
    KovTPSConnectionMgtCmd* command = Start();
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(PickAnnotation("Position.1"));
    const std::size_t mark = Journal().Mark();
    auto skip = [&] {
      KovVar<KovTPSSkipConnectionNotification> note;
      note.Attach(new KovTPSSkipConnectionNotification);
      designer.send(command->GetWindow(), command, note);
      kovhost::RunLoop();
    };
    if (!skipLast) skip();
    ASSERT_TRUE(designer.pick("Bracket/Hole.2"));
    ASSERT_TRUE(designer.pick("Bracket/Hole.3"));
    if (skipLast) skip();
    EXPECT_TRUE(command->WasSkipped());
    EXPECT_EQ(State(), "PanelState");
    EXPECT_FALSE(command->IsAutoModeRunning());
    EXPECT_EQ(Remaining(command), 0);
    EXPECT_EQ(Count(Since(mark, {"KovAfrNewTransaction"}), "\"KovTPSConnectionMgtCmd\""), 0u);
    EXPECT_EQ(Count(Since(mark, {"ValidateDialog"}), "ValidateDialog"), 0u);
    designer.cancel();
    kovhost::RunLoop();
  }
}

// The window's menu offers the skip only while more than one link is left.
TEST_F(ConnectionCmdTest, NoSkipIsOfferedWithOneLinkLeft) {
  struct Row {
    const char* annotation;
    int remaining;
    bool skip;
  };
  for (const Row& row : {Row{"Datum.A", 1, false}, Row{"Position.1", 3, true}}) {
    SCOPED_TRACE(row.annotation);
    KovTPSConnectionMgtCmd* command = Start();
    ASSERT_TRUE(PickAnnotation(row.annotation));
    EXPECT_EQ(Remaining(command), row.remaining);
    KovTPSTTRSGraphNode* node = command->GetWindow()->GetSelectedNode();
    ASSERT_NE(node, nullptr);
    command->GetWindow()->BuildNodeContextMenu(node);
    std::vector<std::string> items;
    KovDlgContextualMenu* menu = command->GetWindow()->GetViewer()->GetContextualMenu();
    for (int i = 0; menu && i < menu->GetChildCount(); ++i)
      items.push_back(menu->GetChild(i)->GetName().CastToCharPtr());
    EXPECT_EQ(std::count(items.begin(), items.end(), "SkipConnection"), row.skip ? 1 : 0);
    EXPECT_EQ(std::count(items.begin(), items.end(), "StopAutoMode"), 1);
    designer.cancel();
    kovhost::RunLoop();
  }
}

// "NumberOfRemainingBrokenLink": 0 before the mode, the links left during it and after a stop;
// any other key answers null.
TEST_F(ConnectionCmdTest, TheRemainingLinksBeforeDuringAndAfterAStop) {
  KovTPSConnectionMgtCmd* command = Start();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(Remaining(command), 0);
  EXPECT_EQ(command->SendCommandSpecificObject("KovViewer", nullptr), nullptr);
  EXPECT_EQ(command->SendCommandSpecificObject(nullptr, nullptr), nullptr);
  ASSERT_TRUE(PickAnnotation("Position.1"));
  EXPECT_EQ(Remaining(command), 3);
  ASSERT_TRUE(designer.pick("Bracket/Hole.1"));
  EXPECT_EQ(Remaining(command), 2);
  command->GetWindow()->StopAutoMode();
  kovhost::RunLoop();
  EXPECT_EQ(State(), "PanelState");
  EXPECT_EQ(Title(command), "KovTPSConnectionMgtWnd:TitleNoAutoMode");
  EXPECT_EQ(Remaining(command), 2);
  EXPECT_EQ(command->SendCommandSpecificObject("NumberOfRemainingLinks", nullptr), nullptr);
}

// The allow setting: 1 or unreadable (absent, a failed read, no repository: a failed check)
// starts the mode on an object with broken links; another value opens the plain window.
TEST_F(ConnectionCmdTest, TheAllowSettingAtZeroAbsentAndUnreadable) {
  struct Row {
    const char* name;
    void (*prepare)();
    bool automatic;
    bool check;
  };
  const Row rows[] = {
      {"1", [] { kovhost::SetSetting(kEditor, kAllow, 1); }, true, false},
      {"0", [] { kovhost::SetSetting(kEditor, kAllow, 0); }, false, false},
      {"2", [] { kovhost::SetSetting(kEditor, kAllow, 2); }, false, false},
      {"absent", [] { kovhost::RemoveSetting(kEditor, kAllow); }, true, true},
      {"read fails", [] { kovhost::MakeSettingReadFail(kEditor, kAllow); }, true, true},
      {"no repository", [] { kovhost::MakeRepositoryUnavailable(kEditor); }, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    kovhost::SetSetting(kEditor, kAllow, 1);
    kovhost::MakeSettingReadFail(kEditor, kAllow, false);
    kovhost::MakeRepositoryUnavailable(kEditor, false);
    row.prepare();
    KovTPSConnectionMgtCmd* command = Start();
    const std::size_t checks = FailedChecks();
    ASSERT_TRUE(PickAnnotation("Datum.A"));
    EXPECT_EQ(command->IsAutoModeRunning(), row.automatic);
    EXPECT_EQ(State(), row.automatic ? "ConnectState" : "PanelState");
    EXPECT_EQ(FailedChecks() > checks, row.check);
    designer.cancel();
    kovhost::RunLoop();
  }
}

// An object without broken links opens the plain window even when the mode is allowed.
TEST_F(ConnectionCmdTest, AnObjectWithoutBrokenLinksOpensThePlainWindow) {
  KovTPSConnectionMgtCmd* command = Start();
  ASSERT_TRUE(PickAnnotation("Text.1"));
  EXPECT_EQ(State(), "PanelState");
  EXPECT_FALSE(command->IsAutoModeRunning());
  EXPECT_EQ(Title(command), "KovTPSConnectionMgtWnd:TitleNoAutoMode");
  EXPECT_EQ(Remaining(command), 0);
  EXPECT_EQ(command->GetWindow()->GetScope(), 0);
}

// ---- the object --------------------------------------------------------------------------------

// What the designer selected before the start values the first agents at once: an annotation with
// broken links starts the mode, one without opens the window, a face gives its TTRS (the global
// scope).
TEST_F(ConnectionCmdTest, ThePreselectionIsTakenAtTheStart) {
  struct Row {
    std::string path;
    const char* state;
    int scope;
  };
  const Row rows[] = {{kFront + std::string("Datum.A"), "ConnectState", 2},
                      {kFront + std::string("Text.1"), "PanelState", 0},
                      {"Bracket/Face.Top", "PanelState", 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    designer.select({row.path});
    KovTPSConnectionMgtCmd* command = Start();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(State(), row.state);
    ASSERT_NE(command->GetWindow(), nullptr);
    EXPECT_EQ(command->GetWindow()->GetScope(), row.scope);
    designer.cancel();
    kovhost::RunLoop();
    designer.select(std::vector<KovPathElement*>{});
  }
}

// A constructed geometry stands for its first TTRS: broken links start the mode, sound ones open
// the window, in the global scope either way.
TEST_F(ConnectionCmdTest, AConstructedGeometryGivesItsTTRS) {
  struct Row {
    const char* name;
    kovhost::ModelObject* geometry;
    const char* state;
  };
  const Row rows[] = {{"Axis Over Face", Geometry("Face.Top"), "PanelState"},
                      {"Axis Over Nothing", nullptr, "ConnectState"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* axis = kovhost::AddNew<kovhost::ConstructedGeometry>(Set(), row.name);
    axis->AddTTRS(NewTTRS(std::string(row.name) + " TTRS", {row.geometry}));
    KovTPSConnectionMgtCmd* command = Start();
    ASSERT_TRUE(designer.pick(std::string(kovtest::kBrokenLinksSet) + "/" + row.name));
    EXPECT_EQ(State(), row.state);
    ASSERT_NE(command->GetWindow(), nullptr);
    EXPECT_EQ(command->GetWindow()->GetScope(), 2);
    designer.cancel();
    kovhost::RunLoop();
  }
}

// The new geometry of a flag note, a NOA or a text may be a feature or a product occurrence (the
// geometry agent's kind 88); other annotations keep the kind the agent was made with (16).
TEST_F(ConnectionCmdTest, FlagNotesNOAsAndTextsMayTakeFeaturesAndOccurrences) {
  kovhost::SetSetting(kEditor, kAllow, 0);
  struct Row {
    const char* kind;
    const char* name;
    const IID* type;
    int selection;
  };
  const Row rows[] = {{"flag-note", "Flag Note.9", &IID_KovITPSFlagNote, 88},
                      {"noa", "NOA.9", &IID_KovITPSNoa, 88},
                      {"text", "Text.1", nullptr, 88},
                      {"datum", "Datum.A", nullptr, 16},
                      {"gdt", "Position.1", nullptr, 16}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.type) NewAnnotation(row.kind, row.name, TTRS("TTRS.1"), row.type);
    KovTPSConnectionMgtCmd* command = Start();
    ASSERT_TRUE(PickAnnotation(row.name));
    EXPECT_EQ(State(), "PanelState");
    EXPECT_EQ(command->GetGeometryAgent()->GetSelectionKind(), row.selection);
    designer.cancel();
    kovhost::RunLoop();
  }
}

// A pick of an annotation that may not be worked on is refused without a word; a missing set
// component is an internal check.
TEST_F(ConnectionCmdTest, TheFourPickRefusals) {
  struct Row {
    const char* name;
    const char* target;
    std::function<void()> prepare;
    bool check;
  };
  const Row rows[] = {
      {"no access", "Datum.A",
       [this] {
         Script()
             .Answer("KovITPSModificationAccess::IsAccessGranted")
             .Returns(static_cast<unsigned char>(0));
       },
       false},
      {"not modifiable", "Datum.A",
       [] { Annotation("Datum.A")->SetProperty(kovhost::keys::NotModifiable, true); }, false},
      {"reference frame", "Frame.9",
       [] { NewAnnotation("reference-frame", "Frame.9", TTRS("TTRS.1")); }, false},
      {"set services", "Datum.A",
       [this] {
         Script()
             .Answer("KovIPyxSetServices::CheckAnnotation")
             .Returns(static_cast<unsigned char>(0));
       },
       false},
      {"no set component", "Datum.A",
       [this] { Script().MakeComponentMissing(kovhost::ComponentFamily::Pyx, 23); }, true},
  };
  kovhost::SetSetting(kEditor, kAllow, 0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    KovTPSConnectionMgtCmd* command = Start();
    ASSERT_NE(command, nullptr);
    row.prepare();
    const std::size_t checks = FailedChecks();
    designer.pick(kFront + std::string(row.target));
    EXPECT_EQ(State(), "SelectAnnotationState");
    EXPECT_EQ(command->GetWindow(), nullptr);
    EXPECT_FALSE(command->GetTPSSelectionAgent()->IsOutputSet());
    EXPECT_EQ(FailedChecks() > checks, row.check);
    designer.cancel();
    kovhost::RunLoop();
    Script().MakeComponentMissing(kovhost::ComponentFamily::Pyx, 23, false);
    Script().ClearAnswers("KovITPSModificationAccess::IsAccessGranted");
    Script().ClearAnswers("KovIPyxSetServices::CheckAnnotation");
    Annotation("Datum.A")->RemoveProperty(kovhost::keys::NotModifiable);
  }
}

// A working mode the context services refuse ends the command at once, the model untouched.
TEST_F(ConnectionCmdTest, AFailingWorkingModeEndsTheCommand) {
  const std::string before = SetDump();
  Script().Answer("KovITPSContextServices::ManageWorkingMode").Status(E_FAIL);
  ASSERT_NE(Start(), nullptr);
  PickAnnotation("Position.1");
  kovhost::RunLoop();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(SetDump(), before);
}

// ---- a TTRS handed in --------------------------------------------------------------------------

TEST_F(ConnectionCmdTest, SetTTRSRefusesNullAndASecondReleasesTheFirst) {
  KovVar<KovTPSConnectionMgtCmd> command;
  command.Attach(new KovTPSConnectionMgtCmd());
  const std::size_t checks = FailedChecks();
  EXPECT_EQ(command->SetTTRS(nullptr), E_UNEXPECTED);
  EXPECT_GT(FailedChecks(), checks);
  EXPECT_FALSE(command->IsTTRSHandedIn());
  kovhost::TTRS* first = TTRS("TTRS.1");
  kovhost::TTRS* second = TTRS("TTRS.2");
  const int firstCount = first->RefCount();
  const int secondCount = second->RefCount();
  ASSERT_EQ(command->SetTTRS(static_cast<KovITTRS*>(first)), S_OK);
  EXPECT_EQ(first->RefCount(), firstCount + 1);
  ASSERT_EQ(command->SetTTRS(static_cast<KovITTRS*>(second)), S_OK);
  EXPECT_EQ(first->RefCount(), firstCount);
  EXPECT_EQ(second->RefCount(), secondCount + 1);
  EXPECT_TRUE(command->IsTTRSHandedIn());
  KovITTRS* result = reinterpret_cast<KovITTRS*>(std::uintptr_t{1});
  EXPECT_EQ(command->GetResultTTRS(result), E_UNEXPECTED);
  EXPECT_EQ(result, reinterpret_cast<KovITTRS*>(std::uintptr_t{1}));
}

// A TTRS handed in starts at once (the mode too when its links are broken), in the global scope,
// and no end of the command undoes anything: its caller owns the undo.
TEST_F(ConnectionCmdTest, AHandedInTTRSStartsAtOnceAndNoCancelUndoes) {
  struct Row {
    const char* ttrs;
    const char* state;
    const char* end;
  };
  const Row rows[] = {{"TTRS.1", "PanelState", "cancel"},
                      {"TTRS.1", "PanelState", "window cancel"},
                      {"TTRS.2", "ConnectState", "close"},
                      {"TTRS.2", "ConnectState", "cancel"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.ttrs) + " " + row.end);
    const std::size_t mark = Journal().Mark();
    KovTPSConnectionMgtCmd* command = Construct(row.ttrs);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(State(), row.state);
    ASSERT_NE(command->GetWindow(), nullptr);
    EXPECT_EQ(command->GetWindow()->GetScope(), 2);
    EXPECT_EQ(Count(Since(mark, {"ManageOwnerBehaviorMessage"}), "Reconnect"), 0u);
    if (std::string(row.end) == "cancel")
      designer.cancel();
    else
      Window(std::string(row.end) == "close" ? "close" : "cancel");
    kovhost::RunLoop();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_EQ(Count(Since(mark, {"ExecuteUndoAtEnd"}), "ExecuteUndoAtEnd"), 0u);
    kept->Release();
    kept = nullptr;
    kovhost::RunLoop();
  }
}

// The result: none before an applied OK or after a cancel; after the OK the root TTRS of the
// graph, with a reference the caller gives back.
TEST_F(ConnectionCmdTest, TheResultTTRSAfterAnAppliedOKOnly) {
  for (bool applied : {false, true}) {
    SCOPED_TRACE(applied ? "OK" : "Cancel");
    kovhost::SetSetting(kEditor, kAllow, 0);
    KovTPSConnectionMgtCmd* command = Construct("TTRS.2");
    ASSERT_NE(command, nullptr);
    KovITTRS* result = nullptr;
    EXPECT_EQ(command->GetResultTTRS(result), E_UNEXPECTED);
    EXPECT_EQ(result, nullptr);
    ASSERT_EQ(Viewer("context", {"1", "Connect"}), "");
    kovhost::RunLoop();
    ASSERT_TRUE(designer.pick("Bracket/Face.Bottom"));
    Window(applied ? "ok" : "cancel");
    kovhost::RunLoop();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_EQ(kept->GetResultTTRS(result), applied ? S_OK : E_UNEXPECTED);
    if (applied) {
      ASSERT_NE(result, nullptr);
      EXPECT_EQ(dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(result)),
                static_cast<kovhost::ModelObject*>(TTRS("TTRS.2")));
      result->Release();
      // The command never undoes; its caller does.
      EXPECT_EQ(GeometryOf("RGE.2"), "rge \"RGE.2\" geometry=\"Face.Bottom\"");
      KovAfrExecuteUndo(1);
    } else {
      EXPECT_EQ(result, nullptr);
    }
    kept->Release();
    kept = nullptr;
    kovhost::RunLoop();
  }
}

// ---- the window's end ---------------------------------------------------------------------------

// OK on a linked pattern text clears its links, pattern TTRS first; the command's normal end after
// an applied OK has the editor's UI services update the annotation.
TEST_F(ConnectionCmdTest, OKClearsAPatternTextsLinksAndTheEndUpdatesTheAnnotation) {
  kovhost::SetSetting(kEditor, kAllow, 0);
  kovhost::Annotation* text =
      NewAnnotation("pattern-text", "Pattern Text.9", TTRS("TTRS.2"), &IID_KovITPSText);
  KovITPSSpecialText_var special(
      static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(text)));
  ASSERT_FALSE(!special);
  special->SetPatternTTRS(static_cast<KovITTRS*>(TTRS("Hole Pattern")));
  ASSERT_TRUE(special->IsLinked());
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(PickAnnotation("Pattern Text.9"));
  ASSERT_EQ(Viewer("context", {"1", "Connect"}), "");
  kovhost::RunLoop();
  ASSERT_TRUE(designer.pick("Bracket/Face.Bottom"));
  const std::size_t mark = Journal().Mark();
  ASSERT_EQ(Window("ok"), "");
  kovhost::RunLoop();
  EXPECT_EQ(Since(mark, {"KovITPSSpecialText", "UpdateManagement"}),
            (std::vector<std::string>{
                "Pattern Text.9: KovITPSSpecialText::IsLinked()",
                "Pattern Text.9: KovITPSSpecialText::SetPatternTTRS(null)",
                "Pattern Text.9: KovITPSSpecialText::SetTTRS(null)",
                "KovTPSUIResourcesServices::UpdateManagement(ptr, Pattern Text.9, null)"}));
  EXPECT_FALSE(special->IsLinked());
}

// A cancel in each state, by the designer or by the window, leaves the model as it was.
TEST_F(ConnectionCmdTest, ACancelInEachStateLeavesTheModelAsItWas) {
  struct Row {
    const char* name;
    int allow;
    std::vector<std::string> steps;
  };
  const Row rows[] = {
      {"before a pick", 1, {}},
      {"panel", 0, {"pick Datum.A"}},
      {"connect", 0, {"pick Datum.A", "connect"}},
      {"connected", 0, {"pick Datum.A", "connect", "face", "check"}},
      {"automatic", 1, {"pick Position.1", "hole"}},
  };
  for (const Row& row : rows)
    for (const char* end : {"cancel", "window cancel", "close"}) {
      SCOPED_TRACE(std::string(row.name) + ", " + end);
      if (row.steps.empty() && std::string(end) != "cancel") continue;
      kovhost::SetSetting(kEditor, kAllow, row.allow);
      const std::string before = SetDump();
      ASSERT_NE(Start(), nullptr);
      for (const std::string& step : row.steps) {
        if (step.rfind("pick ", 0) == 0) {
          ASSERT_TRUE(PickAnnotation(step.substr(5)));
        }
        if (step == "connect") {
          ASSERT_EQ(Viewer("context", {"1", "Connect"}), "");
        }
        if (step == "face") {
          ASSERT_TRUE(designer.pick("Bracket/Face.Bottom"));
        }
        if (step == "hole") {
          ASSERT_TRUE(designer.pick("Bracket/Hole.1"));
        }
        if (step == "check")
          kovhost::PerformUi("KovTPSConnectionMgtWnd/CheckValidityButton", "click", {});
        kovhost::RunLoop();
      }
      const std::size_t steps = kovhost::TransactionLog::Current().DocumentSteps().size();
      if (std::string(end) == "cancel")
        designer.cancel();
      else
        Window(std::string(end) == "close" ? "close" : "cancel");
      kovhost::RunLoop();
      EXPECT_EQ(designer.activeCommand(), nullptr);
      EXPECT_EQ(SetDump(), before);
      EXPECT_EQ(kovhost::TransactionLog::Current().DocumentSteps().size(), steps);
    }
}

// A graph that could not be built whole (no TTRS agent) leaves a command only a cancel ends; the
// cancel restores the model.
TEST_F(ConnectionCmdTest, AGraphStoppedByAMissingAgentWaitsForACancel) {
  Script()
      .Answer("KovTPSTTRSAgent::CreateTTRSAgent")
      .Status(E_FAIL)
      .Outputs(static_cast<KovTPSTTRSAgent*>(nullptr));
  const std::string before = SetDump();
  const std::size_t checks = FailedChecks();
  KovTPSConnectionMgtCmd* command = Start();
  ASSERT_NE(command, nullptr);
  EXPECT_GT(FailedChecks(), checks);
  designer.pick(kFront + std::string("Datum.A"));
  EXPECT_EQ(State(), "SelectAnnotationState");
  EXPECT_EQ(command->GetWindow(), nullptr);
  EXPECT_TRUE(designer.cancel());
  kovhost::RunLoop();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(SetDump(), before);
}

}  // namespace
