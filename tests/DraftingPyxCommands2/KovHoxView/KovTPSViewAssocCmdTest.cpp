// The view associativity command: its hooks (the recreation of a view above all, its names, its
// highlight and the transformation of a picked instance) and the command as the designer runs it:
// the panel on the selected view, OK, Cancel, undo, its modes, and its run nested in a father.
#include <gtest/gtest.h>

#include "ChangeViewSupportTestSupport.h"
#include "KovCapture.h"
#include "KovDlgDialog.h"
#include "KovFixtures.h"
#include "KovFwlViewChangeViewSupportCmd.h"
#include "KovModelKeys.h"
#include "KovSettingRepository.h"
#include "KovTPSLists.h"
#include "KovTPSViewAssocCmd.h"
#include "KovTransactionLog.h"

namespace {

using viewtest::SupportTest;

// Replaces a drawing view through one command and checks the result in two places: the model
// itself and the journal of host calls. Some cases build the command with Hooks() and call its
// methods directly; others select a view, start the command through the designer and work its
// panel by control paths such as "ChangeViewSupport/ViewKind". Both styles share the fixture's
// script, journal, error log and surfaces, so a scripted answer must be set before the call it is
// to change. The Father command at the end runs the same command as a dialog agent and reads its
// result when it finishes.
class AssocTest : public SupportTest {
 public:
  // For the cases' own lookups.
  using SupportTest::Find;
  using SupportTest::SurfaceOn;
  // What a case's script hands out, alive while the test runs.
  KovBaseUnknown_var scripted;

 protected:
  // The order matters: RequestDelayedDestruction only asks for the destruction, so the designer
  // runs once more before the base class takes its environment down. The scripted object goes
  // first, while that environment still stands.
  void TearDown() override {
    scripted = nullptr;
    if (command) command->RequestDelayedDestruction();
    command = nullptr;
    designer.run();
    SupportTest::TearDown();
  }
  // The command built as the class dictionary builds it, for its hooks alone.
  KovTPSViewAssocCmd* Hooks() {
    // Built on the first call and returned again afterwards, so a case can call Hooks() several
    // times and talk to one command, as the highlight case does when it switches on and then off.
    if (!command) command = new KovTPSViewAssocCmd(nullptr, KovUnicodeString());
    return command;
  }
  // "Front View.2" on the front face, following it.
  kovhost::View* FrontOnFace() {
    // Making the surface also leaves it last in surfaces, so a case that needs it as a support
    // reads surfaces.back() right after this call.
    return AddView("Front View.2", PlaneOfFace("Bracket/Face.Front"), kovhost::View::Front,
                   SurfaceOn("Bracket/Face.Front"));
  }
  static double SavedViewType() {
    double value = 0.0;
    // -1 stands for a preference that was not saved; it cannot be mistaken for an expected type,
    // as those start at 1.
    return kovhost::SavedPreference("KovPyxSession", "ViewType", &value) ? value : -1.0;
  }
  // Gives the dump of the shown panel, or an empty string when none is shown, so the same call
  // answers both whether the panel is open and what it contains.
  std::string PanelState() {
    std::string out;
    for (KovDlgDialog* window : kovhost::ClassicWindows())
      if (window->IsShown() && window->GetName() == KovString("ChangeViewSupport"))
        window->HostDump(out, 0);
    return out;
  }
  // Stays null in the cases run through the designer; only Hooks() sets it, and TearDown then
  // gives it up by a destruction request, not by delete.
  KovTPSViewAssocCmd* command = nullptr;
};

// ---- the recreation ----------------------------------------------------------------------

struct KindCase {
  const char* name;
  // Kind is what RecreateView is given; the three numbers after it are expected results: the saved
  // "ViewType", the type passed to CreateView and the type the new view reports. For a section, 1
  // leads to 2, 8 and 9.
  int kind;
  int preference;
  int creation;
  int stored;
};

// Adds only the parameter interface, because AssocTest already derives from the gtest fixture and
// TestWithParam would bring in a second one.
class RecreateTest : public AssocTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(RecreateTest, TheKindGivesTheSavedViewTypeAndTheCreationType) {
  const KindCase& c = GetParam();
  // Not read by the recreation: the old plane is always turned to the viewpoint.
  Script().SetEnv("TPS_ViewPlaneWithoutPointOfView");
  kovhost::View* old = FrontOnFace();
  // The reference keeps the deleted view readable for the owner check at the end, and keeps its
  // address from being reused, without which comparing the new pointer with the old would prove
  // nothing.
  KovVar<kovhost::View> kept(old);  // no command's step holds the deleted view here
  KovBaseUnknown_var view(static_cast<kovhost::ModelObject*>(old));
  // Must follow FrontOnFace(), which has just put the front face's surface at the back of the
  // list.
  KovBaseUnknown_var support(static_cast<KovITTRS*>(surfaces.back().Get()));
  // The view argument works both ways: it goes in holding the old view and comes back holding the
  // new one. The 1 after the support asks for that support to be used as reference.
  EXPECT_EQ(Hooks()->RecreateView(view, support, 1, c.kind, KovMathTransformation()), S_OK);
  EXPECT_EQ(SavedViewType(), c.preference);
  // The 1 after the creation type is not the use-as-reference flag: the ordering case below passes
  // 0 for that flag and still expects 1 here.
  EXPECT_EQ(Journal().Count("KovZuhViewCreationToolbox::CreateView(KovFrmEditor#1, *, " +
                            std::to_string(c.creation) + ", 1, *"),
            1);
  EXPECT_EQ(Journal().Count("KovITPSViewGeometryServices::AdjustPlaneToViewpoint(*"), 1);
  auto* made = dynamic_cast<kovhost::View*>(kovhost::AsObject(view.Get()));
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, old);
  EXPECT_EQ(made->GetViewType(), c.stored);
  // An assertion, not an expectation, since front() on an empty list is undefined.
  ASSERT_EQ(made->GetReference().size(), 1u);
  EXPECT_EQ(made->GetReference().front()->Name(), "TTRS:Face.Front");
  EXPECT_EQ(old->Owner(), nullptr) << "the old view is deleted";
  EXPECT_TRUE(Logged("error").empty());
}

