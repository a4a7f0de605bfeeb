// The capture state commands: set-or-unset over the selection, the two switches of the UI-active
// capture, and the exit of the capture workshop.
#include <gtest/gtest.h>

#include "CaptureTestSupport.h"
#include "KovIPyxWorkshopContext.h"

namespace {

using capturetest::CaptureTest;
using capturetest::kSet;
using capturetest::kView;

// Adds three captures to the base fixture's set, so that selection order, set order and the
// current capture can be told apart. The tests read the result twice, from the model and from the
// journal of calls.
class CaptureStateTest : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function. Without this check the
    // captures would be added to a model that may be incomplete.
    if (HasFatalFailure()) return;
    for (const char* name : {"Capture.1", "Capture.2", "Capture.3"}) AddCapture(name, {}, true);
  }
  // Joins the names of the current captures in the set's order, each followed by a blank:
  // "Capture.2 " for one, "" for none. Two current captures would both show, so a comparison with
  // one name also proves that no other is current.
  std::string Current() {
    std::string out;
    for (kovhost::Capture* c : kovhost::CapturesOf(Set()))
      if (c->IsCurrentCapture()) out += c->Name() + " ";
    return out;
  }
  static std::string PathOf(const char* capture) {
    return std::string("Bracket/Annotation Set.1/") + capture;
  }
};

struct SetCase {
  const char* name;
  bool withArgument;
  const char* currentAfter;
};

class SetOrUnsetTest : public CaptureStateTest, public ::testing::WithParamInterface<SetCase> {};

// Each selected capture gets the same state in selection order, refreshed even when it had it;
// made current one after the other, the last stays the set's current capture.
TEST_P(SetOrUnsetTest, EachSelectedCaptureGetsTheStateInSelectionOrder) {
  // Gives the undo a state to return to. It shows best in the None row, where the command leaves
  // no capture current and the undo must bring "Capture.2 " back.
  CaptureNamed("Capture.2")->Host_SetCurrent(1);
  // The order differs from that of creation, so the journal tells selection order from set order.
  // Capture.2 comes last and therefore ends as the current one in the On row.
  designer.select({PathOf("Capture.3"), PathOf("Capture.1"), PathOf("Capture.2")});
  if (GetParam().withArgument)
    designer.start("KovTPSCmdSetOrUnsetCurrent", KovString("on"));
  else
    designer.start("KovTPSCmdSetOrUnsetCurrent");
  EXPECT_EQ(StateOfCommand(), "ended");
  const char* flag = GetParam().withArgument ? "1" : "0";
  // Three captures with four calls each give twelve lines, capture by capture; the On row begins
  // with "Capture.3: KovITPSCapture::SetCurrent(1)".
  std::vector<std::string> expected;
  for (const char* capture : {"Capture.3", "Capture.1", "Capture.2"})
    for (const std::string& call : {std::string("KovITPSCapture::SetCurrent(") + flag + ")",
                                    std::string("KovITPSVisuUpdate::RefreshVisu(1)"),
                                    std::string("KovISpecObject::SetUpToDate(0)"),
                                    std::string("KovISpecObject::SetUpToDate(1)")})
      expected.push_back(std::string(capture) + ": " + call);
  EXPECT_TRUE(Journal().HasSubsequence(expected, {"SetCurrent", "RefreshVisu", "SetUpToDate"}));
  // Exactly one call for each capture: Capture.2 is not skipped for being current already, and
  // none is set twice.
  EXPECT_EQ(Journal().Count("*SetCurrent*"), 3);
  EXPECT_EQ(Current(), GetParam().currentAfter);
  // A single undo must take back the changes to all three captures.
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(Current(), "Capture.2 ");
}

