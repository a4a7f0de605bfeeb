// The drafting handle: what it derives from its styles, what it reports to its observable and in
// which order, how it hides during the observable's manipulations, how it swaps and paints its
// representation, and how it ends.
#include <gtest/gtest.h>

#include <type_traits>

#include "Kov2DCustomRep.h"
#include "Kov2DTo3DRep.h"
#include "KovFillDictionary.h"
#include "KovHandleFixture.h"
#include "KovHandleNotifications.h"
#include "KovIDbcHandleListener.h"
#include "KovPathElement.h"
#include "KovSettingRepository.h"
#include "KovTPSPurify.h"

namespace {

using kovtest::HandleTest;

// Builds one notification of type N and hands it straight to the handle, so a test can give a
// begin without its end, or an end of context alone, where kovhost::DragHandle plays a full drag.
template <class N>
void Send(KovTPSHandle* handle) {
  // Attach takes over the reference that new created without adding one, so the notification is
  // released when this function returns.
  KovVar<KovNotification> notification;
  // The end of a manipulation is built from an indication segment, while the other types used here
  // are built without arguments. The choice is made at compile time, so new N() is never compiled
  // for KovEndManipulate.
  if constexpr (std::is_same_v<N, KovEndManipulate>)
    notification.Attach(
        new KovEndManipulate(KovIndicationSegment(KovMathPoint(), KovMathVector(0, 0, -1))));
  else
    notification.Attach(new N());
  kovhost::SendToHandle(handle, notification);
}

// ---- styles -------------------------------------------------------------------------------

struct StyleCase {
  // Creation argument whose two low bits become the base flags: 1 sets flag 1, 2 sets flag 2, 3
  // sets both, and 4 sets neither.
  int style;
  Kov3DManipulator::ManipulationStyle manipulation;
  // Expected results of GetFlag(1) and GetFlag(2) for that style.
  int flag1, flag2;
  KovIDbcHandle::ManipulationMode mode;
};

// The flags come from the style and the mode from the manipulation style. The two are independent:
// the drafting-type test below pairs style 2 with a plane translation and still gets
// PlaneTranslation, although style 2 stands beside a rotation here.
TEST_F(HandleTest, StylesGiveTheBaseFlagsAndTheManipulationMode) {
  const StyleCase cases[] = {
      {0, Kov3DManipulator::TranslationInPlane, 0, 0, KovIDbcHandle::PlaneTranslation},
      {1, Kov3DManipulator::TranslationAlongDirection, 1, 0, KovIDbcHandle::DirectionTranslation},
      {2, Kov3DManipulator::RotationAroundLine, 0, 1, KovIDbcHandle::LineRotation},
      {3, Kov3DManipulator::NoManipulation, 1, 1, KovIDbcHandle::NoManipulation},
      {4, static_cast<Kov3DManipulator::ManipulationStyle>(3), 0, 0, KovIDbcHandle::NoManipulation},
  };
  for (const StyleCase& c : cases) {
    KovTPSHandle* handle = Track(KovTPSHandle::CreateTPSHandle(agent, "H", agent, c.style,
                                                               c.manipulation, new Kov3DBagRep()));
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->GetFlag(1), c.flag1) << "style " << c.style;
    EXPECT_EQ(handle->GetFlag(2), c.flag2) << "style " << c.style;
    // Flag 3 stays 0 even for style 4, whose third bit is set, so that bit is not passed on.
    EXPECT_EQ(handle->GetFlag(3), 0);
    // The interface is asked of the handle's KovBaseUnknown, as a client would do it, and not
    // reached through the C++ class.
    KovIDbcHandle_var asHandle(static_cast<KovBaseUnknown*>(handle));
    ASSERT_FALSE(!asHandle) << "KovIDbcHandle through its TIE";
    EXPECT_EQ(asHandle->GetManipulationMode(), c.mode) << "style " << c.style;
  }
}

// ---- reports to the observable --------------------------------------------------------------

// "%" stands for the handle.
struct ReportCase {
  // Value given to SetHandleActionOnCB before the drag.
  unsigned int flags;
  // Each line must hold one "%": the test replaces the first it finds, and std::string::replace
  // throws when find returned npos.
  std::vector<std::string> expected;
};

