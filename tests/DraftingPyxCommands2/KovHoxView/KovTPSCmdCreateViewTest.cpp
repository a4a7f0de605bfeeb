// The view creation command: the view type chosen by the argument, the elements it accepts, the
// plane it takes from them, the set it creates when missing, its undo, and its failures.
#include <gtest/gtest.h>

#include "KovAxisSystem.h"
#include "KovDescribeMath.h"
#include "KovITPSViewTextCreation.h"
#include "KovJournal.h"
#include "ViewTestSupport.h"

namespace {

using viewtest::ViewTest;

// Runs the view creation command from its argument to the finished view and checks the type,
// plane, reference, texts and undo of what it makes. Apart from the axonometric view, which is
// made at the start without a pick, the command waits for a plane-like element, takes a plane from
// it, gets the annotation set and calls the view factory. The tests read new views from the model
// and the calls from the journal. Scripted answers and environment settings are put in place
// before the command they are meant to affect.
struct ArgumentCase {
  const char* name;
  const char* argument;  // null: no argument
  // The type read from the finished view, which is not the number handed to the factory: FrontView
  // passes 7 and the view reports 1.
  int stored;
  int creation;
};

class ViewArgumentTest : public ViewTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(ViewArgumentTest, TheArgumentChoosesTheViewType) {
  const ArgumentCase& c = GetParam();
  if (c.argument) {
    designer.start("KovTPSCmdCreateView", KovString(c.argument));
  } else {
    designer.start("KovTPSCmdCreateView");
  }
  // 16 is the stored type of the axonometric view, which needs no element; the other cases wait
  // for a pick before they end.
  if (c.stored != 16) {
    EXPECT_TRUE(designer.pick("Bracket/Face.Top"));
  }
  EXPECT_EQ(designer.activeCommand(), nullptr);
  std::vector<kovhost::View*> views = NewViews();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0]->GetViewType(), c.stored);
  // The third argument is the creation number, so SectionCut must match "KovFrmEditor#1, *, 9, 1,
  // *".
  EXPECT_EQ(Journal().Count("KovZuhViewCreationToolbox::CreateView(KovFrmEditor#1, *, " +
                            std::to_string(c.creation) + ", 1, *"),
            1);
  EXPECT_TRUE(Logged("error").empty());
}

