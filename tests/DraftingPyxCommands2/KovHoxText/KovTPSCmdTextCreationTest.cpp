// The text command end to end: a typed text kept with its leader, the arguments, the empty and
// cancelled texts undone, and the journaling of a finished text while a script is recorded.
#include <gtest/gtest.h>

#include "KovITPSComponent.h"
#include "KovJournal.h"
#include "KovScriptManager.h"
#include "KovTPSCmdTextCreation.h"
#include "KovTTRS.h"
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
                         ::testing::Values(UndoneCase{"Empty", nullptr, "ok"},
                                           UndoneCase{"Blank", "  \t ", "ok"},
                                           UndoneCase{"Cancelled", "Kept?", "cancel"},
                                           UndoneCase{"Closed", "Kept?", "close"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextCreationTest, AFinishedTextIsJournaledWhileRecording) {
  GetScriptManager()->SetRecording(1);
  StartOnTop();
  Type("Rec");
  Close("ok");
  EXPECT_EQ(Texts().size(), 1u);
  EXPECT_TRUE(
      Journal().HasSubsequence({"KovITPSJournalingTools::JournalCreation(Text.1)",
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

// The editor's contextual menu offers the attribute-link item; choosing it starts the host's
// link command on the 2D text, which the text command ends with its panel.
TEST_F(TextCreationTest, TheContextualMenuStartsTheAttributeLink) {
  StartOnTop();
  Type("Linked");
  EXPECT_EQ(kovhost::PerformUi("KovDrwTextEditDlg", "context", {"AttrLinkCmd"}), "");
  EXPECT_TRUE(
      Journal().HasSubsequence({"*KovDlgPushItem::KovDlgPushItem(ContextMenu, \"AttrLinkCmd\", 0)",
                                "*KovDbcTextAttrLinkCmd::KovDbcTextAttrLinkCmd(Text.1)"},
                               {"KovDlgPushItem", "KovDbcTextAttrLinkCmd"}));
  EXPECT_NE(kovhost::PerformUi("KovDrwTextEditDlg", "context", {"NoSuchItem"}), "");
  EXPECT_EQ(Close("ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Texts().size(), 1u);
}

// The edit form opens the editor on an existing text at once; a validated close keeps what was
// typed and marks the annotation not up to date; a cancelled one gives the old string back.
struct EditCase {
  const char* name;
  const char* button;
  const char* after;  // the string once the editor is closed
};

class TextEditTest : public TextCreationTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(TextEditTest, TheEditorOpensOnTheText) {
  const EditCase& c = GetParam();
  StartOnTop();
  Type("Hello");
  Close("ok");
  ASSERT_EQ(Texts().size(), 1u);
  KovITPSText_var text(
      static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(Texts()[0])));
  ASSERT_TRUE(text);
  std::size_t mark = Journal().Mark();
  new KovTPSCmdTextCreation(text.Get());
  designer.run();
  EXPECT_EQ(Type(" world"), "");
  EXPECT_EQ(Close(c.button), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(StringOf(Texts()[0]), c.after);
  bool validated = std::string(c.button) == "ok";
  EXPECT_EQ(Journal().LinesSince(mark, {"SetUpToDate"}).size(), validated ? 1u : 0u);
  EXPECT_TRUE(Journal().LinesSince(mark, {"JournalCreation", "JournalEdition"}).empty());
}

INSTANTIATE_TEST_SUITE_P(Closes, TextEditTest,
                         ::testing::Values(EditCase{"Validated", "ok", "Hello world"},
                                           EditCase{"Cancelled", "cancel", "Hello"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Before any text exists, the annotation pick agent ties its associative reference by what is
// picked: 0 for a datum target, 1 for anything else; without a leader, or once the text exists,
// it is left alone.
struct SupportCase {
  const char* name;
  const char* kind;
  const char* argument;    // null: none
  const char* expected;    // null: no call
  bool textFirst = false;  // the text is created on the top face before the support is picked
};

class TextSupportPickTest : public TextCreationTest,
                            public ::testing::WithParamInterface<SupportCase> {};

TEST_P(TextSupportPickTest, TheAssociativeReferenceFollowsThePick) {
  const SupportCase& c = GetParam();
  kovhost::NewAnnotation(view, c.kind, "Support.1", "KovTPSText");
  if (c.textFirst) {
    StartOnTop(c.argument);
    Type("Placed");
  } else if (c.argument) {
    designer.start("KovTPSCmdTextCreation", KovString(c.argument));
  } else {
    designer.start("KovTPSCmdTextCreation");
  }
  std::size_t mark = Journal().Mark();
  if (c.textFirst) designer.hover("Bracket/Annotation Set.1/Front View.1/Support.1");
  designer.pick("Bracket/Annotation Set.1/Front View.1/Support.1");
  std::vector<std::string> lines = Journal().LinesSince(mark, {"SetAssocRefType"});
  if (c.expected) {
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find(c.expected), std::string::npos) << lines.front();
  } else {
    EXPECT_TRUE(lines.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Supports, TextSupportPickTest,
    ::testing::Values(SupportCase{"DatumTarget", "datum-target", nullptr, "SetAssocRefType(0)"},
                      SupportCase{"Text", "text", nullptr, "SetAssocRefType(1)"},
                      SupportCase{"WithoutLeader", "datum-target", "WithoutLeader", nullptr},
                      SupportCase{"TextExists", "datum-target", nullptr, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Constructed by a caller outside the library on a toleranced surface, the command creates the
// text at once and opens its editor; the surface keeps only the references it had.
TEST_F(TextCreationTest, TheGivenFormCreatesAtOnce) {
  KovVar<kovhost::TTRS> ttrs;
  ttrs.Attach(kovhost::MakeTTRS("TTRS:Given",
                                {kovhost::Model::Current().Lookup("Bracket/Face.Top").Leaf()}));
  ASSERT_TRUE(ttrs);
  new KovTPSCmdTextCreation(static_cast<KovITTRS*>(ttrs.Get()), nullptr, KovCommandModeExclusive);
  designer.run();
  EXPECT_EQ(Type("Given"), "");
  EXPECT_EQ(Close("ok"), "");
  std::vector<kovhost::Annotation*> texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(StringOf(texts[0]), "Given");
}

// The command's resources and the manipulations it allows.
TEST_F(TextCreationTest, ResourcesAndPermissions) {
  auto* command = new KovTPSCmdTextCreation(static_cast<const KovString*>(nullptr));
  EXPECT_EQ(command->GetResourceClass(0), KovString("KovTPSCmdTextCreation"));
  EXPECT_EQ(command->GetResourceClass(-1), KovString("KovTPSCmdTextCreation"));
  EXPECT_EQ(command->GetResourceClass(1), KovString("KovTPSCmdCreationBaseForPropagationSel"));
  EXPECT_EQ(command->GetResourceFilename(0), KovString("KovTPSCmdTextCreation"));
  EXPECT_EQ(command->GetResourceFilename(1), KovString("KovTPSCmdCreationBaseForPropagationSel"));
  EXPECT_EQ(command->GetHotPointBehavior(), KovTPSCmdCreationBase::HotPointOnAttachmentPoints);
  EXPECT_EQ(command->IsDeltaModificationAllowed(), 1);
  EXPECT_EQ(command->IsOrientBodyModificationAllowed(), 1);
  EXPECT_EQ(command->IsSnapOnReferenceAllowed(), 1);
  KovListValKovUnicodeString styles;
  command->GetStyleType(styles);
  ASSERT_EQ(styles.Size(), 1);
  EXPECT_EQ(std::string(styles[1].ConvertToChar()), "Text");
  designer.run();
  designer.cancel();
}

// Without the journaling component the text is not journaled, the failure is reported, and the
// command still ends as any other: the text is kept with its leader and nothing leaks.
TEST_F(TextCreationTest, AMissingJournalingComponentStillEndsTheCommand) {
  GetScriptManager()->SetRecording(1);
  Script().MakeNamedComponentMissing("KovTPSJournalingTools");
  StartOnTop();
  Type("Unjournaled");
  Close("ok");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  std::vector<kovhost::Annotation*> texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(StringOf(texts[0]), "Unjournaled");
  ASSERT_NE(texts[0]->Drafting(), nullptr);
  EXPECT_EQ(texts[0]->Drafting()->Leaders().size(), 1u);
  EXPECT_TRUE(Journal().Lines({"JournalCreation", "JournalTTRS"}).empty());
  EXPECT_FALSE(Logged("error").empty());
}

// Whatever is typed, the command ends soundly: a text with something to keep is kept as typed,
// one without is undone, and the model dump stays readable.
struct InputCase {
  const char* name;
  std::string typed;
  bool kept;
};

class TextInputTest : public TextCreationTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(TextInputTest, EndsSoundly) {
  const InputCase& c = GetParam();
  std::string before = kovhost::DumpModel();
  StartOnTop();
  if (!c.typed.empty()) {
    EXPECT_EQ(Type(c.typed), "");
  }
  EXPECT_EQ(Close("ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  std::vector<kovhost::Annotation*> texts = Texts();
  if (c.kept) {
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(StringOf(texts[0]), c.typed);
    EXPECT_NE(kovhost::DumpModel(), before);
  } else {
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(kovhost::DumpModel(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TextInputTest,
    ::testing::Values(InputCase{"Empty", "", false}, InputCase{"Spaces", "     ", false},
                      InputCase{"TabsAndNewlines", "\t\n \n\t", false},
                      InputCase{"OneCharacter", "x", true},
                      InputCase{"LeadingBlanks", "  R0.8", true},
                      InputCase{"Punctuation", "\"quoted\" <a&b> 100% {x} \\ / ;", true},
                      InputCase{"NonAscii", "\xC3\x98 8 \xC2\xB1 0.1 \xE2\x80\x94 \xCE\xBC", true},
                      InputCase{"TenThousand", std::string(10000, 'W'), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