// The drag has two moves, hence two Manipulate lines between begin and end. With flag 4 the
// Preactivate and EndPreactivate lines go, and the remaining five keep their order.
TEST_F(HandleTest, ADragIsReportedInOrderAndFlag4DropsThePreactivations) {
  const ReportCase cases[] = {
      {0,
       {"KovIDbcHandleObservable::Preactivate(%)", "KovIDbcHandleObservable::EndPreactivate(%)",
        "KovIDbcHandleObservable::Activate(%, null)", "KovIDbcHandleObservable::BeginManipulate(%)",
        "KovIDbcHandleObservable::Manipulate(%)", "KovIDbcHandleObservable::Manipulate(%)",
        "KovIDbcHandleObservable::EndManipulate(%, null)"}},
      {4,
       {"KovIDbcHandleObservable::Activate(%, null)", "KovIDbcHandleObservable::BeginManipulate(%)",
        "KovIDbcHandleObservable::Manipulate(%)", "KovIDbcHandleObservable::Manipulate(%)",
        "KovIDbcHandleObservable::EndManipulate(%, null)"}},
  };
  for (const ReportCase& c : cases) {
    Journal().Clear();
    KovTPSHandle* handle = MakeHandle();
    KovIDbcHandle_var(static_cast<KovBaseUnknown*>(handle))->SetHandleActionOnCB(c.flags);
    // Marked after the creation and the flag setting, so what the observable heard while the
    // handle was being made stays out of the comparison.
    std::size_t mark = Journal().Mark();
    kovhost::DragHandle(handle, 2);
    std::vector<std::string> expected = c.expected;
    // The handle's own description is put in, so the expected lines do not depend on the number
    // this handle got.
    for (std::string& line : expected) line.replace(line.find('%'), 1, handle->Describe());
    // The whole list is compared, so a missing, extra or misplaced report fails, not just a wrong
    // one.
    EXPECT_EQ(Journal().LinesSince(mark, {"KovIDbcHandleObservable"}), expected)
        << "flags " << c.flags;
    // The request alone does not finish the handle. Running the loop completes it, so the next row
    // starts without the handle of this one.
    handle->RequestDelayedDestruction();
    kovhost::RunLoop();
  }
}

TEST_F(HandleTest, TheEndOfAContextEndsThePreactivationAndOtherNotificationsAreNotReported) {
  KovTPSHandle* handle = MakeHandle();
  std::size_t mark = Journal().Mark();
  Send<KovEndContext>(handle);
  Send<KovNotification>(handle);
  // Two notifications went in and exactly one report is expected, which shows both that the end of
  // context is translated and that the plain notification is not.
  EXPECT_EQ(Journal().LinesSince(mark, {"KovIDbcHandleObservable"}),
            (std::vector<std::string>{"KovIDbcHandleObservable::EndPreactivate(KovTPSHandle#1)"}));
  EXPECT_TRUE(Journal().HasSubsequence(
      {"Kov3DVisuHandle::InterpretNotification(Kov3DManipulator#1, KovEndContext#1, null)",
       "Kov3DVisuHandle::InterpretNotification(Kov3DManipulator#1, KovNotification#1, null)"}))
      << "the base hears every notification";
}

TEST_F(HandleTest, AHandleWithoutObservableReportsNothingAndNeverHides) {
  // The last argument, false, makes the handle without an observable.
  KovTPSHandle* handle = MakeHandle(Kov3DManipulator::TranslationInPlane, nullptr, false);
  KovBaseUnknown* shown = Shown(handle);
  ASSERT_NE(shown, nullptr);
  kovhost::DragHandle(handle, 1);
  EXPECT_TRUE(ObservableCalls().empty());
  EXPECT_EQ(Shown(handle), shown);
  KovIDbcHandleListener_var listener(static_cast<KovBaseUnknown*>(handle));
  // Called directly on the listener, past the notifications, to show that the handle itself
  // declines to hide and not merely that no call reached it.
  listener->BeginManipulate(agent, handle);
  EXPECT_EQ(Shown(handle), shown);
  // The call succeeds but neither stores nor applies the value: 10 is given and both alphas below
  // stay at 255.
  EXPECT_EQ(listener->SetTransparencyValue(10), S_OK);
  EXPECT_EQ(handle->GetAlpha(), 255u);
  EXPECT_EQ(dynamic_cast<KovRep*>(shown)->GetGraphicAttributeSet().GetAlpha(), 255u)
      << "the representation keeps the alpha the host gave it";
}

// ---- hiding during manipulations ----------------------------------------------------------

