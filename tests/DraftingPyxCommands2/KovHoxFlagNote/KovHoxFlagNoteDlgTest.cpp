// The flag note panel: the editor and the flag note's text kept alike both ways, the typed texts
// it takes, its binding's refusals, its hyperlink dialog, the panel's end in creation and edit,
// and the contextual menu of its editor.
#include <gtest/gtest.h>

#include "FlagNoteTestSupport.h"
#include "KovDbcTextAttrLinkCmd.h"
#include "KovDlgContextualMenu.h"
#include "KovHostLoop.h"
#include "KovHoxHyperlinkDlg.h"
#include "KovIDrwText.h"
#include "KovTTRS.h"

namespace {

using flagnotetest::FlagNoteTest;

// Typing the text already there writes nothing; any other text writes the whole of it and resets
// the text option.
TEST_F(FlagNoteTest, OnlyAChangedTextIsWritten) {
  StartOnTop();
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(Retype("1"), "");
  EXPECT_TRUE(Journal().LinesSince(mark, {"KovITPSFlagNote::SetText", "SetTextOption"}).empty());
  mark = Journal().Mark();
  EXPECT_EQ(Ui("URLLinks/pEditor", "type", {"2"}), "");
  EXPECT_EQ(Journal().LinesSince(mark, {"KovITPSFlagNote::SetText", "SetTextOption"}),
            (std::vector<std::string>{"Flag Note.1: KovITPSFlagNote::SetText(\"12\")",
                                      "Flag Note.1: KovIDrwTextProperties::SetTextOption(0)"}));
  EXPECT_EQ(StringOf(FlagNotes()[0]), "12");
}

// Whatever is typed reaches the flag note whole, and OK keeps it.
struct TypedCase {
  const char* name;
  std::string text;
};

class FlagNoteTypedTest : public FlagNoteTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(FlagNoteTypedTest, TheTypedTextIsTheFlagNotes) {
  const TypedCase& c = GetParam();
  StartOnTop();
  EXPECT_EQ(Retype(c.text), "");
  EXPECT_EQ(StringOf(FlagNotes()[0]), c.text);
  EXPECT_EQ(Editor()->GetText(), KovUnicodeString(c.text));
  EXPECT_EQ(Ui("URLLinks", "ok"), "");
  ASSERT_EQ(FlagNotes().size(), 1u);
  EXPECT_EQ(StringOf(FlagNotes()[0]), c.text);
  EXPECT_TRUE(Logged("error").empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, FlagNoteTypedTest,
                         ::testing::Values(TypedCase{"Empty", ""}, TypedCase{"Blank", "  \t "},
                                           TypedCase{"AnyCharacters",
                                                     "\xC3\x98 8 \xC2\xB1"
                                                     "0.1 \"q\" \\ %s %n \xE2\x8C\x80"},
                                           TypedCase{"TenThousandLong", std::string(10000, 'W')}),
                         [](const auto& info) { return std::string(info.param.name); });

// A change of the flag note's text made elsewhere shows in the editor (the listener's own test
// holds the undo).
TEST_F(FlagNoteTest, TheEditorFollowsTheFlagNote) {
  KovITPSFlagNote* flagNote = FinishedFlagNote();
  ASSERT_NE(flagNote, nullptr);
  designer.construct([&] { return new KovTPSCmdFlagNoteCreation(flagNote); });
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->GetText(), KovUnicodeString("Kept"));
  KovIDrwText_var text(flagNote);
  ASSERT_TRUE(text);
  text->SetString(KovUnicodeString("Elsewhere"));
  designer.run();
  EXPECT_EQ(Editor()->GetText(), KovUnicodeString("Elsewhere"));
  EXPECT_EQ(Retype("Typed"), "");
  EXPECT_EQ(StringOf(FlagNotes()[0]), "Typed");
  EXPECT_EQ(Editor()->GetText(), KovUnicodeString("Typed"));
}

// How the panel ends, in creation and in edit.
struct EndCase {
  const char* name;
  bool edit;
  const char* button;
  bool kept;         // the typed text (and the flag note) stay
  bool notUpToDate;  // the flag note is marked for update
};

class FlagNoteEndTest : public FlagNoteTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(FlagNoteEndTest, ThePanelsButtons) {
  const EndCase& c = GetParam();
  KovITPSFlagNote* flagNote = c.edit ? FinishedFlagNote() : nullptr;
  if (c.edit) {
    ASSERT_NE(flagNote, nullptr);
  }
  const std::string before = kovhost::DumpModel();
  if (c.edit)
    designer.construct([&] { return new KovTPSCmdFlagNoteCreation(flagNote); });
  else
    StartOnTop();
  EXPECT_EQ(Retype("Changed"), "");
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(Ui("URLLinks", c.button), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  if (c.kept) {
    ASSERT_EQ(FlagNotes().size(), 1u);
    EXPECT_EQ(StringOf(FlagNotes()[0]), "Changed");
  } else {
    EXPECT_EQ(kovhost::DumpModel(), before);
  }
  EXPECT_EQ(Journal().LinesSince(mark, {"SetUpToDate"}).size(), c.notUpToDate ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, FlagNoteEndTest,
                         ::testing::Values(EndCase{"CreationOK", false, "ok", true, false},
                                           EndCase{"CreationCancel", false, "cancel", false, false},
                                           EndCase{"CreationClose", false, "close", false, false},
                                           EndCase{"EditOK", true, "ok", true, true},
                                           EndCase{"EditCancel", true, "cancel", false, false},
                                           EndCase{"EditClose", true, "close", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The panel binds to a flag note only, once built.
TEST_F(FlagNoteTest, SetAnnotRefusals) {
  kovhost::Annotation* text = kovhost::NewAnnotation(view, "text", "Text.1", "KovTPSText");
  kovhost::Annotation* flagNote =
      kovhost::NewAnnotation(view, "flag-note", "Flag Note.1", "KovTPSFlagNote");
  auto* panel = new KovHoxFlagNoteDlg(nullptr, "URLLinks");
  const long failed = static_cast<long>(E_UNEXPECTED);
  EXPECT_EQ(panel->SetAnnot(flagNote), failed) << "not built";
  panel->Build();
  EXPECT_EQ(panel->SetAnnot(nullptr), failed);
  EXPECT_EQ(panel->SetAnnot(text), failed) << "no flag note";
  EXPECT_EQ(Logged("error").size(), 3u);
  // Without a flag note the hyperlinks button only checks.
  panel->OpenHyperlinks();
  EXPECT_EQ(panel->GetHyperlinkDialog(), nullptr);
  EXPECT_EQ(panel->WriteEditorText(), 1);
  EXPECT_EQ(Logged("error").size(), 5u);
  EXPECT_EQ(panel->SetAnnot(flagNote), 0);
  EXPECT_EQ(panel->WriteEditorText(), 0);
  panel->RequestDelayedDestruction();
}

// The hyperlink dialog is made once; its OK stores the links, its Cancel keeps them as they were,
// and a cancelled panel takes stored links back with the flag note.
TEST_F(FlagNoteTest, TheHyperlinkDialogIsMadeOnce) {
  StartOnTop();
  EXPECT_EQ(Ui("URLLinks/PushButton1", "click"), "");
  KovHoxHyperlinkDlg* hyperlinks = Panel()->GetHyperlinkDialog();
  ASSERT_NE(hyperlinks, nullptr);
  EXPECT_TRUE(hyperlinks->IsShown());
  EXPECT_EQ(Ui("URLLinks/pIconBox/pPushURL", "click"), "");
  EXPECT_EQ(Ui("URLLinks", "cancel"), "");
  EXPECT_FALSE(hyperlinks->IsShown());
  EXPECT_TRUE(FlagNotes()[0]->Children().size() == 1u) << "only its 2D text";
  EXPECT_EQ(Ui("URLLinks/PushButton1", "click"), "");
  EXPECT_EQ(Panel()->GetHyperlinkDialog(), hyperlinks);
  EXPECT_EQ(Ui("URLLinks/pIconBox/pPushURL", "click"), "");
  EXPECT_EQ(Ui("URLLinks", "ok"), "");
  EXPECT_FALSE(hyperlinks->IsShown());
  // The dialog's list kept the link its Cancel left unstored: OK stores both.
  EXPECT_EQ(FlagNotes()[0]->Children().size(), 3u) << "its 2D text and the links";
  EXPECT_EQ(Ui("URLLinks/PushButton1", "click"), "");
  EXPECT_EQ(Ui("URLLinks", "close"), "");
  EXPECT_FALSE(hyperlinks->IsShown());
  EXPECT_EQ(FlagNotes()[0]->Children().size(), 3u);
  const std::size_t windows = kovhost::ClassicWindows().size();
  EXPECT_EQ(Ui("URLLinks", "cancel"), "") << "the panel's own Cancel";
  EXPECT_TRUE(FlagNotes().empty());
  designer.run();
  EXPECT_EQ(kovhost::ClassicWindows().size(), windows - 2) << "both windows gone";
}

// The editor's contextual menu: the attribute-link item starts the host's command on the flag
// note, which the panel's end ends; other requests are the base's, a broken one is refused.
TEST_F(FlagNoteTest, TheContextualMenu) {
  StartOnTop();
  EXPECT_EQ(Ui("URLLinks/pEditor", "context", {"AttrLinkCmd"}), "");
  EXPECT_TRUE(Journal().HasSubsequence(
      {"AttrLinkCmd: KovDlgPushItem::KovDlgPushItem(ContextMenu, \"AttrLinkCmd\", 0)",
       "AttrLinkCmd: KovDialog::SetTitle(\"KovDrwTextEditCtxMenu:AttributeLink\")",
       "ElementCtx: KovDialogAgent::InitializeAcquisition()",
       "KovDbcTextAttrLinkCmd::KovDbcTextAttrLinkCmd(Flag Note.1)"},
      {}));
  auto linkCommands = [] {
    int n = 0;
    for (KovCommand* command : kovhost::RunningCommands())
      if (dynamic_cast<KovDbcTextAttrLinkCmd*>(command) && !command->IsDestructionRequested()) ++n;
    return n;
  };
  EXPECT_EQ(linkCommands(), 1);
  EXPECT_NE(Ui("URLLinks/pEditor", "context", {"NoSuchItem"}), "");

  KovTPSCmdFlagNoteCreation* command = Command();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->SendCommandSpecificObject("KovDlgContextualMenu", nullptr), nullptr);
  KovVar<KovNotification> empty;
  empty.Attach(new KovContext(nullptr));
  EXPECT_EQ(command->SendCommandSpecificObject("KovDlgContextualMenu", empty.Get()), nullptr);
  EXPECT_EQ(Logged("error").size(), 2u);
  EXPECT_EQ(command->SendCommandSpecificObject("KovDlgContextualMenuOther", empty.Get()), nullptr);
  EXPECT_EQ(command->SendCommandSpecificObject(nullptr, empty.Get()), nullptr);
  EXPECT_EQ(Logged("error").size(), 2u);

  EXPECT_EQ(Ui("URLLinks", "ok"), "");
  designer.run();
  EXPECT_EQ(linkCommands(), 0);
}

// The host's link command started on an object without a 2D text ends at once, with an error.
TEST_F(FlagNoteTest, TheLinkCommandNeedsAText) {
  std::size_t mark = Journal().Mark();
  auto* command = new KovDbcTextAttrLinkCmd(KovBaseUnknown_var(view));
  EXPECT_TRUE(command->IsDestructionRequested());
  EXPECT_EQ(
      Journal().LinesSince(mark, {"KovError::Report"}),
      std::vector<std::string>{"KovError::Report(\"NoTextToLink\", \"KovDbcTextAttrLinkCmd\")"});
  designer.run();
}

}  // namespace
