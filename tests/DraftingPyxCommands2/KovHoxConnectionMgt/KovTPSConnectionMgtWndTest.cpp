// The connection window opened in code on the broken-links bracket, under a father command that
// records what the window sends it, driven as the designer drives it (`ui` actions) and read back
// from `dump ui`: the list and its scopes, the graph editing and menus, the check and OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "ConnectionTestSupport.h"
#include "KovDialog.h"
#include "KovDlgContextualMenu.h"
#include "KovDlgDialog.h"
#include "KovDlgMultiList.h"
#include "KovDlgNotify.h"
#include "KovGraphViewer.h"
#include "KovHostLoop.h"
#include "KovInstantiateComponent.h"
#include "KovModelDump.h"
#include "KovScript.h"
#include "KovTPSConnectionMgtWnd.h"
#include "KovTPSTTRSGraphNode.h"
#include "KovUndo.h"

namespace {

// The command the window reports to: every notification of the window's that it is sent, by
// class, in order (what the window publishes to its listeners is not sent to it).
class Father : public KovCommand {
 public:
  Father() : KovCommand("ConnectionTestFather") {}
  // The nine listed kinds are recorded by class name and answered with true, so the base class
  // doesn't see them. Everything else goes on to KovCommand. A null notification gets an empty
  // kind, which isn't in the list, so it is passed on too.
  bool HostOffer(KovCommand* sender, KovNotification* notification) override {
    static const std::vector<std::string> kinds{
        "KovTPSStartConnectionNotification", "KovTPSEndConnectionNotification",
        "KovTPSCheckValidityNotification",   "KovTPSStopAutoModeNotification",
        "KovTPSSkipConnectionNotification",  "KovTPSDeleteConnectionNotification",
        "KovDlgDiaOKNotification",           "KovDlgDiaCANCELNotification",
        "KovDlgWindCloseNotification"};
    const std::string kind = notification ? notification->IsA() : "";
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
      return KovCommand::HostOffer(sender, notification);
    received.push_back(kind);
    return true;
  }
  // The answer is a number cast to a pointer and must never be dereferenced: with `remaining` at 2
  // the caller gets the pointer value 2. Any other name is left to the base class.
  void* SendCommandSpecificObject(const char* name, KovNotification* n) override {
    // As the command answers: the count in the pointer's place.
    if (std::string(name) == "NumberOfRemainingBrokenLink")
      return reinterpret_cast<void*>(static_cast<std::intptr_t>(remaining));
    return KovCommand::SendCommandSpecificObject(name, n);
  }
  // Grows for as long as the father lives, which is the whole test even when several windows are
  // opened in turn. A test that compares a later phase clears it first.
  std::vector<std::string> received;
  // The node menu in the automatic mode depends on it: at 2 SkipConnection is offered, at 1 it is
  // not.
  int remaining = 2;
};

// Holds one window and one father at a time as plain pointers. Both are let go by a delayed
// request followed by a run of the host loop, so a test that opens several windows must do the
// same and null `window` before the next Open.
class ConnectionWndTest : public kovtest::ConnectionTest {
 protected:
  // Destruction is only requested here, and the loop has to run for the requests to be served.
  // That comes before the base TearDown, so the window and its father don't outlive what the base
  // class clears. Either pointer may be null: tests often release their window themselves.
  void TearDown() override {
    if (window) window->RequestDelayedDestruction();
    window = nullptr;
    if (father) father->RequestDelayedDestruction();
    father = nullptr;
    kovhost::RunLoop();
    ConnectionTest::TearDown();
  }
  // A template so that the static type of the argument picks the window's constructor: KovITPS*
  // for an annotation, KovITTRS* for a TTRS. The father is made on the first call and reused
  // afterwards, while `window` is simply overwritten. The loop runs last, so that what the opening
  // has posted is done before the test reads the window.
  template <class T>
  void Open(T* object) {
    if (!father) father = new Father();
    window = new KovTPSConnectionMgtWnd(object);
    window->SetFather(father);
    window->SetVisibility(KovDlgShow);
    kovhost::RunLoop();
  }
  // The cast to the interface fixes T in Open; without it T would be the host's own annotation
  // type.
  void OpenOn(const std::string& annotation) {
    Open(static_cast<KovITPS*>(Annotation(annotation)));
  }
  void OpenOnTTRS(const std::string& ttrs) { Open(static_cast<KovITTRS*>(TTRS(ttrs))); }
  // Widget paths are relative to the connection window. The actions return a text, and the tests
  // take an empty one to mean that the action went through.
  std::string Ui(const std::string& widget, const std::string& action,
                 const std::vector<std::string>& args = {}) {
    return kovhost::PerformUi("KovTPSConnectionMgtWnd/" + widget, action, args);
  }
  std::string Viewer(const std::string& action, const std::vector<std::string>& args = {}) {
    return Ui("KovQelMeasureGraphViewer", action, args);
  }

 public:
  // Public door to the protected DumpLines, with the text to look for made mandatory.
  static std::vector<std::string> DumpLinesOf(const std::string& containing) {
    return DumpLines(containing);
  }