struct HidingCase {
  // Value given to SetHandleActionOnCB. The two expectations that follow are separate because the
  // handle can answer its own drag and that of another handle differently.
  unsigned int flags;
  bool hiddenWhileItselfDragged;
  bool hiddenWhileSiblingDragged;
};

// Without flags the handle hides for both drags. Flag 1 stops the hiding altogether and flag 2
// stops it just for the handle's own drag. With 3 both are set and the result is that of 2; with 5
// the added 4 changes nothing about 1.
TEST_F(HandleTest, ActionFlagsSayWhenTheRepresentationHides) {
  const HidingCase cases[] = {
      {0, true, true}, {1, false, false}, {2, false, true}, {3, false, true}, {5, false, false}};
  for (const HidingCase& c : cases) {
    KovTPSHandle* handle = MakeHandle();
    // A second handle on the same observable. Its manipulation reaches the first one through that
    // observable.
    KovTPSHandle* sibling = MakeHandle();
    handle->SetHandleActionOnCB(c.flags);
    KovBaseUnknown* shown = Shown(handle);
    // The second round starts from the state the first one left, so the end of a manipulation has
    // to restore the handle fully.
    for (KovTPSHandle* dragged : {handle, sibling}) {
      const bool expectHidden =
          dragged == handle ? c.hiddenWhileItselfDragged : c.hiddenWhileSiblingDragged;
      Send<KovBeginManipulate>(dragged);
      EXPECT_EQ(Shown(handle) == nullptr, expectHidden)
          << "flags " << c.flags << (dragged == handle ? " self" : " sibling");
      // Hiding moves the representation and does not destroy it: the very pointer that was shown
      // is now held by the handle, ready to be put back.
      EXPECT_EQ(handle->GetHiddenRep() == shown, expectHidden);
      Send<KovEndManipulate>(dragged);
      EXPECT_EQ(Shown(handle), shown) << "shown again at the end";
      EXPECT_EQ(handle->GetHiddenRep(), nullptr);
    }
  }
}

// After the first begin nothing is shown any more. If the second begin replaced the held pointer,
// the end would have nothing to show again.
TEST_F(HandleTest, ASecondBeginWithoutEndKeepsTheFirstHiddenRepresentation) {
  KovTPSHandle* handle = MakeHandle();
  KovBaseUnknown* shown = Shown(handle);
  Send<KovBeginManipulate>(handle);
  // Cleared here so that the single error counted below belongs to the second begin.
  Host().ClearLogs();
  Send<KovBeginManipulate>(handle);
  EXPECT_EQ(handle->GetHiddenRep(), shown);
  ASSERT_EQ(Logged("error").size(), 1u);
  EXPECT_NE(Logged("error")[0].find("representation already hidden"), std::string::npos);
  Send<KovEndManipulate>(handle);
  EXPECT_EQ(Shown(handle), shown);
}

// ---- representations ----------------------------------------------------------------------

TEST_F(HandleTest, ARepresentationShownElsewhereIsManipulatedInPlace) {
  // The representation gets a father before the handle is made, which is what sends the handle
  // down the in-place path.
  auto* elsewhere = new Kov3DBagRep();
  auto* rep = new Kov3DBagRep();
  elsewhere->AddChild(rep);
  KovTPSHandle* handle = MakeHandle(Kov3DManipulator::TranslationInPlane, rep);
  // The handle does not add the representation below its own one, so the father count stays at 1.
  // It is reached through the manipulator's list instead.
  EXPECT_EQ(handle->GetRep()->GetChildren()->Size(), 0);
  EXPECT_EQ(rep->GetFatherCount(), 1);
  ASSERT_EQ(handle->GetManipulator()->GetRepsToManipulate().size(), 1u);
  EXPECT_EQ(handle->GetManipulator()->GetRepsToManipulate()[0].Get(), rep);
  elsewhere->Destroy();
}

