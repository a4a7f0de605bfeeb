// The drop of a text file onto an annotation: which files are taken, how the comment grows, the
// edition rules of notes with attributes and of the comment itself, the short help, the undo
// step, the failures along the way, and the 38 late types the extension serves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "HyperlinkFixtures.h"
#include "Kov3DViewer.h"
#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovDlgDroppedFileNotification.h"
#include "KovDropLateTypes.h"
#include "KovEPyxFeatureDropOnApplication.h"
#include "KovExtIAfrDropExternalObject.h"
#include "KovFrontView.h"
#include "KovHyperlinksManager.h"
#include "KovIAfrDropExternalObject.h"
#include "KovIAlias.h"
#include "KovIPyxHyperlinksManager.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovPyxHyperlinkUIServices.h"
#include "KovRepShortHelp.h"
#include "KovSettingRepository.h"
#include "KovTransactionLog.h"

namespace {

// Default target of Drop, spelled from the part down through the set and the view. It leads to the
// same annotation as the fixture's text member, so what is dropped on this path can be read back
// with Comment().
constexpr const char* kTextPath = "Bracket/Annotation Set.1/Front View.1/Text.1";

// Runs drops through the designer, as a user would make them, and reads the outcome back from the
// model, the short help, the error log and the transaction log. The fixture is made anew for each
// test, but the cases looped over inside one test share the model, so they must reset whatever an
// earlier case left behind.
class TextFileDrop : public kovtest::TextInFrontViewTest {
 protected:
  // Drops a file of that name and content onto the object at the path: the answer, or -1 when
  // the object takes no drops.
  long Drop(const std::string& name, const std::string& content,
            const std::string& path = kTextPath) {
    // Starts at a value that is neither 0 (taken) nor 1 (refused), so an object that was never
    // asked can be told from one that refused.
    long answer = -1;
    // The file is written before the drop and its full path passed on. A second file of the same
    // name overwrites the first, so loops can use notes.txt again with other content.
    designer.drop(dir.File(name, content), path, &answer);
    return answer;
  }
  std::string Comment(kovhost::ModelObject* object = nullptr) {
    return (object ? object : text)->Text("comment", "<none>");
  }
  void SetComment(const std::string& comment) {
    if (comment.empty())
      text->RemoveProperty("comment");
    else
      text->SetProperty("comment", comment);
  }
  // What the viewer's short help shows, "<none>" before anything was shown.
  std::string ShortHelp() {
    kovhost::CallScope hostOnly;
    KovRepShortHelp* help = kovhost::DefaultViewer()->GetShortHelp();
    if (!help || help->GetShowCount() == 0) return "<none>";
    return help->GetShownText().ConvertToChar();
  }
  int ShortHelpState() { return kovhost::DefaultViewer()->GetShortHelpState(); }
  // Counts only the failed checks among the logged errors; other error lines are left out. The
  // count covers everything since the log was last cleared, so loops that expect an exact number
  // per case call ClearLogs first.
  int FailedChecks() {
    int n = 0;
    for (const std::string& line : Logged("error"))
      if (line.find("ASSERTION FAILED") != std::string::npos) ++n;
    return n;
  }
  std::size_t DocumentSteps() { return kovhost::TransactionLog::Current().DocumentSteps().size(); }
  // Made at the first call and the same annotation from then on, so properties set in one case are
  // still there in the next.
  kovhost::Annotation* Noa() {
    if (!noa) noa = kovhost::NewAnnotation(view, "noa", "NOA.1", "KovTPSNoa", 40, 20);
    return noa;
  }