 protected:
  // The lines of `dump ui` that contain a text.
  static std::vector<std::string> DumpLines(const std::string& containing = "") {
    // Lines keep their indentation, so comparing whole lines also checks how deep a widget or node
    // sits. An empty text is found in each line, which makes the default return the full dump. No
    // match gives an empty vector, so `.at(0)` on the result throws and fails the test.
    std::vector<std::string> lines;
    std::stringstream dump(kovhost::DumpUi());
    for (std::string line; std::getline(dump, line);)
      if (line.find(containing) != std::string::npos) lines.push_back(line);
    return lines;
  }
  // The RGE the command hands over after the designer picked geometry: the first of its TTRS.
  KovIRGE* PickedRGE(const std::string& geometry) {
    // The TTRS has to exist before the RGE can be looked up, because the lookup goes by name:
    // "Face.Left" gives the TTRS "Picked.Face.Left" and the RGE "Picked.Face.Left.RGE.1".
    kovhost::TTRS* ttrs = NewTTRS("Picked." + geometry, {Geometry(geometry)});
    return static_cast<KovIRGE*>(RGE("Picked." + geometry + ".RGE.1"));
    (void)ttrs;
  }
  // The designer connects each broken RGE node of the pattern (its nodes 10, 12 and 14).
  void Connect(const std::string& node, const std::string& geometry) {
    // The menu item comes first: it selects the node and starts the connection, and
    // ConnectSelectedNode then works on that selection. The father hears a start and an end
    // notification for each call made by hand.
    EXPECT_EQ(Viewer("context", {node, "Connect"}), "");
    window->ConnectSelectedNode(PickedRGE(geometry));
    kovhost::RunLoop();
  }
  // Gives all three broken nodes a geometry, which is what makes both OK and the check button
  // sensitive on Position.1.
  void ConnectAll() {
    Connect("10", "Face.Left");
    Connect("12", "Face.Right");
    Connect("14", "Face.Front");
  }
  // The items the node menu (or the viewer's own) offers.
  std::vector<std::string> MenuItems() {
    // Reads the menu left by the latest "context" action, so one must have been performed just
    // before. A missing menu and an empty one both give an empty vector.
    std::vector<std::string> items;
    KovDlgContextualMenu* menu = window->GetViewer()->GetContextualMenu();
    for (int i = 0; menu && i < menu->GetChildCount(); ++i)
      items.push_back(menu->GetChild(i)->GetName().CastToCharPtr());
    return items;
  }
  KovTPSConnectionMgtWnd* window = nullptr;
  Father* father = nullptr;
};

// Used for failure messages, one line of text per entry.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}
std::string Utf8(const KovUnicodeString& text) {
  return text.ConvertToChar();
}
// The statuses and impact types as the list prints them: the resource key itself, with the quotes
// that the dump puts around it.
const std::string kOK = "\"KovTPSConnectionMgtWnd:StatusOK\"";
const std::string kKO = "\"KovTPSConnectionMgtWnd:StatusKO\"";
const std::string kUnknown = "\"KovTPSConnectionMgtWnd:StatusUnknown\"";
const std::string kByGeometry = "\"KovTPSConnectionMgtWnd:ByGeometry\"";

// ---- the window, its list and its scopes --------------------------------------------------------

TEST_F(ConnectionWndTest, OnAnAnnotationTheScopeIsUniqueAndTheUnmodifiedGraphListsNothing) {
  // The mark narrows the failure message to the viewer calls made since here, while the two counts
  // look at the whole journal.
  const std::size_t mark = Journal().Mark();
  OpenOn("Datum.A");
  // Scope 0 goes with the UniqueScopeButton and scope 2 with the GlobalScopeButton, as the radio
  // lines in this and the next tests show.
  EXPECT_EQ(window->GetScope(), 0);
  EXPECT_EQ(
      Journal().Count("*KovGraphViewer(GraphFrame, \"KovQelMeasureGraphViewer\", 262144, 375, "
                      "160, 8)"),
      1)
      << Joined(Journal().LinesSince(mark, {"KovGraphViewer"}));
  EXPECT_EQ(Journal().Count("*KovGraph::setLayoutStyle(2)"), 1);
  EXPECT_EQ(DumpLines("window \"KovTPSConnectionMgtWnd\""),
            std::vector<std::string>{"  window \"KovTPSConnectionMgtWnd\" style 0x1000C00 ok off "
                                     "cancel on apply on title "
                                     "\"KovTPSConnectionMgtWnd:TitleNoAutoMode\""});
  EXPECT_EQ(DumpLines("node "),
            (std::vector<std::string>{"          node 0 \"TTRS.2\" [I_TTRSNode]",
                                      "            node 1 \" ? \" [I_TTRSNode]"}));
  EXPECT_EQ(DumpLines("Scope"),
            (std::vector<std::string>{"      frame \"ScopeFrame\"", "        label \"ScopeLabel\"",
                                      "        radio \"UniqueScopeButton\" on",
                                      "        radio \"LocalScopeButton\" off",
                                      "        radio \"GlobalScopeButton\" off",
                                      "      separator \"SeparatorScopeAndListLabelFrame\""}));
  EXPECT_EQ(DumpLines("CheckValidityButton"),
            std::vector<std::string>{"        button \"CheckValidityButton\" disabled"});
  EXPECT_EQ(DumpLines("multilist"),
            std::vector<std::string>{"      multilist \"ImpactAnnotList\" lines 0 selected ()"});
  // Nothing has been modified yet, so no annotation is impacted. That is also why the list has no
  // lines and the check button is disabled.
  EXPECT_TRUE(window->ImpactedAnnotations().empty());
  EXPECT_EQ(FailedChecks(), 0u);
}

// Two failing lookups are scripted, and they hit the first two columns: those fall back to the
// built-in "Annotation" and "Impact type". The other two lookups succeed and show their resource
// keys. The script must be in place before the window opens.
TEST_F(ConnectionWndTest, TheColumnTitlesComeFromTheResourcesOrTheirDefaults) {
  Script().Answer("KovDlgDialog::GetResourceValueFromKey").Status(E_FAIL).Times(2);
  OpenOn("Datum.A");
  auto* list =
      dynamic_cast<KovDlgMultiList*>(window->FindChild("RightFrame")->FindChild("ImpactAnnotList"));
  ASSERT_NE(list, nullptr);
  std::vector<std::string> titles;
  for (int column = 0; column < 4; ++column) titles.push_back(Utf8(list->GetColumnTitle(column)));
  EXPECT_EQ(titles, (std::vector<std::string>{"Annotation", "Impact type",
                                              "KovTPSConnectionMgtWnd:InitialValidity",
                                              "KovTPSConnectionMgtWnd:ActualValidity"}));
}

// Opened on TTRS.3 the graph starts at its parent, "Hole Pattern", which Position.1 uses, so the
// local scope can be chosen. "Unused" is its own root and no annotation uses it, so local is
// disabled. The unique scope is disabled in both cases, as there is no annotation to restrict it
// to.
TEST_F(ConnectionWndTest, OnATTRSTheScopeIsGlobalAndLocalNeedsUsersOfTheRoot) {
  NewTTRS("Unused", {Geometry("Face.Top")});
  struct Case {
    const char* ttrs;
    const char* root;
    bool local;
  };
  const Case cases[] = {{"TTRS.3", "Hole Pattern", true}, {"Unused", "Unused", false}};
  for (const Case& c : cases) {
    OpenOnTTRS(c.ttrs);
    EXPECT_EQ(window->GetScope(), 2);
    EXPECT_EQ(DumpLines("node 0"), std::vector<std::string>{std::string("          node 0 \"") +
                                                            c.root + "\" [I_TTRSNode]"});
    EXPECT_EQ(DumpLines("ScopeButton"),
              (std::vector<std::string>{"        radio \"UniqueScopeButton\" off disabled",
                                        std::string("        radio \"LocalScopeButton\" off") +
                                            (c.local ? "" : " disabled"),
                                        "        radio \"GlobalScopeButton\" on"}))
        << c.ttrs;
    // The next Open overwrites the pointer, so a window not released here would be out of
    // TearDown's reach and could still appear in the next dump.
    window->RequestDelayedDestruction();
    window = nullptr;
    kovhost::RunLoop();
  }
}

// The nodes are numbered depth first. In this pattern the root is 0 and each of the seven
// components takes two numbers, its own and that of its RGE: TTRS.3 is node 1, TTRS.4 is node 3
// and TTRS.9 is node 13.
TEST_F(ConnectionWndTest, ATTRSThatLostItsComponentsIsModifiedWhileTheRootIsNot) {
  // Emptied before the opening, so the window finds the TTRS already without components. Its node
  // gets the modified mask but the root does not, and the list and the check button follow the
  // root.
  TTRS("TTRS.9")->SetComponents({});
  OpenOn("Position.1");
  EXPECT_EQ(DumpLines("node 0"),
            std::vector<std::string>{"          node 0 \"Hole Pattern\" [I_TTRSNode]"});
  EXPECT_EQ(DumpLines("node 13"),
            std::vector<std::string>{"            node 13 \"TTRS.9\" [I_TTRSNode] mask "
                                     "I_MaskTTRSNodeModified"});
  EXPECT_TRUE(window->ImpactedAnnotations().empty());
  EXPECT_EQ(DumpLines("CheckValidityButton"),
            std::vector<std::string>{"        button \"CheckValidityButton\" disabled"});
}

// The two annotations point at each other by name, and the test opens the window on either end to
// show that the result is the same. Both are entries of the impacted list with impact type 1, by
// geometry, yet the visible list has a single line, the owner's.
TEST_F(ConnectionWndTest, ADimensionVisualisationIsListedWithItsOwnerButOnlyTheOwnerShows) {
  kovhost::Annotation* visu = NewAnnotation("dimension", "Visu.1", TTRS("Hole Pattern"));
  visu->SetProperty(kovhost::keys::DimVisuOf, std::string("Position.1"));
  Annotation("Position.1")->SetProperty(kovhost::keys::AttachedVisus, std::string("Visu.1"));
  for (const char* openedOn : {"Position.1", "Visu.1"}) {
    OpenOn(openedOn);
    Connect("10", "Face.Left");
    std::vector<std::string> entries;
    // Label and impact type joined, for example "Visu.1:1". The entries are then searched for
    // rather than compared in order, since the order isn't part of what is checked.
    for (const auto& entry : window->ImpactedAnnotations())
      entries.push_back(entry->GetLabel().ConvertToChar() + std::string(":") +
                        std::to_string(entry->GetImpactType()));
    EXPECT_EQ(entries.size(), 2u) << openedOn;
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Visu.1:1"), entries.end()) << openedOn;
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Position.1:1"), entries.end()) << openedOn;
    EXPECT_EQ(DumpLines("line "),
              std::vector<std::string>{"        line 0: \"Position.1\" | " + kByGeometry + " | " +
                                       kKO + " | " + kUnknown});
    // Taken after the connection so that only the highlighting caused by the selection is
    // compared. Selecting the one visible line highlights the owner and its visualisation, in that
    // order.
    const std::size_t mark = Journal().Mark();
    EXPECT_EQ(Ui("ImpactAnnotList", "select", {"0"}), "");
    EXPECT_EQ(Journal().LinesSince(mark, {"HighlightElement"}),
              (std::vector<std::string>{
                  "KovITPSContextServices::HighlightElement(Position.1, KovFrmEditor#1)",
                  "KovITPSContextServices::HighlightElement(Visu.1, KovFrmEditor#1)"}))
        << openedOn;
    window->RequestDelayedDestruction();
    window = nullptr;
    kovhost::RunLoop();
  }
}

// The actual status found by the check must survive a change to global and back to unique. The
// list is compared after each switch, and the snapshot must still have its one entry at the end.
TEST_F(ConnectionWndTest, SwitchingTheScopeAfterACheckKeepsTheStatuses) {
  OpenOn("Position.1");
  ConnectAll();
  window->CheckValidity();
  kovhost::RunLoop();
  const std::vector<std::string> checked{"        line 0: \"Position.1\" | " + kByGeometry + " | " +
                                         kKO + " | " + kOK};
  EXPECT_EQ(DumpLines("line "), checked);
  EXPECT_EQ(Ui("RightFrame/ScopeFrame/GlobalScopeButton", "check"), "");
  EXPECT_EQ(window->GetScope(), 2);
  EXPECT_EQ(DumpLines("line "), checked);
  EXPECT_EQ(Ui("RightFrame/ScopeFrame/UniqueScopeButton", "check"), "");
  EXPECT_EQ(window->GetScope(), 0);
  EXPECT_EQ(DumpLines("line "), checked);
  EXPECT_EQ(window->Snapshot().size(), 1u);
}

// Type 1 comes from the real connection, and 2, 3 and 5 are added by hand. The first three have a
// text of their own; 5 has none and is shown as "?".
TEST_F(ConnectionWndTest, AnImpactTypeOutsideTheThreeShowsAQuestionMark) {
  OpenOn("Position.1");
  Connect("10", "Face.Left");
  // The window gives out its list as const. The tests cast that away to add entries that the model
  // would not produce, and must then call FillImpactedAnnotationList if the visible list is to
  // show them.
  auto& impacted = const_cast<KovTPSImpactedAnnotationList&>(window->ImpactedAnnotations());
  for (int type : {2, 3, 5})
    impacted.emplace_back().Attach(new KovTPSImpactedAnnotation(
        Annotation("Datum.A"), static_cast<KovTPSAnnotationImpactType>(type)));
  window->FillImpactedAnnotationList();
  std::vector<std::string> types;
  for (const std::string& line : DumpLines("line "))
    types.push_back(
        line.substr(line.find('|') + 2, line.find('|', line.find('|') + 1) - line.find('|') - 3));
  EXPECT_EQ(types, (std::vector<std::string>{kByGeometry, "\"KovTPSConnectionMgtWnd:ByReference\"",
                                             "\"KovTPSConnectionMgtWnd:ByMaterial\"", "\"?\""}));
}

// A diagnostic is offered for one line at a time, and only if the entry has it. Position.1 has an
// initial diagnostic but no actual one as nothing has been checked; Text.1 has neither.
TEST_F(ConnectionWndTest, TheDiagnosticMenuOffersTheKindsOfTheOneSelectedLine) {
  OpenOn("Position.1");
  ConnectAll();
  auto& impacted = const_cast<KovTPSImpactedAnnotationList&>(window->ImpactedAnnotations());
  impacted.emplace_back().Attach(
      new KovTPSImpactedAnnotation(Annotation("Text.1"), KovTPSImpactByReference));
  window->FillImpactedAnnotationList();
  // These are the preconditions of the cases below. If the sample model changed, the assertions
  // would stop the test here instead of letting the menu comparisons fail for an unrelated reason.
  const std::string initial = Utf8(impacted[0]->GetInitialDiagnostic());
  ASSERT_FALSE(initial.empty()) << "Position.1 starts invalid";
  ASSERT_TRUE(impacted[0]->GetActualDiagnostic().IsNull());
  ASSERT_EQ(impacted.size(), 2u);
  ASSERT_TRUE(impacted[1]->GetInitialDiagnostic().IsNull()) << "Text.1 has no broken link";
  struct Case {
    std::vector<std::string> select;
    std::string pointer;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {{"0,1"}, "-1", {}},
      {{},
       "0",
       {"          item \"InitialDiagnostic\" title "
        "\"KovTPSConnectionMgtWnd:Menu.InitialDiagnostic\""}},
      {{}, "1", {}},
  };
  for (const Case& c : cases) {
    // An empty selection means that the case selects nothing itself and leaves the line to the
    // context action.
    if (!c.select.empty()) {
      EXPECT_EQ(Ui("ImpactAnnotList", "select", c.select), "");
    }
    EXPECT_EQ(Ui("ImpactAnnotList", "context", {c.pointer}), "");
    EXPECT_EQ(DumpLines("Diagnostic\" title"), c.items) << c.pointer;
  }
  // Choosing the item opens the report window with the text of the initial diagnostic, quoted in
  // the way the dump quotes it. Its OK must remove it from the dump again.
  EXPECT_EQ(Ui("ImpactAnnotList", "context", {"0", "InitialDiagnostic"}), "");
  EXPECT_EQ(
      DumpLines("window \"KovTPSWndDiagnosticReport\""),
      std::vector<std::string>{"  window \"KovTPSWndDiagnosticReport\" style 0x0 ok on cancel "
                               "on apply on text " +
                               kovhost::UiQuote(KovUnicodeString(initial))});
  EXPECT_EQ(kovhost::PerformUi("KovTPSWndDiagnosticReport", "ok"), "");
  EXPECT_TRUE(DumpLines("KovTPSWndDiagnosticReport").empty());
}

// Two roads lead to a sensitive OK: all three broken nodes connected, or the root renamed. The
// check button knows only the first, so with one connection and a new name OK is on while the
// check stays disabled.
TEST_F(ConnectionWndTest, OKIsSensitiveOnceTheRootIsCompleteOrNamed) {
  struct Case {
    int connected;
    bool named;
    const char* ok;
    const char* check;
  };
  const Case cases[] = {
      {0, false, "ok off", "disabled"},
      {1, false, "ok off", "disabled"},
      {3, false, "ok on", ""},
      {1, true, "ok on", "disabled"},
  };
  const char* nodes[] = {"10", "12", "14"};
  const char* faces[] = {"Face.Left", "Face.Right", "Face.Front"};
  for (const Case& c : cases) {
    OpenOn("Position.1");
    for (int i = 0; i < c.connected; ++i) Connect(nodes[i], faces[i]);
    // Node 0 is the root. The name is typed in the separate rename window and reaches the graph
    // through that window's OK.
    if (c.named) {
      EXPECT_EQ(Viewer("context", {"0", "Rename"}), "");
      EXPECT_EQ(kovhost::PerformUi("KovTPSRenameWnd/RenameEditor", "type", {"Renamed"}), "");
      EXPECT_EQ(kovhost::PerformUi("KovTPSRenameWnd", "ok"), "");
    }
    EXPECT_NE(DumpLines("window \"KovTPSConnectionMgtWnd\"").at(0).find(c.ok), std::string::npos)
        << c.connected << c.named;
    // A sensitive button has nothing after its name in the dump, so the blank is added only when
    // there is a word to follow it.
    EXPECT_EQ(
        DumpLines("CheckValidityButton").at(0),
        std::string("        button \"CheckValidityButton\"") + (*c.check ? " " : "") + c.check)
        << c.connected << c.named;
    window->RequestDelayedDestruction();
    window = nullptr;
    kovhost::RunLoop();
  }
}

// ---- graph editing ------------------------------------------------------------------------------

TEST_F(ConnectionWndTest, DeletionFollowsTheNumberOfSiblingsAndTheMode) {
  // "Pair": two TTRS components, one of one RGE; "Trio": three TTRS; "Twin": two RGEs.
  auto* pair = kovhost::AddNew<kovhost::TTRS>(Set(), "Pair", 6);
  // With the annotation on it, the graph of "Pair" is numbered 0 for the root, 1 for Pair.A and 2
  // for its RGE, 3 for Pair.B, and 4 and 5 for its two RGEs. The node numbers in the cases rely on
  // this order.
  pair->AddComponent(NewTTRS("Pair.A", {Geometry("Face.Left")}));
  pair->AddComponent(NewTTRS("Pair.B", {Geometry("Face.Right"), Geometry("Face.Back")}));
  NewAnnotation("gdt", "OnPair", pair);
  struct Case {
    const char* annotation;
    bool autoMode;
    const char* node;
    bool deletes;
    const char* deleted;  // the node the item deletes (empty: the one asked about)
  };
  const Case cases[] = {
      {"OnPair", false, "1", false, ""},           // a TTRS of two
      {"Position.1", false, "1", true, ""},        // a TTRS of seven
      {"OnPair", false, "4", true, ""},            // an RGE beside another
      {"Position.1", false, "2", false, ""},       // a lone RGE, by hand
      {"Position.1", true, "10", true, "TTRS.7"},  // a lone RGE, automatic: its TTRS goes
      {"OnPair", true, "2", false, ""},            // ... but not when its TTRS has one sibling
      {"Position.1", false, "0", false, ""},       // the root
  };
  for (const Case& c : cases) {
    OpenOn(c.annotation);
    SCOPED_TRACE(std::string(c.annotation) + " node " + c.node + (c.autoMode ? " auto" : ""));
    if (c.autoMode) {
      // In the automatic mode the RGE is selected through the window's own call, as the command
      // does it. The case gives a node number, so the RGE is first fetched from that node.
      window->SetAutoMode(true);
      kovhost::RunLoop();
      KovTPSTTRSGraphNode* node =
          dynamic_cast<KovTPSTTRSGraphNode*>(window->GetViewer()->HostNode(std::stoi(c.node)));
      KovVar<KovIRGE> rge;
      ASSERT_EQ(node->GetRGE(rge.Out()), S_OK);
      ASSERT_EQ(window->SelectRGEForConnection(rge), S_OK);
    }
    // With a node alone, the action opens the menu without choosing an item, which lets MenuItems
    // read it.
    EXPECT_EQ(Viewer("context", {c.node}), "");
    const std::vector<std::string> items = MenuItems();
    const bool offered = std::find(items.begin(), items.end(), "Delete") != items.end();
    EXPECT_EQ(offered, c.deletes);
    if (offered) {
      const std::string key = c.autoMode ? "Menu.DeleteConnection" : "Menu.Delete";
      EXPECT_EQ(DumpLinesOf("item \"Delete\"").at(0).find(key) != std::string::npos, true);
      // The text is read before the deletion, because the node can't be asked afterwards. Where a
      // whole TTRS goes in place of its lone RGE, the case names it: node 10 is the RGE, "TTRS.7"
      // is what must vanish.
      const std::string gone =
          *c.deleted ? c.deleted
                     : Utf8(window->GetViewer()->HostNode(std::stoi(c.node))->getText());
      EXPECT_EQ(Viewer("context", {c.node, "Delete"}), "");
      EXPECT_TRUE(DumpLinesOf("\"" + gone + "\"").empty()) << gone << " is gone";
      EXPECT_EQ(window->GetSelectedNode(), nullptr);
      EXPECT_NE(DumpLinesOf("node 0").at(0).find("I_MaskTTRSNodeModified"), std::string::npos);
      // Deleting by hand is the window's own affair. In the automatic mode the father must hear of
      // it.
      const bool notified =
          std::find(father->received.begin(), father->received.end(),
                    "KovTPSDeleteConnectionNotification") != father->received.end();
      EXPECT_EQ(notified, c.autoMode);
    }
    // The father outlives the window, so without this a deletion notified in one case would be
    // found again in the next.
    father->received.clear();
    window->RequestDelayedDestruction();
    window = nullptr;
    kovhost::RunLoop();
  }
  EXPECT_EQ(FailedChecks(), 0u);
}

// A start is notified for each RGE asked for and an end for each one connected or given up. The
// added component copies the shape of the existing ones, here two RGEs, and takes the next free
// node numbers: 7 for itself, 8 and 9 for the RGEs.
TEST_F(ConnectionWndTest, AnAddedComponentAsksForTheGeometryOfEachOfItsRGEsInTurn) {
  auto* pair = kovhost::AddNew<kovhost::TTRS>(Set(), "Pair", 6);
  pair->AddComponent(NewTTRS("Pair.A", {Geometry("Face.Left"), Geometry("Face.Right")}));
  pair->AddComponent(NewTTRS("Pair.B", {Geometry("Face.Top"), Geometry("Face.Bottom")}));
  NewAnnotation("gdt", "OnPair", pair);
  OpenOn("OnPair");
  EXPECT_EQ(Viewer("context", {"0"}), "");
  EXPECT_EQ(DumpLinesOf("item \"AddComponent\"").at(0).find("Menu.AddTTRS") != std::string::npos,
            true);
  EXPECT_EQ(Viewer("context", {"0", "AddComponent"}), "");
  // The copy: a created TTRS of two created RGEs, the first asked for.
  EXPECT_EQ(DumpLinesOf("node 7"),
            std::vector<std::string>{"            node 7 \"KovTTRSModel:KovMmrTTRS.Support.n3\" "
                                     "[I_TTRSNode] mask I_MaskTTRSNodeCreated"});
  EXPECT_EQ(DumpLinesOf("node 8").at(0).find("[I_RGEConnect]") != std::string::npos, true);
  // Two RGEs need a geometry: node 8 is the one being asked for and is no longer queued, node 9
  // waits.
  EXPECT_EQ(window->QueuedNodeCount(), 1u);
  EXPECT_EQ(father->received, std::vector<std::string>{"KovTPSStartConnectionNotification"});
  EXPECT_EQ(Viewer("context", {"1"}), "");
  EXPECT_TRUE(MenuItems().empty()) << "no menu while the queue runs";
  // No "Connect" item is needed here, as the queue has already selected node 8. Connecting it
  // moves the selection on to node 9.
  window->ConnectSelectedNode(PickedRGE("Face.Front"));
  kovhost::RunLoop();
  EXPECT_EQ(DumpLinesOf("node 9").at(0).find("[I_RGEConnect]") != std::string::npos, true);
  EXPECT_EQ(window->QueuedNodeCount(), 0u);
  // An empty queue is not an inactive one: node 9 has left the queue but still waits for its
  // geometry.
  EXPECT_TRUE(window->IsQueueActive());
  EXPECT_EQ(father->received, (std::vector<std::string>{"KovTPSStartConnectionNotification",
                                                        "KovTPSEndConnectionNotification",
                                                        "KovTPSStartConnectionNotification"}));
  // Selecting elsewhere stops the sequence.
  EXPECT_EQ(Viewer("select", {"1"}), "");
  EXPECT_FALSE(window->IsQueueActive());
  EXPECT_FALSE(window->IsConnecting());
  EXPECT_EQ(father->received.back(), "KovTPSEndConnectionNotification");
  EXPECT_EQ(DumpLinesOf("[I_RGEConnect]"), std::vector<std::string>{});
  EXPECT_EQ(FailedChecks(), 0u);
}

// The window keeps plain references to nodes in its selection and its queue. Both must be emptied
// when the nodes go, whether through a deletion or a reset, or they would refer to nodes that no
// longer exist.
TEST_F(ConnectionWndTest, TheSelectionAndTheQueueGoWithTheirNodes) {
  auto* pair = kovhost::AddNew<kovhost::TTRS>(Set(), "Pair", 6);
  pair->AddComponent(NewTTRS("Pair.A", {Geometry("Face.Left"), Geometry("Face.Right")}));
  pair->AddComponent(NewTTRS("Pair.B", {Geometry("Face.Top"), Geometry("Face.Bottom")}));
  NewAnnotation("gdt", "OnPair", pair);
  OpenOn("OnPair");
  EXPECT_EQ(Viewer("context", {"0", "AddComponent"}), "");
  ASSERT_EQ(window->QueuedNodeCount(), 1u);
  ASSERT_NE(window->GetSelectedNode(), nullptr);
  EXPECT_EQ(Viewer("context", {"7"}), "");
  EXPECT_TRUE(MenuItems().empty()) << "no menu while the queue runs";
  // Deleting the added component takes its queued and selected nodes with it.
  window->DeleteConnection(dynamic_cast<KovTPSTTRSGraphNode*>(window->GetViewer()->HostNode(7)));
  EXPECT_EQ(window->QueuedNodeCount(), 0u);
  EXPECT_EQ(window->GetSelectedNode(), nullptr);
  EXPECT_EQ(Viewer("context", {"0", "AddComponent"}), "");
  ASSERT_EQ(window->QueuedNodeCount(), 1u);
  window->ResetGraph();
  EXPECT_EQ(window->QueuedNodeCount(), 0u);
  EXPECT_FALSE(window->IsQueueActive());
  EXPECT_EQ(window->GetSelectedNode(), nullptr);
  // Back to the original graph: the root, two components and two RGEs under each, 1 + 2 * 3 = 7
  // nodes. The added component is gone.
  EXPECT_EQ(DumpLines("node ").size(), 7u);
  EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(ConnectionWndTest, ConnectingToTheSameRGEChangesNothingButEndsTheConnection) {
  OpenOn("Position.1");
  // Picked once and used twice on purpose. A second PickedRGE call would create a new TTRS, and
  // the test is about the very same RGE coming back.
  KovIRGE* left = PickedRGE("Face.Left");
  EXPECT_EQ(Viewer("context", {"10", "Connect"}), "");
  window->ConnectSelectedNode(left);
  kovhost::RunLoop();
  const unsigned counter = window->GetModificationCounter();
  const std::vector<std::string> before = DumpLinesOf("node ");
  EXPECT_EQ(Viewer("context", {"10", "Connect"}), "");
  EXPECT_TRUE(window->IsConnecting());
  // Drops the notifications of the first connection and the start of the second, leaving just the
  // end to compare.
  father->received.clear();
  window->ConnectSelectedNode(left);
  kovhost::RunLoop();
  EXPECT_EQ(window->GetModificationCounter(), counter);
  EXPECT_FALSE(window->IsConnecting());
  EXPECT_EQ(father->received, std::vector<std::string>{"KovTPSEndConnectionNotification"});
  EXPECT_EQ(DumpLinesOf("node "), before);
}

// Modified nodes are numbered by a counter that a reset doesn't take back. The first connection
// uses 1 to 3; after the reset the RGE of node 12 gets 4, and its TTRS and the root bring the
// counter to 6.
TEST_F(ConnectionWndTest, AfterResetTheNumberingGoesOn) {
  OpenOn("Position.1");
  Connect("10", "Face.Left");
  const unsigned counter = window->GetModificationCounter();
  EXPECT_EQ(counter, 3u) << "the RGE, its TTRS and the root";
  EXPECT_EQ(Viewer("context", {"0"}), "");
  const std::vector<std::string> items = MenuItems();
  EXPECT_NE(std::find(items.begin(), items.end(), "Reset"), items.end());
  EXPECT_EQ(Viewer("context", {"0", "Reset"}), "");
  EXPECT_EQ(DumpLinesOf("node 10"),
            std::vector<std::string>{"              node 10 \" ? \" [I_TTRSNode]"});
  EXPECT_EQ(window->GetModificationCounter(), counter);
  EXPECT_TRUE(window->ImpactedAnnotations().empty());
  Connect("12", "Face.Right");
  auto* node = dynamic_cast<KovTPSTTRSGraphNode*>(window->GetViewer()->HostNode(12));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetIndex(), static_cast<int>(counter) + 1);
  EXPECT_EQ(window->GetModificationCounter(), counter + 3);
}

// The rename window remembers its node. It is opened for node 1 and the selection then moves to
// node 3, yet OK names node 1. An empty name is not accepted: clearing the editor turns OK off,
// and typing turns it on again.
TEST_F(ConnectionWndTest, TheNameGoesToTheNodeTheRenameWindowWasOpenedFor) {
  OpenOn("Position.1");
  EXPECT_EQ(Viewer("context", {"1", "Rename"}), "");
  EXPECT_EQ(DumpLinesOf("RenameEditor"),
            std::vector<std::string>{"    editor \"RenameEditor\" text \"TTRS.3\""});
  EXPECT_EQ(kovhost::PerformUi("KovTPSRenameWnd/RenameEditor", "clear"), "");
  EXPECT_NE(DumpLinesOf("window \"KovTPSRenameWnd\"").at(0).find("ok off"), std::string::npos);
  EXPECT_EQ(kovhost::PerformUi("KovTPSRenameWnd/RenameEditor", "type", {"First"}), "");
  EXPECT_NE(DumpLinesOf("window \"KovTPSRenameWnd\"").at(0).find("ok on"), std::string::npos);
  EXPECT_EQ(Viewer("select", {"3"}), "");
  EXPECT_EQ(kovhost::PerformUi("KovTPSRenameWnd", "ok"), "");
  // The blank after the number matters: "node 1" alone would also match nodes 10 to 14.
  EXPECT_EQ(DumpLinesOf("node 1 "),
            std::vector<std::string>{"            node 1 \"First\" [I_TTRSNode]"});
  EXPECT_EQ(DumpLinesOf("node 3 "),
            std::vector<std::string>{"            node 3 \"TTRS.4\" [I_TTRSNode] highlighted"});
  EXPECT_TRUE(DumpLinesOf("KovTPSRenameWnd").empty());
  // A node gone meanwhile takes nothing.
  EXPECT_EQ(Viewer("context", {"3", "Rename"}), "");
  EXPECT_EQ(kovhost::PerformUi("KovTPSRenameWnd/RenameEditor", "type", {"Lost"}), "");
  // The reset replaces the graph while the rename window is still open. Its OK must then neither
  // fail a check nor put the name on any other node.
  window->ResetGraph();
  EXPECT_EQ(kovhost::PerformUi("KovTPSRenameWnd", "ok"), "");
  EXPECT_TRUE(DumpLinesOf("Lost").empty());
  EXPECT_EQ(FailedChecks(), 0u);
}

// The TTRS has two RGEs directly under the root: node 1 on the axis and node 2 on a face. They
// differ in the "Connect" item alone. The root can't be deleted, and an unmodified graph offers no
// reset.
TEST_F(ConnectionWndTest, AnRGEOnAConstructedGeometryIsNotOfferedAConnection) {
  auto* axis = kovhost::AddNew<kovhost::ConstructedGeometry>(Set(), "Axis Between Holes");
  NewAnnotation("gdt", "OnAxis", NewTTRS("Axis TTRS", {axis, Geometry("Face.Top")}));
  OpenOn("OnAxis");
  EXPECT_EQ(Viewer("context", {"1"}), "");
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{"Delete", "Rename"}));
  EXPECT_EQ(Viewer("context", {"2"}), "");
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{"Connect", "Delete", "Rename"}));
  EXPECT_EQ(Viewer("context", {"0"}), "");
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{"AddComponent", "Rename"}));
  // Without a node the action asks for the viewer's own menu.
  EXPECT_EQ(Viewer("context", {}), "");
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{"CenterGraph", "ReframeGraph"}));
  const std::size_t mark = Journal().Mark();
  EXPECT_EQ(Viewer("context", {"CenterGraph"}), "");
  EXPECT_EQ(Viewer("context", {"ReframeGraph"}), "");
  // Each item first moves the view and then has the graph laid out and redrawn, so the order of
  // the three calls is checked as well as their presence.
  EXPECT_EQ(Journal().LinesSince(mark, {"KovGraphViewer"}),
            (std::vector<std::string>{
                "KovQelMeasureGraphViewer: KovGraphViewer::centre(KovTPSTTRSGraphNode#1)",
                "KovQelMeasureGraphViewer: KovGraphViewer::doLayout()",
                "KovQelMeasureGraphViewer: KovGraphViewer::update()",
                "KovQelMeasureGraphViewer: KovGraphViewer::reframe()",
                "KovQelMeasureGraphViewer: KovGraphViewer::doLayout()",
                "KovQelMeasureGraphViewer: KovGraphViewer::update()"}));
}

