// The library's box agent: mouse positions met with the annotation plane, never a ray in a
// drafting viewer, handles that are not its own refused, its scaling, and its preview on the
// plane.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Kov2DIndication.h"
#include "Kov2DTo3DRep.h"
#include "Kov3DViewer.h"
#include "KovDbc2DBoxManipulatableProxy.h"
#include "KovDbcDraftingViewer.h"
#include "KovDbcSettingsToolbox.h"
#include "KovDesigner.h"
#include "KovFrontView.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovI3DGeoVisu.h"
#include "KovIDrwAnnotationComponent.h"
#include "KovNotification.h"
#include "KovSettingRepository.h"
#include "KovTPS2DBoxManipAgent.h"
#include "KovTPSAnnot2DBoxManipulatableProxy.h"
#include "KovTPSHandle.h"

namespace kovtest {
namespace {

// A handle whose drag objects the test chooses.
class ScriptedHandle : public KovTPSHandle {
 public:
  explicit ScriptedHandle(KovCommand* father)
      : KovTPSHandle(father, "Scripted", 0, Kov3DManipulator::TranslationInPlane, nullptr) {}
  // The agent asks the handle for the objects of a drag by class name and gets them back as void
  // pointers, so each branch has to return exactly the type its string names. An unknown name
  // gives null. The segment and the indication are members: a test that assigns them between two
  // calls changes what the next call sees.
  void* SendCommandSpecificObject(const char* name, KovNotification*) override {
    if (std::strcmp(name, "KovViewer") == 0) return viewer;
    if (std::strcmp(name, "KovIndicationSegment") == 0) return &segment;
    if (std::strcmp(name, "Kov2DIndication") == 0) return &indication;
    return nullptr;
  }
  KovViewer* viewer = nullptr;
  // This ray starts at height 10 and points straight down, so it meets the plane z = 0 at (3, 4).
  // The indication below holds (7, 8) instead, so the coordinates an agent returns show which of
  // the two it used.
  KovIndicationSegment segment{KovMathPoint(3.0, 4.0, 10.0), KovMathVector(0.0, 0.0, -1.0)};
  Kov2DIndication indication{KovMathPoint2D(7.0, 8.0)};
};

class BoxAgentTest : public HostTest {
 protected:
  // The order follows the constructors: the agent is given the box, and the handle takes the agent
  // as its father.
  void SetUp() override {
    HostTest::SetUp();
    box = new KovDbc2DBoxManipulatableProxy();
    agent = new KovTPS2DBoxManipAgent(nullptr, box, 0, 0);
    handle = new ScriptedHandle(agent);
    handle->viewer = kovhost::DefaultViewer();
    notification.Attach(new KovNotification());
  }
  // Both commands are only asked to end here, so the loop has to run before the host is torn down.
  // Release gives back the reference the test got from new.
  void TearDown() override {
    notification = nullptr;
    handle->RequestDelayedDestruction();
    agent->RequestDelayedDestruction();
    box->Release();
    kovhost::RunLoop();
    HostTest::TearDown();
  }
  // Refusals are measured as a difference of this count: a test takes it first and compares it
  // after the call.
  std::size_t Checks() { return Host().FailedCheckCount(); }
  KovDbc2DBoxManipulatableProxy* box = nullptr;
  KovTPS2DBoxManipAgent* agent = nullptr;
  ScriptedHandle* handle = nullptr;
  KovVar<KovNotification> notification;
};

// The point starts at (-1, -1), so the (3, 4) read afterwards must have been written by the call.
// The second ray runs along x at height 5 and has no component along the plane's normal. Besides
// the error code, the refusal costs one failed check.
TEST_F(BoxAgentTest, TheMouseIsWhereItsLineOfSightMeetsThePlaneAndAParallelOneIsRefused) {
  KovMathPoint2D point(-1.0, -1.0);
  EXPECT_EQ(agent->GetMousePosInSnapViewCoord(handle, notification, point), S_OK);
  EXPECT_DOUBLE_EQ(point.GetX(), 3.0);
  EXPECT_DOUBLE_EQ(point.GetY(), 4.0);
  // Along the plane the line meets it nowhere: the point stays as it was.
  handle->segment = KovIndicationSegment(KovMathPoint(0.0, 0.0, 5.0), KovMathVector(1.0, 0.0, 0.0));
  const std::size_t before = Checks();
  EXPECT_EQ(agent->GetMousePosInSnapViewCoord(handle, notification, point), E_UNEXPECTED);
  EXPECT_DOUBLE_EQ(point.GetX(), 3.0);
  EXPECT_DOUBLE_EQ(point.GetY(), 4.0);
  EXPECT_EQ(Checks(), before + 1);
  EXPECT_EQ(agent->GetMousePosInSnapViewCoord(nullptr, notification, point), E_UNEXPECTED);
}

TEST_F(BoxAgentTest, ADraftingViewerConvertsItsIndicationAndNeverUsesTheRay) {
  KovVar<KovDbcDraftingViewer> drafting;
  drafting.Attach(new KovDbcDraftingViewer());
  kovhost::SetDefaultViewer(drafting);
  handle->viewer = drafting;
  // A parallel ray would be refused: the indication is what counts.
  handle->segment = KovIndicationSegment(KovMathPoint(0.0, 0.0, 5.0), KovMathVector(1.0, 0.0, 0.0));
  // The mark comes after the set-up, so the single conversion counted below belongs to this call.
  const std::size_t mark = Journal().Mark();
  KovMathPoint2D point;
  EXPECT_EQ(agent->GetMousePosInSnapViewCoord(handle, notification, point), S_OK);
  EXPECT_DOUBLE_EQ(point.GetX(), 7.0);
  EXPECT_DOUBLE_EQ(point.GetY(), 8.0);
  EXPECT_EQ(Journal().LinesSince(mark, {"KovIDbcHandleConvertTransfo::ConvertPoint2D"}).size(), 1u);
  // The start of a drag converts for the handle after the base's start.
  agent->BeginManipulate(handle, notification, nullptr);
  std::string why;
  // The journal has to show the base's start before the conversion's start. On a mismatch the
  // helper's explanation in why is printed.
  EXPECT_TRUE(Journal().HasSubsequence({"*KovDbc2DBoxManipAgent::BeginManipulate*",
                                        "*KovIDbcHandleConvertTransfo::StartHandleConversion*"},
                                       {"KovDbc2DBoxManipAgent::BeginManipulate",
                                        "KovIDbcHandleConvertTransfo::StartHandleConversion"},
                                       &why))
      << why;
  // The default viewer is reset while the test's own reference still holds the drafting viewer,
  // because that reference ends with the scope.
  kovhost::SetDefaultViewer(nullptr);
}

// A plain KovCommand is passed to four operations. They return nothing that is looked at, so the
// refusals show only in the count, which must rise by four, one for each call.
TEST_F(BoxAgentTest, AHandleThatIsNotADraftingHandleIsRefused) {
  KovVar<KovCommand> other;
  other.Attach(new KovCommand("Other"));
  const std::size_t before = Checks();
  agent->SetHandleTranslationPlane(other);
  agent->SetHandleVisuPosition(other, KovMathAxis2D());
  agent->SetNewHandleRepresentation(other, nullptr, 1, 0);
  agent->SetHandleModelPosition(other, KovMathPoint2D());
  EXPECT_EQ(Checks(), before + 4);
}

// The fixture's agent was built with a null path, which is enough to make a move handle. The
// handle is ended here because TearDown knows only the scripted one.
TEST_F(BoxAgentTest, ItsMoveHandleTranslatesInAPlaneAndItsScalingFallsBackTo1) {
  KovCommand* made = agent->CreateMoveBoxHandle("Dbc2DBoxManipulator");
  auto* move = dynamic_cast<KovTPSHandle*>(made);
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->GetManipulationMode(), 1);
  EXPECT_EQ(move->GetManipulator()->GetManipulationStyle(), Kov3DManipulator::TranslationInPlane);
  move->RequestDelayedDestruction();
  // A box that is no annotation's gives no view to scale by.
  EXPECT_EQ(agent->GetManipulatorScaling(nullptr), 1.0);
  EXPECT_EQ(agent->GetElementRep(), nullptr);
}

TEST_F(BoxAgentTest, ThePreviewLiesOnThePlaneAndAFlattenedPlaneKeepsAnAxis) {
  KovDbc2DBoxManipAgentPreview* preview = agent->CreatePreview(nullptr, box);
  ASSERT_NE(preview, nullptr);
  // The static type is the base preview, so the late type is what tells that the library's own
  // preview was made.
  EXPECT_STREQ(preview->GetLateType(), "KovTPS2DBoxManipAgentPreview");
  // The diagonal 1, 0, 1 keeps the first axis and turns the second into a null vector, while the
  // translation lifts the origin to z = 5. The representation must still get a second axis of some
  // length, and x = 1 is expected for it.
  const double flat[9] = {1, 0, 0, 0, 0, 0, 0, 0, 1};  // the plane's second axis crushed
  box->SetRootToManipulatedObjectPlaneTransformation(
      KovMathTransformation(flat, KovMathVector(0.0, 0.0, 5.0)));
  KovI3DGeoVisu_var visu(preview);
  ASSERT_TRUE(visu);
  KovRep* rep = visu->BuildRep();
  auto* onPlane = dynamic_cast<Kov2DTo3DRep*>(rep);
  ASSERT_NE(onPlane, nullptr);
  EXPECT_FLOAT_EQ(onPlane->GetOrigin().GetZ(), 5.0f);
  EXPECT_FLOAT_EQ(onPlane->GetFirstAxis().GetX(), 1.0f);
  EXPECT_FLOAT_EQ(onPlane->GetSecondAxis().GetX(), 1.0f);
  rep->Destroy();
  preview->Release();
}

// The derived fixture adds nothing. It gives these tests their own suite name on top of the text
// and view of the base.
class TextBoxAgentTest : public TextInFrontViewTest {};

TEST_F(TextBoxAgentTest, HandlesScaleWithTheViewAndAScaleNotAbove0Gives1) {
  KovPathElement_var path = kovhost::Designer::Path("Bracket/Annotation Set.1/Front View.1");
  KovIDrwAnnotationComponent_var annotation(static_cast<kovhost::ModelObject*>(text->Drafting()));
  ASSERT_TRUE(annotation);
  auto* box = new KovTPSAnnot2DBoxManipulatableProxy(path, &annotation, 1);
  auto* agent = new KovTPS2DBoxManipAgent(path, box, 0, 0);
  // The scale is read at the time of the call, since one agent serves the three rows: 2 gives 2,
  // while 0 and -1 both give 1.
  for (auto [scale, expected] : {std::pair{2.0, 2.0}, {0.0, 1.0}, {-1.0, 1.0}}) {
    view->ChangeScale(scale);
    EXPECT_EQ(agent->GetManipulatorScaling(path), expected) << scale;
  }
  // With the handle zoom on, the host's agent sizes its move handle by the view it is built in.
  kovhost::SetSetting("KovDbc3DAnnotationSettings", "HandleZoom", 1);
  kovhost::SetSetting("KovDbc3DAnnotationSettings", "HandleReferenceSize", 4.0);
  const double natural = 4.0;
  // The loop left the view at -1, so the scale is set again before Build. The reference size 4
  // times the scale 2 gives a handle size of 8.
  view->ChangeScale(2.0);
  ASSERT_EQ(agent->Build(), S_OK);
  EXPECT_DOUBLE_EQ(agent->GetHandleSize(), 2.0 * natural);
  // The inherited TearDown has no knowledge of this agent and box, so the test ends them and runs
  // the loop itself.
  agent->RequestDelayedDestruction();
  box->Release();
  kovhost::RunLoop();
}

}  // namespace
}  // namespace kovtest