// An unknown argument and a missing one both give the same numbers as FrontView, 1 and 7, and log
// no error.
INSTANTIATE_TEST_SUITE_P(Arguments, ViewArgumentTest,
                         ::testing::Values(ArgumentCase{"Front", "FrontView", 1, 7},
                                           ArgumentCase{"Section", "SectionView", 9, 8},
                                           ArgumentCase{"SectionCut", "SectionCut", 10, 9},
                                           ArgumentCase{"Axonometric", "AxonometricView", 16, 6},
                                           ArgumentCase{"Other", "TopView", 1, 7},
                                           ArgumentCase{"None", nullptr, 1, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PickCase {
  const char* path;
  bool accepted;
};

class ViewPickTest : public ViewTest, public ::testing::WithParamInterface<PickCase> {};

// An accepted pick makes the view and ends the command; a refused one makes nothing and leaves the
// command waiting.
TEST_P(ViewPickTest, OnlyPlaneLikeElementsArePicked) {
  designer.start("KovTPSCmdCreateView", KovString("SectionView"));
  EXPECT_EQ(designer.pick(GetParam().path), GetParam().accepted);
  EXPECT_EQ(NewViews().size(), GetParam().accepted ? 1u : 0u);
  EXPECT_EQ(designer.activeCommand() == nullptr, GetParam().accepted);
  // Ends the command that a refused pick left open; in the accepted cases it has already ended.
  designer.cancel();
}

INSTANTIATE_TEST_SUITE_P(Elements, ViewPickTest,
                         ::testing::Values(PickCase{"Bracket/Face.Top", true},
                                           PickCase{"Bracket/Sketch.1/Line.1", true},
                                           PickCase{"Bracket/AxisSystem.1", true},
                                           PickCase{"Bracket/Edge.1", false},
                                           PickCase{"Bracket/Hole.1", false}));

TEST_F(ViewTest, APlanarFaceTheModelerDoesNotTypeIsAcceptedByItsCanonicalPlane) {
  // With the type test answering 0, the face can be recognised only through its canonical surface.
  // The hole is still refused, so this second way does not let every element in.
  Script().Answer("KovSurface::IsATypeOf").Returns(0);
  designer.start("KovTPSCmdCreateView", KovString("SectionView"));
  EXPECT_FALSE(designer.pick("Bracket/Hole.1"));
  EXPECT_TRUE(designer.pick("Bracket/Face.Top"));
  EXPECT_EQ(Journal().Count("KovTTRSServices::CreateCanonicalSurface(Face.Top, *"), 1);
  EXPECT_EQ(NewViews().size(), 1u);
}

// Writes the origin and then the normal as text, so the expected strings must match in every digit
// and sign. The cast has the normal described as a plain vector.
std::string PlaneOf(kovhost::View* view) {
  return KovDescribeValue(view->GetPlane().GetOrigin()) + " " +
         KovDescribeValue(static_cast<const KovMathVector&>(view->GetPlane().GetNormal()));
}

struct PlaneCase {
  const char* name;
  const char* path;
  // Sets the environment variable that turns off the adjustment to the viewer.
  bool withoutPointOfView;
  const char* plane;
};

class ViewPlaneTest : public ViewTest, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(ViewPlaneTest, ThePlaneComesFromThePickedElement) {
  // An axis system away from the origin, whose third direction points down.
  auto* axes = new kovhost::AxisSystem(
      "AxisSystem.2", KovMathAxis(KovMathPoint(10, 20, 30), KovMathVector(1, 0, 0),
                                  KovMathVector(0, -1, 0), KovMathVector(0, 0, -1)));
  Find("Bracket")->AddChild(axes);
  // The part keeps the axis system alive from here on; the local pointer is not used again.
  axes->Release();
  // Set before the start, so that the setting is in place for the whole command.
  if (GetParam().withoutPointOfView) Script().SetEnv("TPS_ViewPlaneWithoutPointOfView");
  designer.start("KovTPSCmdCreateView", KovString("SectionView"));
  ASSERT_TRUE(designer.pick(GetParam().path));
  ASSERT_EQ(NewViews().size(), 1u);
  EXPECT_EQ(PlaneOf(NewViews()[0]), GetParam().plane);
}

// RightFace lies at x = 100, so the model origin projects to (100, 0, 0). The bottom face's normal
// (0, 0, -1) is turned to (0, 0, 1), yet the axis system keeps the same downward normal. It also
// keeps its origin (10, 20, 30), where a projection would have given (0, 0, 30).
INSTANTIATE_TEST_SUITE_P(Planes, ViewPlaneTest,
                         ::testing::Values(
                             // The origin moves to the projection of the model origin.
                             PlaneCase{"TopFace", "Bracket/Face.Top", false,
                                       "(0.0000, 0.0000, 20.0000) (0.0000, 0.0000, 1.0000)"},
                             PlaneCase{"RightFace", "Bracket/Face.Right", false,
                                       "(100.0000, 0.0000, 0.0000) (1.0000, 0.0000, 0.0000)"},
                             // The viewer looks down: a face turned away from it is turned over,
                             // unless the setting says not to.
                             PlaneCase{"BottomFaceAdjusted", "Bracket/Face.Bottom", false,
                                       "(0.0000, 0.0000, 0.0000) (0.0000, 0.0000, 1.0000)"},
                             PlaneCase{"BottomFaceKept", "Bracket/Face.Bottom", true,
                                       "(0.0000, 0.0000, 0.0000) (0.0000, 0.0000, -1.0000)"},
                             PlaneCase{"SketchLine", "Bracket/Sketch.1/Line.1", false,
                                       "(0.0000, 30.0000, 0.0000) (0.0000, -1.0000, 0.0000)"},
                             // An axis system gives its own plane, neither adjusted nor moved.
                             PlaneCase{"AxisSystem", "Bracket/AxisSystem.2", false,
                                       "(10.0000, 20.0000, 30.0000) (0.0000, 0.0000, -1.0000)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The journal is not cleared between the three runs, so the counts add up: 0 after the axis
// system, 1 after the face, and still 1 after the face with the setting on. Three new views show
// that each run did finish.
TEST_F(ViewTest, TheAdjustmentIsAskedOnlyForAPlaneFromGeometryAndOnlyWithoutTheSetting) {
  designer.start("KovTPSCmdCreateView", KovString("SectionView"));
  designer.pick("Bracket/AxisSystem.1");
  EXPECT_EQ(Journal().Count("KovITPSViewGeometryServices::AdjustPlaneToViewpoint(*"), 0);
  designer.start("KovTPSCmdCreateView", KovString("SectionView"));
  designer.pick("Bracket/Face.Top");
  EXPECT_EQ(Journal().Count("KovITPSViewGeometryServices::AdjustPlaneToViewpoint(*"), 1);
  Script().SetEnv("TPS_ViewPlaneWithoutPointOfView", "");
  designer.start("KovTPSCmdCreateView", KovString("SectionView"));
  designer.pick("Bracket/Face.Top");
  EXPECT_EQ(Journal().Count("KovITPSViewGeometryServices::AdjustPlaneToViewpoint(*"), 1);
  EXPECT_EQ(NewViews().size(), 3u);
}

TEST_F(ViewTest, TheViewKeepsThePickedTTRSAsItsReferenceUnlessTheSettingIsOff) {
  designer.start("KovTPSCmdCreateView", KovString("SectionCut"));
  designer.pick("Bracket/Face.Top");
  ASSERT_EQ(NewViews().size(), 1u);
  ASSERT_EQ(NewViews()[0]->GetReference().size(), 1u);
  EXPECT_EQ(NewViews()[0]->GetReference()[0]->Name(), "TTRS:Face.Top");

  // Makes the setting report 0, so the second view is created without keeping its TTRS.
  Script()
      .Answer("KovITPSEditorUIPyxInfraSettingAtt::GetKeepTTRSList")
      .Outputs(static_cast<unsigned char>(0));
  designer.start("KovTPSCmdCreateView", KovString("SectionCut"));
  designer.pick("Bracket/Face.Front");
  ASSERT_EQ(NewViews().size(), 2u);
  EXPECT_TRUE(NewViews()[1]->GetReference().empty());
  // A TTRS that is not kept has to be released by the command, and the factory gets null in its
  // place. The count of 1 below also shows that the first view was not created with null.
  EXPECT_EQ(Journal().Count("KovITPSTTRSServices::ReleaseTTRS(TTRS:Face.Front)"), 1);
  EXPECT_EQ(Journal().Count("KovZuhViewCreationToolbox::CreateView(*, 9, 1, null, *"), 1);
}

TEST_F(ViewTest, TheEndUpdatesTheCreatedViewWithItsSet) {
  designer.start("KovTPSCmdCreateView", KovString("FrontView"));
  designer.pick("Bracket/Face.Top");
  std::string why;
  // The lines must occur in this order but others may stand between them: the view is updated
  // first, then handed over together with its set. On failure `why` holds the explanation.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovITPSUpdateServices::UpdateFeature(Front View.2)",
       "KovTPSUIResourcesServices::UpdateManagement(ptr, Front View.2, Annotation Set.1)"},
      {}, &why))
      << why;
  // Zero here because the set already existed; in the bare model, where the command makes the set,
  // the same call is counted once.
  EXPECT_EQ(Journal().Count("KovTPSPropTBToolbox::UpdateTBDescriptions(*"), 0);
}

// The viewpoint has to be read before the factory is called, as the plane comes from it and not
// from an element; the reference is therefore null. Reframing and highlighting need the finished
// view and come last.
TEST_F(ViewTest, AnAxonometricViewTakesTheViewpointIsReframedAndHighlighted) {
  designer.start("KovTPSCmdCreateView", KovString("AxonometricView"));
  ASSERT_EQ(NewViews().size(), 1u);
  kovhost::View* view = NewViews()[0];
  EXPECT_EQ(view->Name(), "Axonometric View.1");
  EXPECT_TRUE(view->GetReference().empty());
  std::string why;
  EXPECT_TRUE(Journal().HasSubsequence(
      {"*KovD2bViewpointAgent::RetrieveViewpointData(*",
       "KovZuhViewCreationToolbox::CreateView(KovFrmEditor#1, *, 6, 1, null, *",
       "KovDbcDisplayAreaToolbox::SetReframeAreaFromTwoPoints(Axonometric View.1, "
       "(-150.0000, -100.0000, 0.0000), (150.0000, 100.0000, 0.0000))",
       "KovITPSContextServices::HighlightObject(Axonometric View.1, 0)"},
      {}, &why))
      << why;
}

TEST_F(ViewTest, AFailedFactoryLeavesNoViewAndIsReported) {
  Script().Answer("KovZuhViewCreationToolbox::CreateView").Status(E_FAIL);
  std::string before = Dump();
  designer.start("KovTPSCmdCreateView", KovString("SectionView"));
  designer.pick("Bracket/Face.Top");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  // The whole model is compared, so a half-made view or any other leftover would show, not only a
  // finished view.
  EXPECT_EQ(Dump(), before);
  ASSERT_EQ(Logged("error").size(), 1u);
  EXPECT_NE(Logged("error")[0].find("KovTPSCmdCreateView.cpp"), std::string::npos);
  // With no view made, the closing update must not be attempted.
  EXPECT_EQ(Journal().Count("KovITPSUpdateServices::UpdateFeature(*"), 0);
}

TEST_F(ViewTest, WithoutASetTheCommandStopsWithACheck) {
  // The set is needed before the view, so its failure stops the command early: the factory is not
  // called and a single error is logged.
  Script().Answer("KovZuhEditorToolbox::RetrieveOrCreateSet").Status(E_FAIL);
  designer.start("KovTPSCmdCreateView", KovString("SectionView"));
  designer.pick("Bracket/Face.Top");
  EXPECT_TRUE(NewViews().empty());
  EXPECT_EQ(Journal().Count("KovZuhViewCreationToolbox::CreateView(*"), 0);
  EXPECT_EQ(Logged("error").size(), 1u);
}

TEST_F(ViewTest, ViewTextsAreMadeUnlessSwitchedOff) {
  designer.start("KovTPSCmdCreateView", KovString("SectionView"));
  designer.pick("Bracket/Face.Top");
  ASSERT_EQ(NewViews().size(), 1u);
  KovBaseUnknown_var text;
  // GetViewText hands the text back through its argument; the handle stays empty when the view has
  // none.
  static_cast<KovITPSViewTextAccess*>(NewViews()[0])->GetViewText(text.Out());
  EXPECT_TRUE(text);

  // Set between the two creations, so the first view has its text and only the second goes
  // without.
  Script().SetEnv("Kov_NOT_VTE", "");
  designer.start("KovTPSCmdCreateView", KovString("SectionView"));
  designer.pick("Bracket/Face.Front");
  ASSERT_EQ(NewViews().size(), 2u);
  kovhost::View* plain = NewViews()[1];
  KovBaseUnknown_var none;
  static_cast<KovITPSViewTextAccess*>(plain)->GetViewText(none.Out());
  EXPECT_FALSE(none);
  KovITPSViewTextCreation_var texts(static_cast<kovhost::ModelObject*>(plain));
  ASSERT_TRUE(texts);
  // While switched off, both calls answer E_FAIL. That differs from a view that merely has no text
  // yet, whose update answers S_OK, and the view must be left without children.
  EXPECT_EQ(texts->CreateViewText(0, 0), E_FAIL);
  EXPECT_EQ(texts->UpdateViewText(), E_FAIL);
  EXPECT_TRUE(plain->Children().empty());
}

TEST_F(ViewTest, UpdatingAViewTextGoesThroughThePlaneOperator) {
  kovhost::View* front = kovtest::FrontView();
  KovITPSViewTextCreation_var texts(static_cast<kovhost::ModelObject*>(front));
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->UpdateViewText(), S_OK);  // no text yet: nothing done
  EXPECT_EQ(Journal().Count("KovITPSAnnotationPlaneOperator::UpdateAnnotation(*"), 0);
  EXPECT_EQ(texts->CreateViewText(0, 0), S_OK);
  EXPECT_EQ(texts->UpdateViewText(), S_OK);
  EXPECT_EQ(Journal().Count("KovITPSAnnotationPlaneOperator::UpdateAnnotation(View Text)"), 1);
  // The text still exists and was updated a moment ago, so E_FAIL here comes from the missing
  // component alone.
  Script().MakeComponentMissing(kovhost::ComponentFamily::TPS, 25);
  EXPECT_EQ(texts->UpdateViewText(), E_FAIL);
}

// Starts from a model without an annotation set. The fixture name is given in the constructor
// because that runs before SetUp.
class BareViewTest : public ViewTest {
 protected:
  BareViewTest() { fixture = "bare"; }
};

TEST_F(BareViewTest, UndoRemovesTheViewAndTheSetItMadeAndRedoBringsThemBack) {
  std::string before = Dump();
  designer.start("KovTPSCmdCreateView", KovString("SectionView"));
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  std::string after = Dump();
  // The set was made by the command itself, so the undo below has to remove it along with the
  // view.
  ASSERT_NE(Set(), nullptr);
  EXPECT_EQ(NewViews().size(), 1u);
  EXPECT_EQ(Journal().Count("KovTPSPropTBToolbox::UpdateTBDescriptions(KovFrmEditor#*)"), 1);
  EXPECT_TRUE(designer.undo());
  // Comparing whole dumps covers the view and the set at once, and the redo must give back exactly
  // the model seen after the command.
  EXPECT_EQ(Dump(), before);
  EXPECT_TRUE(designer.redo());
  EXPECT_EQ(Dump(), after);
}

TEST_F(BareViewTest, ACancelledCommandLeavesTheModelAsItWas) {
  std::string before = Dump();
  designer.start("KovTPSCmdCreateView", KovString("SectionView"));
  // Cancelled before any pick; the dump must show no set either, since this model had none to
  // begin with.
  EXPECT_TRUE(designer.cancel());
  EXPECT_EQ(Dump(), before);
}

}  // namespace
