// The connection window opened in code on the broken-links bracket, under a father command that
// records what the window sends it, driven as the designer drives it (`ui` actions) and read back
// from `dump ui`: the list and its scopes, the graph editing and menus, the check and OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "ConnectionTestSupport.h"
#include "KovDialog.h"
#include "KovDlgDialog.h"
#include "KovDlgMultiList.h"
#include "KovGraphViewer.h"
#include "KovHostLoop.h"
#include "KovModelDump.h"
#include "KovScript.h"
#include "KovTPSConnectionMgtWnd.h"
#include "KovTPSTTRSGraphNode.h"

namespace {

// The command the window reports to: every notification it is sent, by class, in order.
class Father : public KovCommand {
 public:
  Father() : KovCommand("ConnectionTestFather") {}
  void Listen(KovTPSConnectionMgtWnd* window) {
    for (const char* name :
         {"KovTPSStartConnectionNotification", "KovTPSEndConnectionNotification",
          "KovTPSCheckValidityNotification", "KovTPSStopAutoModeNotification",
          "KovTPSSkipConnectionNotification", "KovTPSDeleteConnectionNotification",
          "KovDlgDiaOKNotification", "KovDlgDiaCANCELNotification", "KovDlgWindCloseNotification"})
      AddAnalyseNotificationCB(window, name, &Father::Record);
  }
  void* SendCommandSpecificObject(const char* name, KovNotification* n) override {
    if (std::string(name) == "NumberOfRemainingBrokenLink") return &remaining;
    return KovCommand::SendCommandSpecificObject(name, n);
  }
  void Record(KovCommand*, KovNotification* notification, KovCommandClientData) {
    received.push_back(notification->IsA());
  }
  std::vector<std::string> received;
  int remaining = 2;
};

class ConnectionWndTest : public kovtest::ConnectionTest {
 protected:
  void TearDown() override {
    if (window) window->RequestDelayedDestruction();
    window = nullptr;
    if (father) father->RequestDelayedDestruction();
    father = nullptr;
    kovhost::RunLoop();
    ConnectionTest::TearDown();
  }
  template <class T>
  void Open(T* object) {
    if (!father) father = new Father();
    window = new KovTPSConnectionMgtWnd(object);
    window->SetFather(father);
    father->Listen(window);
    window->SetVisibility(KovDlgShow);
    kovhost::RunLoop();
  }
  void OpenOn(const std::string& annotation) { Open(static_cast<KovITPS*>(Annotation(annotation))); }
  void OpenOnTTRS(const std::string& ttrs) { Open(static_cast<KovITTRS*>(TTRS(ttrs))); }
  std::string Ui(const std::string& widget, const std::string& action,
                 const std::vector<std::string>& args = {}) {
    return kovhost::PerformUi("KovTPSConnectionMgtWnd/" + widget, action, args);
  }
  std::string Viewer(const std::string& action, const std::vector<std::string>& args = {}) {
    return Ui("KovQelMeasureGraphViewer", action, args);
  }
  // The lines of `dump ui` that contain a text.
  static std::vector<std::string> DumpLines(const std::string& containing = "") {
    std::vector<std::string> lines;
    std::stringstream dump(kovhost::DumpUi());
    for (std::string line; std::getline(dump, line);)
      if (line.find(containing) != std::string::npos) lines.push_back(line);
    return lines;
  }
  // The RGE the command hands over after the designer picked geometry: the first of its TTRS.
  KovIRGE* PickedRGE(const std::string& geometry) {
    kovhost::TTRS* ttrs = NewTTRS("Picked." + geometry, {Geometry(geometry)});
    return static_cast<KovIRGE*>(RGE("Picked." + geometry + ".RGE.1"));
    (void)ttrs;
  }
  // The designer connects each broken RGE node of the pattern (its nodes 10, 12 and 14).
  void Connect(const std::string& node, const std::string& geometry) {
    EXPECT_EQ(Viewer("context", {node, "Connect"}), "");
    window->ConnectSelectedNode(PickedRGE(geometry));
    kovhost::RunLoop();
  }
  void ConnectAll() {
    Connect("10", "Face.Left");
    Connect("12", "Face.Right");
    Connect("14", "Face.Front");
  }
  KovTPSConnectionMgtWnd* window = nullptr;
  Father* father = nullptr;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}
std::string Utf8(const KovUnicodeString& text) {
  return text.ConvertToChar();
}
const std::string kOK = "\"KovTPSConnectionMgtWnd:StatusOK\"";
const std::string kKO = "\"KovTPSConnectionMgtWnd:StatusKO\"";
const std::string kUnknown = "\"KovTPSConnectionMgtWnd:StatusUnknown\"";
const std::string kByGeometry = "\"KovTPSConnectionMgtWnd:ByGeometry\"";

// ---- the window, its list and its scopes --------------------------------------------------------

TEST_F(ConnectionWndTest, OnAnAnnotationTheScopeIsUniqueAndTheUnmodifiedGraphListsNothing) {
  const std::size_t mark = Journal().Mark();
  OpenOn("Datum.A");
  EXPECT_EQ(window->GetScope(), 0);
  EXPECT_EQ(Journal().Count("*KovGraphViewer(GraphFrame, \"KovQelMeasureGraphViewer\", 262144, 375, "
                            "160, 8)"),
            1)
      << Joined(Journal().LinesSince(mark, {"KovGraphViewer"}));
  EXPECT_EQ(Journal().Count("*KovGraph::setLayoutStyle(2)"), 1);
  EXPECT_EQ(DumpLines("window \"KovTPSConnectionMgtWnd\""),
            std::vector<std::string>{"  window \"KovTPSConnectionMgtWnd\" style 0x1000C00 ok off "
                                     "cancel on apply on title "
                                     "\"KovTPSConnectionMgtWnd:TitleNoAutoMode\""});
  EXPECT_EQ(DumpLines("node "), (std::vector<std::string>{
                                    "          node 0 \"TTRS.2\" [I_TTRSNode]",
                                    "            node 1 \" ? \" [I_TTRSNode]"}));
  EXPECT_EQ(DumpLines("Scope"), (std::vector<std::string>{
                                    "      frame \"ScopeFrame\"", "        label \"ScopeLabel\"",
                                    "        radio \"UniqueScopeButton\" on",
                                    "        radio \"LocalScopeButton\" off",
                                    "        radio \"GlobalScopeButton\" off",
                                    "      separator \"SeparatorScopeAndListLabelFrame\""}));
  EXPECT_EQ(DumpLines("CheckValidityButton"),
            std::vector<std::string>{"        button \"CheckValidityButton\" disabled"});
  EXPECT_EQ(DumpLines("multilist"),
            std::vector<std::string>{"      multilist \"ImpactAnnotList\" lines 0 selected ()"});
  EXPECT_TRUE(window->ImpactedAnnotations().empty());
  EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(ConnectionWndTest, TheColumnTitlesComeFromTheResourcesOrTheirDefaults) {
  Script().Answer("KovDlgDialog::GetResourceValueFromKey").Status(E_FAIL).Times(2);
  OpenOn("Datum.A");
  auto* list = dynamic_cast<KovDlgMultiList*>(window->FindChild("RightFrame")->FindChild("ImpactAnnotList"));
  ASSERT_NE(list, nullptr);
  std::vector<std::string> titles;
  for (int column = 0; column < 4; ++column) titles.push_back(Utf8(list->GetColumnTitle(column)));
  EXPECT_EQ(titles, (std::vector<std::string>{"Annotation", "Impact type",
                                              "KovTPSConnectionMgtWnd:InitialValidity",
                                              "KovTPSConnectionMgtWnd:ActualValidity"}));
}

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
              (std::vector<std::string>{
                  "        radio \"UniqueScopeButton\" off disabled",
                  std::string("        radio \"LocalScopeButton\" off") + (c.local ? "" : " disabled"),
                  "        radio \"GlobalScopeButton\" on"}))
        << c.ttrs;
    window->RequestDelayedDestruction();
    window = nullptr;
    kovhost::RunLoop();
  }
}