TEST_F(HandleTest, AHandleOfADraftingTypeDrawsItsHandleRepresentationFromTheSettings) {
  // Set before the creation, because the drawing is built there and takes its zoom and size from
  // these settings. The settings location passed below selects this repository.
  kovhost::SetSetting("KovDbc3DAnnotationSettings", "HandleZoom", 120);
  kovhost::SetSetting("KovDbc3DAnnotationSettings", "HandleReferenceSize", 4.0);
  KovTPSHandle* handle = Track(KovTPSHandle::CreateTPSHandle(
      agent, "BoxMove", agent, 2, Kov3DManipulator::TranslationInPlane, KovDrwHandleType_Square,
      KovDbcSettingsLocation_3DAnnotation));
  ASSERT_NE(handle, nullptr);
  // What is shown is a 3D wrapper, and the drafting representation is the 2D one inside it.
  auto* wrap = dynamic_cast<Kov2DTo3DRep*>(Shown(handle));
  ASSERT_NE(wrap, nullptr);
  EXPECT_EQ(wrap->GetAlwaysOnTop(), 1);
  EXPECT_EQ(wrap->GetConstantSize(), 1);
  EXPECT_FLOAT_EQ(wrap->GetFirstAxis().GetX(), 1.0f);
  EXPECT_FLOAT_EQ(wrap->GetSecondAxis().GetY(), 1.0f);
  auto* drawing = dynamic_cast<KovDrwHandleRep*>(wrap->Get2DRep());
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->GetHandleType(), KovDrwHandleType_Square);
  EXPECT_EQ(drawing->GetZoom(), 120);
  EXPECT_DOUBLE_EQ(drawing->GetReferenceSize(), 4.0);
  EXPECT_EQ(drawing->GetAnchor(), 5);
  EXPECT_FALSE(drawing->GetDirection().has_value());
  // The same four bits that attribute 10 writes: 15 shifted left by 8 is 0xF00.
  EXPECT_EQ(handle->GetRep()->GetGraphicAttributeSet()._style & 0xF00u, 0xF00u)
      << "raised: field 8-11 at 15";
  EXPECT_EQ(handle->GetManipulationMode(), KovIDbcHandle::PlaneTranslation);
  EXPECT_TRUE(Journal().HasSubsequence({"KovIDbcHandleObservable::AddHandle(KovTPSHandle#1)"}));
}

// A 2D bag holding a custom representation, as the agents build new handle representations.
Kov2DBagRep* NewHandleDrawing() {
  // The bag is returned without a father, as SetNewHandleRepresentation refuses one that has a
  // father. The handle takes it over, and also disposes of it when it refuses it for another
  // reason.
  auto* bag = new Kov2DBagRep();
  auto* custom = new Kov2DCustomRep();
  custom->AddPrimitive("polygon");
  bag->AddChild(custom);
  return bag;
}

TEST_F(HandleTest, ANewRepresentationReplacesTheShownOneAndIsRaised) {
  KovTPSHandle* handle = MakeHandle();
  Kov2DBagRep* drawing = NewHandleDrawing();
  EXPECT_EQ(handle->SetNewHandleRepresentation(drawing, KovMathPointf(1, 2, 3),
                                               KovMathDirectionf(0, 1, 0),
                                               KovMathDirectionf(0, 0, 1), 1, 1),
            S_OK);
  auto* wrap = dynamic_cast<Kov2DTo3DRep*>(Shown(handle));
  ASSERT_NE(wrap, nullptr) << "the bag given at creation is destroyed, the new one shown";
  EXPECT_EQ(wrap->Get2DRep(), drawing);
  // The point (1, 2, 3) becomes the wrapper's origin and the last direction, (0, 0, 1), its second
  // axis, so both Z values show that the arguments were not swapped.
  EXPECT_FLOAT_EQ(wrap->GetOrigin().GetZ(), 3.0f);
  EXPECT_FLOAT_EQ(wrap->GetSecondAxis().GetZ(), 1.0f);
  EXPECT_EQ(wrap->GetAlwaysOnTop(), 1);
  EXPECT_EQ(drawing->GetGraphicAttributeSet()._style & 0xF00u, 0xF00u);
}

TEST_F(HandleTest, ANewRepresentationInstalledWhileHiddenIsShownAtTheEndWithTheHandlesAlpha) {
  KovTPSHandle* handle = MakeHandle();
  // Stored before the new drawing exists. The drawing can get 100 only because the handle
  // remembers the alpha and applies it to what is installed later.
  handle->SetTransparencyValue(100);
  Send<KovBeginManipulate>(handle);
  ASSERT_EQ(Shown(handle), nullptr);
  Kov2DBagRep* drawing = NewHandleDrawing();
  ASSERT_EQ(handle->SetNewHandleRepresentation(drawing, {}, {}, KovMathDirectionf(0, 1, 0), 1, 0),
            S_OK);
  EXPECT_EQ(Shown(handle), nullptr) << "not shown before the end of the manipulation";
  auto* wrap = dynamic_cast<Kov2DTo3DRep*>(handle->GetHiddenRep());
  ASSERT_NE(wrap, nullptr) << "the hidden one destroyed, the new one held in its place";
  EXPECT_EQ(drawing->GetGraphicAttributeSet().GetAlpha(), 100u);
  Send<KovEndManipulate>(handle);
  // The end shows the wrapper held since the installation; it does not build another.
  EXPECT_EQ(Shown(handle), wrap);
}

