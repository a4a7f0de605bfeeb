// The position and orientation link commands on the annotated bracket: links to geometry (the
// projecting mode by kind), the reference check, the depth of the slaves, repeat mode, and the
// removal of the selected annotations' links, each an undo step of its own.
#include <gtest/gtest.h>

#include "../KovHoxUtilities/OnAnnotationTestSupport.h"
#include "KovDbcAssocInfosDim.h"
#include "KovModelKeys.h"
#include "KovTPSCmdLinks.h"

namespace {

using creationtest::OnAnnotationTest;

class LinkCommandsTest : public OnAnnotationTest {
 protected:
  std::string Property(const std::string& annotation, const char* key) {
    kovhost::Annotation* found = Annotation(annotation);
    return found ? found->Text(key) : "<none>";
  }
  // The annotation's surface becomes that of another (the fixture puts each on its own face).
  void ShareSurface(const std::string& annotation, const std::string& with) {
    Annotation(annotation)->SetTTRSItems(Annotation(with)->TTRSItems());
  }
};

// A link to geometry: the link kind and the projecting mode by kind, whatever the pick reported.
struct GeometryRow {
  const char* command;
  const char* annotation;
  const char* key;
  const char* expectedCall;
};

TEST_F(LinkCommandsTest, ALinkToGeometryNamesTheSurfaceWithTheModeOfItsKind) {
  const GeometryRow rows[] = {
      {"KovTPSCmdPosLink", "Text.1", kovhost::keys::PositionedOn,
       "*CreateAssociativePosition(Text.1, 1, 0, 0, null, TTRS:Face.Top, 1, 0, 1)"},
      {"KovTPSCmdPosLink", "Roughness.1", kovhost::keys::PositionedOn,
       "*CreateAssociativePosition(Roughness.1, 0, 0, 0, null, TTRS:Face.Top, 1, 0, 1)"},
      {"KovTPSCmdOriLink", "Text.1", kovhost::keys::OrientedOn,
       "*CreateAssociativePosition(Text.1, 1, 0, 0, null, TTRS:Face.Top, 0, 0, 1)"},
  };
  for (const GeometryRow& row : rows) {
    SCOPED_TRACE(std::string(row.command) + " " + row.annotation);
    const std::string before = kovhost::DumpModel();
    ASSERT_NE(designer.start(row.command), nullptr);
    ASSERT_TRUE(designer.pick(InView(row.annotation)));
    ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_EQ(Property(row.annotation, row.key), "TTRS:Face.Top");
    EXPECT_TRUE(Journal().HasSubsequence({row.expectedCall}, {"CreateAssociativePosition"}));
    ASSERT_TRUE(designer.undo());
    EXPECT_EQ(kovhost::DumpModel(), before);
    ASSERT_TRUE(designer.redo());
    EXPECT_EQ(Property(row.annotation, row.key), "TTRS:Face.Top");
    ASSERT_TRUE(designer.undo());
  }
}

// The reference check: same view and surface, not itself, not positioned on it, only its father
// when it has one; a cycle of fathers is refused.
TEST_F(LinkCommandsTest, TheReferenceIsCheckedAsTheFamilyRequires) {
  ShareSurface("Datum.1", "Text.1");
  ShareSurface("Dimension.1", "Text.1");
  struct Row {
    const char* annotation;
    const char* reference;
    bool accepted;
  } rows[] = {
      {"Text.1", "Text.1", false},        // itself
      {"Text.1", "Datum.1", false},       // Text.1 has a father, Dimension.1
      {"Text.1", "Dimension.1", true},    // its father
      {"Dimension.1", "Text.1", false},   // positioned on the annotation
      {"Datum.1", "Dimension.1", true},   // no father, same surface
      {"Datum.1", "Roughness.1", false},  // another surface
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.annotation) + " on " + row.reference);
    auto* command = new KovTPSCmdAddPosLink();
    designer.run();
    ASSERT_TRUE(designer.pick(InView(row.annotation)));
    KovIDrwMarkupable_var markupable(Annotation(row.reference));
    EXPECT_EQ(command->CheckReferenceAnnotation(markupable.Get()), row.accepted);
    designer.cancel();
  }
}

// Linking to an annotation at another depth brings the slaves to it and counts only those moved;
// a failed link puts them back.
TEST_F(LinkCommandsTest, SlavesFollowTheReferenceDepthAndComeBackOnAFailure) {
  ShareSurface("Dimension.1", "Roughness.1");
  // Dimension.1 (Z 0) goes onto Roughness.1 (Z 20): Text.1 (Z 10) is its slave.
  ASSERT_NE(designer.start("KovTPSCmdPosLink"), nullptr);
  ASSERT_TRUE(designer.pick(InView("Dimension.1")));
  Script().Answer("KovITPSPositionLinkServices::CreateAssociativePosition").Status(E_FAIL);
  ASSERT_TRUE(designer.pick(InView("Roughness.1")));
  double z = 0.0;
  Annotation("Text.1")->Host_GetZ(z);
  EXPECT_DOUBLE_EQ(z, 10.0);
  EXPECT_FALSE(Logged("error").empty());
}