// Here the command leads: it names an RGE and the window finds the node, selects it and shows it
// as waiting. The father gets no start or end notification for that, unlike when the designer
// picks "Connect".
TEST_F(ConnectionWndTest, TheCommandSelectsEachBrokenNodeForConnection) {
  OpenOn("Position.1");
  window->SetAutoMode(true);
  kovhost::RunLoop();
  EXPECT_EQ(window->GetScope(), 2) << "the automatic mode works globally";
  EXPECT_NE(DumpLinesOf("window \"KovTPSConnectionMgtWnd\"").at(0).find("TitleAutoMode"),
            std::string::npos);
  father->received.clear();
  const std::pair<const char*, int> broken[] = {{"RGE.7", 10}, {"RGE.8", 12}, {"RGE.9", 14}};
  for (auto [rge, number] : broken) {
    EXPECT_EQ(window->SelectRGEForConnection(static_cast<KovIRGE*>(RGE(rge))), S_OK) << rge;
    EXPECT_EQ(window->GetSelectedNode(), window->GetViewer()->HostNode(number)) << rge;
    EXPECT_TRUE(window->IsConnecting());
    // The nodes selected earlier keep their connection look, so the number grows by one each time:
    // 10 / 2 - 4 = 1, then 2 for node 12 and 3 for node 14.
    EXPECT_EQ(DumpLinesOf("[I_RGEConnect]").size(), static_cast<std::size_t>(number / 2 - 4));
  }
  EXPECT_TRUE(father->received.empty()) << "the command moves itself";
  // Selections by the designer are ignored in the automatic mode.
  EXPECT_EQ(Viewer("select", {"1"}), "");
  EXPECT_EQ(window->GetSelectedNode(), window->GetViewer()->HostNode(14));
  EXPECT_EQ(FailedChecks(), 0u);
  // A refused RGE returns E_UNEXPECTED and counts as one failed check, which is why the count is
  // read just before and just after.
  EXPECT_EQ(window->SelectRGEForConnection(static_cast<KovIRGE*>(RGE("RGE.2"))), E_UNEXPECTED);
  EXPECT_EQ(FailedChecks(), 1u);
}