TEST_F(HandleTest, ARefusedRepresentationChangesNothingAndIsNotLeaked) {
  KovTPSHandle* handle = MakeHandle();
  KovBaseUnknown* shown = Shown(handle);
  EXPECT_EQ(handle->SetNewHandleRepresentation(nullptr, {}, {}, {}, 1, 0), E_INVALIDARG);

  // A drawing that has a father is refused but not destroyed, since it belongs to that father.
  // Destroying it here would leave the father with a dead child.
  auto* elsewhere = new Kov2DBagRep();
  Kov2DBagRep* attached = NewHandleDrawing();
  elsewhere->AddChild(attached);
  Host().ClearLogs();
  EXPECT_EQ(handle->SetNewHandleRepresentation(attached, {}, {}, {}, 1, 0), E_FAIL);
  ASSERT_EQ(Logged("error").size(), 1u);
  EXPECT_NE(Logged("error")[0].find("Attaching a rep already attached is forb"), std::string::npos);
  EXPECT_EQ(attached->GetFatherCount(), 1) << "still the other father's";
  elsewhere->Destroy();

  // Not required, or not wrapped: the handle keeps what it shows; the accounting sees no leak.
  EXPECT_EQ(handle->SetNewHandleRepresentation(NewHandleDrawing(), {}, {}, {}, 0, 0), E_INVALIDARG);
  // The wrapper cannot be made, so a valid and required drawing fails too, with E_FAIL where the
  // one not required gave E_INVALIDARG.
  Script().FailNextAllocation("Kov2DTo3DRep");
  EXPECT_EQ(handle->SetNewHandleRepresentation(NewHandleDrawing(), {}, {}, {}, 1, 0), E_FAIL);
  // Checked after four refusals: null, already attached, not required and not wrapped.
  EXPECT_EQ(Shown(handle), shown);
}

// ---- attributes ---------------------------------------------------------------------------

struct AttributeCase {
  int attribute;
  unsigned int value;
  HRESULT status;
  // Expected style and colour words after the call. A fresh representation has style 0 and colour
  // 0xFFFFFFFF.
  std::uint32_t style;
  std::uint32_t colour;
};

// A write replaces its own bits and leaves the rest: attribute 3 with 0x56 turns 0xFFFFFFFF into
// 0xFFFF56FF, and attribute 6 with 63 gives 63 shifted left by 18, 0x00FC0000. A value too wide
// for its field, such as 64 for the six bits of attribute 6, gives E_FAIL; an unknown attribute
// gives E_INVALIDARG. Attribute 5 clears the colour whatever its value.
TEST_F(HandleTest, EachAttributeWritesItsFieldOrIsRefused) {
  const AttributeCase cases[] = {
      {0, 0xAB, S_OK, 0xAB000000u, 0xFFFFFFFFu}, {1, 0x12, S_OK, 0, 0x12FFFFFFu},
      {2, 0x34, S_OK, 0, 0xFF34FFFFu},           {3, 0x56, S_OK, 0, 0xFFFF56FFu},
      {4, 0x78, S_OK, 0, 0xFFFFFF78u},           {5, 7, S_OK, 0, 0},
      {6, 63, S_OK, 0x00FC0000u, 0xFFFFFFFFu},   {7, 0x2A, S_OK, 0x0002A000u, 0xFFFFFFFFu},
      {8, 1, S_OK, 0x1u, 0xFFFFFFFFu},           {9, 3, S_OK, 0x30u, 0xFFFFFFFFu},
      {10, 15, S_OK, 0xF00u, 0xFFFFFFFFu},       {11, 1, S_OK, 0x8u, 0xFFFFFFFFu},
      {12, 1, S_OK, 0x80u, 0xFFFFFFFFu},         {4, 300, E_FAIL, 0, 0xFFFFFFFFu},
      {6, 64, E_FAIL, 0, 0xFFFFFFFFu},           {8, 2, E_FAIL, 0, 0xFFFFFFFFu},
      {13, 0, E_INVALIDARG, 0, 0xFFFFFFFFu},     {-1, 0, E_INVALIDARG, 0, 0xFFFFFFFFu},
  };
  for (const AttributeCase& c : cases) {
    // A new handle for each row, so bits written by one row cannot show up in the next.
    KovTPSHandle* handle = MakeHandle();
    Host().ClearLogs();
    EXPECT_EQ(handle->SetVisuAttribut(static_cast<_VisAttributeID>(c.attribute), c.value), c.status)
        << "attribute " << c.attribute;
    const KovGraphicAttributeSet& set =
        dynamic_cast<KovRep*>(Shown(handle))->GetGraphicAttributeSet();
    EXPECT_EQ(set._style, c.style) << "attribute " << c.attribute;
    EXPECT_EQ(set._colour, c.colour) << "attribute " << c.attribute;
    EXPECT_EQ(Logged("error").size(), SUCCEEDED(c.status) ? 0u : 1u)
        << "a refusal is one failed check: the walk stops at the handle's own representation";
  }
}

