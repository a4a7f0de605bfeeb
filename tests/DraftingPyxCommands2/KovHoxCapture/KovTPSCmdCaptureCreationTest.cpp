// Capture creation: the capture made at the start, the name the window accepts (a name the model
// would correct is refused without a word), the viewpoint "Visu3D" stores, the entry into the
// capture workshop, and every other end undoing the creation.
#include <gtest/gtest.h>

#include <cmath>

#include "CaptureTestSupport.h"
#include "KovDescribe.h"
#include "KovNotification.h"
#include "KovTPSCaptureWnd.h"
#include "KovTPSCmdCaptureCreation.h"

namespace {

using capturetest::CaptureTest;

// Holds one text and a dump of the model taken before any command runs. The tests compare with
// that dump to show that an end, a failure or an undo left nothing behind.
class CaptureCreationTest : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    if (HasFatalFailure()) return;
    // Gives the new capture something to hold; the accepted capture is later expected to show
    // "Text.1".
    AddText("Text.1");
    before = Dump();
  }
  // Has to return void, because the ASSERT macros leave the function with a plain return.
  void Start() {
    designer.start("KovTPSCmdCaptureCreation");
    ASSERT_EQ(StateOfCommand(), "InitialState");
  }
  std::string before;
};

TEST_F(CaptureCreationTest,
       ANameTheModelWouldCorrectIsRefusedUntilItIsFixedThenOKEntersTheCapture) {
  AddCapture("Taken", {});
  // Taken again because the dump from SetUp lacks "Taken", which the undo at the end must leave in
  // place.
  before = Dump();
  Start();
  ASSERT_EQ(Ui("KovTPSCaptureWnd/AliasEdt", "type", {"Taken"}), "");
  // The second press shows that a refusal leaves the command ready to refuse again, without trying
  // the alias either time.
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    ASSERT_EQ(Ui("KovTPSCaptureWnd", "ok"), "");
    EXPECT_EQ(StateOfCommand(), "InitialState");
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(Journal().Count("*SetAlias*"), 0);
  }
  ASSERT_EQ(Ui("KovTPSCaptureWnd/AliasEdt", "clear"), "");
  ASSERT_EQ(Ui("KovTPSCaptureWnd/AliasEdt", "type", {"Fresh"}), "");
  ASSERT_EQ(Ui("KovTPSCaptureWnd", "ok"), "");
  EXPECT_EQ(StateOfCommand(), "ended");
  EXPECT_EQ(Shown("Fresh"), "Text.1");
  EXPECT_EQ(Shown("Fresh", kovhost::keys::Views), "Front View.1");
  EXPECT_EQ(UIActive(), "Bracket/Annotation Set.1/Fresh");
  // The part is remembered on entry, which gives KovTPSCmdCaptureExit an object to return to when
  // the active path holds no part.
  KovIPyxWorkshopContext_var context(KovFrmEditor::GetCurrentEditor());
  KovBaseUnknown_var remembered;
  ASSERT_EQ(context->GetRememberedObject(remembered.Out()), S_OK);
  EXPECT_EQ(remembered.Get(), Find("Bracket"));
  // The toolbar is taken before the capture is made and given back last. The prefix changes from
  // "Capture.1" to "Fresh" once SetAlias has run, so the path is built on the renamed capture.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovTPSPropTBToolbox::ActivateCmdUpdateTB(KovFrmEditor#1, (\"Text\"), 1)",
       "KovZuhCaptureCreationToolbox::CreateCaptureInCurrentShape(KovFrmEditor#1, Capture.1)",
       "KovZuhCaptureCreationToolbox::UpdateCapture(Capture.1)",
       "Capture.1: KovIAlias::SetAlias(\"Fresh\")",
       "KovIPyxWorkshopContext::RememberObject(Bracket)",
       "Fresh: KovIBuildPath::BuildPath(Bracket, &Bracket/Annotation Set.1/Fresh)",
       "KovFrmEditor::SetUIActiveObject(Bracket/Annotation Set.1/Fresh)",
       "KovTPSPropTBToolbox::CancelCmdUpdateTB(KovFrmEditor#1)"},
      {"ActivateCmdUpdateTB", "CreateCaptureInCurrentShape", "UpdateCapture", "SetAlias",
       "RememberObject", "BuildPath", "SetUIActiveObject", "CancelCmdUpdateTB"}));
  // One document step: undone, the set is as before.
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(Dump(), before);
  EXPECT_TRUE(Logged("error").empty());
}