// Kinds 3 and 7 both expect the front row 1, 7, 1. For kind 3 this differs from the view-type
// table, where an axonometric view has preference 4, creation type 6 and stored type 16.
INSTANTIATE_TEST_SUITE_P(Kinds, RecreateTest,
                         ::testing::Values(KindCase{"Front", 0, 1, 7, 1},
                                           KindCase{"Section", 1, 2, 8, 9},
                                           KindCase{"SectionCut", 2, 3, 9, 10},
                                           // An axonometric view is recreated as a front view.
                                           KindCase{"Axonometric", 3, 1, 7, 1},
                                           KindCase{"Other", 7, 1, 7, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fixes the order of a recreation. The new view is created before anything is deleted, so a failed
// creation can still leave the old one in place, and the capture goes before the view it shows.
TEST_F(AssocTest, TheRecreationWritesThenAdjustsThenCreatesThenDeletesTheCaptureAndTheView) {
  kovhost::View* old = FrontOnFace();
  KovVar<kovhost::View> kept(old);  // no command's step holds the deleted view here
  kovhost::AddCapture(Set(), "Capture.1", {"Front View.2"}, true);
  KovBaseUnknown_var view(static_cast<kovhost::ModelObject*>(old));
  Hooks()->RecreateView(view, KovBaseUnknown_var(), 0, 1, KovMathTransformation());
  // Other calls may lie between these, but their order must hold. Kind 1 shows up as preference 2
  // and creation type 8, and the missing support as null in CreateView.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovPyxSession: KovSysPreferenceRepository::WritePreference(\"ViewType\", 2, 1)",
       "KovPyxSession: KovSysPreferenceRepository::SaveRepository(null)",
       "Front View.2: KovITPSView::GetPlane(*",
       "KovITPSViewGeometryServices::AdjustPlaneToViewpoint(*",
       "KovZuhViewCreationToolbox::CreateView(*, 8, 1, null, Section View.1)",
       "KovZuhCaptureCreationToolbox::GetCapturesFromView(Front View.2, *",
       "KovDftModelToolbox::DeleteSpec(Capture.1)",
       "KovDftModelToolbox::DeleteSpec(Front View.2)"}));
  EXPECT_TRUE(kovhost::CapturesOf(Set()).empty());
}

