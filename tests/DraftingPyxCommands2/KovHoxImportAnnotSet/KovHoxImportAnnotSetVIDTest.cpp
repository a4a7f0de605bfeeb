// The import panel in a window of its own, as its style sheet drives it: its preferences, its
// focus and the notifications its father gets, the set and plane names, the import kind and
// import once, the list of reroute objects with its rows, and its failure paths.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ImportAnnotSetTestSupport.h"
#include "KovHostLoop.h"
#include "KovHoxImportAnnotSetVID.h"
#include "KovHoxLogObjItem.h"
#include "KovSO.h"
#include "KovSettingRepository.h"
#include "KovUiLine.h"
#include "KovVidFraDialog.h"

namespace importtest {
namespace {

// The panel's father: notes each notification as it arrives, with the focus the panel has then.
class Father : public KovCommand {
 public:
  Father() : KovCommand("Father") {}
  // Builds one line per notification, in order of arrival: its class name, the path if it is a
  // path notification, then the focus. Removing the body's row gives "KovHoxLogObjRemovalNotif
  // Import Assembly/Bracket.1/PartBody focus 0"; a path notification that carries no path reads
  // "null".
  void On(KovCommand*, KovNotification* notification, KovCommandClientData) {
    std::string line = notification->IsA();
    if (auto* path = dynamic_cast<KovHoxLogObjPathNotif*>(notification)) {
      KovPathElement_var element;
      // Attach takes over the reference GetPathElement hands out, so the element is released when
      // this block ends.
      element.Attach(path->GetPathElement());
      line += " " + (element ? element->Describe() : std::string("null"));
    }
    // The focus is read now, not when the test looks, so the line shows whether the panel stored
    // its focus before it told its father; -1 stands until Open has set the panel.
    heard.push_back(line + " focus " + std::to_string(panel ? panel->GetFocus() : -1));
  }
  // Borrowed: the window keeps the panel alive, and nothing is released through this pointer.
  KovHoxImportAnnotSetVID* panel = nullptr;
  std::vector<std::string> heard;
};

class PanelTest : public ImportTest {
 protected:
  // The window's destruction is only requested here, so the loop has to run before the base class
  // tears down the rest. A test that closes its window and releases its father itself sets both
  // pointers to null, which keeps them from being released twice.
  void TearDown() override {
    if (window) window->RequestDelayedDestruction();
    if (father) father->Release();
    kovhost::RunLoop();
    ImportTest::TearDown();
  }
  // A panel of the given style in the window "W", its father listening to all it sends.
  KovHoxImportAnnotSetVID* Open(const char* style = "Default") {
    father = new Father();
    auto* panel = new KovHoxImportAnnotSetVID();
    panel->SetFather(father);
    panel->SetName("P");
    panel->SetStyleSheet("KovHoxImportAnnotSetVID.sypstyle");
    panel->SetStyle(style);
    window = new KovVidFraDialog(father, "W");
    window->SetApplicativeWidget(panel);
    window->SetVisibility(KovDlgShow);
    // Gives up the reference from new; from here on the window's reference alone keeps the
    // returned pointer valid, so it must not be used once the window is destroyed.
    panel->Release();
    father->panel = panel;
    // Subscribes by the class name of each notification, after the window is shown, so nothing
    // sent while the panel was being set up is noted.
    for (KovNotification* n : std::initializer_list<KovNotification*>{
             panel->GetFocusChangeNotif(), panel->GetClearSymPlaneNotif(),
             panel->GetChangeRouteOptionNotif(), panel->GetLogObjRemovalNotif(),
             panel->GetLogObjSelectNotif()})
      father->AddAnalyseNotificationCB(panel, n->IsA(), &Father::On);
    return panel;
  }
  // Runs the loop first so that whatever is still pending reaches the father, then hands over the
  // lines and empties the list. Each call thus answers only for what came since the last one, and
  // a call whose result is dropped serves to discard earlier lines.
  std::vector<std::string> Heard() {
    kovhost::RunLoop();
    std::vector<std::string> heard = std::move(father->heard);
    // A moved-from vector has no guaranteed content, so it is cleared before the next
    // notifications are added.
    father->heard.clear();
    return heard;
  }
  // A set of reroute objects: paths of the bracket's containers, in this order.
  KovVar<KovSO> Objects(std::initializer_list<const char*> paths) {
    KovVar<KovSO> set;
    set.Attach(new KovSO());
    // The order of insertion is the order of the rows: with kBody then kWireframe, the wireframe
    // is row 1.
    for (const char* path : paths) set->AddElement(kovhost::Designer::Path(path).Get());
    return set;
  }
  // Null when the style names no such list, as with "WithoutList".
  KovVidCtlListView* List(KovHoxImportAnnotSetVID* panel) {
    return dynamic_cast<KovVidCtlListView*>(panel->RetrieveSypNamedObject("LogicalObjectList"));
  }

