// The compass's select-move extensions and custom handles on the annotated part: the step
// computation, the plane's tolerance for moves and turns, the dimension agent's mask from the
// settings, the current and pending agents, the path found in the selection, attach and detach,
// the snap axis after a move, captures with and without a drawable, and the journal of an attach
// and of a text move.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "KovAnnotation.h"
#include "KovCompass3D.h"
#include "KovDesigner.h"
#include "KovETPSSelectMove3DAdapt.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovI3DCompassSnap.h"
#include "KovI3DCustomHandle.h"
#include "KovIDrawing.h"
#include "KovISelectMove3D.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovSO.h"
#include "KovSettingRepository.h"
#include "KovTPS3DCustomHandle.h"
#include "KovTPSAnnotManipAgent.h"
#include "KovTPSDimAgent.h"
#include "KovTPSPurify.h"

namespace kovtest {
namespace compass {
namespace {

// The path stops at the annotation itself, so its leaf is the object that carries the move
// extension and that TextX and TextAngle cast to an Annotation.
constexpr const char* kText = "Bracket/Annotation Set.1/Front View.1/Text.1";
constexpr const char* kDimension = "Bracket/Annotation Set.1/Front View.1/Dimension.1";

// A manager that keeps what it is given, as the compass does.
class Manager : public virtual KovBaseUnknown, public kovhost::Host<KovI3DCustomHandleManager> {
 public:
  // A null handle is dropped but still answered with S_OK, so the caller cannot tell it from one
  // that was kept.
  HRESULT Host_AddCustomHandle(KovI3DCustomHandle* handle) override {
    if (handle) handles.emplace_back(handle);
    return S_OK;
  }
  std::vector<KovVar<KovI3DCustomHandle>> handles;
};

// A drawing document's root, to make a drawing UI-active.
class Drawing : public virtual KovBaseUnknown, public kovhost::Host<KovIDrawing> {};

// Each test gets the part loaded anew, so expected numbers such as the text's origin at (45, 78)
// hold whatever an earlier test moved. Most tests call the extensions directly; only those that
// fetch kovhost::Compass() go through the compass.
class CompassMovesTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("annotated"));
    textPath = kovhost::Designer::Path(kText);
    ASSERT_TRUE(textPath);
    text = textPath->GetLeaf();
  }
  // The order matters: the compass lets go of its object first, then the loop runs so that agents
  // waiting to be destroyed really go, and only then are the path and the host given up.
  void TearDown() override {
    if (KovCompass3D* compass = kovhost::Compass()) compass->Off();
    kovhost::RunLoop();
    textPath = nullptr;
    HostTest::TearDown();
  }
  KovETPSSelectMove3DText* TextMove() {
    return kovhost::ExtensionOf<KovETPSSelectMove3DText>(text);
  }
  // NAN stands for a missing annotation or drafting element: it equals nothing and is near
  // nothing, so an EXPECT_EQ or EXPECT_NEAR on it fails, where a 0 might pass for a real position.
  double TextX() {
    auto* annotation = dynamic_cast<kovhost::Annotation*>(text);
    return annotation && annotation->Drafting() ? annotation->Drafting()->Double(kovhost::keys::X)
                                                : NAN;
  }
  // The angle is held in degrees, while Turn and the steps work in radians; a test that compares
  // the two has to convert.
  double TextAngle() {
    auto* annotation = dynamic_cast<kovhost::Annotation*>(text);
    return annotation->Drafting()->Double(kovhost::keys::Angle);
  }
  // The Designer is a temporary, but the selection it makes lives on in the editor, where
  // FindCSOElement reads it through GetCSO.
  void Select(std::initializer_list<std::string> paths) { kovhost::Designer().select(paths); }
  // The count only means something as a difference: tests that provoke failed checks note it first
  // and compare with that value plus the number they expect.
  std::size_t Checks() { return Host().FailedCheckCount(); }
  // All nine switches get the same value. The ASSERT needs a void function and leaves only this
  // helper, not the test that called it.
  void WriteSwitches(const char* repository, int value) {
    KovSysSettingRepository* settings = KovSysSettingRepository::GetRepository(repository);
    ASSERT_NE(settings, nullptr);
    for (const char* name :
         {"ORunMod", "BlankingMod", "MoveDimLineMod", "ChangeSymbolMod", "BeforeMod", "AfterMod",
          "MoveValueMod", "Move2dPartMod", "MoveLeaderMod"})
      settings->WriteAttr(name, &value);
  }
  KovPathElement_var textPath;
  // A plain pointer to the leaf of textPath, set again by each SetUp; it keeps nothing alive, so
  // use it only while the loaded model stands.
  KovBaseUnknown* text = nullptr;
};