TEST_F(HandleTest, AttributesReachEveryRepresentationAndEveryPrimitiveBelowTheHandle) {
  KovTPSHandle* handle = MakeHandle();
  Kov2DBagRep* drawing = NewHandleDrawing();
  // The children list counts from 1, so this is the bag's first and only child. The primitives
  // read further down count from 0.
  auto* custom = dynamic_cast<Kov2DCustomRep*>((*drawing->GetChildren())[1]);
  custom->AddPrimitive("line");
  handle->SetNewHandleRepresentation(drawing, {}, {}, KovMathDirectionf(0, 1, 0), 1, 0);
  EXPECT_EQ(handle->SetVisuAttribut(VisAttrColourReset, 0), S_OK);
  // Checked from the top down: the handle's own representation, the wrapper, the 2D bag, then the
  // primitives of the custom representation.
  EXPECT_EQ(handle->GetRep()->GetGraphicAttributeSet()._colour, 0u);
  EXPECT_EQ(dynamic_cast<KovRep*>(Shown(handle))->GetGraphicAttributeSet()._colour, 0u);
  EXPECT_EQ(drawing->GetGraphicAttributeSet()._colour, 0u);
  for (int i = 0; i < 2; ++i) {
    KovGraphicAttributeSet set;
    custom->GetPrimitiveAttributeSet(i, set);
    EXPECT_EQ(set._colour, 0u) << "primitive " << i;
  }
  EXPECT_EQ(custom->GetGraphicAttributeSet()._colour, 0xFFFFFFFFu)
      << "a custom rep's own set is not the primitives'";
}

TEST_F(HandleTest, AChildThatIsNoRepresentationIsSkipped) {
  KovTPSHandle* handle = MakeHandle();
  auto* node = new KovNotification();  // any object that is no representation
  handle->GetRep()->AddChild(node);
  // Drops the test's own reference, leaving the node to the list of children.
  node->Release();
  Host().ClearLogs();
  EXPECT_EQ(handle->SetVisuAttribut(VisAttrAlpha, 10), S_OK);
  // The object is reported once, yet the call as a whole still succeeds.
  EXPECT_EQ(Logged("error").size(), 1u);
  // The first child is the representation given at creation. The notification was added after it.
  EXPECT_EQ(dynamic_cast<KovRep*>((*handle->GetRep()->GetChildren())[1])
                ->GetGraphicAttributeSet()
                .GetAlpha(),
            10u);
}

TEST_F(HandleTest, TransparencyIsStoredAndAppliedUnlessFlag4IsSet) {
  KovTPSHandle* handle = MakeHandle();
  KovIDbcHandleListener_var listener(static_cast<KovBaseUnknown*>(handle));
  EXPECT_EQ(listener->SetTransparencyValue(128), S_OK);
  EXPECT_EQ(handle->GetAlpha(), 128u);
  EXPECT_EQ(dynamic_cast<KovRep*>(Shown(handle))->GetGraphicAttributeSet().GetAlpha(), 128u);
  // Flag 4 blocks both halves: the 10 given next is neither remembered nor applied, so both alphas
  // stay at 128.
  handle->SetHandleActionOnCB(4);
  listener->SetTransparencyValue(10);
  EXPECT_EQ(handle->GetAlpha(), 128u);
  EXPECT_EQ(dynamic_cast<KovRep*>(Shown(handle))->GetGraphicAttributeSet().GetAlpha(), 128u);
}

// ---- setters, path, interfaces ------------------------------------------------------------