struct UndoneEnd {
  const char* name;
  std::vector<std::string> ui;  // path, action (args)
  bool warned;
};

class CaptureUndoneEndTest : public CaptureCreationTest,
                             public ::testing::WithParamInterface<UndoneEnd> {};

TEST_P(CaptureUndoneEndTest, EveryEndButAnAcceptedNameUndoesTheCreationAndGivesTheToolbarBack) {
  Start();
  // Changes the capture after its creation, so the undo has more to take back than the creation
  // alone.
  ASSERT_EQ(Ui("KovTPSCaptureWnd/Visu3D", "check"), "");
  // The first two entries are the path and the action, so a row needs at least these two; whatever
  // follows is passed as arguments.
  std::vector<std::string> args(GetParam().ui.begin() + 2, GetParam().ui.end());
  // Clearing the field does not end the command; the OK on the empty name does. Cancel and close
  // need no second action.
  if (GetParam().ui[1] == "clear") {
    ASSERT_EQ(Ui(GetParam().ui[0], "clear"), "");
    ASSERT_EQ(Ui("KovTPSCaptureWnd", "ok"), "");
  } else {
    ASSERT_EQ(Ui(GetParam().ui[0], GetParam().ui[1], args), "");
  }
  EXPECT_EQ(StateOfCommand(), "ended");
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(Journal().Count("KovTPSPropTBToolbox::CancelCmdUpdateTB(*"), 1);
  // For a row without a warning this line alone would accept any other notice; the next one
  // demands that there be none.
  EXPECT_EQ(Notices() == std::vector<std::string>{"WarningCapture"}, GetParam().warned);
  EXPECT_EQ(Notices().empty(), !GetParam().warned);
  EXPECT_EQ(Journal().Count("*SetUIActiveObject*"), 0);
  EXPECT_FALSE(WindowShown("KovTPSCaptureWnd"));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CaptureUndoneEndTest,
    ::testing::Values(UndoneEnd{"EmptyName", {"KovTPSCaptureWnd/AliasEdt", "clear"}, true},
                      UndoneEnd{"Cancel", {"KovTPSCaptureWnd", "cancel"}, false},
                      UndoneEnd{"Close", {"KovTPSCaptureWnd", "close"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaptureCreationTest,
       Visu3DWithoutAViewerStoresTheDefaultPlaneAndUncheckingOnlySwitchesItOff) {
  // Without a current layout there is no viewer to take a viewpoint from.
  Script().Answer("KovFrmLayout::GetCurrentLayout").Returns(nullptr);
  Start();
  ASSERT_EQ(Ui("KovTPSCaptureWnd/Visu3D", "check"), "");
  const std::string plane = Shown("Capture.1", kovhost::keys::Viewpoint);
  EXPECT_EQ(plane, KovDescribeValue(KovMathPlane()));
  EXPECT_TRUE(CaptureNamed("Capture.1")->Bool(kovhost::keys::Visu3D));
  ASSERT_EQ(Ui("KovTPSCaptureWnd/Visu3D", "uncheck"), "");
  EXPECT_FALSE(CaptureNamed("Capture.1")->Bool(kovhost::keys::Visu3D));
  EXPECT_EQ(Shown("Capture.1", kovhost::keys::Viewpoint), plane);
  // The plane is stored before the flag is raised, and each change of the flag is followed by an
  // update.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"Capture.1: KovIPyxCapture::SetViewpointPlane(*)", "Capture.1: KovIPyxCapture::Set3DVisu(1)",
       "Capture.1: KovIPyxCapture::SetViewOption(0)", "Capture.1: KovITPSVisuUpdate::Update()",
       "Capture.1: KovIPyxCapture::Set3DVisu(0)", "Capture.1: KovITPSVisuUpdate::Update()"},
      {"KovIPyxCapture", "Update"}));
  // Unchecking must not store a plane again; the one from the check stays.
  EXPECT_EQ(Journal().Count("*SetViewpointPlane*"), 1);
  designer.cancel();
  EXPECT_EQ(Dump(), before);
}

struct Directions {
  const char* name;
  KovMathVector d1, d2;
};

// Needs no model or designer, since ViewpointPlane is a static function of the two directions.
class ViewpointPlaneTest : public ::testing::TestWithParam<Directions> {};