  kovhost::Designer designer;
  kovtest::ScratchDir dir;
  kovhost::Annotation* noa = nullptr;
};

TEST_F(TextFileDrop, OnlyATextFileByItsExtensionInAnyCaseIsTaken) {
  // Only what follows the last dot counts, and it must match whole: "notes.txt.bak" is refused
  // although it contains .txt, and so is "notes.text" although it begins alike.
  struct Case {
    const char* name;
    long answer;
  } cases[] = {{"notes.txt", 0},  {"NOTES.TXT", 0}, {"Notes.TxT", 0},
               {"notes.text", 1}, {"notes", 1},     {"notes.txt.bak", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the second taken file would be appended to the first, giving "abc", a line feed
    // and "abc" instead of "abc" alone.
    SetComment("");
    // The dump and the step count are taken after the comment is cleared, so that only the drop
    // itself can make a difference.
    const std::string before = kovhost::DumpModel();
    const std::size_t steps = DocumentSteps();
    EXPECT_EQ(Drop(c.name, "abc"), c.answer);
    if (c.answer == 0) {
      EXPECT_EQ(Comment(), "abc");
      EXPECT_EQ(DocumentSteps(), steps + 1);
    } else {
      EXPECT_EQ(kovhost::DumpModel(), before) << "nothing changes";
      EXPECT_EQ(DocumentSteps(), steps);
    }
  }
  // A file of another kind is an ordinary refusal, not an error, so even the refused cases log no
  // failed check.
  EXPECT_EQ(FailedChecks(), 0);
}

TEST_F(TextFileDrop, TheContentIsAppendedWithALineFeedBetweenCommentAndContent) {
  // The line feed is added only when both sides have text: "x" with an empty file stays "x". It is
  // added even after a comment that already ends in one, so "x\n" gives "x\n\nline one". The
  // message depends on the comment before the drop: created if there was none, modified otherwise,
  // even if the file adds nothing.
  struct Case {
    const char* comment;
    const char* content;
    const char* result;  // "<none>": no comment
    const char* message;
  } cases[] = {
      {"", "abc", "abc", "KovHoxHyperlinkDlg:CommentCreated[Text.1]abc"},
      {"x", "abc", "x\nabc", "KovHoxHyperlinkDlg:CommentModified[Text.1]x\nabc"},
      {"x", "", "x", "KovHoxHyperlinkDlg:CommentModified[Text.1]x"},
      {"", "", "<none>", "KovHoxHyperlinkDlg:CommentCreated[Text.1]"},
      {"x\n", "line one\nline two\n", "x\n\nline one\nline two\n",
       "KovHoxHyperlinkDlg:CommentModified[Text.1]x\n\nline one\nline two\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.comment) + " + " + c.content);
    SetComment(c.comment);
    EXPECT_EQ(Drop("notes.txt", c.content), 0);
    EXPECT_EQ(Comment(), c.result);
    EXPECT_EQ(ShortHelp(), c.message);
    EXPECT_EQ(ShortHelpState(), 2);
  }
  EXPECT_EQ(FailedChecks(), 0);
}

TEST_F(TextFileDrop, ADropIsOneUndoStepThatUndoTakesBack) {
  SetComment("x");
  const std::string before = kovhost::DumpModel();
  ASSERT_EQ(Drop("notes.txt", "abc"), 0);
  EXPECT_EQ(Comment(), "x\nabc");
  // The newest document step carries the key itself as its title.
  EXPECT_EQ(kovhost::TransactionLog::Current().DocumentSteps().back(), "NoUndoTitle");
  // The order is what matters here: the comment is written inside the transaction, the transaction
  // is committed, and only then is it added to the undo request. A comment written outside the
  // transaction could not be taken back by the undo below.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovAfr::KovAfrNewTransaction(\"KovEPyxFeatureDropOnApplication\")",
       "Text.1: KovIPyxHyperlinksManager::SetComment(\"x\\nabc\")",
       "KovAfr::KovAfrCommitTransaction(*)",
       "KovUndoCommand::Create(\"NoUndoTitle\", null, OmbUndoRedoContext(), 1)",
       "KovUndoRequest::SetExclusive(0)", "KovUndoRequest::AddTransaction(*)"}));
  EXPECT_TRUE(designer.undo());
  // Compares the whole model and not just the comment, so anything else the drop might have
  // touched has to be restored as well.
  EXPECT_EQ(kovhost::DumpModel(), before);
  EXPECT_TRUE(designer.redo());
  EXPECT_EQ(Comment(), "x\nabc");
}