// "Delete" removes the links of the selected annotations, dimensions excepted, one undo step each;
// an annotation without a link opens no transaction.
TEST_F(LinkCommandsTest, DeleteRemovesTheSelectedLinksOneStepEach) {
  const std::string before = kovhost::DumpModel();
  designer.select({InView("Text.1"), InView("Dimension.1"), InView("Datum.1")});
  const std::size_t mark = Journal().Mark();
  designer.start("KovTPSCmdPosLink", KovString("Delete"));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Property("Text.1", kovhost::keys::PositionedOn), "");
  const std::vector<std::string> removals =
      Journal().LinesSince(mark, {"RemovePositionLink", "KovAfrNewTransaction", "Unsubscribe"});
  // One transaction: Datum.1, without a link, opens none.
  ASSERT_EQ(removals.size(), 3u) << ::testing::PrintToString(removals);
  EXPECT_TRUE(kovhost::GlobMatch("*KovAfrNewTransaction(\"KovTPSCmdPosLink\")", removals[0]));
  EXPECT_TRUE(kovhost::GlobMatch("*KovITPSSubscriber::Unsubscribe()", removals[1]));
  EXPECT_TRUE(kovhost::GlobMatch("Text.1: KovIDrwAnnotation::RemovePositionLink()", removals[2]));
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(kovhost::DumpModel(), before);
}

// The entry command ends with its add command.
TEST_F(LinkCommandsTest, TheEntryCommandEndsWithItsAddCommand) {
  KovBaseUnknown_WR entry(designer.start("KovTPSCmdOriLink"));
  ASSERT_NE(entry.Get(), nullptr);
  auto* add = dynamic_cast<KovTPSCmdAddOriLink*>(designer.activeCommand());
  ASSERT_NE(add, nullptr);
  designer.cancel();
  designer.run();
  EXPECT_EQ(entry.Get(), nullptr);
}

// The projecting mode of a link to an annotation: the position command's 0, the orientation
// command's 1, unless the pick's dimension information gives one; with mode 2 the position
// command has the host's position manager place the annotation first and links with 0.
TEST_F(LinkCommandsTest, ALinkToAnAnnotationTakesThePicksProjectingMode) {
  ShareSurface("Datum.1", "Roughness.1");
  struct Row {
    const char* command;
    int infoMode;  // -1: no dimension information
    int mode;
    bool manager;
  } rows[] = {
      {"KovTPSCmdPosLink", -1, 0, false}, {"KovTPSCmdPosLink", 1, 1, false},
      {"KovTPSCmdPosLink", 2, 0, true},   {"KovTPSCmdOriLink", -1, 1, false},
      {"KovTPSCmdOriLink", 0, 0, false},  {"KovTPSCmdOriLink", 2, 2, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.command) + " " + std::to_string(row.infoMode));
    ASSERT_NE(designer.start(row.command), nullptr);
    ASSERT_TRUE(designer.pick(InView("Datum.1")));
    KovVar<KovDbcAssocInfosDim> info;
    if (row.infoMode >= 0) info.Attach(new KovDbcAssocInfosDim(row.infoMode));
    const std::size_t mark = Journal().Mark();
    ASSERT_TRUE(PickAnnotation("Roughness.1", nullptr, info.Get()));
    const std::string expected =
        "*CreateAssociativePosition(Datum.1, " + std::to_string(row.mode) + ", 1, 0, Roughness.1,*";
    EXPECT_TRUE(Journal().HasSubsequence({expected}, {"CreateAssociativePosition"}))
        << ::testing::PrintToString(Journal().LinesSince(mark, {"CreateAssociativePosition"}));
    EXPECT_EQ(!Journal().LinesSince(mark, {"KovDbcAnnotPositionMng::Run"}).empty(), row.manager);
    ASSERT_TRUE(designer.undo());
  }
}

// Repeat mode: the command stays for the next pair; the orientation command reaches its second
// state although its annotation action answers false.
TEST_F(LinkCommandsTest, RepeatModeStaysForTheNextPair) {
  ASSERT_TRUE(designer.repeat("KovTPSCmdAddOriLink"));
  ASSERT_NE(designer.start("KovTPSCmdAddOriLink"), nullptr);
  for (const char* annotation : {"Roughness.1", "Datum.1"}) {
    SCOPED_TRACE(annotation);
    ASSERT_TRUE(designer.pick(InView(annotation)));
    ASSERT_TRUE(designer.pick("Bracket/Face.Left"));
    EXPECT_NE(designer.activeCommand(), nullptr);
    EXPECT_EQ(Property(annotation, kovhost::keys::OrientedOn), "TTRS:Face.Left");
  }
  designer.cancel();
}

// A removal that fails subscribes the link again, says so in the log and leaves no undo step; the
// transaction is closed all the same.
TEST_F(LinkCommandsTest, AFailedRemovalSubscribesTheLinkAgain) {
  const std::string before = kovhost::DumpModel();
  designer.select({InView("Text.1")});
  Script().Answer("KovIDrwAnnotation::RemovePositionLink").Status(E_FAIL);
  const std::size_t mark = Journal().Mark();
  designer.start("KovTPSCmdPosLink", KovString("Delete"));
  EXPECT_TRUE(Journal().HasSubsequence(
      {"*Unsubscribe()", "*RemovePositionLink()", "*Subscribe()", "*KovAfrCommitTransaction(*"},
      {"Unsubscribe", "Subscribe", "RemovePositionLink", "KovAfrCommitTransaction"}))
      << ::testing::PrintToString(Journal().LinesSince(mark, {"Subscribe", "RemovePositionLink"}));
  EXPECT_TRUE(Journal().LinesSince(mark, {"KovUndoCommand::Create"}).empty());
  EXPECT_FALSE(Logged("error").empty());
  EXPECT_EQ(kovhost::DumpModel(), before);
}

}  // namespace