// The angle is in radians and the axis passes through the default point, so only the direction of
// the axis varies between the tests.
KovMathTransformation Turn(double angle, const KovMathVector& axis) {
  return KovMathTransformation::Rotation(angle, KovMathLine(KovMathPoint(), axis));
}
KovMathTransformation Shift(double x, double y, double z) {
  return KovMathTransformation::Translation(KovMathVector(x, y, z));
}

// AccumulateTransformation is given the whole movement since the start, not an increment, and has
// to work out the step from what it was given before. Shift(1, 2, 0) followed by Shift(3, 2, 0) is
// therefore a step of (2, 0, 0).
TEST_F(CompassMovesTest, TheFirstRotationOrTranslationOnlySetsUpAndLaterStepsAreDeltas) {
  // One call and the state it must leave. The angle counts only when rotation is true, the vector
  // only when it is false.
  struct Step {
    KovMathTransformation given;
    bool rotation;         // a rotation step exists afterwards
    double angle;          // the rotation step, when one
    KovMathVector vector;  // the translation step, when none
    bool identityStep;     // the step transformation is the identity
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const KovMathVector z(0, 0, 1);
  // In the second case 0.3 sets up: the rotation step reads 0.3 but the step transformation stays
  // the identity, so nothing would turn yet. Then 0.5 gives a step of 0.5, not 0.2, because the
  // set-up was not applied, and 0.6 gives the ordinary difference of 0.1.
  const std::vector<Case> cases = {
      {"translations after an identity start (the identity is no rotation)",
       {{KovMathTransformation(), false, 0, KovMathVector(), true},
        {Shift(1, 2, 0), false, 0, KovMathVector(1, 2, 0), false},
        {Shift(3, 2, 0), false, 0, KovMathVector(2, 0, 0), false}}},
      {"a first rotation only sets up; the next step is the whole angle since the start",
       {{KovMathTransformation(), false, 0, KovMathVector(), true},
        {Turn(0.3, z), true, 0.3, KovMathVector(), true},
        {Turn(0.5, z), true, 0.5, KovMathVector(), false},
        {Turn(0.6, z), true, 0.1, KovMathVector(), false}}},
      {"a rotation already at the start",
       {{Turn(0.2, z), true, 0.2, KovMathVector(), true},
        {Turn(0.5, z), true, 0.5, KovMathVector(), false}}},
  };
  for (const Case& c : cases) {
    KovETPSSelectMove3DText* move = TextMove();
    ASSERT_NE(move, nullptr);
    // EndMove clears the steps left by the case before, which is why the step transformation can
    // be expected null after the null call below.
    move->EndMove();
    move->AccumulateTransformation(nullptr);
    EXPECT_EQ(move->GetStepTransformation(), nullptr) << c.name << ": null changes nothing";
    int n = 0;
    for (const Step& s : c.steps) {
      move->AccumulateTransformation(&s.given);
      const std::string at = std::string(c.name) + ", step " + std::to_string(n++);
      // This has to be an ASSERT, since the identity check at the end of the loop dereferences the
      // same pointer.
      ASSERT_NE(move->GetStepTransformation(), nullptr) << at;
      EXPECT_EQ(move->GetRotationStep() != nullptr, s.rotation) << at;
      if (s.rotation && move->GetRotationStep()) {
        EXPECT_NEAR(*move->GetRotationStep(), s.angle, 1e-9) << at;
      }
      if (!s.rotation && move->GetTranslationStep()) {
        EXPECT_EQ(*move->GetTranslationStep(), s.vector) << at;
      }
      EXPECT_EQ(move->GetStepTransformation()->IsIdentity(), s.identityStep) << at;
    }
  }
  TextMove()->EndMove();
}

// The same angle from the normal is judged in opposite ways: a move close to the normal leaves the
// plane and is refused, a turn about an axis close to the normal stays in it and is accepted. The
// opposite normal counts the same, hence the rows near pi.
TEST_F(CompassMovesTest, MovesLeavingThePlaneAndTurnsOutOfItAreRefusedAtATenthOfARadian) {
  Select({kText});
  struct Case {
    bool turn;
    double angle;  // of the move, or of the turn's axis, from the text's normal (in XZ)
    bool refused;
  };
  const double pi = std::numbers::pi;
  // The rows stand just either side of 0.1. At 0.09 the shift of 10 is about (0.90, 0, 9.96) and
  // is refused whole; at 0.1001 it is about (1.00, 0, 9.95) and is accepted, and the text's X
  // grows by that 1.00 only.
  const Case cases[] = {
      {false, 0.0, true},     {false, 0.09, true},         {false, 0.1001, false},
      {false, pi / 2, false}, {false, pi - 0.1001, false}, {false, pi - 0.09, true},
      {true, 0.0, false},     {true, 0.09, false},         {true, 0.1001, true},
      {true, pi / 2, true},   {true, pi - 0.09, false},    {true, pi - 0.1001, true},
  };
  for (const Case& c : cases) {
    const std::string name =
        std::string(c.turn ? "turn" : "move") + " at " + std::to_string(c.angle);
    KovETPSSelectMove3DText* move = TextMove();
    ASSERT_NE(move, nullptr);
    const KovMathVector direction(std::sin(c.angle), 0.0, std::cos(c.angle));
    // Read again for each case, because an accepted move or turn stays in the model and the next
    // case starts from it.
    const double xBefore = TextX(), angleBefore = TextAngle();
    ASSERT_EQ(move->BeginMove(KovMathTransformation()), S_OK) << name;
    KovMathTransformation t;
    if (c.turn) {
      // The first rotation after an identity start only sets up, so a turn needs two calls; with
      // 0.4 alone the angle would not change even when the axis is accepted. It is a named
      // variable because Move may rewrite its argument.
      KovMathTransformation setUp = Turn(0.2, direction);
      move->Move(setUp);
      t = Turn(0.4, direction);
    } else {
      t = KovMathTransformation::Translation(10.0 * direction);
    }
    // A refusal is no error: Move still returns S_OK and turns the transformation it was given
    // into the identity, which is how the caller learns that nothing moved.
    EXPECT_EQ(move->Move(t), S_OK) << name;
    EXPECT_EQ(t.IsIdentity(), c.refused) << name;
    if (c.refused) {
      EXPECT_EQ(TextX(), xBefore) << name;
      EXPECT_EQ(TextAngle(), angleBefore) << name;
    } else if (c.turn) {
      // Turned about the normal or its opposite, the 2D angle is the plane's: 0.4 rad one way
      // or the other (about an axis a little off the normal, nearly so).
      const double turned = (direction.GetZ() > 0 ? 0.4 : -0.4) * 180.0 / pi;
      // 0.4 rad is about 22.9 degrees. The 360 is added because fmod keeps the sign of its first
      // argument, so a backward turn from 0 would otherwise be expected as -22.9 instead of 337.1.
      const double expected = std::fmod(angleBefore + turned + 360.0, 360.0);
      EXPECT_NEAR(TextAngle(), expected, 0.5) << name;
    } else {
      EXPECT_NEAR(TextX(), xBefore + 10.0 * direction.GetX(), 1e-9) << name;
    }
    move->EndMove();
  }
}

// The reverse of the text's rules: a shift along Z, which a text refuses, is accepted, and a turn
// about Z, which a text accepts, is refused.
TEST_F(CompassMovesTest, ADimensionIsNeverTurnedAndMovesAlongItsNormal) {
  KovPathElement_var path = kovhost::Designer::Path(kDimension);
  ASSERT_TRUE(path);
  auto* move = kovhost::ExtensionOf<KovETPSSelectMove3DDim>(path->GetLeaf());
  ASSERT_NE(move, nullptr);
  ASSERT_EQ(move->BeginMove(KovMathTransformation()), S_OK);
  const std::size_t mark = Journal().Lines().size();
  KovMathTransformation along = Shift(0, 0, 5);
  EXPECT_EQ(move->Move(along), S_OK);
  EXPECT_FALSE(along.IsIdentity()) << "a dimension is not refused a move along its normal";
  KovMathTransformation turn = Turn(0.3, KovMathVector(0, 0, 1));
  EXPECT_EQ(move->Move(turn), S_OK);
  EXPECT_TRUE(turn.IsIdentity()) << "a turn is refused";
  // An untouched transformation alone would not prove a move; the journalled SetPositionPoint
  // calls show that it reached the dimension.
  std::vector<std::string> points = Journal().LinesSince(mark, {"SetPositionPoint"});
  EXPECT_FALSE(points.empty());
  move->EndMove();
}

// The bits of 0x18007 are in every expected mask, whatever the switches say. With all switches at
// 1, a visualisation takes away 0x80880018: 0x180998C1F becomes 0x100118C07.
TEST_F(CompassMovesTest, TheMaskFollowsTheSwitchesTheRepositoryAndTheDimensionVisualisation) {
  struct Case {
    const char* name;
    const char* repository;  // where the switches are written
    int value;
    bool drawingActive;
    bool visu;
    int unreadable;  // reads that answer nothing first
    unsigned long long mask;
  };
  const Case cases[] = {
      {"all 0", "KovTPSEditor", 0, false, false, 0, 0x18007ULL},
      {"all 1", "KovTPSEditor", 1, false, false, 0, 0x180998C1FULL},
      {"all 1, a visualisation", "KovTPSEditor", 1, false, true, 0, 0x100118C07ULL},
      {"all 1 in the drawing's options, a drawing UI-active", "KovFwlToolsOptions", 1, true, false,
       0, 0x180998C1FULL},
      {"all 1 in the editor's, a drawing UI-active", "KovTPSEditor", 1, true, false, 0, 0x18007ULL},
      {"the first switch unreadable", "KovTPSEditor", 1, false, false, 1,
       0x180998C1FULL & ~0x400ULL},
  };
  for (const Case& c : cases) {
    // Both repositories go back to 0 before one is written, as values would stay from case to
    // case. That is what shows which one is read: with a drawing UI-active, ones in the editor's
    // repository still give the mask of all zeros.
    WriteSwitches("KovTPSEditor", 0);
    WriteSwitches("KovFwlToolsOptions", 0);
    WriteSwitches(c.repository, c.value);
    KovVar<Drawing> drawing;
    drawing.Attach(new Drawing());
    KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
    ASSERT_NE(editor, nullptr);
    // A copy of the path, put back at the end of the case; otherwise the drawing would still be
    // UI-active in the cases that expect the editor's repository.
    const KovPathElement before = editor->GetUIActiveObject();
    if (c.drawingActive) editor->SetUIActiveObject(KovPathElement(drawing.Get()));
    if (c.unreadable)
      Script().Answer("KovSysSettingRepository::ReadAttr").Returns(0L).Times(c.unreadable);
    const std::size_t checks = Checks();
    unsigned long long mask = 0;
    EXPECT_TRUE(KovETPS3DCustomHandleDim::ComputeMask(c.visu, mask)) << c.name;
    // The mask is written in hexadecimal so that a failure can be compared with the table. This
    // local hides the fixture's member text inside the loop.
    char text[64];
    std::snprintf(text, sizeof text, "0x%llX", mask);
    EXPECT_EQ(mask, c.mask) << c.name << ": got " << text;
    // Each unreadable switch costs one failed check and its bit, but ComputeMask still succeeds;
    // only a missing repository, tried below, makes it return false.
    EXPECT_EQ(Checks(), checks + static_cast<std::size_t>(c.unreadable)) << c.name;
    editor->SetUIActiveObject(before);
  }
  Script()
      .Answer("KovSysSettingRepository::GetRepository")
      .Returns(static_cast<KovSysSettingRepository*>(nullptr));
  const std::size_t checks = Checks();
  unsigned long long mask = 0;
  EXPECT_FALSE(KovETPS3DCustomHandleDim::ComputeMask(false, mask)) << "no repository";
  EXPECT_EQ(Checks(), checks + 1);
}

// The handles have two places, current and pending. A second create fills the pending one and
// leaves the shown agent alone; RemoveHandles then drops the current agent and moves the pending
// one up, so one remove after two creates still leaves handles.
TEST_F(CompassMovesTest, ASecondCreateMakesAPendingAgentThatTheRemoveShows) {
  KovVar<KovETPS3DCustomHandleText> handles;
  handles.Attach(new KovETPS3DCustomHandleText());
  ASSERT_EQ(handles->CreateHandles(textPath), S_OK);
  KovTPSAnnotManipAgent* first = handles->GetCurrentAgent();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(handles->GetPendingAgent(), nullptr);
  EXPECT_TRUE(first->IsSubscribed());
  // A weak reference lets the test see the agent's end without delaying it. It is read only after
  // RunLoop, since the destruction may wait for the loop.
  KovBaseUnknown_WR firstAlive(static_cast<KovCommand*>(first));
  ASSERT_EQ(handles->CreateHandles(textPath), S_OK);
  KovTPSAnnotManipAgent* second = handles->GetPendingAgent();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(handles->GetCurrentAgent(), first);
  handles->RemoveHandles();
  EXPECT_EQ(handles->GetCurrentAgent(), second) << "the pending agent is shown";
  EXPECT_EQ(handles->GetPendingAgent(), nullptr);
  kovhost::RunLoop();
  EXPECT_FALSE(firstAlive.Get()) << "the shown one was destroyed";

  // A path whose leaf is no annotation is a failed check and leaves the agents alone.
  const std::size_t checks = Checks();
  KovPathElement_var face = kovhost::Designer::Path("Bracket/Face.Top");
  EXPECT_EQ(handles->CreateHandles(face), E_UNEXPECTED);
  EXPECT_EQ(handles->CreateHandles(nullptr), E_UNEXPECTED);
  EXPECT_EQ(Checks(), checks + 2);
  EXPECT_EQ(handles->GetCurrentAgent(), second);

  // Destroyed while it holds an agent: the agent unsubscribes and goes.
  KovBaseUnknown_WR secondAlive(static_cast<KovCommand*>(second));
  EXPECT_TRUE(second->IsSubscribed());
  handles = nullptr;
  kovhost::RunLoop();
  EXPECT_FALSE(secondAlive.Get());
}

// The text is selected twice with a face between, so the search order shows in which index comes
// back.
TEST_F(CompassMovesTest, TheSelectionPathNearestItsEndLeadsToTheAnnotation) {
  KovPathElement_var other = kovhost::Designer::Path(kText);
  ASSERT_TRUE(other);
  Select({kText, "Bracket/Face.Top", kText});
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovCSO* cso = editor->GetCSO();
  ASSERT_EQ(cso->GetSize(), 3);
  KovPathElement_var found;
  found.Attach(KovETPSSelectMove3DAdapt::FindCSOElement(editor, text));
  ASSERT_TRUE(found);
  // The pointers are compared, not the contents: entries 0 and 2 name the same text and differ
  // only as objects.
  EXPECT_EQ(static_cast<KovBaseUnknown*>(found.Get()), (*cso)[2]) << "the last one";

  // A path that is no valid annotation context is passed over.
  Script()
      .Answer("KovTzvToolbox::IsPyxContextValid")
      .Returns(static_cast<unsigned char>(0))
      .Times(1);
  // The single scripted refusal falls on entry 2, the first one tried; entry 1 is a face that does
  // not lead to the text, so the search ends at entry 0.
  found.Attach(KovETPSSelectMove3DAdapt::FindCSOElement(editor, text));
  EXPECT_EQ(static_cast<KovBaseUnknown*>(found.Get()), (*cso)[0]);

  const std::size_t checks = Checks();
  EXPECT_EQ(KovETPSSelectMove3DAdapt::FindCSOElement(nullptr, text), nullptr);
  EXPECT_EQ(KovETPSSelectMove3DAdapt::FindCSOElement(editor, nullptr), nullptr);
  EXPECT_EQ(Checks(), checks + 2);
}

// The second attach keeps the replaced interface as the previous one, and the detach releases it.
// The detach removes the agent but leaves the current interface set; only the failed attach at the
// end clears that.
TEST_F(CompassMovesTest, AnAttachWhileAttachedReplacesTheHandlesAndEachInterfaceIsReleasedOnce) {
  Select({kText});
  KovETPSSelectMove3DText* move = TextMove();
  KovVar<Manager> manager;
  manager.Attach(new Manager());
  KovBaseUnknown_var asBase(static_cast<KovBaseUnknown*>(manager.Get()));
  const std::size_t mark = Journal().Lines().size();
  ASSERT_EQ(move->AttachCustomHandles(asBase), S_OK);
  auto* handles = dynamic_cast<KovETPS3DCustomHandleText*>(move->GetCustomHandleObject());
  ASSERT_NE(handles, nullptr);
  KovTPSAnnotManipAgent* first = handles->GetCurrentAgent();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(move->GetCurrentInterface(), nullptr);
  EXPECT_EQ(move->GetPreviousInterface(), nullptr);
  ASSERT_EQ(move->AttachCustomHandles(asBase), S_OK);
  EXPECT_NE(handles->GetCurrentAgent(), first) << "the old handles were removed, new ones made";
  EXPECT_NE(move->GetPreviousInterface(), nullptr);
  // In journal order: the new agent built, then handed to the manager.
  std::vector<std::string> lines =
      Journal().LinesSince(mark, {"KovExtAnnotManipAgent::Build", "AddCustomHandle"});
  // Two lines for each attach, Build and then AddCustomHandle, so entries 2 and 3 belong to the
  // second.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[2].find("Build"), std::string::npos);
  EXPECT_NE(lines[3].find("AddCustomHandle"), std::string::npos);
  EXPECT_EQ(move->DetachCustomHandles(), S_OK);
  EXPECT_EQ(move->GetPreviousInterface(), nullptr) << "released and forgotten";
  EXPECT_NE(move->GetCurrentInterface(), nullptr);
  EXPECT_EQ(handles->GetCurrentAgent(), nullptr);
  // An unknown manager: the handles are not made.
  KovBaseUnknown_var none;
  EXPECT_EQ(move->AttachCustomHandles(none), E_FAIL);
  EXPECT_EQ(move->GetCurrentInterface(), nullptr);
  // The manager holds its own references to the handles, dropped here so that the loop run next
  // can finish their destruction.
  manager->handles.clear();
  kovhost::RunLoop();
}

// The text starts at (45, 78), so after Shift(7, -2, 0) the axis must stand at (52, 76); an axis
// remembered from before the move would still give the old origin. The axis and mode outputs are
// both required, while the first two arguments may be null.
TEST_F(CompassMovesTest, TheSnapAxisIsReadAfreshAfterAMove) {
  Select({kText});
  KovETPSSelectMove3DText* move = TextMove();
  ASSERT_EQ(move->BeginMove(KovMathTransformation()), S_OK);
  KovMathTransformation t = Shift(7, -2, 0);
  move->Move(t);
  move->EndMove();
  KovI3DCompassSnap_var snap(text);
  ASSERT_TRUE(snap);
  KovMathAxis axis;
  int mode = 0;
  ASSERT_EQ(snap->GetSnapAxis(nullptr, nullptr, &axis, &mode), S_OK);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(axis.GetOrigin(), KovMathPoint(45 + 7, 78 - 2, 0));
  EXPECT_EQ(snap->GetSnapAxis(nullptr, nullptr, nullptr, &mode), E_FAIL);
  EXPECT_EQ(snap->GetSnapAxis(nullptr, nullptr, &axis, nullptr), E_FAIL);
}

TEST_F(CompassMovesTest, ATextWithoutItsTwoDimensionalAnnotationRefusesTheMove) {
  KovETPSSelectMove3DText* move = TextMove();
  ASSERT_EQ(move->BeginMove(KovMathTransformation()), S_OK);
  // Times(1) limits the failure to the next request, so the second half of the test finds the
  // annotation again.
  Script().Answer("KovIPyxDrawable::GetDftAnnotation").Status(E_FAIL).Times(1);
  KovMathTransformation t = Shift(4, 0, 0);
  EXPECT_EQ(move->Move(t), S_OK);
  EXPECT_TRUE(t.IsIdentity()) << "the compass is not told of a move that did not happen";
  move->EndMove();

  // A turn about the normal without the annotation's plane: refused, the angle untouched.
  ASSERT_EQ(move->BeginMove(KovMathTransformation()), S_OK);
  KovMathTransformation setUp = Turn(0.1, KovMathVector(0, 0, 1));
  move->Move(setUp);
  // Scripted after the set-up turn, so that the failure meets the 0.5 turn, the first one that
  // would write an angle.
  Script().Answer("KovITPSGraphicAccess::GetPlane").Status(E_FAIL);
  KovMathTransformation turn = Turn(0.5, KovMathVector(0, 0, 1));
  EXPECT_EQ(move->Move(turn), S_OK);
  EXPECT_TRUE(turn.IsIdentity());
  EXPECT_EQ(TextAngle(), 0.0);
  move->EndMove();
}

// A zero shift has no direction, and normalising it to measure its angle from the normal would
// divide by zero. The move must leave the position exactly as it was and the axis values finite.
TEST_F(CompassMovesTest, AZeroStepMovesNothingAndWritesNoNaN) {
  KovETPSSelectMove3DText* move = TextMove();
  ASSERT_EQ(move->BeginMove(KovMathTransformation()), S_OK);
  const double before = TextX();
  KovMathTransformation t;
  EXPECT_EQ(move->Move(t), S_OK);
  EXPECT_EQ(TextX(), before);
  ASSERT_NE(move->GetTPS3DAxis(), nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(move->GetTPS3DAxis()[i].GetX()));
  move->EndMove();
  // The compass refuses a turn about no direction itself.
  Select({kText});
  KovCompass3D* compass = kovhost::Compass();
  compass->On(kovhost::Designer::Path(kText));
  compass->Turn(30, KovMathLine(KovMathPoint(), KovMathVector()));
  EXPECT_EQ(TextAngle(), 0.0);
  EXPECT_TRUE(compass->Running().IsIdentity());
}

TEST_F(CompassMovesTest, ACaptureMovesWithItsDrawableAndNotWithout) {
  // Captures answer the capture extension; without a drawable there is no axis to move.
  KovVar<KovBaseUnknown> plain;
  plain.Attach(new kovhost::ModelObject("capture", "Capture.X"));
  auto* without = kovhost::ExtensionOf<KovESelectMove3DCapture>(plain.Get());
  ASSERT_NE(without, nullptr);
  KovMathTransformation t = Shift(1, 0, 0);
  EXPECT_EQ(without->BeginMove(KovMathTransformation()), E_FAIL);
  EXPECT_EQ(without->ApplyMove(t), E_FAIL);
  KovMathAxis axis;
  int mode = 0;
  EXPECT_EQ(without->GetSnapAxis(nullptr, nullptr, &axis, &mode), E_FAIL);

  // The text is asked for the capture extension too: it has the drawable that the plain object
  // above lacks, so the same calls succeed on it.
  auto* with = kovhost::ExtensionOf<KovESelectMove3DCapture>(text);
  ASSERT_NE(with, nullptr);
  ASSERT_EQ(with->BeginMove(KovMathTransformation()), S_OK);
  const double before = TextX();
  KovMathTransformation shift = Shift(3, 0, 0);
  EXPECT_EQ(with->ApplyMove(shift), S_OK);
  EXPECT_NEAR(TextX(), before + 3, 1e-9);
  EXPECT_EQ(with->EndMove(), S_OK);
}

TEST_F(CompassMovesTest, ATextMoveJournalsFromBeginMoveToEndMove) {
  Select({kText});
  KovISelectMove3D_var move(text);
  ASSERT_TRUE(move);
  const std::size_t mark = Journal().Lines().size();
  ASSERT_EQ(move->BeginMove(KovMathTransformation()), S_OK);
  KovMathTransformation t = Shift(2, 1, 0);
  ASSERT_EQ(move->Move(t), S_OK);
  ASSERT_EQ(move->EndMove(), S_OK);
  // The position is the start plus the shift: (45 + 2, 78 + 1) = (47, 79). It must be set before
  // the properties and the visualisation are updated, or they would be refreshed from the old
  // place.
  const std::vector<std::string> expected = {
      "KovITPSContextServices::ManageWorkingMode(Text.1, 1)",
      "Text.1: KovITPSAssociativeVisu::SetLinkTTRS(null)",
      "Text.1: KovIPyxDrawable::GetDftAnnotation(&Text.1)",
      "Text.1: KovITPSGraphicAccess::GetPlane(&plane(0.0000, 0.0000, 0.0000)(0.0000, 0.0000, "
      "1.0000))",
      "Text.1: KovIDftAnnotation::SetPosition((47.0000, 79.0000), 0)",
      "Text.1: KovIDrwProperties::UpdateProperties()",
      "Text.1: KovITPSAssociativeVisu::Update()"};
  // Only lines naming these calls are compared, so other journal entries do not matter, but among
  // these an extra, missing or reordered call fails the test.
  EXPECT_EQ(
      Journal().LinesSince(mark, {"ManageWorkingMode", "KovITPSAssociativeVisu", "GetDftAnnotation",
                                  "KovITPSGraphicAccess", "KovIDftAnnotation", "UpdateProperties"}),
      expected);
}

// The compass and the text's own agent move the same annotation. A compass step leaves the agent
// marked for refresh, and the agent's next step is spent on that: after the compass's 5, the first
// 2 moves nothing and the second 2 does.
TEST_F(CompassMovesTest, TheCompassStepSetsThePendingRefreshThatTheAgentClears) {
  Select({kText});
  KovCompass3D* compass = kovhost::Compass();
  ASSERT_EQ(compass->On(kovhost::Designer::Path(kText)), "");
  ASSERT_EQ(compass->HandleCount(), 1);
  KovTPSAnnotManipAgent* agent = nullptr;
  for (KovManipulatorAgent* live : kovhost::LiveManipulatorAgents())
    if (auto* a = dynamic_cast<KovTPSAnnotManipAgent*>(live)) agent = a;
  ASSERT_NE(agent, nullptr);
  EXPECT_FALSE(agent->HostPendingRefresh());
  compass->Move(KovMathVector(5, 0, 0));
  EXPECT_TRUE(agent->HostPendingRefresh());
  compass->LetGo();
  ASSERT_EQ(compass->Grab("RepTranslator"), "");
  const double before = TextX();
  compass->Move(KovMathVector(2, 0, 0));
  EXPECT_FALSE(agent->HostPendingRefresh());
  EXPECT_EQ(TextX(), before) << "the first step only refreshed";
  compass->Move(KovMathVector(2, 0, 0));
  EXPECT_NE(TextX(), before) << "the next one translates";
  compass->LetGo();
  EXPECT_EQ(agent->GetGrabbedManipIndex(), 0);
}

// Each custom handle object counts one push, giving 2 before any agent is made. The inner scope
// ends the objects, and the loop must run before the balance is read, because the agent may go
// only then.
TEST_F(CompassMovesTest, TrackedCustomHandlesAndExtensionsBalanceTheirPushes) {
  Script().SetEnv("KovTPSPurifyEnv");
  {
    KovVar<KovETPS3DCustomHandleDim> dimension;
    dimension.Attach(new KovETPS3DCustomHandleDim());
    KovVar<KovETPS3DCustomHandleText> texts;
    texts.Attach(new KovETPS3DCustomHandleText());
    EXPECT_EQ(kovhost::PurifyBalance(), 2);
    ASSERT_EQ(texts->CreateHandles(textPath), S_OK);
  }
  kovhost::RunLoop();
  EXPECT_EQ(kovhost::PurifyBalance(), 0) << "each destroyed, its agent with it";
}

}  // namespace
}  // namespace compass
}  // namespace kovtest