// Notes with attributes in edition mode 1 or 3 keep their comment; 0 and 2 take the file.
TEST_F(TextFileDrop, ANoaInModeOneOrThreeKeepsItsCommentAndSaysSo) {
  // The mode is never handed to the code; it only names the expected result of the other three
  // values. For a reference the template setting chooses between 0 and 1, and the comment flag
  // plays no part in these cases. For an instance the flag chooses: editable gives 2, not editable
  // gives 3.
  struct Case {
    bool reference;
    int disableTemplates;
    bool commentsEditable;
    int mode;
  } cases[] = {{true, 0, true, 0}, {true, 1, true, 1}, {false, 0, true, 2}, {false, 0, false, 3}};
  const std::string path = "Bracket/Annotation Set.1/Front View.1/NOA.1";
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    // Put back for each case, because a case that takes the file leaves "kept\nabc" behind.
    Noa()->SetProperty("comment", std::string("kept"));
    Noa()->SetProperty("NoaReference", c.reference);
    Noa()->SetProperty("NoaInstCommentsEditable", c.commentsEditable);
    // Set in every case, also where it is 0, so that the 1 of the second case does not carry over
    // into the third.
    kovhost::SetSetting("KovTPSEditor", "DisableTemplateCreation", c.disableTemplates);
    // The answer is 0 even when the edition is forbidden: the drop counts as handled, and only the
    // short help tells the user that nothing was written.
    EXPECT_EQ(Drop("notes.txt", "abc", path), 0);
    const bool forbidden = c.mode == 1 || c.mode == 3;
    EXPECT_EQ(Comment(Noa()), forbidden ? "kept" : "kept\nabc");
    EXPECT_EQ(ShortHelp(), forbidden ? "KovHoxHyperlinkDlg:EditionForbidden[NOA.1]"
                                     : "KovHoxHyperlinkDlg:CommentModified[NOA.1]kept\nabc");
  }
  EXPECT_EQ(FailedChecks(), 0);
}