TEST_F(ConnectionWndTest, ATTRSThatLostItsComponentsIsModifiedWhileTheRootIsNot) {
  TTRS("TTRS.9")->SetComponents({});
  OpenOn("Position.1");
  EXPECT_EQ(DumpLines("node 0"),
            std::vector<std::string>{"          node 0 \"Hole Pattern\" [I_TTRSNode]"});
  EXPECT_EQ(DumpLines("node 13"), std::vector<std::string>{
                                      "            node 13 \"TTRS.9\" [I_TTRSNode] mask "
                                      "I_MaskTTRSNodeModified"});
  EXPECT_TRUE(window->ImpactedAnnotations().empty());
  EXPECT_EQ(DumpLines("CheckValidityButton"),
            std::vector<std::string>{"        button \"CheckValidityButton\" disabled"});
}

TEST_F(ConnectionWndTest, ADimensionVisualisationIsListedWithItsOwnerButOnlyTheOwnerShows) {
  kovhost::Annotation* visu = NewAnnotation("dimension", "Visu.1", TTRS("Hole Pattern"));
  visu->SetProperty(kovhost::keys::DimVisuOf, std::string("Position.1"));
  Annotation("Position.1")->SetProperty(kovhost::keys::AttachedVisus, std::string("Visu.1"));
  for (const char* openedOn : {"Position.1", "Visu.1"}) {
    OpenOn(openedOn);
    Connect("10", "Face.Left");
    std::vector<std::string> entries;
    for (const auto& entry : window->ImpactedAnnotations())
      entries.push_back(entry->GetLabel().ConvertToChar() + std::string(":") +
                        std::to_string(entry->GetImpactType()));
    EXPECT_EQ(entries.size(), 2u) << openedOn;
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Visu.1:1"), entries.end()) << openedOn;
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Position.1:1"), entries.end()) << openedOn;
    EXPECT_EQ(DumpLines("line "), std::vector<std::string>{"        line 0: \"Position.1\" | " +
                                                           kByGeometry + " | " + kKO + " | " +
                                                           kUnknown});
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

TEST_F(ConnectionWndTest, AnImpactTypeOutsideTheThreeShowsAQuestionMark) {
  OpenOn("Position.1");
  Connect("10", "Face.Left");
  auto& impacted = const_cast<KovTPSImpactedAnnotationList&>(window->ImpactedAnnotations());
  for (int type : {2, 3, 5})
    impacted.emplace_back().Attach(new KovTPSImpactedAnnotation(
        Annotation("Datum.A"), static_cast<KovTPSAnnotationImpactType>(type)));
  window->FillImpactedAnnotationList();
  std::vector<std::string> types;
  for (const std::string& line : DumpLines("line "))
    types.push_back(line.substr(line.find('|') + 2, line.find('|', line.find('|') + 1) -
                                                        line.find('|') - 3));
  EXPECT_EQ(types, (std::vector<std::string>{kByGeometry, "\"KovTPSConnectionMgtWnd:ByReference\"",
                                             "\"KovTPSConnectionMgtWnd:ByMaterial\"", "\"?\""}));
}

TEST_F(ConnectionWndTest, TheDiagnosticMenuOffersTheKindsOfTheOneSelectedLine) {
  OpenOn("Position.1");
  ConnectAll();
  auto& impacted = const_cast<KovTPSImpactedAnnotationList&>(window->ImpactedAnnotations());
  impacted.emplace_back().Attach(
      new KovTPSImpactedAnnotation(Annotation("Text.1"), KovTPSImpactByReference));
  window->FillImpactedAnnotationList();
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
      {{}, "0", {"          item \"InitialDiagnostic\" title "
                 "\"KovTPSConnectionMgtWnd:Menu.InitialDiagnostic\""}},
      {{}, "1", {}},
  };
  for (const Case& c : cases) {
    if (!c.select.empty()) {
      EXPECT_EQ(Ui("ImpactAnnotList", "select", c.select), "");
    }
    EXPECT_EQ(Ui("ImpactAnnotList", "context", {c.pointer}), "");
    EXPECT_EQ(DumpLines("Diagnostic\" title"), c.items) << c.pointer;
  }
  EXPECT_EQ(Ui("ImpactAnnotList", "context", {"0", "InitialDiagnostic"}), "");
  EXPECT_EQ(DumpLines("window \"KovTPSWndDiagnosticReport\""),
            std::vector<std::string>{"  window \"KovTPSWndDiagnosticReport\" style 0x0 ok on cancel "
                                     "on apply on text " +
                                     kovhost::UiQuote(KovUnicodeString(initial))});
  EXPECT_EQ(kovhost::PerformUi("KovTPSWndDiagnosticReport", "ok"), "");
  EXPECT_TRUE(DumpLines("KovTPSWndDiagnosticReport").empty());
}

TEST_F(ConnectionWndTest, OKIsSensitiveOnceTheRootIsCompleteOrNamed) {
  struct Case {
    int connected;
    bool named;
    const char* ok;
    const char* check;
  };
  const Case cases[] = {
      {0, false, "ok off", "disabled"}, {1, false, "ok off", "disabled"},
      {3, false, "ok on", ""},          {1, true, "ok on", "disabled"},
  };
  const char* nodes[] = {"10", "12", "14"};
  const char* faces[] = {"Face.Left", "Face.Right", "Face.Front"};
  for (const Case& c : cases) {
    OpenOn("Position.1");
    for (int i = 0; i < c.connected; ++i) Connect(nodes[i], faces[i]);
    if (c.named) {
      EXPECT_EQ(Viewer("context", {"0", "Rename"}), "");
      EXPECT_EQ(kovhost::PerformUi("KovTPSRenameWnd/RenameEditor", "type", {"Renamed"}), "");
      EXPECT_EQ(kovhost::PerformUi("KovTPSRenameWnd", "ok"), "");
    }
    EXPECT_NE(DumpLines("window \"KovTPSConnectionMgtWnd\"").at(0).find(c.ok), std::string::npos)
        << c.connected << c.named;
    EXPECT_EQ(DumpLines("CheckValidityButton").at(0),
              std::string("        button \"CheckValidityButton\"") + (*c.check ? " " : "") + c.check)
        << c.connected << c.named;
    window->RequestDelayedDestruction();
    window = nullptr;
    kovhost::RunLoop();
  }
}

}  // namespace
