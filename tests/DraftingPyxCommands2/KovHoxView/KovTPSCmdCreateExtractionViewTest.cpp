// The extraction view command: its argument, the one preview re-made on every change, the sketch
// filter, cancel and OK, the sketcher's prompts and command set; and the extraction view's
// contextual menu as the view stands, in the host's browser-header mode too.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "KovCmdContainer.h"
#include "KovCommandHeader.h"
#include "KovDlgDialog.h"
#include "KovDlgSelectorList.h"
#include "KovExtractionView.h"
#include "KovIContextualMenu.h"
#include "KovIObjectToContainer.h"
#include "KovJournal.h"
#include "KovModelKeys.h"
#include "KovSettingRepository.h"
#include "ViewTestSupport.h"

namespace extractiontest {

using viewtest::ViewTest;

// Takes the extraction view command through its panel, its sketch filter and the sketcher, then
// asks the finished view for its contextual menu. A test starts the command with a family name and
// picks a sketch, which makes a preview in the annotation set; panel actions change it, and OK or
// cancel ends the command. Results are read from the set's children, from model dumps, and from
// the journal lines written after a mark, so that earlier steps do not count. Scripted answers
// stand in for host calls where a refusal or failure is needed.
class ExtractionViewTest : public ViewTest {
 protected:
  // Collects the views in the order of the set's children, and gives an empty list while no set
  // exists. The pointers are borrowed, and a preview is deleted whenever it is made again, so ask
  // anew after each change instead of keeping them.
  std::vector<kovhost::ExtractionView*> ExtractionViews() {
    std::vector<kovhost::ExtractionView*> views;
    if (!Set()) return views;
    for (kovhost::ModelObject* child : Set()->Children())
      if (auto* view = dynamic_cast<kovhost::ExtractionView*>(child)) views.push_back(view);
    return views;
  }
  // Each comparison adds 0 or 1, so the sum is the number of children of kind "capture"; it is 0
  // without a set.
  std::size_t Captures() {
    std::size_t n = 0;
    if (Set())
      for (kovhost::ModelObject* child : Set()->Children()) n += child->Kind() == "capture";
    return n;
  }
  // An empty answer means that the action was carried out, which is why the tests compare it with
  // "".
  std::string Ui(const std::string& path, const std::string& action) {
    return kovhost::PerformUi(path, action);
  }
  // The journal lines since `mark` that contain one of the words, in order.
  std::vector<std::string> Since(std::size_t mark, const std::vector<std::string>& words) {
    return Journal().LinesSince(mark, words);
  }
};

struct ArgumentCase {
  const char* name;
  const char* argument;
  // True when the argument names a family the command knows; the test then expects one view and no
  // error, otherwise no view and an error.
  bool accepted;
};

class ExtractionArgumentTest : public ExtractionViewTest,
                               public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(ExtractionArgumentTest, OnlyTheTwoFamiliesAcceptASketch) {
  const ArgumentCase& c = GetParam();
  designer.start("KovTPSCmdCreateExtractionView", KovString(c.argument));
  designer.pick("Bracket/Sketch.1");
  EXPECT_EQ(ExtractionViews().size(), c.accepted ? 1u : 0u);
  EXPECT_EQ(Logged("error").empty(), c.accepted);
  // An accepted sketch leaves the command open with its preview, so it has to be cancelled before
  // the test ends.
  designer.cancel();
}

INSTANTIATE_TEST_SUITE_P(Arguments, ExtractionArgumentTest,
                         ::testing::Values(ArgumentCase{"Aligned", "AlignedView", true},
                                           ArgumentCase{"Offset", "OffsetView", true},
                                           ArgumentCase{"Empty", "", false},
                                           ArgumentCase{"Other", "SectionView", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every change re-makes the preview: the former one is deleted with its capture before the next
// is made, so one view and one capture exist at any moment.
TEST_F(ExtractionViewTest, OnePreviewAtAnyMomentEachRemadeInOrder) {
  designer.start("KovTPSCmdCreateExtractionView", KovString("AlignedView"));
  designer.pick("Bracket/Sketch.1");
  ASSERT_EQ(ExtractionViews().size(), 1u);
  // Taken after the first preview is made, so the four lines expected below belong to the change
  // of kind alone.
  const std::size_t mark = Journal().Mark();
  EXPECT_EQ(Ui("ExtractionViewPanel/frame0/KovTPSSectionCutViewCreation", "check"), "");
  EXPECT_EQ(ExtractionViews().size(), 1u);
  EXPECT_EQ(Captures(), 1u);
  const std::vector<std::string> order =
      Since(mark, {"DeleteSpec", "DeleteExtractionView", "RetrieveOrCreateSet",
                   "KovZuhViewCreationToolbox::CreateExtractionView"});
  // Exactly four lines: the capture goes first, then the view it belongs to, then the set is
  // fetched, and only then is the new view made.
  ASSERT_EQ(order.size(), 4u);
  EXPECT_NE(order[0].find("KovDftModelToolbox::DeleteSpec(Capture.1)"), std::string::npos);
  EXPECT_NE(order[1].find("DeleteExtractionView(Extraction View.1)"), std::string::npos);
  EXPECT_NE(order[2].find("RetrieveOrCreateSet"), std::string::npos);
  // The two numbers after the sketch are the kind and the inversion: 1, 0 is a section cut that is
  // not inverted. After the inversion and the return to a plain section they become 0, 1.
  EXPECT_NE(order[3].find("CreateExtractionView(KovFrmEditor#1, Sketch.1, 1, 0,"),
            std::string::npos);
  EXPECT_EQ(Ui("ExtractionViewPanel/PushButtonFrame/InvertDirection", "click"), "");
  EXPECT_EQ(Ui("ExtractionViewPanel/frame0/KovTPSSectionViewCreation", "check"), "");
  EXPECT_EQ(ExtractionViews().size(), 1u);
  EXPECT_EQ(Captures(), 1u);
  // The pattern 0, 1 can match only the creation that follows both actions, since the earlier ones
  // had kind 1 or no inversion. A count of 1 therefore shows that the inversion was carried over.
  EXPECT_EQ(
      Journal().Count(
          "KovZuhViewCreationToolbox::CreateExtractionView(KovFrmEditor#1, Sketch.1, 0, 1, *"),
      1)
      << "the inversion survives the change of kind";
  designer.cancel();
}

// Cancel leaves the model as it was, the set the command made included; OK is one undo step.
TEST_F(ExtractionViewTest, CancelLeavesTheModelAsItWasAndOkIsOneUndoStep) {
  fixture = "assembly";
  // SetUp has already loaded the default model by the time the test body runs, so the assembly has
  // to be loaded here explicitly.
  ASSERT_TRUE(kovhost::LoadFixture(fixture));
  const std::string before = Dump();
  designer.start("KovTPSCmdCreateExtractionView", KovString("OffsetView"));
  designer.pick("Bracket Assembly/Bracket.1/Sketch.1");
  EXPECT_EQ(Ui("ExtractionViewPanel/frame1/KovTPSSectionCutViewCreation", "check"), "");
  // Shows that the preview really changed the model; without this the equality after the cancel
  // would prove nothing.
  ASSERT_NE(Dump(), before);
  EXPECT_EQ(kovhost::PerformPanel("cancel"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Dump(), before);
  // The designer's cancel too.
  designer.start("KovTPSCmdCreateExtractionView", KovString("AlignedView"));
  designer.pick("Bracket Assembly/Bracket.1/Sketch.1");
  ASSERT_NE(Dump(), before);
  designer.cancel();
  EXPECT_EQ(Dump(), before);
  designer.start("KovTPSCmdCreateExtractionView", KovString("AlignedView"));
  designer.pick("Bracket Assembly/Bracket.1/Sketch.1");
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
  const std::string after = Dump();
  ASSERT_NE(after, before);
  // A single undo takes back everything from the start of the command to OK, the preview made at
  // the pick included, and redo restores the identical dump.
  EXPECT_TRUE(designer.undo());
  EXPECT_EQ(Dump(), before);
  EXPECT_TRUE(designer.redo());
  EXPECT_EQ(Dump(), after);
}

// A sketch whose view could not be made leaves OK on; OK then tries once more and keeps that view.
TEST_F(ExtractionViewTest, OkWithASketchButNoViewMakesItOnce) {
  // The failure is limited to one call: it hits the preview made at the pick, and the attempt made
  // by OK gets the normal answer.
  Script().Answer("KovZuhViewCreationToolbox::CreateExtractionView").Status(E_FAIL).Times(1);
  designer.start("KovTPSCmdCreateExtractionView", KovString("AlignedView"));
  designer.pick("Bracket/Sketch.1");
  EXPECT_TRUE(ExtractionViews().empty());
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(ExtractionViews().size(), 1u);
  // Two calls in all, the failed one at the pick and the successful one at OK; a third would mean
  // that OK made the view twice.
  EXPECT_EQ(Journal().Count("KovZuhViewCreationToolbox::CreateExtractionView(*"), 2);
}

struct FilterCase {
  const char* name;
  // The path check has three outcomes: S_OK goes on to the sketch check, S_FALSE refuses quietly,
  // and a failure code refuses and logs.
  HRESULT pathValid;
  // What CheckSketch gives as its output; it matters only when the path check answered S_OK.
  unsigned char sketchUsable;
  bool accepted;
  bool logged;
};

class ExtractionFilterTest : public ExtractionViewTest,
                             public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ExtractionFilterTest, ThePathAndTheServicesDecide) {
  const FilterCase& c = GetParam();
  Script().Answer("KovTPSAssemblyToolbox::IsPathValid").Status(c.pathValid).Times(1);
  // Marked optional because CheckSketch is not reached when the path is refused, and this answer
  // then stays unused.
  Script()
      .Answer("KovITPSExtractionViewServices::CheckSketch")
      .Status(S_OK)
      .Outputs(c.sketchUsable)
      .Times(1)
      .Optional();
  designer.start("KovTPSCmdCreateExtractionView", KovString("AlignedView"));
  designer.pick("Bracket/Sketch.1");
  EXPECT_EQ(ExtractionViews().size(), c.accepted ? 1u : 0u);
  EXPECT_EQ(!Logged("error").empty(), c.logged);
  // The sketch is examined once for a valid path and not at all otherwise, so the order of the two
  // checks is part of what is tested.
  EXPECT_EQ(Journal().Count("KovITPSExtractionViewServices::CheckSketch(*"),
            c.pathValid == S_OK ? 1 : 0);
  designer.cancel();
}

// RefusedSilently and FailedIsACheck both make no view, but only the second logs an error.
// UnusableSketch passes the path check, is turned down by the services, and logs nothing.
INSTANTIATE_TEST_SUITE_P(Filter, ExtractionFilterTest,
                         ::testing::Values(FilterCase{"Valid", S_OK, 1, true, false},
                                           FilterCase{"RefusedSilently", S_FALSE, 1, false, false},
                                           FilterCase{"FailedIsACheck", E_FAIL, 1, false, true},
                                           FilterCase{"UnusableSketch", S_OK, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sketcher's state prompt, by what is chosen and what is UI-active.
TEST_F(ExtractionViewTest, TheSketcherPromptsByWhatItHas) {
  // A chosen sketch gives the sketcher's own message. Without one, the default model asks for
  // planar geometry and the assembly asks for a part first.
  struct Case {
    const char* fixture;
    const char* sketch;  // picked first, or null
    const char* key;
  } cases[] = {
      {"default", "Bracket/Sketch.1", ".Sketcher.Message"},
      {"default", nullptr, ".SelectPlanarGeometry.Message"},
      {"assembly", nullptr, ".SelectPart.Message"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(kovhost::LoadFixture(c.fixture));
    designer.start("KovTPSCmdCreateExtractionView", KovString("AlignedView"));
    if (c.sketch) designer.pick(c.sketch);
    const std::size_t mark = Journal().Mark();
    EXPECT_EQ(Ui("ExtractionViewPanel/SelectSketchFrame/SketchEditOrCreate", "click"), "");
    const std::vector<std::string> prompts = Since(mark, {"KovDialogState::SetPrompt"});
    ASSERT_FALSE(prompts.empty()) << c.fixture;
    // Only the last prompt after the click is compared, so prompts shown on the way do not matter.
    // The key is the command's name followed by the suffix from the table.
    EXPECT_NE(prompts.back().find(std::string("KovTPSCmdCreateExtractionView") + c.key),
              std::string::npos)
        << prompts.back();
    designer.cancel();
  }
}

// The command set of the sketcher: the sketcher's own commands, then the ten the command allows,
// in that order; a start outside it is refused while the sketcher runs.
TEST_F(ExtractionViewTest, TheSketcherCommandSetIsTheSketchersThenTheTen) {
  designer.start("KovTPSCmdCreateExtractionView", KovString("AlignedView"));
  designer.pick("Bracket/Sketch.1");
  const std::size_t mark = Journal().Mark();
  EXPECT_EQ(Ui("ExtractionViewPanel/SelectSketchFrame/SketchEditOrCreate", "click"), "");
  std::vector<std::string> added;
  // Keeps each line from its first quote on, so an entry reads "SketchLine" with its closing
  // parenthesis and the owner's name is dropped. A line without a quote would make substr throw.
  for (const std::string& line : Since(mark, {"KovStackableCommandSet::AddCommand"}))
    added.push_back(line.substr(line.find('"')));
  const std::vector<std::string> expected = {"\"SketchLine\")",
                                             "\"SketchProfile\")",
                                             "\"SketchCircle\")",
                                             "\"SketchConstraint\")",
                                             "\"SketchExit\")",
                                             "\"FileNew\")",
                                             "\"FileOpen\")",
                                             "\"FileSave\")",
                                             "\"FileClose\")",
                                             "\"FileExit\")",
                                             "\"Cut\")",
                                             "\"Copy\")",
                                             "\"Paste\")",
                                             "\"Delete\")",
                                             "\"KovShapeDesignDatumMode\")"};
  // The whole list is compared, so a missing, extra or moved command fails the test: five from the
  // sketcher, then the ten.
  EXPECT_EQ(added, expected);
  EXPECT_EQ(designer.start("KovTPSCmdCreateView", KovString("FrontView")), nullptr)
      << "no other command while the sketcher runs";
  // The sketcher is left before the cancel, so that the cancel is addressed to the extraction
  // command.
  EXPECT_EQ(Ui("Sketcher/Exit", "click"), "");
  designer.cancel();
}

// What the panel holds once the sketcher is left: the chosen sketch, the new one made on the
// picked support, or none when the UI-active part gives no container to make it in.
TEST_F(ExtractionViewTest, TheSketcherHandsItsNewSketchToThePanel) {
  // Three ways out of the sketcher: an existing sketch comes back unchanged, a new Sketch.2 is
  // made on the face, or no sketch can be made and the panel line shows its NoSelection key.
  struct Case {
    const char* name;
    const char* chosen;  // picked before the sketcher, or null for a new sketch on Face.Top
    bool container;
    const char* line;
    const char* viewSketch;  // the sketch of the one preview, or null for none
  } cases[] = {
      {"chosen", "Bracket/Sketch.1", true, "Sketch.1", "Sketch.1"},
      {"new", nullptr, true, "Sketch.2", "Sketch.2"},
      {"no container", nullptr, false, "KovTPSCmdCreateExtractionViewWnd:NoSelection", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(kovhost::LoadFixture("default"));
    // Taken away before the command starts, so the part offers no container for a new sketch
    // throughout the case.
    if (!c.container) Script().RemoveInterface(Find("Bracket"), IID_KovIObjectToContainer);
    designer.start("KovTPSCmdCreateExtractionView", KovString("AlignedView"));
    if (c.chosen) designer.pick(c.chosen);
    EXPECT_EQ(Ui("ExtractionViewPanel/SelectSketchFrame/SketchEditOrCreate", "click"), "");
    // With no sketch chosen, this pick goes to the running sketcher and names the support of the
    // new sketch, not a sketch for the panel.
    if (!c.chosen) designer.pick("Bracket/Face.Top");
    EXPECT_EQ(Ui("Sketcher/AddLine", "click"), "");
    EXPECT_EQ(Ui("Sketcher/Exit", "click"), "");
    std::string error;
    // The cast gives null both when the widget is not found and when it is of another class;
    // `error` then says what went wrong.
    auto* selection = dynamic_cast<KovDlgSelectorList*>(
        kovhost::FindUiWidget("ExtractionViewPanel/SelectSketchFrame/Selection", error));
    ASSERT_NE(selection, nullptr) << error;
    KovUnicodeString line;
    selection->GetLine(line, 0);
    EXPECT_STREQ(line.ConvertToChar(), c.line);
    const std::vector<kovhost::ExtractionView*> views = ExtractionViews();
    // Asserted because views[0] is read next. Without a sketch there must be no preview at all,
    // not an empty one.
    ASSERT_EQ(views.size(), c.viewSketch ? 1u : 0u);
    if (c.viewSketch) {
      ASSERT_NE(views[0]->GetSketch(), nullptr);
      EXPECT_EQ(views[0]->GetSketch()->Name(), c.viewSketch);
    }
    // Sketch.2 may exist in the "new" case alone: reusing a sketch must not create one, and the
    // case without a container must leave none behind.
    EXPECT_EQ(Find("Bracket/Sketch.2") != nullptr, std::string(c.line) == "Sketch.2");
    designer.cancel();
    // Puts back what was removed at the top of the pass, under the same condition, so that the
    // removal does not outlast its case.
    if (!c.container) Script().RestoreInterface(Find("Bracket"), IID_KovIObjectToContainer);
  }
}

// Leaving the sketcher refreshes the sketch inside the host's error frame: a host error is
// reported and the command goes on with the view made again; any other error is not swallowed.
TEST_F(ExtractionViewTest, TheSketchRefreshReportsHostErrorsAndPassesOthersOn) {
  designer.start("KovTPSCmdCreateExtractionView", KovString("AlignedView"));
  designer.pick("Bracket/Sketch.1");
  // The property makes the next refresh of this sketch fail: the value true raises a host error,
  // and the string "other" used further down raises a different exception.
  Find("Bracket/Sketch.1")->SetProperty(kovhost::keys::RefreshError, true);
  EXPECT_EQ(Ui("ExtractionViewPanel/SelectSketchFrame/SketchEditOrCreate", "click"), "");
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(Ui("Sketcher/Exit", "click"), "");
  EXPECT_EQ(Since(mark, {"KovError::Report"}),
            std::vector<std::string>{"KovError::Report(\"RefreshFailed\", \"KovSpecObject\")"});
  // One creation after the exit: the reported error does not stop the command from making its
  // preview again.
  EXPECT_EQ(Since(mark, {"KovZuhViewCreationToolbox::CreateExtractionView"}).size(), 1u);
  EXPECT_EQ(ExtractionViews().size(), 1u);

  // The command is still open after the reported error, so the second round enters the sketcher
  // again without a new start or pick.
  Find("Bracket/Sketch.1")->SetProperty(kovhost::keys::RefreshError, std::string("other"));
  EXPECT_EQ(Ui("ExtractionViewPanel/SelectSketchFrame/SketchEditOrCreate", "click"), "");
  mark = Journal().Mark();
  // The exception has to travel through the command and the panel action up to the test; the empty
  // report list below shows that it was not also handled as a host error.
  EXPECT_THROW(Ui("Sketcher/Exit", "click"), std::runtime_error);
  EXPECT_TRUE(Since(mark, {"KovError::Report"}).empty());
  // Cleared before the cancel, so the command is closed on a sketch that refreshes normally.
  Find("Bracket/Sketch.1")->RemoveProperty(kovhost::keys::RefreshError);
  designer.cancel();
}

// ---- the contextual menu ------------------------------------------------------------------

class ExtractionMenuTest : public ExtractionViewTest {
 protected:
  // Leaves a finished extraction view, kept by OK, for the menu to be asked on. A fatal failure
  // here makes gtest skip the test body, so the tests can rely on the view.
  void SetUp() override {
    ExtractionViewTest::SetUp();
    designer.start("KovTPSCmdCreateExtractionView", KovString("AlignedView"));
    designer.pick("Bracket/Sketch.1");
    ASSERT_EQ(kovhost::PerformPanel("ok"), "");
  }
  const std::string view = "Bracket/Annotation Set.1/Extraction View.1";
  // The menu as the host asks it: its answer and entries.
  long Menu(std::vector<std::string>* entries = nullptr) {
    // The interface is judged by the pointer and not by the returned status. If it is missing the
    // answer is -1, which differs from both the success 0 and E_FAIL.
    KovVar<KovIContextualMenu> menu;
    Find(view)->QueryInterface(IID_KovIContextualMenu, reinterpret_cast<void**>(menu.Out()));
    if (!menu) return -1;
    // Starts as null and is filled by the call; entries are copied only when the caller wants them
    // and a container came back.
    KovCmdContainer* container = nullptr;
    long answer = menu->GetContextualMenu(container);
    if (entries && container)
      for (KovCmdStarter* child : container->Children())
        entries->push_back(child->GetName().CastToCharPtr());
    return answer;
  }
  // Gives the header's own flag, or -1 when no header of that name is listed, so an unknown name
  // cannot pass for unavailable. The tests call Menu() first and read the state that it leaves.
  int Available(const char* header) {
    KovCommandHeader* found = KovCommandHeader::GetHeaderFromList(header);
    return found ? found->IsAvailable() : -1;
  }
};

TEST_F(ExtractionMenuTest, TheFourStartersFollowTheHostsEntryInOrder) {
  const std::size_t mark = Journal().Mark();
  std::vector<std::string> entries;
  EXPECT_EQ(Menu(&entries), 0);
  EXPECT_EQ(entries, (std::vector<std::string>{"AnnotSetDisplay", "KovPyxDisplayViewHdr",
                                               "TPSSelectExtrViewAnnot", "TPSInvertNormal",
                                               "KovTPSCapMgt"}));
  // Four starters are constructed for five entries: AnnotSetDisplay, the first one, comes from the
  // host and is not made here.
  EXPECT_EQ(Since(mark, {"KovCmdStarter::KovCmdStarter"}),
            (std::vector<std::string>{
                "KovPyxDisplayViewHdr: KovCmdStarter::KovCmdStarter(\"KovPyxDisplayViewHdr\", 2)",
                "TPSSelectExtrViewAnnot: KovCmdStarter::KovCmdStarter(\"TPSSelectExtrViewAnnot\", "
                "2)",
                "TPSInvertNormal: KovCmdStarter::KovCmdStarter(\"TPSInvertNormal\", 2)",
                "KovTPSCapMgt: KovCmdStarter::KovCmdStarter(\"KovTPSCapMgt\", 2)"}));
  // The starter and its command have different names: TPSSelectExtrViewAnnot runs
  // TPSSelectViewAnnot, and availability is therefore asked under the second name.
  EXPECT_EQ(Journal().Count("*KovCmdStarter::SetCommand(\"TPSSelectViewAnnot\")"), 1);
  EXPECT_EQ(Available("TPSSelectViewAnnot"), 0) << "the view holds no annotation";
  EXPECT_EQ(Available("TPSInvertNormal"), 1);
  EXPECT_EQ(Available("KovTPSCapMgt"), 1);
}

TEST_F(ExtractionMenuTest, OutsideAValidContextInversionIsUnavailableAndCapturesStay) {
  // With the context reported as invalid only the inversion changes, from 1 in the previous test
  // to 0; the menu itself still succeeds.
  Script().Answer("KovTzvToolbox::IsPyxContextValid").Returns(static_cast<unsigned char>(0));
  EXPECT_EQ(Menu(), 0);
  EXPECT_EQ(Available("TPSInvertNormal"), 0);
  EXPECT_EQ(Available("KovTPSCapMgt"), 1);
}

TEST_F(ExtractionMenuTest, AnUnlistableViewCountsAsHoldingAnnotations) {
  Script().Answer("KovITPSView::GetAnnotations").Status(E_FAIL);
  EXPECT_EQ(Menu(), 0);
  // The same view without annotations gives 0 when its list can be read. When the listing fails
  // the entry stays available, and the menu still answers 0.
  EXPECT_EQ(Available("TPSSelectViewAnnot"), 1);
}

TEST_F(ExtractionMenuTest, WithoutTheInversionsHeaderTheMenuFails) {
  Script().Answer("KovCmdStarter::GetHeader").Returns(static_cast<KovCommandHeader*>(nullptr));
  // The null header comes back to the caller as E_FAIL, not as a successful menu.
  EXPECT_EQ(Menu(), E_FAIL);
}

TEST_F(ExtractionMenuTest, BrowserHeaderModeLeavesTheMenuToTheHost) {
  kovhost::SetSetting("KovPyxContextualMenuServices", "BrowserHeaderMenu", 1);
  // The view from SetUp was made before the setting changed, so a second one is made here to have
  // both its creation and its menu happen in browser-header mode.
  designer.start("KovTPSCmdCreateExtractionView", KovString("OffsetView"));
  designer.pick("Bracket/Sketch.1");
  ASSERT_EQ(kovhost::PerformPanel("ok"), "");
  const std::string second = "Bracket/Annotation Set.1/Extraction View.2";
  ASSERT_NE(Find(second), nullptr);
  const std::size_t mark = Journal().Mark();
  KovVar<KovIContextualMenu> menu;
  Find(second)->QueryInterface(IID_KovIContextualMenu, reinterpret_cast<void**>(menu.Out()));
  ASSERT_TRUE(menu);
  KovCmdContainer* container = nullptr;
  // The menu is asked directly because Menu() is tied to the first view's path.
  EXPECT_EQ(menu->GetContextualMenu(container), 0);
  ASSERT_NE(container, nullptr);
  std::vector<std::string> entries;
  for (KovCmdStarter* child : container->Children())
    entries.push_back(child->GetName().CastToCharPtr());
  EXPECT_EQ(entries, (std::vector<std::string>{"KovBrwCenterGraphHdr", "KovBrwHideShowHdr"}));
  EXPECT_TRUE(Since(mark, {"KovCmdStarter::KovCmdStarter"}).empty()) << "no starter of its own";
  // The order matters: the host's AnnotSetDisplay entry is removed first, then the services fill
  // the same container, which ends with their two entries only.
  EXPECT_EQ(Since(mark, {"RemoveChild", "FillContextualMenu"}),
            (std::vector<std::string>{
                "ContextualMenu: KovCmdContainer::RemoveChild(\"AnnotSetDisplay\")",
                "KovITPSBrowserHeaderServices::FillContextualMenu(KovCmdContainer#1, Extraction "
                "View.2)"}));
}

}  // namespace extractiontest