// A comment its manager does not let be changed, or whose editability cannot be asked, takes no
// file either.
TEST_F(TextFileDrop, ACommentThatIsNotEditableKeepsItsValue) {
  SetComment("kept");
  // In the second case the query fails while its output says editable. The failure has to win, so
  // the output may be used only after the status has been checked.
  struct Case {
    const char* what;
    HRESULT status;
    bool editable;
  } cases[] = {{"not editable", S_OK, false}, {"the query fails", E_FAIL, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script()
        .Answer("KovIPyxHyperlinksManager::IsCommentEditable")
        .Status(c.status)
        .Outputs(c.editable)
        .Times(1);
    const std::size_t steps = DocumentSteps();
    EXPECT_EQ(Drop("notes.txt", "abc"), 0);
    EXPECT_EQ(Comment(), "kept");
    EXPECT_EQ(ShortHelp(), "KovHoxHyperlinkDlg:EditionForbidden[Text.1]");
    // The refusal comes without an undo step, so the user never finds an empty one to undo.
    EXPECT_EQ(DocumentSteps(), steps);
  }
}

// What the notification holds: the dropped file, else the narrow name; neither is no drop.
TEST_F(TextFileDrop, TheNotificationMustBeADroppedFileWithAPath) {
  const std::string file = dir.File("notes.txt", "abc");
  // Asks the annotation for the interface directly, since the designer always builds a proper file
  // notification and could not deliver the malformed ones below.
  KovVar<KovIAfrDropExternalObject> drop(static_cast<kovhost::ModelObject*>(text));
  ASSERT_TRUE(drop);
  struct Case {
    const char* what;
    KovNotification* notification;
    long answer;
    const char* comment;
    int checks;
  };
  KovVar<KovNotification> plain, narrowOnly, neither;
  plain.Attach(new KovNotification());
  narrowOnly.Attach(new KovDlgDroppedFileNotification(KovUnicodeString(), KovString(file.c_str())));
  neither.Attach(new KovDlgDroppedFileNotification(KovUnicodeString(), KovString()));
  const Case cases[] = {{"no notification", nullptr, 1, "<none>", 1},
                        {"not a dropped file", plain.Get(), 1, "<none>", 1},
                        {"no path at all", neither.Get(), 1, "<none>", 1},
                        {"the narrow name taken", narrowOnly.Get(), 0, "abc", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Host().ClearLogs();
    EXPECT_EQ(drop->ManageDropOnFeature(c.notification), c.answer);
    EXPECT_EQ(Comment(), c.comment);
    EXPECT_EQ(FailedChecks(), c.checks);
  }
  EXPECT_EQ(drop->ManageDropOnApplication(plain.Get()), S_FALSE) << "the base's: not handled";
}

// Each failure on the way ends the drop after its check; once the comment is written the drop
// stays handled (answer 0), so that the host does not handle it again.
TEST_F(TextFileDrop, FailuresAfterTheCommentIsWrittenStillAnswerHandled) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  // After the alias, the cases break one link each on the way from the layout through its window
  // and viewer to the short help. Whichever is missing, exactly one check fails and no message
  // appears, but the comment and its undo step stay.
  const Case cases[] = {
      {"no alias",
       [this] {
         Script().RemoveInterface(static_cast<kovhost::ModelObject*>(text), IID_KovIAlias);
       }},
      {"no layout",
       [this] { Script().Answer("KovFrmLayout::GetCurrentLayout").Returns(nullptr).Times(1); }},
      {"no window",
       [this] { Script().Answer("KovFrmLayout::GetCurrentWindow").Returns(nullptr).Times(1); }},
      {"no viewer",
       [this] { Script().Answer("KovFrmWindow::GetViewer").Returns(nullptr).Times(1); }},
      {"no short help",
       [this] { Script().Answer("KovViewer::GetShortHelp").Returns(nullptr).Times(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Host().ClearLogs();
    SetComment("");
    c.arrange();
    const std::size_t steps = DocumentSteps();
    EXPECT_EQ(Drop("notes.txt", "abc"), 0);
    EXPECT_EQ(Comment(), "abc");
    EXPECT_EQ(DocumentSteps(), steps + 1);
    EXPECT_EQ(ShortHelp(), "<none>");
    EXPECT_EQ(FailedChecks(), 1);
    // Runs after every case, though only the first removes the interface. Left out, the later
    // cases would stop at the missing alias and never reach their own failure.
    Script().RestoreInterface(static_cast<kovhost::ModelObject*>(text), IID_KovIAlias);
  }
}

// Before the comment is written, a failure leaves everything as it was and answers 1.
TEST_F(TextFileDrop, FailuresBeforeTheCommentIsWrittenChangeNothing) {
  SetComment("kept");
  // Each case makes its own drop, as the missing file cannot go through the Drop helper, which
  // would create it.
  struct Case {
    const char* what;
    std::function<long()> drop;
    int checks;
  };
  const Case cases[] = {
      {"no hyperlinks manager",
       [this] {
         Script().RemoveInterface(static_cast<kovhost::ModelObject*>(text),
                                  IID_KovIPyxHyperlinksManager);
         return Drop("notes.txt", "abc");
       },
       1},
      {"a file that cannot be read",
       [this] {
         long answer = -1;
         designer.drop(dir.Path("missing.txt"), kTextPath, &answer);
         return answer;
       },
       1},
      {"a file over the cap",
       [this] {
         // One byte more than the cap, the smallest size that must be refused.
         return Drop(
             "big.txt",
             std::string(static_cast<std::size_t>(KovPyxHyperlinkUIServices::kMaxTextFileBytes + 1),
                         'a'));
       },
       1},
      {"the comment cannot be written",
       [this] {
         // The latest failure of the four: the file has been read and accepted, and still no step
         // may be left in the undo list.
         Script().Answer("KovIPyxHyperlinksManager::SetComment").Status(E_FAIL).Times(1);
         return Drop("notes.txt", "abc");
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Host().ClearLogs();
    // Taken before c.drop(), which both arranges the failure and makes the drop.
    const std::string before = kovhost::DumpModel();
    const std::size_t steps = DocumentSteps();
    EXPECT_EQ(c.drop(), 1);
    EXPECT_EQ(kovhost::DumpModel(), before);
    EXPECT_EQ(DocumentSteps(), steps);
    EXPECT_EQ(ShortHelp(), "<none>");
    // The services' own failed checks go to the host's assertion routine, the drop's to the log.
    EXPECT_EQ(FailedChecks(), c.checks);
    // The last case needs the manager back, or it would fail for want of the interface and not
    // because of the scripted SetComment.
    Script().RestoreInterface(static_cast<kovhost::ModelObject*>(text),
                              IID_KovIPyxHyperlinksManager);
  }
}

TEST_F(TextFileDrop, TheExtensionServesEachOfItsLateTypesAndNoOtherObject) {
  const KovMetaClass* meta = KovEPyxFeatureDropOnApplication::MetaObject();
  EXPECT_EQ(meta, KovEPyxFeatureDropOnApplication::MetaObject()) << "made once";
  EXPECT_STREQ(meta->GetClassName(), "KovEPyxFeatureDropOnApplication");
  EXPECT_EQ(meta->GetKind(), KovMetaClass::CodeExtensionKind);
  EXPECT_EQ(meta->GetBaseMetaObject(), KovExtIAfrDropExternalObject::MetaObject());
  EXPECT_STREQ(meta->GetLateType(), "KovTPSBasicDim");
  EXPECT_STREQ(meta->GetModule(), "DraftingPyxCommands2");
  EXPECT_EQ(meta->GetSize(), sizeof(KovEPyxFeatureDropOnApplication));
  // The vectors are compared element by element, so the order of the late types counts as well as
  // their names. A type added to the extension has to be added to kDropLateTypes at the same
  // place.
  EXPECT_EQ(meta->GetExtendedTypes(), std::vector<std::string>(std::begin(kovtest::kDropLateTypes),
                                                               std::end(kovtest::kDropLateTypes)));
  for (const char* type : kovtest::kDropLateTypes) {
    KovVar<kovhost::ModelObject> object;
    // A bare object with nothing but the late type, outside the part, shows that the type alone
    // brings the extension.
    object.Attach(new kovhost::ModelObject("thing", "Thing", type));
    KovVar<KovIAfrDropExternalObject> drop(static_cast<KovBaseUnknown*>(object.Get()));
    EXPECT_TRUE(drop) << type;
    // The interface must have the identity of the object it was asked from, although the extension
    // implements it.
    EXPECT_TRUE(drop && KovComCmp(drop.Get(), object.Get())) << type;
  }
  // The counterpart: a face is not among the late types, so it has no drop interface and the
  // designer reports that nothing took the file.
  kovhost::ModelObject* face = kovhost::Model::Current().Lookup("Bracket/Face.Top").Leaf();
  EXPECT_FALSE(KovVar<KovIAfrDropExternalObject>(static_cast<KovBaseUnknown*>(face)));
  long answer = -1;
  EXPECT_FALSE(designer.drop(dir.File("notes.txt", "abc"), "Bracket/Face.Top", &answer));
}

// A set and a view take the drop but have no hyperlinks manager: refused after the check.
TEST_F(TextFileDrop, ASetOrAViewRefusesTheDrop) {
  for (const char* path : {"Bracket/Annotation Set.1", "Bracket/Annotation Set.1/Front View.1"}) {
    SCOPED_TRACE(path);
    Host().ClearLogs();
    const std::string before = kovhost::DumpModel();
    // The answer is 1 and not -1: the interface was found and the drop refused by the extension
    // itself.
    EXPECT_EQ(Drop("notes.txt", "abc", path), 1);
    EXPECT_EQ(kovhost::DumpModel(), before);
    EXPECT_EQ(FailedChecks(), 1);
  }
}

}  // namespace