// A real support is passed with the flag at 0, so the empty reference comes from the flag and not
// from a missing support.
TEST_F(AssocTest, WithoutUseAsReferenceTheNewViewHasNoReference) {
  KovBaseUnknown_var view(static_cast<kovhost::ModelObject*>(FrontOnFace()));
  KovBaseUnknown_var support(static_cast<KovITTRS*>(surfaces.back().Get()));
  EXPECT_EQ(Hooks()->RecreateView(view, support, 0, 1, KovMathTransformation()), S_OK);
  auto* made = dynamic_cast<kovhost::View*>(kovhost::AsObject(view.Get()));
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->GetReference().empty());
  EXPECT_FALSE(made->FollowsReference());
}

// A lone capture is deleted with its view, but with two the recreation logs one error, deletes
// neither and still returns S_OK. Both captures must then drop the old view's name.
TEST_F(AssocTest, TwoCapturesAreAllKeptAndTheViewIsStillReplacedWithoutDangling) {
  kovhost::View* old = FrontOnFace();
  KovVar<kovhost::View> kept(old);  // no command's step holds the deleted view here
  kovhost::AddCapture(Set(), "Capture.1", {"Front View.2"}, true);
  kovhost::AddCapture(Set(), "Capture.2", {"Front View.2", "Front View.1"}, false);
  KovBaseUnknown_var view(static_cast<kovhost::ModelObject*>(old));
  EXPECT_EQ(Hooks()->RecreateView(view, KovBaseUnknown_var(), 0, 0, KovMathTransformation()), S_OK);
  EXPECT_EQ(Logged("error").size(), 1u);
  // The pattern is limited to captures, because the deletion of the old view is journalled under
  // the same method.
  EXPECT_EQ(Journal().Count("KovDftModelToolbox::DeleteSpec(Capture*"), 0);
  EXPECT_EQ(old->Owner(), nullptr);
  std::vector<kovhost::Capture*> captures = kovhost::CapturesOf(Set());
  ASSERT_EQ(captures.size(), 2u);
  EXPECT_FALSE(captures[0]->Shows("Front View.2"));
  // Capture.2 started with two views, so only the replaced one is taken out and Front View.1
  // stays.
  EXPECT_EQ(captures[1]->ViewNames(), std::vector<std::string>{"Front View.1"});
}

TEST_F(AssocTest, AFailedCreationKeepsTheOldViewAndDeletesNothing) {
  kovhost::View* old = FrontOnFace();
  KovVar<kovhost::View> kept(old);  // no command's step holds the deleted view here
  kovhost::AddCapture(Set(), "Capture.1", {"Front View.2"}, true);
  // Taken after the capture is added, so the final comparison covers the capture as well as the
  // view.
  const std::string before = Dump();
  Script().Answer("KovZuhViewCreationToolbox::CreateView").Status(E_FAIL);
  KovBaseUnknown_var view(static_cast<kovhost::ModelObject*>(old));
  EXPECT_EQ(Hooks()->RecreateView(view, KovBaseUnknown_var(), 0, 1, KovMathTransformation()),
            E_FAIL);
  // The view argument must still hold the old view after a failure. Both sides go through the
  // ModelObject cast so that the same base pointer is compared.
  EXPECT_EQ(view.Get(), static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(old)));
  EXPECT_EQ(Journal().Count("KovDftModelToolbox::DeleteSpec(*"), 0);
  EXPECT_EQ(Dump(), before);
}

