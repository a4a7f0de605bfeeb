// The datum target command: its 2D datum target showing "A", its leader rule (flags 5), the ends
// of its dialog (a missing notification counts as OK), its edit form (OK marks the target for
// update) and its style.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../KovHoxBalloonDatum/DatumCommandsTestSupport.h"
#include "KovDrwDatumTargetDlg.h"
#include "KovScriptManager.h"

namespace {

using datumtest::DatumCommandsTest;
using datumtest::TargetProbe;

constexpr const char* kTarget1 = "Bracket/Annotation Set.1/Front View.1/Datum Target.1";

// The 2D datum target in journal order; nothing is journaled into a recorded script.
TEST_F(DatumCommandsTest, TheTargetShowsAAndJournalsNothing) {
  ASSERT_TRUE(Load("default"));
  GetScriptManager()->SetRecording(1);
  Start(datumtest::Kind::Target);
  const std::size_t mark = Journal().Mark();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  const std::vector<std::string> expected = {
      "Front View.1: KovIAnnFactory::CreateDatumTarget(*", "*: KovIDftDatumTarget::SetText(\"A\")",
      "*: KovIDrwTextProperties::SetTextMode(5)", "*: KovIDrwTextProperties::SetTextOption(0)",
      "Datum Target.1: KovIDrwTextProperties::SetTextMode(5)"};
  std::vector<std::string> lines = Journal().LinesSince(
      mark, {"KovIAnnFactory", "KovIDftDatumTarget", "KovIDrwTextProperties", "SetLabel"});
  ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(kovhost::GlobMatch(expected[i], lines[i])) << expected[i] << " / " << lines[i];
  EXPECT_EQ(TextOf(AnnotationAt(kTarget1), "text"), "A");
  ASSERT_NE(Window(), nullptr);
  auto* dialog = dynamic_cast<KovDrwDatumTargetDlg*>(Window());
  ASSERT_NE(dialog, nullptr);
  KovUnicodeString standard;
  ASSERT_NE(dialog->GetStandard(), nullptr);
  dialog->GetStandard()->GetName(standard);
  EXPECT_STREQ(standard.ConvertToChar(), "ISO");
  EXPECT_EQ(Type("1"), "");
  EXPECT_EQ(Close("ok"), "");
  EXPECT_EQ(TextOf(AnnotationAt(kTarget1), "text"), "A1");
  EXPECT_TRUE(Journal().Lines({"KovITPSJournalingTools"}).empty());
}

// Its leader is positioned with flags 5: moved by a delta and snapped on a reference, the body
// never turned.
TEST_F(DatumCommandsTest, TheTargetLeaderMovesByADeltaAndSnaps) {
  ASSERT_TRUE(Load("default"));
  auto* command = Start(datumtest::Kind::Target);
  EXPECT_EQ(command->IsDeltaModificationAllowed(), 1);
  EXPECT_EQ(command->IsSnapOnReferenceAllowed(), 1);
  EXPECT_EQ(command->IsOrientBodyModificationAllowed(), 0);
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  designer.move(40, 50, false, true);
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovDbcAnnotPositionMng::AddReferenceElement(*{flags=5})", "KovDbcAnnotPositionMng::Run()"},
      {"KovDbcAnnotPositionMng"}));
  EXPECT_EQ(Close("ok"), "");
}

// OK (or no notification, which the dialog's end counts as OK) keeps the target; Cancel and the
// close box undo it.
struct TargetEndRow {
  const char* name;
  const char* notification;  // "ok", "cancel", "close", or "none"
  bool cancelled;
};

class TargetEndTest : public DatumCommandsTest,
                      public ::testing::WithParamInterface<TargetEndRow> {};