// The steps map to the expected list in order. The first connection gives a start and an end, the
// pending one a start and, through the selection elsewhere, an end. Then come the check, the skip,
// the stop and the deletion. Selecting the RGE in the automatic mode adds nothing.
TEST_F(ConnectionWndTest, TheFatherHearsOfEveryConnectionStepInOrder) {
  OpenOn("Position.1");
  Connect("10", "Face.Left");
  EXPECT_EQ(Viewer("context", {"12", "Connect"}), "");
  EXPECT_EQ(Viewer("select", {"1"}), "") << "ends the pending connection";
  EXPECT_EQ(window->PressCheckValidity(), S_OK);
  kovhost::RunLoop();
  window->SetAutoMode(true);
  kovhost::RunLoop();
  ASSERT_EQ(window->SelectRGEForConnection(static_cast<KovIRGE*>(RGE("RGE.9"))), S_OK);
  // The menu asks the father for the remaining broken links each time it opens. With 2 there is
  // another one to skip to; with 1 the current link is the last and the item goes away.
  father->remaining = 2;
  EXPECT_EQ(Viewer("context", {"14"}), "");
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{"Delete", "SkipConnection", "StopAutoMode"}));
  father->remaining = 1;
  EXPECT_EQ(Viewer("context", {"14"}), "");
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{"Delete", "StopAutoMode"}));
  // Skipping must be on offer again before it can be chosen. Deletion comes last because it
  // removes the node the other items are asked on. The father merely records, so the stop doesn't
  // take the window out of the automatic mode before the deletion.
  father->remaining = 2;
  EXPECT_EQ(Viewer("context", {"14", "SkipConnection"}), "");
  EXPECT_EQ(Viewer("context", {"14", "StopAutoMode"}), "");
  EXPECT_EQ(Viewer("context", {"14", "Delete"}), "");
  EXPECT_EQ(father->received,
            (std::vector<std::string>{
                "KovTPSStartConnectionNotification", "KovTPSEndConnectionNotification",
                "KovTPSStartConnectionNotification", "KovTPSEndConnectionNotification",
                "KovTPSCheckValidityNotification", "KovTPSSkipConnectionNotification",
                "KovTPSStopAutoModeNotification", "KovTPSDeleteConnectionNotification"}));
  EXPECT_EQ(FailedChecks(), 0u);
}