  Father* father = nullptr;
  KovVidFraDialog* window = nullptr;
};

TEST_F(PanelTest, ItStartsFromTheStoredPreferences) {
  struct Case {
    const char* what;
    double rerouteOption;  // NaN: absent
    double importOnce;
    int expectedOption;
    bool expectedOnce;
    const char* defaultText;
  };
  // Zero is a preference in its own right, so absence needs NaN, which has to be tested with isnan
  // because it is equal to nothing, itself included.
  const double absent = std::nan("");
  const std::vector<Case> cases = {
      {"none stored", absent, absent, 0, true, "KovHoxImportAnnotSetVID.WithImportOnce"},
      {"a logical import without import once", 1, 0, 1, false,
       "KovHoxImportAnnotSetVID.WithoutImportOnce"},
      {"another kind, import once", 7, 1, 7, true, "KovHoxImportAnnotSetVID.WithImportOnce"},
      {"256: its low byte is 0", 0, 256, 0, false, "KovHoxImportAnnotSetVID.WithoutImportOnce"},
      {"257: its low byte is 1", 0, 257, 0, true, "KovHoxImportAnnotSetVID.WithImportOnce"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The lasting store is read when an instance opens: each case opens its own.
    kovhost::CloseReport closed = kovhost::HostInstance::Close();
    // Objects left over by the previous case show up in this report, under the trace of the case
    // that is about to start.
    EXPECT_TRUE(closed.Clean()) << closed.Text();
    kovhost::ResetPreferences();
    // An absent preference is not written at all, which is what makes the panel fall back on kind
    // 0 with import once.
    if (!std::isnan(c.rerouteOption))
      kovhost::SetSavedPreference("KovTPSEditor", "ImportAnnotationSet_RerouteOption",
                                  c.rerouteOption);
    if (!std::isnan(c.importOnce))
      kovhost::SetSavedPreference("KovTPSEditor", "ImportAnnotationSet_LogRerouteImportOnce",
                                  c.importOnce);
    kovhost::HostInstance::Open();
    KovVar<KovHoxImportAnnotSetVID> panel;
    // Neither a style sheet nor a window is needed: the constructor alone reads the preferences
    // and picks the default text.
    panel.Attach(new KovHoxImportAnnotSetVID());
    // The kind is kept as stored, not reduced to 0 or 1: 7 stays 7. Import once goes by its low
    // byte, so 256 gives false and 257 gives true.
    EXPECT_EQ(panel->GetRerouteOption(), c.expectedOption);
    EXPECT_EQ(panel->GetImportOnce(), c.expectedOnce);
    EXPECT_EQ(panel->GetFocus(), 0);
    EXPECT_EQ(std::string(panel->GetDefaultLogObjName().ConvertToChar()),
              std::string("KovHoxImportAnnotSetVID:") + c.defaultText);
  }
}

TEST_F(PanelTest, ASetNameMovesTheFocusOnAndAlwaysTellsTheFather) {
  struct Case {
    int option;
    std::vector<std::string> names;
    int focus;
    std::vector<std::string> heard;
  };
  // The kind decides where the focus goes after the set name: to 1 for kind 0, to 2 for kind 1. A
  // second name leaves the focus at 1 and is still told, while an empty name changes and tells
  // nothing.
  const std::vector<Case> cases = {
      {0, {"Set A"}, 1, {"KovHoxFocusChangeNotif focus 1"}},
      {1, {"Set A"}, 2, {"KovHoxFocusChangeNotif focus 2"}},
      {0,
       {"Set A", "Set B"},
       1,
       {"KovHoxFocusChangeNotif focus 1", "KovHoxFocusChangeNotif focus 1"}},
      {0, {""}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + " " + ::testing::PrintToString(c.names));
    KovHoxImportAnnotSetVID* panel = Open();
    panel->SetRerouteOption(c.option);
    // Going to kind 1 sends a notification of its own, which is dropped here so that only those of
    // the set name are compared.
    Heard();
    // Called for its effect: it starts the count of failed checks afresh.
    NewChecks();
    for (const std::string& name : c.names) panel->SetAnnotSetName(name.c_str());
    EXPECT_EQ(panel->GetFocus(), c.focus);
    EXPECT_EQ(Heard(), c.heard);
    EXPECT_EQ(NewChecks(), c.names[0].empty() ? 1u : 0u) << "an empty name is refused";
    EXPECT_STREQ(panel->GetAnnotSetName().ConvertToChar(), c.names.back().c_str());
    // Each case opens its own window "W", so this one is closed and the loop run before the next
    // Open overwrites the two pointers.
    window->RequestDelayedDestruction();
    window = nullptr;
    father->Release();
    father = nullptr;
    kovhost::RunLoop();
  }
}

TEST_F(PanelTest, AClickOnAFieldTellsTheFatherOnlyWhenTheFocusMoves) {
  KovHoxImportAnnotSetVID* panel = Open();
  // The three fields stand for focus 0, 1 and 2. The panel starts at 0, so the first click moves
  // nothing, and neither does the second click in a row on the plane field.
  const std::vector<std::pair<const char*, std::vector<std::string>>> clicks = {
      {"W/P/ImportFromEditor click", {}},
      {"W/P/SymPlaneEditor click", {"KovHoxFocusChangeNotif focus 1"}},
      {"W/P/SymPlaneEditor click", {}},
      {"W/P/LogicalObjectList click", {"KovHoxFocusChangeNotif focus 2"}},
      {"W/P/ImportFromEditor click", {"KovHoxFocusChangeNotif focus 0"}},
  };
  for (auto& [line, heard] : clicks) {
    SCOPED_TRACE(line);
    EXPECT_EQ(kovtest::Ui(line), "");
    EXPECT_EQ(Heard(), heard) << "the father reads the focus the click stored";
  }
  EXPECT_EQ(panel->GetFocus(), 0);
}

TEST_F(PanelTest, TheKindAndThePlaneNameTellWhatChanged) {
  KovHoxImportAnnotSetVID* panel = Open();
  panel->SetRerouteOption(0);
  EXPECT_EQ(Heard(), std::vector<std::string>()) << "the same kind again sends nothing";
  EXPECT_EQ(kovtest::Ui("W/P/RerouteOption select 1"), "");
  EXPECT_EQ(Heard(), std::vector<std::string>({"KovHoxChangeRouteOptionNotif focus 0"}));
  NewChecks();
  // An empty name is refused with a check, so clearing the plane has to go through the button,
  // which does leave the name empty.
  panel->SetSymPlaneName("");
  EXPECT_EQ(NewChecks(), 1u);
  panel->SetSymPlaneName("Plane.1");
  EXPECT_STREQ(panel->GetSymPlaneName().ConvertToChar(), "Plane.1");
  EXPECT_EQ(kovtest::Ui("W/P/ClearSymPlaneButton click"), "");
  EXPECT_STREQ(panel->GetSymPlaneName().ConvertToChar(), "");
  // Only the button is heard: giving the plane a name sends the father nothing.
  EXPECT_EQ(Heard(), std::vector<std::string>({"KovHoxClearSymPlanelNotif focus 0"}));
  // The style sheet is told of real changes only: the kind once, for the selection of 1 and not
  // for the repeated 0, and the plane name twice, for "Plane.1" and for the clearing. The refused
  // empty name adds nothing.
  EXPECT_THAT(panel->HostAnnounced(),
              ::testing::ElementsAre("RerouteOption", "SymPlaneName", "SymPlaneName"));
}

TEST_F(PanelTest, TheDefaultTextFollowsImportOnceOnlyWhileNoObjectIsListed) {
  KovHoxImportAnnotSetVID* panel = Open();
  EXPECT_EQ(kovtest::Ui("W/P/ImportOnce uncheck"), "");
  EXPECT_FALSE(panel->GetImportOnce());
  EXPECT_STREQ(panel->GetDefaultLogObjName().ConvertToChar(),
               "KovHoxImportAnnotSetVID:KovHoxImportAnnotSetVID.WithoutImportOnce");
  // The text that depends on import once is announced before import once itself.
  EXPECT_THAT(panel->HostAnnounced(), ::testing::ElementsAre("DefaultLogObjName", "ImportOnce"));
  EXPECT_EQ(panel->FillLogicalObjectList(Objects({kBody}).Get()), 0);
  EXPECT_TRUE(panel->GetIsAnyLogObjSelected());
  EXPECT_EQ(kovtest::Ui("W/P/ImportOnce check"), "");
  EXPECT_TRUE(panel->GetImportOnce());
  EXPECT_STREQ(panel->GetDefaultLogObjName().ConvertToChar(),
               "KovHoxImportAnnotSetVID:KovHoxImportAnnotSetVID.WithoutImportOnce")
      << "unchanged while an object is listed";
  EXPECT_TRUE(Heard().empty()) << "import once is read at the import, never sent";
}

TEST_F(PanelTest, TheListIsRebuiltWholeAndLosesOneRowAtEachRemoval) {
  KovHoxImportAnnotSetVID* panel = Open();
  KovVidCtlListView* list = List(panel);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list->GetItemTemplate().CastToCharPtr(), "KovHoxLogObjItem");
  EXPECT_EQ(list->GetTooltipType(), 3);
  // A null set is answered with E_UNEXPECTED; the cast is needed because the literal is unsigned
  // while HRESULT is signed.
  EXPECT_EQ(panel->FillLogicalObjectList(nullptr), static_cast<HRESULT>(0x8000FFFF));
  KovVar<KovSO> objects = Objects({kBody, kWireframe});
  // Limits the journal lines compared below to those of this one filling.
  const std::size_t mark = Journal().Mark();
  EXPECT_EQ(panel->FillLogicalObjectList(objects.Get()), 0);
  // The model is emptied first and then gets both rows in a single call, not one call per row.
  EXPECT_EQ(Journal().LinesSince(mark, {"KovVidMdlStandardList"}),
            std::vector<std::string>({"KovVidMdlStandardList::Reset()",
                                      "KovVidMdlStandardList::AppendList((KovHoxLogObjItem#1, "
                                      "KovHoxLogObjItem#2))"}));
  EXPECT_EQ(panel->FillLogicalObjectList(objects.Get()), 0);
  // Appending the same two objects again would have given 4 rows.
  EXPECT_EQ(list->GetSourceModel()->GetRowCount(), 2) << "rebuilt, not appended";

  // The row is found from the object's path: the wireframe was added second, hence row 1. A null
  // path clears the selection.
  panel->SelectLogicalObject(kovhost::Designer::Path(kWireframe).Get());
  EXPECT_EQ(list->GetSelectionModel()->GetSelectedRows(), std::vector<int>({1}));
  panel->SelectLogicalObject(nullptr);
  EXPECT_TRUE(list->GetSelectionModel()->GetSelectedRows().empty());

  // The second row goes first, so the body keeps index 0 for the next click. The notification
  // carries the path of the row removed, not of a selected one: nothing is selected here.
  EXPECT_EQ(kovtest::Ui("W/P/LogicalObjectList/Row.1/RemoveButton click"), "");
  EXPECT_EQ(Heard(),
            std::vector<std::string>(
                {"KovHoxLogObjRemovalNotif Import Assembly/Bracket.1/Geometrical Set.1 focus 0"}));
  EXPECT_TRUE(panel->GetIsAnyLogObjSelected());
  EXPECT_EQ(kovtest::Ui("W/P/LogicalObjectList/Row.0/RemoveButton click"), "");
  EXPECT_EQ(Heard(), std::vector<std::string>(
                         {"KovHoxLogObjRemovalNotif Import Assembly/Bracket.1/PartBody focus 0"}));
  EXPECT_FALSE(panel->GetIsAnyLogObjSelected()) << "the last row is gone";
  EXPECT_EQ(list->GetSourceModel()->GetRowCount(), 0);
}

TEST_F(PanelTest, OnlyOneSelectedRowTellsTheFather) {
  KovHoxImportAnnotSetVID* panel = Open();
  KovVar<KovSO> objects = Objects({kBody, kWireframe});
  panel->FillLogicalObjectList(objects.Get());
  // The list has rows 0 and 1. One selected row is told with its path; two rows name no single
  // object, and row 5 does not exist, so both stay silent.
  const std::vector<std::pair<const char*, std::vector<std::string>>> selections = {
      {"W/P/LogicalObjectList select 1",
       {"KovHoxLogObjSelectNotif Import Assembly/Bracket.1/Geometrical Set.1 focus 0"}},
      {"W/P/LogicalObjectList select 0,1", {}},
      {"W/P/LogicalObjectList select 5", {}},
  };
  for (auto& [line, heard] : selections) {
    SCOPED_TRACE(line);
    EXPECT_EQ(kovtest::Ui(line), "");
    EXPECT_EQ(Heard(), heard);
  }
  NewChecks();
  // The handler is called directly because a selection made in the window would not hand it a null
  // argument.
  panel->CB_EltObjListSelectionChange(nullptr);
  EXPECT_EQ(NewChecks(), 1u);
}

TEST_F(PanelTest, ItsFailurePathsAreChecksThatKeepTheValue) {
  // Without its introspectable implementation the value changes, the style sheet is not told.
  KovHoxImportAnnotSetVID* panel = Open();
  Script().RemoveInterface(panel, IID_KovSYPIntrospectableAdapter);
  NewChecks();
  panel->SetRerouteOption(1);
  EXPECT_EQ(panel->GetRerouteOption(), 1);
  EXPECT_EQ(NewChecks(), 1u);
  EXPECT_TRUE(Logged("error").back().find("Bad Introspectable implementation!") !=
              std::string::npos);
  // Given back while the panel still exists, since the pointer is dead once its window is
  // destroyed.
  Script().RestoreInterface(panel, IID_KovSYPIntrospectableAdapter);
  // Open replaces both pointers, so the first window and father have to go before the second panel
  // is opened; otherwise TearDown could no longer reach them.
  window->RequestDelayedDestruction();
  window = nullptr;
  father->Release();
  father = nullptr;
  kovhost::RunLoop();

  // A style without the list: the template check, and a selection that finds no list.
  NewChecks();
  panel = Open("WithoutList");
  EXPECT_EQ(NewChecks(), 1u);
  // A null path needs the list as well, to clear its selection, so the missing list counts as a
  // check here too.
  panel->SelectLogicalObject(nullptr);
  EXPECT_EQ(NewChecks(), 1u);

  // Without the preference repository.
  Script().Answer("KovSysPreferenceRepository::GetPreferenceRepository").Returns(nullptr);
  // Created only after the answer is scripted, because the constructor already asks for the
  // repository; the answer has no limit on its uses and so also serves the two calls below.
  KovVar<KovHoxImportAnnotSetVID> bare;
  bare.Attach(new KovHoxImportAnnotSetVID());
  EXPECT_EQ(NewChecks(), 1u);
  EXPECT_EQ(bare->WritePreferences(), static_cast<HRESULT>(0x8000FFFF));
  EXPECT_EQ(bare->ReadPreferences(), static_cast<HRESULT>(0x8000FFFF));
}

TEST_F(PanelTest, PreferencesAreWrittenAndSavedOnlyWhenAsked) {
  KovHoxImportAnnotSetVID* panel = Open();
  EXPECT_EQ(kovtest::Ui("W/P/RerouteOption select 1"), "");
  EXPECT_EQ(kovtest::Ui("W/P/ImportOnce uncheck"), "");
  double value = 0;
  // Changing the fields in the panel leaves the session's preferences untouched; WritePreferences
  // is what carries them over.
  EXPECT_FALSE(
      kovhost::SessionPreference("KovTPSEditor", "ImportAnnotationSet_RerouteOption", &value));
  EXPECT_EQ(panel->WritePreferences(), 0);
  // Read from the saved preferences, which shows that writing also saves. Kind 1 comes back as 1
  // and import once, now unchecked, as 0.
  EXPECT_TRUE(
      kovhost::SavedPreference("KovTPSEditor", "ImportAnnotationSet_RerouteOption", &value));
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(
      kovhost::SavedPreference("KovTPSEditor", "ImportAnnotationSet_LogRerouteImportOnce", &value));
  EXPECT_EQ(value, 0);
  // The status of the save is handed on unchanged to the caller.
  Script().Answer("KovSysPreferenceRepository::SaveRepository").Status(E_FAIL);
  EXPECT_EQ(panel->WritePreferences(), E_FAIL) << "a preference not kept is no success";
}

}  // namespace
}  // namespace importtest