INSTANTIATE_TEST_SUITE_P(Arguments, SetOrUnsetTest,
                         ::testing::Values(SetCase{"On", true, "Capture.2 "},
                                           SetCase{"None", false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaptureStateTest, ASelectionWithoutCaptureLeavesTheCommandWaiting) {
  designer.select({kView});
  designer.start("KovTPSCmdSetOrUnsetCurrent", KovString("on"));
  EXPECT_EQ(StateOfCommand(), "InitialState");
  EXPECT_EQ(Journal().Count("*SetCurrent*"), 0);
  // The command is still waiting for a capture, so the test has to end it itself.
  designer.cancel();
}

class CaptureSwitchTest : public CaptureStateTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(CaptureSwitchTest, WithoutACaptureUIActiveNothingChanges) {
  const std::string before = Dump();
  // The part and a view are both valid UI-active objects, but neither is a capture.
  for (const char* active : {"Bracket", kView}) {
    SCOPED_TRACE(active);
    SetUIActive(active);
    designer.start(GetParam());
    EXPECT_EQ(StateOfCommand(), "ended");
  }
  EXPECT_EQ(Dump(), before);
  // An equal dump would also result from a state set and set back, so the journal must show that
  // no capture was even asked.
  EXPECT_EQ(Journal().Count("KovITPSCapture::*"), 0);
  EXPECT_EQ(Journal().Count("*SetUpToDate*"), 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, CaptureSwitchTest,
                         ::testing::Values("KovTPSCmdSwitchCaptureCurrentState",
                                           "KovTPSCmdSwitchCaptureActiveViewState"));

TEST_F(CaptureStateTest, TheCurrentSwitchTwiceRestoresTheState) {
  SetUIActive(PathOf("Capture.1"));
  designer.start("KovTPSCmdSwitchCaptureCurrentState");
  EXPECT_EQ(Current(), "Capture.1 ");
  designer.start("KovTPSCmdSwitchCaptureCurrentState");
  EXPECT_EQ(Current(), "");
  // Each run reads the state and writes its opposite: IsCurrent(0) leads to SetCurrent(1), then
  // IsCurrent(1) to SetCurrent(0).
  EXPECT_TRUE(Journal().HasSubsequence(
      {"Capture.1: KovITPSCapture::IsCurrent(0)", "Capture.1: KovITPSCapture::SetCurrent(1)",
       "Capture.1: KovITPSVisuUpdate::RefreshVisu(1)", "Capture.1: KovISpecObject::SetUpToDate(0)",
       "Capture.1: KovISpecObject::SetUpToDate(1)", "Capture.1: KovITPSCapture::IsCurrent(1)",
       "Capture.1: KovITPSCapture::SetCurrent(0)"}));
}

TEST_F(CaptureStateTest, SwitchingTheActiveViewOffClearsTheViewAndSwitchingOnDoesNotBringItBack) {
  kovhost::Capture* capture = CaptureNamed("Capture.1");
  capture->Host_SetActiveViewState(1);
  ASSERT_EQ(
      capture->Host_SetActiveView(KovITPSView_var(static_cast<kovhost::ModelObject*>(Front()))),
      S_OK);
  // The view must be there first, or the empty text after the switch would prove nothing.
  ASSERT_EQ(capture->Text(kovhost::keys::ActiveView), "Front View.1");
  SetUIActive(PathOf("Capture.1"));
  designer.start("KovTPSCmdSwitchCaptureActiveViewState");
  EXPECT_FALSE(capture->Bool(kovhost::keys::ActiveViewState));
  EXPECT_EQ(capture->Text(kovhost::keys::ActiveView), "");
  designer.start("KovTPSCmdSwitchCaptureActiveViewState");
  EXPECT_TRUE(capture->Bool(kovhost::keys::ActiveViewState));
  EXPECT_EQ(capture->Text(kovhost::keys::ActiveView), "");
  // Switching off clears the view before it lowers the flag; switching on only raises the flag.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"Capture.1: KovITPSCapture::GetActiveViewState(1)",
       "Capture.1: KovITPSCapture::SetActiveView(null)",
       "Capture.1: KovITPSCapture::SetActiveViewState(0)",
       "Capture.1: KovISpecObject::SetUpToDate(0)", "Capture.1: KovISpecObject::SetUpToDate(1)",
       "Capture.1: KovITPSCapture::GetActiveViewState(0)",
       "Capture.1: KovITPSCapture::SetActiveViewState(1)"},
      {"KovITPSCapture", "SetUpToDate"}));
  EXPECT_EQ(Journal().Count("*SetActiveView(null)*"), 1);
  // No display refresh for the active view.
  EXPECT_EQ(Journal().Count("*RefreshVisu*"), 0);
}

struct ExitCase {
  const char* name;
  const char* active;      // the editor's active path, or null for none
  const char* remembered;  // what the workshop context remembers, or null
  const char* after;       // the UI-active and active path afterwards ("" for unchanged)
};

class CaptureExitTest : public CaptureStateTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(CaptureExitTest, ThePartOfTheActivePathWinsThenTheRememberedObject) {
  const ExitCase& c = GetParam();
  // A known UI-active capture in each row gives the unchanged case a value to compare with.
  SetUIActive(PathOf("Capture.1"));
  if (c.active) SetActive(c.active);
  if (c.remembered)
    KovIPyxWorkshopContext_var(KovFrmEditor::GetCurrentEditor())
        ->RememberObject(Find(c.remembered));
  const std::string dump = Dump(), active = Active();
  // The setup above may write the same kind of lines, so only those after this mark count as the
  // command's.
  const std::size_t mark = Journal().Mark();
  designer.start("KovTPSCmdCaptureExit");
  EXPECT_EQ(StateOfCommand(), "ended");
  // An empty string starts with its terminating zero, so the row that expects no change takes the
  // else branch.
  if (*c.after) {
    EXPECT_EQ(UIActive(), c.after);
    EXPECT_EQ(Active(), c.after);
    EXPECT_TRUE(
        Journal().HasSubsequence({std::string("KovFrmEditor::SetUIActiveObject(") + c.after + ")",
                                  std::string("KovFrmEditor::SetActiveObject(") + c.after + ")"},
                                 {"SetUIActiveObject", "SetActiveObject"}));
  } else {
    EXPECT_EQ(UIActive(), PathOf("Capture.1"));
    EXPECT_EQ(Active(), active);
    EXPECT_TRUE(Journal().LinesSince(mark, {"SetUIActiveObject", "SetActiveObject"}).empty());
  }
  // The exit moves the editor only; the model stays as it was.
  EXPECT_EQ(Dump(), dump);
}

// The first row has both sources, and "Bracket" shows that the part in the active path beats the
// remembered set. In the second the set becomes active on its own, not as a path below the part.
INSTANTIATE_TEST_SUITE_P(Exits, CaptureExitTest,
                         ::testing::Values(ExitCase{"PartInTheActivePath", kView, kSet, "Bracket"},
                                           ExitCase{"OnlyTheRememberedObject", nullptr, kSet,
                                                    "Annotation Set.1"},
                                           ExitCase{"Neither", nullptr, nullptr, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
