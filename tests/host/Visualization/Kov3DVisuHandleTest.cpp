// The 3D visualisation handle the drafting handles build on: its own representation and
// manipulator, the setters that reach the manipulator, and the designer's mouse on it.
#include <gtest/gtest.h>

#include "Kov3DVisuHandle.h"
#include "KovHandleNotifications.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovMouseEvent.h"

namespace {

using kovtest::HostTest;

// Hears the handle's notifications as an agent does, with the modifier of each.
class HandleListener : public KovCommand {
  KOV_DECLARE_CLASS(HandleListener)
 public:
  // One entry per notification in order of arrival, such as "KovManipulate 1", or the bare name
  // when no mouse event came with it.
  std::vector<std::string> heard;
  void OnNotification(KovCommand* from, KovNotification* notification, KovCommandClientData) {
    // The mouse event is not in the notification: it has to be asked of the sender by class name,
    // and the name must match the type cast to. A null sender or a null answer leaves the modifier
    // out.
    auto* mouse = static_cast<KovMouseEvent*>(
        from ? from->SendCommandSpecificObject("KovMouseEvent", notification) : nullptr);
    heard.push_back(std::string(notification->IsA()) +
                    (mouse ? " " + std::to_string(mouse->GetModifier()) : ""));
  }
};
KOV_IMPLEMENT_CLASS(HandleListener, KovCommand)

TEST_F(HostTest, AVisuHandleShowsItsRepresentationAndDragsWithItsManipulator) {
  auto* rep = new Kov3DBagRep();
  auto* handle =
      new Kov3DVisuHandle(nullptr, "Handle", 1, 0, 1, rep, Kov3DManipulator::TranslationInPlane);
  ASSERT_NE(handle->GetRep(), nullptr);
  // Fathers are counted from 1, so this is the first one. The handle puts the given representation
  // under its own instead of using it directly.
  EXPECT_EQ(rep->GetFather(1), handle->GetRep());
  EXPECT_EQ(handle->GetFlag(1), 1);
  EXPECT_EQ(handle->GetFlag(3), 1);
  Kov3DManipulator* manipulator = handle->GetManipulator();
  ASSERT_NE(manipulator, nullptr);
  EXPECT_EQ(manipulator->GetManipulationStyle(), Kov3DManipulator::TranslationInPlane);
  EXPECT_EQ(manipulator->GetFather(), handle);
  // Both values are set on the handle and read back from the manipulator, which shows that the
  // handle passes them on.
  handle->SetPosition(KovMathAxis(KovMathPoint(1, 2, 3), {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
  handle->SetRotationLine(KovMathLine(KovMathPoint(), KovMathVector(0, 0, 1)));
  EXPECT_DOUBLE_EQ(manipulator->GetPosition().GetOrigin().GetZ(), 3.0);
  EXPECT_DOUBLE_EQ(manipulator->GetRotationLine().GetDirection().GetZ(), 1.0);

  auto* listener = new HandleListener();
  for (const char* name : {"KovPreactivate", "KovActivate", "KovManipulate", "KovEndManipulate"})
    listener->AddAnalyseNotificationCB(handle, name, &HandleListener::OnNotification);
  // The 2 gives two KovManipulate entries between activation and end, and Shift appears as the 1
  // after each name.
  kovhost::DragHandle(handle, 2, KovMouseEvent::Shift);
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{"KovPreactivate 1", "KovActivate 1", "KovManipulate 1",
                                      "KovManipulate 1", "KovEndManipulate 1"}))
      << "published in order, each with the mouse event it came with";
  // Asked without a notification, the manipulator answers null for either name, so callers must
  // test the answer as the listener does.
  EXPECT_EQ(manipulator->SendCommandSpecificObject("KovMouseEvent", nullptr), nullptr);
  EXPECT_EQ(manipulator->SendCommandSpecificObject("KovViewer", nullptr), nullptr);

  // These calls only ask for destruction; it happens when the loop runs below.
  listener->RequestDelayedDestruction();
  handle->RequestDelayedDestruction();
  kovhost::RunLoop();  // the representation and the manipulator go with the handle
}

TEST_F(HostTest, AManipulatorHoldsTheRepresentationsItMoves) {
  auto* handle = new Kov3DVisuHandle(nullptr, "Handle", 0, 0, 0, nullptr,
                                     Kov3DManipulator::RotationAroundLine);
  // Without a representation of the caller's, the handle still has its own, which is simply empty.
  EXPECT_EQ(handle->GetRep()->GetChildren()->Size(), 0);
  auto* elsewhere = new Kov3DBagRep();
  EXPECT_EQ(handle->GetManipulator()->AddRepToManipulate(elsewhere), S_OK);
  EXPECT_EQ(handle->GetManipulator()->AddRepToManipulate(elsewhere), S_FALSE);
  EXPECT_EQ(handle->GetManipulator()->AddRepToManipulate(nullptr), E_INVALIDARG);
  // Destroy gives back the creator's reference. The count of 1 that remains also shows that the
  // refused second add took no reference.
  elsewhere->Destroy();
  EXPECT_EQ(elsewhere->RefCount(), 1) << "still referenced by the manipulator";
  handle->RequestDelayedDestruction();
  kovhost::RunLoop();
}

}  // namespace
