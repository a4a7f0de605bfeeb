// The text command end to end: a typed text kept with its leader, the arguments, the empty and
// cancelled texts undone, and the journaling of a finished text while a script is recorded.
#include <gtest/gtest.h>

#include "KovJournal.h"
#include "KovScriptManager.h"
#include "TextCreationTestSupport.h"

namespace {

using texttest::TextCreationTest;

TEST_F(TextCreationTest, ATypedTextIsKeptWithItsLeader) {
  StartOnTop();
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(Type("Hello"), "");
  // The keystroke refreshes the annotation's display.
  EXPECT_EQ(Journal().LinesSince(mark, {"KovITPSVisuUpdate::Update"}),
            std::vector<std::string>{"Text.1: KovITPSVisuUpdate::Update()"});
  EXPECT_EQ(Close("ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  std::vector<kovhost::Annotation*> texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(StringOf(texts[0]), "Hello");
  ASSERT_NE(texts[0]->Drafting(), nullptr);
  EXPECT_EQ(texts[0]->Drafting()->Leaders().size(), 1u);
  EXPECT_TRUE(Logged("error").empty());
}

TEST_F(TextCreationTest, WithoutLeaderTheTextHasNone) {
  StartOnTop("WithoutLeader");
  Type("Note");
  Close("ok");
  std::vector<kovhost::Annotation*> texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  ASSERT_NE(texts[0]->Drafting(), nullptr);
  EXPECT_TRUE(texts[0]->Drafting()->Leaders().empty());
}

TEST_F(TextCreationTest, ParallelOnScreenIsAPropertyOfTheAnnotation) {
  StartOnTop("ParallelOnScreen");
  Type("P");
  Close("ok");
  std::vector<kovhost::Annotation*> texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  const kovhost::PropertyValue* v = texts[0]->GetProperty("TPSDisplayParallelOnScreen");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(std::get<long long>(*v), 1);
}

// Texts with nothing to keep, and an editor closed without validation, leave the model as it was.
struct UndoneCase {
  const char* name;
  const char* typed;  // null: nothing typed
  const char* button;
};

class TextUndoneTest : public TextCreationTest, public ::testing::WithParamInterface<UndoneCase> {};

TEST_P(TextUndoneTest, NothingRemains) {
  const UndoneCase& c = GetParam();
  std::string before = kovhost::DumpModel();
  StartOnTop();
  if (c.typed) {
    EXPECT_EQ(Type(c.typed), "");
  }
  EXPECT_EQ(Close(c.button), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(kovhost::DumpModel(), before);
  EXPECT_TRUE(Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextUndoneTest,
                         ::testing::Values(UndoneCase{"Empty", nullptr, "ok"}, UndoneCase{"Blank", "  \t ", "ok"},
                                           UndoneCase{"Cancelled", "Kept?", "cancel"},
                                           UndoneCase{"Closed", "Kept?", "close"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextCreationTest, AFinishedTextIsJournaledWhileRecording) {
  GetScriptManager()->SetRecording(1);
  StartOnTop();
  Type("Rec");
  Close("ok");
  EXPECT_EQ(Texts().size(), 1u);
  EXPECT_TRUE(Journal().HasSubsequence({"KovITPSJournalingTools::JournalCreation(Text.1)",
                                        "KovITPSJournalingTools::GetTTRSRecord(TTRS:Face.Top, *",
                                        "KovITPSJournalingTools::JournalTTRS(\"TTRS:Face.Top\", Text.1)"},
                                       {"KovITPSJournalingTools"}));
}

TEST_F(TextCreationTest, NothingIsJournaledWithoutRecording) {
  StartOnTop();
  Type("Rec");
  Close("ok");
  EXPECT_TRUE(Journal().Lines({"KovITPSJournalingTools"}).empty());
}

}  // namespace