// ---- the check and the application -------------------------------------------------------------

TEST_F(ConnectionWndTest, ACheckShowsTheActualStatusesAndLeavesNoTraceOnceUndone) {
  OpenOn("Position.1");
  ConnectAll();
  // Dumped after the connections, since picking geometry adds TTRS and RGEs to the model that the
  // undo is not meant to remove.
  const std::string model = kovhost::DumpModel();
  const std::vector<std::string> windowBefore = DumpLines("node ");
  EXPECT_EQ(DumpLines("line "),
            std::vector<std::string>{"        line 0: \"Position.1\" | " + kByGeometry + " | " +
                                     kKO + " | " + kUnknown});
  const unsigned transaction = KovAfrNewTransaction("ConnectionWndTest");
  window->CheckValidity();
  KovAfrCommitTransaction(transaction);
  KovAfrExecuteUndo(1);
  kovhost::RunLoop();
  EXPECT_EQ(DumpLines("line "), std::vector<std::string>{"        line 0: \"Position.1\" | " +
                                                         kByGeometry + " | " + kKO + " | " + kOK});
  EXPECT_EQ(kovhost::DumpModel(), model);
  EXPECT_EQ(DumpLines("node "), windowBefore);
  ASSERT_EQ(window->Snapshot().size(), 1u);
  EXPECT_EQ(window->Snapshot()[0]->GetActualStatus(), 1);
  EXPECT_TRUE(kovhost::ShownNotices().empty());
  // A later change reaching the annotation makes its status unknown again.
  Connect("10", "Face.Back");
  EXPECT_EQ(DumpLines("line ").at(0).find(kUnknown) != std::string::npos, true);
  EXPECT_TRUE(window->Snapshot().empty());
}

