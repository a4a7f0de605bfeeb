// How the text command ends: one undo step for all the designer did while it ran, an emptied
// edit given back, journaling while a script is recorded (with or without its component), and
// the attribute-link command running beside the text command.
#include <gtest/gtest.h>

#include "Kov3DViewer.h"
#include "KovDbcTextAttrLinkCmd.h"
#include "KovFrmEditor.h"
#include "KovHostLoop.h"
#include "KovJournal.h"
#include "KovSO.h"
#include "KovScriptManager.h"
#include "KovTPSCmdTextCreation.h"
#include "KovTransactionLog.h"
#include "TextCreationTestSupport.h"

namespace {

using texttest::TextCreationTest;

KovDbcTextAttrLinkCmd* RunningLinkCommand() {
  for (KovCommand* command : kovhost::RunningCommands())
    if (auto* link = dynamic_cast<KovDbcTextAttrLinkCmd*>(command)) return link;
  return nullptr;
}

// Typing in bursts and moving the text all belong to the command: one undo takes the whole
// text back, one redo brings it back as it was left.
TEST_F(TextCreationTest, OneUndoTakesBackTheWholeText) {
  std::string before = kovhost::DumpModel();
  StartOnTop();
  Type("Hole ");
  designer.move(40.0, 30.0, false, true);
  Type("pattern");
  Close("ok");
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(StringOf(Texts()[0]), "Hole pattern");
  std::string after = kovhost::DumpModel();
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(kovhost::DumpModel(), before);
  EXPECT_FALSE(designer.undo()) << "the text was the only step";
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(kovhost::DumpModel(), after);
}

// Emptying an edited text and closing the editor empties the selection and gives the text back
// as it was before the edit.
TEST_F(TextCreationTest, AnEditEmptiedIsUndoneAndTheSelectionEmptied) {
  KovITPSText* text = FinishedText();
  ASSERT_NE(text, nullptr);
  designer.select({"Bracket/Annotation Set.1/Front View.1/Text.1"});
  KovCSO* cso = KovFrmEditor::GetCurrentEditor()->GetCSO();
  ASSERT_EQ(cso->GetSize(), 1);
  std::string before = kovhost::DumpModel();
  new KovTPSCmdTextCreation(text);
  designer.run();
  EXPECT_EQ(kovhost::PerformUi("KovDrwTextEditDlg", "clear"), "");
  EXPECT_EQ(StringOf(Texts()[0]), "");
  EXPECT_EQ(Close("ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(cso->GetSize(), 0);
  EXPECT_EQ(kovhost::DumpModel(), before);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(StringOf(Texts()[0]), "Hello");
}

// The edit form opens its editor in its constructor, which may run in another command's code;
// the typing is still the text command's, so a cancelled editor gives the old string back.
TEST_F(TextCreationTest, AnEditBuiltInAnotherCommandsCodeKeepsItsTyping) {
  KovITPSText* text = FinishedText();
  ASSERT_NE(text, nullptr);
  auto* other = new KovCommand("Other", KovCommandModeShared);
  designer.run();
  {
    kovhost::CommandScope scope(other);
    new KovTPSCmdTextCreation(text);
  }
  designer.run();
  EXPECT_EQ(Type(" again"), "");
  EXPECT_EQ(StringOf(Texts()[0]), "Hello again");
  EXPECT_EQ(Close("cancel"), "");
  EXPECT_EQ(StringOf(Texts()[0]), "Hello");
  other->RequestDelayedDestruction();
  designer.run();
}

// While a script is recorded, every normal end journals the annotation (as a creation or an
// edition, with its surface's record), even one whose cancelled editor then undoes it; a
// designer cancelling the command journals nothing.
struct JournalCase {
  const char* name;
  bool edit;
  const char* end;        // a panel button, or null: the designer cancels the command
  const char* journaled;  // null: nothing
};

class TextJournalTest : public TextCreationTest,
                        public ::testing::WithParamInterface<JournalCase> {};

TEST_P(TextJournalTest, NormalEndsAreJournaled) {
  const JournalCase& c = GetParam();
  KovITPSText* text = c.edit ? FinishedText() : nullptr;
  if (c.edit) {
    ASSERT_NE(text, nullptr);
  }
  GetScriptManager()->SetRecording(1);
  std::size_t mark = Journal().Mark();
  if (c.edit) {
    new KovTPSCmdTextCreation(text);
    designer.run();
  } else {
    StartOnTop();
  }
  Type("Journaled");
  if (c.end) {
    EXPECT_EQ(Close(c.end), "");
  } else {
    EXPECT_TRUE(designer.cancel());
  }
  EXPECT_EQ(designer.activeCommand(), nullptr);
  std::vector<std::string> lines = Journal().LinesSince(mark, {"KovITPSJournalingTools"});
  if (!c.journaled) {
    EXPECT_TRUE(lines.empty()) << lines.front();
    return;
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string("KovITPSJournalingTools::") + c.journaled + "(Text.1)");
  EXPECT_NE(lines[1].find("KovITPSJournalingTools::GetTTRSRecord("), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("KovITPSJournalingTools::JournalTTRS("), std::string::npos) << lines[2];
  EXPECT_NE(lines[2].find(", Text.1)"), std::string::npos) << lines[2];
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TextJournalTest,
    ::testing::Values(JournalCase{"CreatedThenCancelledEditor", false, "cancel", "JournalCreation"},
                      JournalCase{"Edited", true, "ok", "JournalEdition"},
                      JournalCase{"EditedThenCancelledEditor", true, "cancel", "JournalEdition"},
                      JournalCase{"DesignerCancels", false, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the journaling component the command still ends as any other: the viewer gets its
// indicator back, the snap preview leaves the interactive set, and the text is finalised or
// undone as the editor was closed.
struct UnjournaledCase {
  const char* name;
  const char* button;
  bool kept;
};

class TextUnjournaledTest : public TextCreationTest,
                            public ::testing::WithParamInterface<UnjournaledCase> {};

TEST_P(TextUnjournaledTest, TheCommandStillEndsSoundly) {
  const UnjournaledCase& c = GetParam();
  Kov3DViewer* viewer = kovhost::DefaultViewer();
  KovVar<KovIndicator> previous;
  previous.Attach(new KovIndicator("Previous"));
  viewer->SetIndicator(previous);
  GetScriptManager()->SetRecording(1);
  Script().MakeNamedComponentMissing("KovTPSJournalingTools");
  std::string before = kovhost::DumpModel();
  KovISO* iso = KovFrmEditor::GetCurrentEditor()->GetISO();
  int isoBefore = iso->GetSize();
  StartOnTop();
  EXPECT_NE(viewer->GetIndicator(), previous.Get()) << "the command shows its own indicator";
  Type("Unjournaled");
  designer.move(40.0, 30.0, false, true);
  EXPECT_GT(iso->GetSize(), isoBefore) << "the leader's snap preview is shown";
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(Close(c.button), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(viewer->GetIndicator(), previous.Get());
  EXPECT_EQ(iso->GetSize(), isoBefore);
  EXPECT_TRUE(Journal().Lines({"JournalCreation", "JournalTTRS"}).empty());
  EXPECT_FALSE(Logged("error").empty());
  std::vector<kovhost::Annotation*> texts = Texts();
  if (c.kept) {
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(StringOf(texts[0]), "Unjournaled");
    EXPECT_EQ(Journal().LinesSince(mark, {"FinalizeTPS"}).size(), 1u);
  } else {
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(kovhost::DumpModel(), before);
  }
  viewer->SetIndicator(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Closes, TextUnjournaledTest,
                         ::testing::Values(UnjournaledCase{"Validated", "ok", true},
                                           UnjournaledCase{"Cancelled", "cancel", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The attribute-link command runs beside the text command: the text command goes on (typing
// still goes into its text and its undo step) and ends the link command with its editor.
TEST_F(TextCreationTest, TheAttributeLinkRunsBesideTheTextCommand) {
  std::string before = kovhost::DumpModel();
  StartOnTop();
  KovStateCommand* command = designer.activeCommand();
  ASSERT_NE(command, nullptr);
  Type("Linked");
  EXPECT_EQ(kovhost::PerformUi("KovDrwTextEditDlg", "context", {"AttrLinkCmd"}), "");
  KovDbcTextAttrLinkCmd* link = RunningLinkCommand();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(designer.activeCommand(), command);
  Type(" text");
  EXPECT_EQ(Close("ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(RunningLinkCommand(), nullptr);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(StringOf(Texts()[0]), "Linked text");
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(kovhost::DumpModel(), before)
      << "what was typed beside the link command is the text command's";
}

}  // namespace