// In a successful run the preference is written before the view is created, so the null check has
// to come earlier still; otherwise a refused call would change the saved view type.
TEST_F(AssocTest, ANullViewIsRefusedBeforeAnythingIsWritten) {
  KovBaseUnknown_var view;
  EXPECT_EQ(Hooks()->RecreateView(view, KovBaseUnknown_var(), 0, 1, KovMathTransformation()),
            E_FAIL);
  EXPECT_EQ(Journal().Count("*WritePreference*"), 0);
}

// ---- the other hooks ---------------------------------------------------------------------

TEST_F(AssocTest, WithoutAMovableElementTheTransformationIsTheIdentity) {
  // Starts from a translation so that the identity checked below must have been written by the
  // hook, not just left over from construction.
  KovMathTransformation transformation = KovMathTransformation::Translation(KovMathVector(1, 2, 3));
  EXPECT_EQ(Hooks()->GetInstanceTransformation(kovhost::Designer::Path("Bracket/Face.Top"),
                                               transformation),
            S_OK);
  EXPECT_TRUE(transformation.IsIdentity());
  EXPECT_EQ(Journal().Count("*GetPosition*"), 0);
}

TEST_F(AssocTest, AnInstanceIsPlacedRelativeToTheProductUnderTheTop) {
  ASSERT_TRUE(kovhost::LoadFixture("assembly"));
  KovMathTransformation transformation;
  EXPECT_EQ(Hooks()->GetInstanceTransformation(
                kovhost::Designer::Path("Bracket Assembly/Bracket.1/Face.Top"), transformation),
            S_OK);
  // The result is the identity here too, so this count is what shows that the position of
  // Bracket.1 was asked for, unlike in the case without a movable element.
  EXPECT_EQ(Journal().Count("Bracket.1: KovIMovable::GetPosition(Bracket.1, null, 1)"), 1);
  EXPECT_TRUE(transformation.IsIdentity());
}

struct NameCase {
  const char* name;
  // A function and not a value, because the table is built when the tests are registered, before
  // there is a fixture to look anything up in.
  std::function<KovBaseUnknown_var(AssocTest&)> element;
  // May be null when the case needs no scripted answer; the test checks for that before calling
  // it.
  std::function<void(kovhost::Script&, AssocTest&)> script;
  const char* viewName;
};

class ViewNameTest : public AssocTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ViewNameTest, TheNameComesFromTheFirstReferenceElementOrIsEmptyAfterACheck) {
  // Built before the script is applied, so that scripted answers and missing components act on the
  // hook under test and not on the making of its input.
  KovBaseUnknown_var element = GetParam().element(*this);
  if (GetParam().script) GetParam().script(Script(), *this);
  KovUnicodeString name = Hooks()->GetViewNameFromReference(element);
  EXPECT_EQ(kovhost::Utf8Of(name), GetParam().viewName);
  // Ties the log to the name: an empty name must come with exactly one error, a found name with
  // none.
  EXPECT_EQ(Logged("error").size(), std::string(GetParam().viewName).empty() ? 1u : 0u);
}

// Declared ahead because the table below takes its address before the definition.
KovBaseUnknown_var SurfaceOnFront(AssocTest& test);