// The update is scripted to give the same result for both entries, hence Times(2). The notices are
// gathered over the whole check: one is shown, not one per annotation, and both entries still
// reach the snapshot.
TEST_F(ConnectionWndTest, TwoAnnotationsNeedingGeometryGiveOneNotice) {
  OpenOn("Position.1");
  ConnectAll();
  auto& impacted = const_cast<KovTPSImpactedAnnotationList&>(window->ImpactedAnnotations());
  impacted.emplace_back().Attach(
      new KovTPSImpactedAnnotation(Annotation("Datum.A"), KovTPSImpactByReference));
  window->FillImpactedAnnotationList();
  Script().Answer("KovTPSImpactedAnnotation::UpdateActualStatus").Returns(100).Times(2);
  window->CheckValidity();
  const std::vector<kovhost::ShownNotice> notices = kovhost::ShownNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].name, "ConnectionDataInvalid");
  EXPECT_EQ(notices[0].title, "KovTPSConnectionMgtWnd:InvalidDataPanel.AddGeometryTitle");
  EXPECT_EQ(notices[0].text, "KovTPSConnectionMgtWnd:InvalidDataPanel.AddGeometryMessage");
  EXPECT_EQ(notices[0].style, 0x8100000u);
  EXPECT_EQ(window->Snapshot().size(), 2u);
}

