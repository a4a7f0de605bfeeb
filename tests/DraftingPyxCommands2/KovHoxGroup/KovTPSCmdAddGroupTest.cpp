// The group commands on the annotated bracket: the automatic group of one selected annotation
// changes nothing, of three one undo step; the manual group's pick filter, a datum placed from the
// middle at 10 with its leaders kept and a second link, and the move into the reference view that
// keeps the old 2D representation when the new one cannot be made or attached.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../KovHoxUtilities/OnAnnotationTestSupport.h"
#include "KovDlgSpinner.h"
#include "KovModelKeys.h"
#include "KovTPSAnnotGroupWnd.h"
#include "KovTPSCmdAddGroup.h"

namespace {

using creationtest::OnAnnotationTest;

class GroupCommandsTest : public OnAnnotationTest {
 protected:
  KovTPSCmdAddManuGroupTPS* StartManual() {
    auto* command =
        dynamic_cast<KovTPSCmdAddManuGroupTPS*>(designer.start("KovTPSCmdAddManuGroupTPS"));
    return command;
  }
  void ShareSurface(const std::string& annotation, const std::string& with) {
    Annotation(annotation)->SetTTRSItems(Annotation(with)->TTRSItems());
  }
};

TEST_F(GroupCommandsTest, AnAutomaticGroupOfOneChangesNothingOfThreeIsOneStep) {
  const std::string before = kovhost::DumpModel();
  designer.select({InView("Roughness.1")});
  std::size_t mark = Journal().Mark();
  designer.start("KovTPSCmdAddAutoGroupTPS");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_TRUE(Journal()
                  .LinesSince(mark, {"KovAfrNewTransaction", "KovIPyxAutoGrouping::CreateGroup"})
                  .empty());
  EXPECT_EQ(kovhost::DumpModel(), before);

  designer.select({InView("Roughness.1"), InView("Datum.1"), InView("Datum Target.1")});
  mark = Journal().Mark();
  designer.start("KovTPSCmdAddAutoGroupTPS");
  EXPECT_EQ(Journal().LinesSince(mark, {"KovAfrNewTransaction"}).size(), 1u);
  EXPECT_EQ(Annotation("Datum Target.1")->Text(kovhost::keys::PositionedOn), "Roughness.1");
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(kovhost::DumpModel(), before);
}

// Only annotations of the first reference's surface may be added, the current reference not.
TEST_F(GroupCommandsTest, TheAddedAnnotationIsOnTheReferenceSurfaceAndNotTheReference) {
  ShareSurface("Datum.1", "Roughness.1");
  ASSERT_NE(StartManual(), nullptr);
  ASSERT_TRUE(designer.pick(InView("Roughness.1")));
  EXPECT_FALSE(designer.pick(InView("Roughness.1"))) << "the reference itself";
  EXPECT_FALSE(designer.pick(InView("Text.1"))) << "another surface";
  EXPECT_TRUE(designer.pick(InView("Datum.1")));
  EXPECT_EQ(Annotation("Datum.1")->Text(kovhost::keys::PositionedOn), "Roughness.1");
  designer.cancel();
}

// A datum is placed from the middle at 10 display units, keeps its leaders (their links cut) and
// gets the second link at the middle point; the panel's Cancel undoes it all.
TEST_F(GroupCommandsTest, ADatumIsPlacedFromTheMiddleAndLinkedTwice) {
  ShareSurface("Datum.1", "Roughness.1");
  Annotation("Datum.1")->Drafting()->AddLeader(65.0, 30.0);
  const std::string before = kovhost::DumpModel();
  KovTPSCmdAddManuGroupTPS* command = StartManual();
  ASSERT_NE(command, nullptr);
  ASSERT_TRUE(designer.pick(InView("Roughness.1")));
  const std::size_t mark = Journal().Mark();
  ASSERT_TRUE(designer.pick(InView("Datum.1")));
  KovTPSAnnotGroupWnd* window = command->GetWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsMiddle());
  EXPECT_FALSE(window->KeepsLeaders());
  EXPECT_NEAR(window->GetOffsetSpinner()->GetValue(), 0.010, 1e-12);
  EXPECT_EQ(Annotation("Datum.1")->Drafting()->Leaders().size(), 1u);
  EXPECT_TRUE(Journal().HasSubsequence(
      {"*CreateAssociativePosition(Datum.1, 1, 1, 0, Roughness.1,*",
       "*CreateLinkToReference(Datum.1, (25.0000, 40.0000), 0, Roughness.1,*"},
      {"CreateAssociativePosition", "CreateLinkToReference"}))
      << ::testing::PrintToString(
             Journal().LinesSince(mark, {"CreateAssociativePosition", "CreateLinkToReference"}));
  // Below the middle of Roughness.1's bottom side (25, 40), 10 further down.
  double x = 0.0, y = 0.0;
  Annotation("Datum.1")->Drafting()->Host_GetPosition(x, y);
  EXPECT_NEAR(x, 25.0, 1e-9);
  EXPECT_NEAR(y, 25.0, 1e-9);
  designer.send(window, command, window->GetDiaCANCELNotification());
  designer.run();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(kovhost::DumpModel(), before);
}

// The old 2D representation stays when the copy cannot be made, or cannot be attached (then the
// copy is deleted).
TEST_F(GroupCommandsTest, TheMoveIntoTheReferenceViewKeepsTheOldRepresentationOnFailure) {
  KovTPSCmdAddManuGroupTPS* command = StartManual();
  ASSERT_NE(command, nullptr);
  ASSERT_TRUE(designer.pick(InView("Roughness.1")));
  auto* other = new kovhost::View("Other View", KovMathPlane(), kovhost::View::Front);
  Set()->AddChild(other);
  other->Release();
  KovVar<kovhost::Annotation> datum(Annotation("Datum.1"));
  kovhost::DraftingAnnotation* old = datum->Drafting();
  datum->Owner()->RemoveChild(datum.Get());
  other->AddChild(datum.Get());
  Script().Answer("KovIDftAnnotDuplicator::Duplicate").Status(E_FAIL).Times(1);
  EXPECT_EQ(command->MoveToReferenceView(static_cast<KovITPS*>(datum.Get())), E_FAIL);
  EXPECT_EQ(datum->Drafting(), old);
  Script().Answer("KovIPyxDrawable::SetDftAnnotation").Status(E_FAIL);
  const std::size_t mark = Journal().Mark();
  EXPECT_EQ(command->MoveToReferenceView(static_cast<KovITPS*>(datum.Get())), E_FAIL);
  EXPECT_EQ(datum->Drafting(), old);
  EXPECT_EQ(datum->Owner(), other);
  EXPECT_EQ(Journal().LinesSince(mark, {"DeleteSpec"}).size(), 1u);
  designer.cancel();
}

}  // namespace