TEST_P(TargetEndTest, AnythingButOkOrNothingUndoesTheTarget) {
  const TargetEndRow& row = GetParam();
  ASSERT_TRUE(Load("default"));
  const std::string before = Dump();
  auto* command = static_cast<TargetProbe*>(Start(datumtest::Kind::Target));
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  ASSERT_NE(command->_panel, nullptr);
  const std::string which = row.notification;
  KovNotification* notification = nullptr;
  if (which == "ok") notification = command->_panel->GetDiaOKNotification();
  if (which == "cancel") notification = command->_panel->GetDiaCANCELNotification();
  if (which == "close") notification = command->_panel->GetWindCloseNotification();
  const std::size_t mark = Journal().Mark();
  {
    kovhost::IntoLibrary asTheHostCallsBack;
    command->OnPanelOKCloseCancel(command->_panel, notification, nullptr);
  }
  EXPECT_EQ(command->_panelCancelled, row.cancelled);
  // A new target is not marked for update.
  EXPECT_TRUE(Journal().LinesSince(mark, {"SetUpToDate"}).empty());
  designer.run();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  if (row.cancelled)
    EXPECT_EQ(Dump(), before);
  else
    EXPECT_NE(AnnotationAt(kTarget1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Notifications, TargetEndTest,
                         ::testing::Values(TargetEndRow{"Ok", "ok", false},
                                           TargetEndRow{"Cancel", "cancel", true},
                                           TargetEndRow{"Close", "close", true},
                                           TargetEndRow{"Missing", "none", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The edit form opens "ModifyText" (mode 5) at once, its surface highlighted; OK marks the target
// not up to date before the command ends, Cancel only cancels (the old text comes back).
struct TargetEditRow {
  const char* name;
  const char* button;
  const char* after;
};

class TargetEditTest : public DatumCommandsTest,
                       public ::testing::WithParamInterface<TargetEditRow> {};

TEST_P(TargetEditTest, TheDialogOpensAtOnceOnTheTarget) {
  const TargetEditRow& row = GetParam();
  ASSERT_TRUE(Load("annotated"));
  const std::size_t mark = Journal().Mark();
  Edit(datumtest::Kind::Target, kTarget1);
  ASSERT_NE(Window(), nullptr);
  EXPECT_STREQ(Window()->GetName().CastToCharPtr(), "ModifyText");
  EXPECT_EQ(Window()->GetBuildMode(), 5);
  EXPECT_TRUE(Journal().HasSubsequence({"KovITPSContextServices::HighlightTTRS(TTRS:Face.Left, *",
                                        "*KovDrwDatumTargetDlg::Build(5)"},
                                       {"HighlightTTRS", "KovDrwDatumTargetDlg"}));
  EXPECT_EQ(Type("2"), "");
  EXPECT_EQ(TextOf(AnnotationAt(kTarget1), "text"), "A12");
  const std::size_t closing = Journal().Mark();
  EXPECT_EQ(Close(row.button), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(TextOf(AnnotationAt(kTarget1), "text"), row.after);
  // Marked before the panel agent ends the command (the end asks the toolbar back first).
  const std::vector<std::string> end =
      Journal().LinesSince(closing, {"SetUpToDate", "KovDialogAgent::Accept", "CancelCmdUpdateTB"});
  if (std::string(row.button) == "ok")
    EXPECT_THAT(end, ::testing::ElementsAre(
                         "Datum Target.1: KovISpecObject::SetUpToDate(0)",
                         "AgentPanel: KovDialogAgent::Accept()",
                         ::testing::StartsWith("KovTPSPropTBToolbox::CancelCmdUpdateTB(")));
  else
    EXPECT_TRUE(Journal().LinesSince(mark, {"SetUpToDate"}).empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, TargetEditTest,
                         ::testing::Values(TargetEditRow{"Ok", "ok", "A12"},
                                           TargetEditRow{"Cancel", "cancel", "A1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatumCommandsTest, ALockedTargetGetsNoDialog) {
  ASSERT_TRUE(Load("annotated"));
  Script().Answer("KovDrwAnnotationServices::IsAnnotationLocked").Returns(true);
  const std::string before = Dump();
  auto* command = new TargetProbe(Object(kTarget1));
  KovBaseUnknown_WR alive(command);
  designer.run();
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(kovhost::ClassicWindows().empty());
  EXPECT_TRUE(alive.IsNull());
  EXPECT_EQ(Dump(), before);
}

TEST_F(DatumCommandsTest, TargetStyleAndToolbarTextMode) {
  ASSERT_TRUE(Load("default"));
  auto* command = Start(datumtest::Kind::Target);
  KovListValKovUnicodeString styles;
  EXPECT_EQ(command->GetStyleType(styles), S_OK);
  ASSERT_EQ(styles.Size(), 1);
  EXPECT_STREQ(styles[1].ConvertToChar(), "DatumTarget");
  {
    kovhost::IntoLibrary asTheLibrary;
    EXPECT_EQ(command->OverloadToolbar(), E_FAIL);
  }
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  const std::size_t mark = Journal().Mark();
  {
    kovhost::IntoLibrary asTheLibrary;
    EXPECT_EQ(command->OverloadToolbar(), S_OK);
  }
  EXPECT_EQ(Journal().LinesSince(mark, {"SetTextMode"}),
            std::vector<std::string>{"Datum Target.1: KovIDrwTextProperties::SetTextMode(5)"});
}

}  // namespace