// The first check succeeds and provides statuses to keep. The factory is made to fail only after
// that. The list must keep its old lines, but the snapshot is emptied because the second check
// produced none.
TEST_F(ConnectionWndTest, AFailedCheckShowsItsNoticeAndKeepsTheStatuses) {
  OpenOn("Position.1");
  ConnectAll();
  window->CheckValidity();
  ASSERT_EQ(window->Snapshot().size(), 1u);
  const std::vector<std::string> lines = DumpLines("line ");
  Script().Answer("KovITPSContextServices::GetTTRSFactory").Status(E_FAIL);
  window->CheckValidity();
  const std::vector<kovhost::ShownNotice> notices = kovhost::ShownNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].title, "KovTPSConnectionMgtWnd:InvalidDataPanel.CheckValidityTitle");
  EXPECT_EQ(notices[0].text, "KovTPSConnectionMgtWnd:InvalidDataPanel.CheckValidityMessage");
  EXPECT_EQ(DumpLines("line "), lines);
  EXPECT_TRUE(window->Snapshot().empty());
}

TEST_F(ConnectionWndTest, OKWritesTheGraphAndUpdatesTheParentsOfTheRoot) {
  // An annotation on a component of the pattern: its root's parent is brought up to date.
  NewAnnotation("gdt", "OnHole", TTRS("TTRS.7"));
  OpenOn("OnHole");
  Connect("1", "Face.Left");
  // The mark leaves out the calls made while opening and connecting, so the journal below shows
  // the OK alone.
  const std::size_t mark = Journal().Mark();
  window->ValidateDialog();
  kovhost::RunLoop();
  EXPECT_TRUE(window->IsApplied());
  EXPECT_EQ(father->received, (std::vector<std::string>{"KovTPSStartConnectionNotification",
                                                        "KovTPSEndConnectionNotification",
                                                        "KovDlgDiaOKNotification"}));
  // TTRS.7 also serves Position.1 (through the pattern): at the unique scope the annotation gets
  // a surface of its own, on the picked geometry, and TTRS.7 stays as it was.
  const std::string model = kovhost::DumpModel();
  EXPECT_NE(model.find("gdt \"OnHole\" ttrs=[KovTTRSModel:KovMmrTTRS.Support.n2]"),
            std::string::npos);
  EXPECT_NE(model.find("ttrs \"KovTTRSModel:KovMmrTTRS.Support.n2\" type=6 "
                       "components=[KovTTRSModel:KovMmrRGE.n1]"),
            std::string::npos);
  EXPECT_NE(model.find("rge \"KovTTRSModel:KovMmrRGE.n1\" geometry=\"Face.Left\""),
            std::string::npos);
  EXPECT_NE(model.find("rge \"RGE.7\" geometry=none"), std::string::npos);
  EXPECT_TRUE(DumpLines("window \"KovTPSConnectionMgtWnd\"").empty()) << "hidden";
  const std::vector<std::string> calls =
      Journal().LinesSince(mark, {"UpdateImpactModel", "Refresh", "SetUpToDate", "RefreshSpec",
                                  "UpdateTTRS", "RetrieveParentTTRS", "Transaction"});
  // Just the end of the journal is compared. The minimum keeps the iterator inside the vector when
  // fewer than five calls were logged, so a short journal shows up as a readable mismatch. The
  // annotation is refreshed first; the parent, "Hole Pattern", is looked up and updated after it.
  const std::vector<std::string> tail(calls.end() - std::min<std::size_t>(calls.size(), 5),
                                      calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "OnHole: KovITPSLinkedAnnotations::Refresh()",
                      "OnHole: KovISpecObject::SetUpToDate(0)",
                      "OnHole: KovISpecObject::RefreshSpec(null)",
                      "KovTPSConnectionUtility::RetrieveParentTTRS(TTRS.7, 1, KovBaseUnknown#17)",
                      "KovITPSTTRSUpdateServices::UpdateTTRS(Hole Pattern)"}))
      << Joined(calls);
  // The result is the surface newly made for the annotation, not the TTRS.7 the window was opened
  // on.
  KovVar<KovITTRS> result;
  EXPECT_EQ(window->GetResultTTRS(result.Out()), S_OK);
  EXPECT_EQ(result.Get(), static_cast<KovITTRS*>(TTRS("KovTTRSModel:KovMmrTTRS.Support.n2")));
}