INSTANTIATE_TEST_SUITE_P(
    Chain, ViewNameTest,
    ::testing::Values(NameCase{"FromTheSurface", &SurfaceOnFront, nullptr, "Face.Front"},
                      NameCase{"NoSurface",
                               [](AssocTest& t) {
                                 // Passes the face itself, not a surface on it, so there is
                                 // nothing to read reference elements from.
                                 return KovBaseUnknown_var(t.Find("Bracket/Face.Top"));
                               },
                               nullptr, ""},
                      NameCase{"NoElement",
                               [](AssocTest&) {
                                 KovVar<kovhost::TTRS> bare;
                                 // A true surface, but made with an empty element list, so the
                                 // search fails one step later than in the case above.
                                 bare.Attach(kovhost::MakeTTRS("TTRS:none", {}));
                                 return KovBaseUnknown_var(static_cast<KovITTRS*>(bare.Get()));
                               },
                               nullptr, ""},
                      NameCase{"NoReferenceElement", &SurfaceOnFront,
                               [](kovhost::Script& s, AssocTest& t) {
                                 // The first element listed is the face itself, not an element
                                 // pointing to it.
                                 KovVar<KovIUnknownList> list;
                                 KovCreateKovIUnknownList(nullptr, list.Out());
                                 list->Add(0, t.Find("Bracket/Face.Top"));
                                 // The script is given a raw pointer and the local reference ends
                                 // with this lambda, before the hook asks for the list. The
                                 // fixture's reference keeps the list alive until TearDown.
                                 t.scripted = KovBaseUnknown_var(list.Get());
                                 s.Answer("KovITTRS::GetRGEList")
                                     .Outputs(static_cast<KovBaseUnknown*>(list.Get()))
                                     .Status(S_OK);
                               },
                               ""},
                      NameCase{"NoLeaderBuilder", &SurfaceOnFront,
                               [](kovhost::Script& s, AssocTest&) {
                                 // The surface and its elements are in order here; only the
                                 // component is gone, and the name must still come back empty with
                                 // one error.
                                 s.MakeComponentMissing(kovhost::ComponentFamily::TPS, 27);
                               },
                               ""}),
    [](const auto& info) { return std::string(info.param.name); });

KovBaseUnknown_var SurfaceOnFront(AssocTest& test) {
  return KovBaseUnknown_var(static_cast<KovITTRS*>(test.SurfaceOn("Bracket/Face.Front")));
}

TEST_F(AssocTest, OnlyASurfaceIsHighlightedAndUnhighlightedInTheEditor) {
  // A bare face is refused with E_FAIL before the context services are called, which the empty
  // journal count confirms.
  EXPECT_EQ(Hooks()->HighlightReference(KovBaseUnknown_var(Find("Bracket/Face.Top")), 1), E_FAIL);
  EXPECT_EQ(Journal().Count("*HighlightTTRS*"), 0);
  KovBaseUnknown_var surface(static_cast<KovITTRS*>(SurfaceOn("Bracket/Face.Top")));
  EXPECT_EQ(Hooks()->HighlightReference(surface, 1), S_OK);
  EXPECT_EQ(KovFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(), 1);
  EXPECT_EQ(Hooks()->HighlightReference(surface, 0), S_OK);
  EXPECT_EQ(KovFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(), 0);
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovITPSContextServices::HighlightTTRS(TTRS:Face.Top, KovFrmEditor#1)",
       "KovITPSContextServices::UnhighlightTTRS(TTRS:Face.Top, KovFrmEditor#1)"}));
  // Comes last because the two calls above need this component to succeed.
  Script().MakeComponentMissing(kovhost::ComponentFamily::TPS, 26);
  EXPECT_TRUE(FAILED(Hooks()->HighlightReference(surface, 1)));
}

// Hook 9 is left to the end on purpose: it answers 0 like several others but also logs an error,
// so the check for an empty log has to come before it.
TEST_F(AssocTest, TheUnnamedHooksAnswerTheirConstants) {
  KovTPSViewAssocCmd* hooks = Hooks();
  EXPECT_EQ(hooks->ReservedHook6(), 0);
  EXPECT_EQ(hooks->ReservedHook8(), 0);
  EXPECT_EQ(hooks->ReservedHook10(), 1);
  EXPECT_EQ(hooks->ReservedHook11(), 1);
  EXPECT_EQ(hooks->ReservedHook14(), 0);
  for (HRESULT answer : {hooks->ReservedHook15(), hooks->ReservedHook16(), hooks->ReservedHook17(),
                         hooks->ReservedHook18()})
    EXPECT_EQ(answer, E_NOTIMPL);
  EXPECT_EQ(hooks->ReservedHook19(), 0);
  EXPECT_EQ(hooks->ReservedHook21(), 0);
  EXPECT_TRUE(Logged("error").empty());
  EXPECT_EQ(hooks->ReservedHook9(), 0);
  EXPECT_EQ(Logged("error").size(), 1u);
}