TEST_F(HandleTest, ASetterOfAnotherModeIsAFailedCheckButStillSets) {
  // The mode is a plane translation, so the direction and the rotation line belong to other modes
  // and the plane to this one.
  KovTPSHandle* handle = MakeHandle(Kov3DManipulator::TranslationInPlane);
  Host().ClearLogs();
  handle->SetTranslationDirection(KovMathDirection(0, 0, 1));
  EXPECT_EQ(Logged("error").size(), 1u);
  EXPECT_DOUBLE_EQ(handle->GetManipulator()->GetTranslationDirection().GetZ(), 1.0);
  handle->SetTranslationPlane(
      KovMathPlane(KovMathPoint(0, 0, 5), KovMathVector(1, 0, 0), KovMathVector(0, 1, 0)));
  handle->SetRotationLine(KovMathLine());
  // The log was not cleared in between: one error for the direction, none for the plane, one for
  // the line.
  EXPECT_EQ(Logged("error").size(), 2u) << "only the rotation line was of another mode";
  EXPECT_DOUBLE_EQ(handle->GetManipulator()->GetTranslationPlane().GetOrigin().GetZ(), 5.0);
}

TEST_F(HandleTest, ThePlanePathIsHeldWithOneReferenceAndGivenWithAnother) {
  KovTPSHandle* handle = MakeHandle();
  KovIDbcHandle_var asHandle(static_cast<KovBaseUnknown*>(handle));
  KovPathElement_var path;
  path.Attach(new KovPathElement());
  EXPECT_EQ(asHandle->SetPlaneTransfoPathElement(path), S_OK);
  // One reference is the test's and one the handle's. The getter below adds a third for its
  // caller, who must release it.
  EXPECT_EQ(path->RefCount(), 2);
  KovPathElement* out = nullptr;
  EXPECT_EQ(asHandle->GetPlaneTransfoPathElement(&out), S_OK);
  EXPECT_EQ(out, path.Get());
  EXPECT_EQ(path->RefCount(), 3);
  out->Release();
  // Setting null releases the held path, so the count falls back to the test's single reference.
  asHandle->SetPlaneTransfoPathElement(nullptr);
  EXPECT_EQ(path->RefCount(), 1);
  // The variable still holds the earlier pointer, so null afterwards proves that the getter writes
  // its result even when no path is set.
  asHandle->GetPlaneTransfoPathElement(&out);
  EXPECT_EQ(out, nullptr);
  asHandle->SetPlaneTransfoPathElement(path);  // released by the handle's destructor
  // Starts at a value other than the one set, so reading 6 shows that the getter wrote it.
  unsigned int flags = 9;
  asHandle->SetHandleActionOnCB(6);
  asHandle->GetHandleActionOnCB(flags);
  EXPECT_EQ(flags, 6u);
  EXPECT_EQ(asHandle->SetVisibilitySizeLimit(KovDbcHdlVisibilityLimits(3.0)), S_OK);
  EXPECT_EQ(KovTPSHandle::CreateItself(), nullptr);
}

// ---- end of life and failures ---------------------------------------------------------------

TEST_F(HandleTest, DelayedDestructionUnregistersFromTheObservable) {
  KovTPSHandle* handle = MakeHandle();
  ASSERT_EQ(agent->Handles().size(), 1u);
  // Hides the representation first. Once hidden it is no longer below the handle's own one, so the
  // handle has to destroy it itself.
  Send<KovBeginManipulate>(handle);
  handle->RequestDelayedDestruction();
  // The handle leaves the observable before passing the request to its base, so the observable
  // does not keep a handle that is about to go.
  EXPECT_TRUE(Journal().HasSubsequence({"KovIDbcHandleObservable::RemoveHandle(KovTPSHandle#1)",
                                        "KovCommand::RequestDelayedDestruction()"}));
  // This holds before the loop runs: unregistering and destroying the hidden representation belong
  // to the request, not to the later destruction.
  EXPECT_TRUE(agent->Handles().empty());
  EXPECT_EQ(handle->GetHiddenRep(), nullptr) << "the hidden representation is destroyed";
  kovhost::RunLoop();
}

TEST_F(HandleTest, AHandleDestroyedWhileHiddenDestroysItsHiddenRepresentation) {
  KovTPSHandle* handle = MakeHandle();
  Send<KovBeginManipulate>(handle);
  Host().ClearLogs();
  // Through the frame's pointer: the request is virtual, so the handle unregisters as well.
  static_cast<KovCommand*>(handle)->RequestDelayedDestruction();
  kovhost::RunLoop();
  // The accounting at the end of the test shows that nothing was left behind.
}