// The notice's reply decides what happens to the window, not to the model. With 4 it stays open
// and the father hears nothing; with 1 it closes and the father gets the OK notification, although
// nothing was applied.
TEST_F(ConnectionWndTest, AFailedOKLeavesTheModelAsItWasAndAsksTheDesigner) {
  struct Case {
    int reply;
    bool staysOpen;
  };
  for (const Case c : {Case{4, true}, Case{1, false}}) {
    OpenOn("Position.1");
    ConnectAll();
    // Taken once the picked geometry is in the model, so the comparison covers what the OK does
    // and nothing else.
    const std::string model = kovhost::DumpModel();
    // The second element written fails: the first one is taken back.
    Script()
        .Answer("KovTPSImpactedTTRSAndRGE::UpdateModel")
        .On(static_cast<kovhost::ModelObject*>(RGE("RGE.8")))
        .Status(E_FAIL);
    Script().Answer("KovDlgNotify::DisplayBlocked").Returns(c.reply);
    // The connections have already sent their start and end notifications, which would hide
    // whether the OK sent anything.
    father->received.clear();
    window->ValidateDialog();
    kovhost::RunLoop();
    EXPECT_EQ(kovhost::DumpModel(), model) << c.reply;
    EXPECT_FALSE(window->IsApplied());
    const std::vector<kovhost::ShownNotice> notices = kovhost::ShownNotices();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().title, "KovTPSConnectionMgtWnd:InvalidDataPanel.TTRSUpdateTitle");
    EXPECT_EQ(notices.back().style, 0x2800000u);
    EXPECT_EQ(DumpLines("window \"KovTPSConnectionMgtWnd\"").size(), c.staysOpen ? 1u : 0u);
    EXPECT_EQ(father->received, c.staysOpen ? std::vector<std::string>{}
                                            : std::vector<std::string>{"KovDlgDiaOKNotification"});
    window->RequestDelayedDestruction();
    window = nullptr;
    kovhost::RunLoop();
  }
}

// Both annotations have datum labels, but Position.1 is reached by geometry and its frame must
// stay unread. Datum.A, listed by reference, is read and written back: "A,," stands for three
// labels of which the last two are empty, and the empty ones must survive.
TEST_F(ConnectionWndTest, OnlyAnnotationsReachedOtherwiseThanByGeometryAreReadAsReferenceFrames) {
  Annotation("Position.1")->SetProperty(kovhost::keys::DatumLabels, std::string("A,B,C"));
  Annotation("Datum.A")->SetProperty(kovhost::keys::DatumLabels, std::string("A,,"));
  OpenOn("Position.1");
  ConnectAll();
  auto& impacted = const_cast<KovTPSImpactedAnnotationList&>(window->ImpactedAnnotations());
  impacted.emplace_back().Attach(
      new KovTPSImpactedAnnotation(Annotation("Datum.A"), KovTPSImpactByReference));
  const std::size_t mark = Journal().Mark();
  EXPECT_EQ(window->ApplyModifications(false), S_OK);
  EXPECT_EQ(Journal().LinesSince(mark, {"KovITPSReferenceFrame"}),
            (std::vector<std::string>{
                "Datum.A: KovITPSReferenceFrame::GetDatumLabels((\"A\", \"\", \"\"))",
                "Datum.A: KovITPSReferenceFrame::SetDatumLabels((\"A\", \"\", \"\"))"}));
  EXPECT_EQ(Annotation("Datum.A")->Text(kovhost::keys::DatumLabels), "A,,") << "written back";
}

// The refresh of the first annotation is made to fail. The application still succeeds as a whole
// and goes on to Datum.A. The failing one keeps its not-up-to-date mark, which tells the two apart
// afterwards.
TEST_F(ConnectionWndTest, AHostErrorOnOneAnnotationLeavesTheOthersUpdated) {
  OpenOn("Position.1");
  ConnectAll();
  auto& impacted = const_cast<KovTPSImpactedAnnotationList&>(window->ImpactedAnnotations());
  impacted.emplace_back().Attach(
      new KovTPSImpactedAnnotation(Annotation("Datum.A"), KovTPSImpactByReference));
  Annotation("Position.1")->SetProperty(kovhost::keys::RefreshError, true);
  EXPECT_EQ(window->ApplyModifications(false), S_OK);
  EXPECT_TRUE(Annotation("Position.1")->Has(kovhost::keys::NotUpToDate))
      << "stays as the update left it";
  EXPECT_FALSE(Annotation("Datum.A")->Has(kovhost::keys::NotUpToDate));
  EXPECT_EQ(Journal().Count("Datum.A: KovISpecObject::RefreshSpec(null)"), 2) << "both passes";
}

TEST_F(ConnectionWndTest, WithoutViewerOrRootTheApplicationFails) {
  // A typed null, because Open deduces the constructor from the argument's type and a bare nullptr
  // would not name one.
  KovITPS* none = nullptr;
  Open(none);
  EXPECT_EQ(window->GetViewer(), nullptr);
  // Read after the opening, so that checks failed by opening on nothing don't count. Each of the
  // five calls below must then return E_UNEXPECTED and add exactly one.
  const std::size_t checks = FailedChecks();
  EXPECT_EQ(window->ApplyModifications(true), E_UNEXPECTED);
  EXPECT_EQ(window->UpdateParentTTRS(), E_UNEXPECTED);
  EXPECT_EQ(window->PressCheckValidity(), E_UNEXPECTED);
  EXPECT_EQ(window->SetAutoMode(true), E_UNEXPECTED);
  KovVar<KovITTRS> result;
  EXPECT_EQ(window->GetResultTTRS(result.Out()), E_UNEXPECTED);
  EXPECT_EQ(FailedChecks(), checks + 5);
}

TEST_F(ConnectionWndTest, WithoutContextServicesNothingIsHighlightedNorApplied) {
  // Has to be set before the opening, so that the window never gets hold of the services.
  Script().MakeComponentMissing(kovhost::ComponentFamily::TPS, KovTPSComponent_ContextServices);
  OpenOn("Position.1");
  const std::size_t checks = FailedChecks();
  window->HighlightGeometry();
  EXPECT_EQ(FailedChecks(), checks + 1);
  // Editing the graph works without the services. Just the steps that reach the model fail: the
  // application returns E_FAIL, and the check, which returns nothing, reports through its notice.
  ConnectAll();
  EXPECT_EQ(window->ApplyModifications(false), E_FAIL);
  window->CheckValidity();
  ASSERT_EQ(kovhost::ShownNotices().size(), 1u);
  EXPECT_EQ(kovhost::ShownNotices()[0].title,
            "KovTPSConnectionMgtWnd:InvalidDataPanel.CheckValidityTitle");
}

}  // namespace