// ---- the command as the designer runs it -------------------------------------------------

TEST_F(AssocTest, OkKeepsANewKindAsOneUndoStepWithTheAnnotationsMoved) {
  kovhost::View* old = FrontOnFace();
  KovVar<kovhost::View> kept(old);  // no command's step holds the deleted view here
  kovhost::NewAnnotation(old, "text", "Text.1", "KovTPSText", 10.0, 20.0);
  // Holds the annotation on the old view, so the undo below must bring it back there as well as
  // restoring the view.
  const std::string before = Dump();
  designer.select({"Bracket/Annotation Set.1/Front View.2"});
  // The selection has to be made first: the command takes the selected view, and the panel's
  // Prefix text then shows which one it got.
  ASSERT_NE(designer.start("KovTPSViewAssocCmd"), nullptr);
  ASSERT_NE(PanelState(), "");
  EXPECT_NE(PanelState().find("editor \"Prefix\" text \"Front View.2\""), std::string::npos);
  // PerformUi and PerformPanel answer an empty string on success, so any other text fails the case
  // and is printed.
  ASSERT_EQ(kovhost::PerformUi("ChangeViewSupport/ViewKind", "select", {"1"}), "");
  ASSERT_EQ(kovhost::PerformPanel("ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  kovhost::View* made = ViewAt("Bracket/Annotation Set.1/Section View.1");
  ASSERT_NE(made, nullptr);
  EXPECT_NE(Find("Bracket/Annotation Set.1/Section View.1/Text.1"), nullptr);
  EXPECT_EQ(SavedViewType(), 2.0);
  const std::string after = Dump();
  // A single undo must take back the new view, the deletion of the old one and the moved
  // annotation together; redo must then give exactly the state after OK.
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(Dump(), before);
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(Dump(), after);
  EXPECT_TRUE(Logged("error").empty());
}

TEST_F(AssocTest, CancelOrTheDesignersCancelLeaveTheModelAsItWas) {
  FrontOnFace();
  const std::string before = Dump();
  // The three ways of leaving run one after another on the same model, so whatever one of them
  // left behind would also fail the next round.
  for (const char* how : {"panel", "designer", "close"}) {
    SCOPED_TRACE(how);
    designer.select({"Bracket/Annotation Set.1/Front View.2"});
    designer.start("KovTPSViewAssocCmd");
    kovhost::PerformUi("ChangeViewSupport/Angle", "type", {"30"});
    kovhost::PerformUi("ChangeViewSupport/Scale", "type", {"2"});
    // Choosing another kind recreates the view at once, so leaving has to take back a creation and
    // a deletion, not just the edited angle and scale.
    kovhost::PerformUi("ChangeViewSupport/ViewKind", "select", {"2"});
    // Makes sure the edits did reach the model; without it the comparison after leaving could pass
    // with nothing to undo.
    EXPECT_NE(Dump(), before);
    if (std::string(how) == "panel")
      kovhost::PerformPanel("cancel");
    else if (std::string(how) == "close")
      kovhost::PerformPanel("close");
    else
      designer.cancel();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(PanelState(), "");
  }
}

TEST_F(AssocTest, AnUndoneRecreationTakesTheCommandBackToTheOldView) {
  FrontOnFace();
  designer.select({"Bracket/Annotation Set.1/Front View.2"});
  designer.start("KovTPSViewAssocCmd");
  kovhost::PerformUi("ChangeViewSupport/ViewKind", "select", {"1"});
  ASSERT_NE(ViewAt("Bracket/Annotation Set.1/Section View.1"), nullptr);
  // Undo is called while the panel is still open. The command must drop the section view it was
  // working on and take up the restored one.
  ASSERT_TRUE(designer.undo());
  ASSERT_NE(ViewAt("Bracket/Annotation Set.1/Front View.2"), nullptr);
  // Typed after the undo so that the scale shows which view the command holds: 3 must land on
  // Front View.2.
  kovhost::PerformUi("ChangeViewSupport/Scale", "type", {"3"});
  kovhost::PerformPanel("ok");
  EXPECT_EQ(ViewAt("Bracket/Annotation Set.1/Front View.2")->GetScale(), 3.0);
  EXPECT_EQ(ViewAt("Bracket/Annotation Set.1/Section View.1"), nullptr);
}

TEST_F(AssocTest, TheSupportPickRefusesAModelEdgeAndTakesAnAxisSystem) {
  FrontOnFace();
  designer.select({"Bracket/Annotation Set.1/Front View.2"});
  designer.start("KovTPSViewAssocCmd");
  // With the box unchecked, a pick moves the existing view's plane, so the view keeps its name,
  // Front View.2, and follows nothing.
  kovhost::PerformUi("ChangeViewSupport/UseAsReference", "uncheck");
  kovhost::PerformUi("ChangeViewSupport/SupportButton", "click");
  EXPECT_FALSE(designer.pick("Bracket/Edge.1"));
  // A cylindrical face is no plane: the agent does not see it.
  EXPECT_FALSE(designer.pick("Bracket/Hole.1"));
  // Taken without another click on the button, so the two refused picks must have left the command
  // waiting for a support.
  EXPECT_TRUE(designer.pick("Bracket/AxisSystem.1"));
  kovhost::View* view = ViewAt("Bracket/Annotation Set.1/Front View.2");
  ASSERT_NE(view, nullptr);
  // Compared as text with four decimals, which avoids exact floating-point comparison. The axis
  // system gives the view a normal along z.
  EXPECT_EQ(KovDescribeValue(static_cast<const KovMathVector&>(view->GetPlane().GetNormal())),
            "(0.0000, 0.0000, 1.0000)");
  EXPECT_FALSE(view->FollowsReference());
  // With the support taken as reference, a new view follows it.
  kovhost::PerformUi("ChangeViewSupport/UseAsReference", "check");
  // The accepted pick ended the previous support choice, so the button is clicked again before the
  // next one.
  kovhost::PerformUi("ChangeViewSupport/SupportButton", "click");
  EXPECT_TRUE(designer.pick("Bracket/Face.Right"));
  kovhost::PerformPanel("ok");
  // The name goes on to 3 although Front View.2 is being replaced, which fits the new view being
  // created before the old one is deleted.
  kovhost::View* made = ViewAt("Bracket/Annotation Set.1/Front View.3");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->FollowsReference());
  EXPECT_EQ(made->GetReference().front()->Name(), "TTRS:Face.Right");
  EXPECT_TRUE(Logged("error").empty());
}

struct ModeCase {
  const char* name;
  // Passed to the command as its data argument; state is the name of the dialog state expected to
  // be current once construction is over.
  int mode;
  const char* state;
};

class ModeTest : public AssocTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, TheModeChoosesWhereTheCommandStarts) {
  FrontOnFace();
  designer.select({"Bracket/Annotation Set.1/Front View.2"});
  const int mode = GetParam().mode;
  KovCommand* started = designer.construct([mode] {
    // The mode is a small integer carried in the pointer argument, never an address to follow.
    // Going through intptr_t gives it pointer width before the cast.
    return new KovTPSViewAssocCmd(reinterpret_cast<void*>(static_cast<std::intptr_t>(mode)),
                                  KovUnicodeString("Named"));
  });
  ASSERT_NE(started, nullptr);
  ASSERT_NE(designer.activeCommand(), nullptr);
  EXPECT_EQ(std::string(designer.activeCommand()->GetCurrentState()->GetName().CastToCharPtr()),
            GetParam().state);
  designer.cancel();
}