// The plane's first direction is D1; its second is unit and perpendicular to D1, whatever D2,
// parallel directions included (where the old rule's (1, 0, 0) may lie along D1).
TEST_P(ViewpointPlaneTest, TheSecondDirectionIsAUnitVectorPerpendicularToTheFirst) {
  const Directions& c = GetParam();
  KovMathPlane plane = KovTPSCaptureWnd::ViewpointPlane(c.d1, c.d2);
  const KovMathVector first(plane.GetFirstDirection()), second(plane.GetSecondDirection());
  // Brings D1 to unit length so that the product below is 1 when both point the same way: (0, 0,
  // -3) becomes (0, 0, -1).
  const KovMathVector d1 = c.d1 / std::sqrt(c.d1 * c.d1);
  EXPECT_NEAR(first * d1, 1.0, 1e-9);
  EXPECT_NEAR(second * second, 1.0, 1e-9);
  EXPECT_NEAR(second * first, 0.0, 1e-9);
  const KovMathVector w = c.d2 ^ c.d1;
  // For NotUnit the cross product is (-6, 6, 0), so the second direction must be about (-0.707,
  // 0.707, 0). Parallel or opposite directions give a zero vector, which fixes no direction and
  // cannot be normalised; there only the checks above apply.
  if (w * w > 0.0) {
    EXPECT_NEAR(second * (w / std::sqrt(w * w)), 1.0, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Viewpoints, ViewpointPlaneTest,
                         ::testing::Values(Directions{"SightAndUp", {0, 0, -1}, {0, 1, 0}},
                                           Directions{"NotUnit", {0, 0, -3}, {2, 2, 0}},
                                           Directions{"ParallelAlongX", {1, 0, 0}, {1, 0, 0}},
                                           Directions{"OppositeAlongZ", {0, 0, 1}, {0, 0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaptureCreationTest, AnActivationOfAnotherTypeDoesNothingAndOfAnotherClassIsAFailedCheck) {
  // Built directly instead of through the designer, so that Activate can be called by hand; the
  // test releases it at the end.
  auto* command = new KovTPSCmdCaptureCreation();
  ASSERT_NE(command, nullptr);
  KovVar<KovNotification> other;
  other.Attach(new KovActivate(1));
  EXPECT_EQ(command->Activate(nullptr, other), 0);
  EXPECT_EQ(Journal().Count("*CreateCaptureInCurrentShape*"), 0);
  EXPECT_EQ(Journal().Count("*ActivateCmdUpdateTB*"), 0);
  EXPECT_TRUE(Logged("error").empty());
  KovVar<KovNotification> cancel;
  cancel.Attach(new KovStateCancelNotification(1));
  // Unlike the activation above, this one is answered with 1 and logs one error, yet the model
  // still does not change.
  EXPECT_EQ(command->Activate(nullptr, cancel), 1);
  EXPECT_EQ(Logged("error").size(), 1u);
  EXPECT_EQ(Dump(), before);
  command->Release();
}

struct Failure {
  const char* name;
  const char* key;
};

class CaptureCreationFailureTest : public CaptureCreationTest,
                                   public ::testing::WithParamInterface<Failure> {};

// A start that fails leaves nothing shown: the command ends through its cancel state, undone.
TEST_P(CaptureCreationFailureTest, AFailedStartEndsTheCommandWithEverythingUndone) {
  // Must be in place before the start, because the creation and the update both run while the
  // command starts.
  Script().Answer(GetParam().key).Returns(E_FAIL);
  designer.start("KovTPSCmdCaptureCreation");
  EXPECT_EQ(StateOfCommand(), "ended");
  EXPECT_EQ(Dump(), before);
  EXPECT_FALSE(WindowShown("KovTPSCaptureWnd"));
  EXPECT_EQ(Logged("error").size(), 1u);
  // The toolbar is taken before the capture is made, so even a failed start has to give it back,
  // and only once.
  EXPECT_EQ(Journal().Count("KovTPSPropTBToolbox::CancelCmdUpdateTB(*"), 1);
}

// The first row fails at the creation itself; the second fails with the capture already made, so
// the undo has to remove it.
INSTANTIATE_TEST_SUITE_P(
    Steps, CaptureCreationFailureTest,
    ::testing::Values(Failure{"Creation",
                              "KovZuhCaptureCreationToolbox::CreateCaptureInCurrentShape"},
                      Failure{"Update", "KovZuhCaptureCreationToolbox::UpdateCapture"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