TEST_F(HandleTest, ObjectTrackingSeesEveryHandleBuiltAndDestroyed) {
  // Set before the handle is built, so that its construction is counted as well as its
  // destruction.
  Script().SetEnv("KovTPSPurifyEnv");
  KovTPSHandle* handle = MakeHandle();
  EXPECT_EQ(kovhost::PurifyBalance(), 1);
  handle->RequestDelayedDestruction();
  kovhost::RunLoop();
  // The balance returns to 0 after the loop has run, because that is when the handle is really
  // destroyed.
  EXPECT_EQ(kovhost::PurifyBalance(), 0);
}

TEST_F(HandleTest, MissingHostObjectsTakeTheFailurePathWithoutACrash) {
  Script().FailNextAllocation("KovTPSHandle");
  auto* rep = new Kov3DBagRep();
  EXPECT_EQ(KovTPSHandle::CreateTPSHandle(agent, "H", agent, 2,
                                          Kov3DManipulator::TranslationInPlane, rep),
            nullptr);
  EXPECT_EQ(Logged("error").size(), 1u);
  // No handle was made, so nobody took the representation and it is still the test's to destroy.
  rep->Destroy();
  EXPECT_TRUE(ObservableCalls().empty());

  // No representation of its own: the given one is not taken, and every later step refuses.
  auto* given = new Kov3DBagRep();
  // Scripted after the given bag was made: both are Kov3DBagRep, and the failure has to hit the
  // one the handle makes for itself.
  Script().FailNextAllocation("Kov3DBagRep");
  KovTPSHandle* bare = MakeHandle(Kov3DManipulator::TranslationInPlane, given);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->GetRep(), nullptr);
  EXPECT_EQ(bare->SetVisuAttribut(VisAttrAlpha, 1), E_FAIL);
  EXPECT_EQ(bare->SetNewHandleRepresentation(NewHandleDrawing(), {}, {}, {}, 1, 0), E_FAIL);
  // With nothing to hide or to show again, both notifications have to pass without touching a
  // representation.
  Send<KovBeginManipulate>(bare);
  Send<KovEndManipulate>(bare);
  given->Destroy();

  // No drafting representation (the settings' handle rep cannot be made).
  Script().FailNextAllocation("KovDrwHandleRep");
  // Losing the drawing does not lose the handle: it is still created and returned, but shows
  // nothing.
  KovTPSHandle* undrawn =
      Track(KovTPSHandle::CreateTPSHandle(agent, "H", agent, 0, Kov3DManipulator::NoManipulation,
                                          KovDrwHandleType_Circle, KovDbcSettingsLocation_Drawing));
  ASSERT_NE(undrawn, nullptr);
  EXPECT_EQ(Shown(undrawn), nullptr);
  // One step later than the case above: the drafting representation is made, and it is its 3D
  // wrapper that fails.
  Script().FailNextAllocation("Kov2DTo3DRep");
  KovTPSHandle* unwrapped =
      Track(KovTPSHandle::CreateTPSHandle(agent, "H", agent, 0, Kov3DManipulator::NoManipulation,
                                          KovDrwHandleType_Circle, KovDbcSettingsLocation_Drawing));
  ASSERT_NE(unwrapped, nullptr);
  EXPECT_EQ(Shown(unwrapped), nullptr) << "the drafting representation is destroyed, not leaked";
}

TEST_F(HandleTest, TheHandleInterfacesAreRegisteredAtLoad) {
  bool listener = false, handle = false;
  // No handle is made in this test, so the two entries can come only from the registration at
  // load. Their names join the class and the interface with a slash.
  for (const auto& entry : kovhost::DictionaryEntries()) {
    if (entry.name == "KovTPSHandle/KovIDbcHandleListener") listener = true;
    if (entry.name == "KovTPSHandle/KovIDbcHandle") handle = true;
  }
  EXPECT_TRUE(listener);
  EXPECT_TRUE(handle);
  EXPECT_STREQ(KovTPSHandle::MetaObject()->GetLateType(), "Kovnull");
  EXPECT_STREQ(KovTPSHandle::MetaObject()->GetBaseMetaObject()->GetClassName(), "Kov3DVisuHandle");
}

}  // namespace