// Modes 0 and 25 both end in EditionState, so the state alone does not tell them apart; the next
// case checks what mode 25 does to the view.
INSTANTIATE_TEST_SUITE_P(Modes, ModeTest,
                         ::testing::Values(ModeCase{"Panel", 0, "EditionState"},
                                           ModeCase{"SupportPick", 9, "SupportState"},
                                           // The viewpoint is validated at once: the view is on
                                           // it and the panel waits.
                                           ModeCase{"Viewpoint", 25, "EditionState"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssocTest, TheViewpointModePutsTheViewOnTheViewpointsPlane) {
  kovhost::View* view = FrontOnFace();
  designer.select({"Bracket/Annotation Set.1/Front View.2"});
  designer.construct([] {
    return new KovTPSViewAssocCmd(reinterpret_cast<void*>(std::intptr_t{25}), KovUnicodeString());
  });
  // Nothing is typed or picked after construction, so this one SetPlane call comes from the mode
  // itself.
  EXPECT_EQ(Journal().Count("Front View.2: KovIPyxView::SetPlane(*"), 1);
  EXPECT_TRUE(view->Bool(kovhost::keys::PlaneModified));
  designer.cancel();
  // The pointer is still good after the cancel because this mode changes the plane of the existing
  // view and does not recreate it. The cancel must also take back the modified mark.
  EXPECT_FALSE(view->Bool(kovhost::keys::PlaneModified));
}

// A father that highlights a view, then runs the associativity command on it.
class Father : public KovStateCommand {
 public:
  explicit Father(kovhost::View* view) : KovStateCommand("Father"), _view(view) {}
  ~Father() override {
    // The father created the nested command and so requests its destruction. The pointer is null
    // if BuildGraph never ran.
    if (_nested) _nested->RequestDelayedDestruction();
  }
  void BuildGraph() override {
    // Done before the nested command is built, so that the view is already highlighted when that
    // command looks for one to work on.
    KovFrmEditor::GetCurrentEditor()->GetHSO()->AddElement(
        static_cast<kovhost::ModelObject*>(_view));
    _nested = new KovTPSViewAssocCmd(nullptr, KovUnicodeString());
    _nested->SetFather(this);
    KovDialogState* state = GetInitialState("Edition");
    state->AddDialogAgent(_nested);
    // The null target ends the father as soon as the nested command has set its output, and
    // TakeResult runs on that transition.
    AddTransition(state, nullptr, IsOutputSetCondition(_nested), Action(&Father::TakeResult));
  }
  // Copies the result out on the way to the end, while the nested command still exists; returning
  // 1 reports success.
  unsigned char TakeResult(void*) {
    _nested->GetResultView(result);
    return 1;
  }
  // Public because the case reads it after the father has finished.
  KovBaseUnknown_var result;

 private:
  kovhost::View* _view;
  KovTPSViewAssocCmd* _nested = nullptr;
};

TEST_F(AssocTest, NestedItWorksOnTheViewItsFatherHighlightedAndHandsItBack) {
  kovhost::View* view = FrontOnFace();
  // Selects the other view on purpose: the panel must show Front View.2, which proves the nested
  // command follows its father's highlight and not this selection.
  designer.select({"Bracket/Annotation Set.1/Front View.1"});
  KovVar<Father> father;
  designer.construct([&] {
    auto* made = new Father(view);
    // The case keeps its own reference, so the father and its result can still be read once the
    // designer has no active command.
    father = made;
    return made;
  });
  ASSERT_NE(PanelState().find("text \"Front View.2\""), std::string::npos) << PanelState();
  kovhost::PerformUi("ChangeViewSupport/ViewKind", "select", {"2"});
  kovhost::PerformPanel("ok");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  ASSERT_TRUE(father->result);
  // The father must receive the recreated view, not the one it highlighted: kind 2 replaced Front
  // View.2 with Section Cut.1.
  EXPECT_EQ(father->result.Get(), static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(
                                      ViewAt("Bracket/Annotation Set.1/Section Cut.1"))));
}

}  // namespace
