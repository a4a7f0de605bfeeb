// The edition of each annotation kind through its edit extension: what is asked first, the
// command answered in its edit form or the not-editable notice, the text's owners, the weld
// edited whatever its access says, the adapter's edit-in-place test, and an heir of the adapter
// as another library writes one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovAnnotation.h"
#include "KovAnnotationOwner.h"
#include "KovApplicationFrame.h"
#include "KovDesigner.h"
#include "KovDlgNotify.h"
#include "KovETPSEditAdapter.h"
#include "KovFixtures.h"
#include "KovFrontView.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovIEdit.h"
#include "KovISpecAttrAccess.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSComponent.h"
#include "KovITPSFlagNote.h"
#include "KovITPSModificationAccess.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovPathElement.h"
#include "KovTPSCmdCreationBase.h"
#include "KovView.h"

namespace {

constexpr char kView[] = "Bracket/Annotation Set.1/Front View.1";
constexpr char kNotEditable[] = "KovTPSCommand:KovTPS.AnnotationNonEditable";

// The annotation a creation command edits (what its edit form was handed).
struct EditedBy : KovTPSCmdCreationBase {
  // A protected member may be reached only through the derived class, so the pointer to member is
  // formed as EditedBy's. Its type is still that of the base declaring the member, which lets it
  // be applied to a command that is not an EditedBy.
  static KovITPS* Of(KovTPSCmdCreationBase* command) { return command->*(&EditedBy::_tps); }
};

// Rows are also picked by position further down: kKinds[0] is the datum, kKinds[5] the roughness
// and kKinds[6] the text. A row inserted before one of these silently changes what those tests run
// on.
struct Kind {
  const char* kind;      // the model kind
  const char* lateType;  // where its edit extension is
  const char* command;   // the class of the edit form
  // Held as an address and dereferenced when a row takes this interface away from its annotation.
  const IID* iid;        // the interface handed to it
};

// clang-format off
const Kind kKinds[] = {
    {"datum",        "KovTPSNonSemanticDatum",  "KovTPSCmdDatumCreation",          &IID_KovITPSNonSemanticDatum},
    {"datum-target", "KovTPSNonSemanticTarget", "KovTPSCmdTargetCreation",         &IID_KovITPSNonSemanticTarget},
    {"flag-note",    "KovTPSFlagNote",          "KovTPSCmdFlagNoteCreation",       &IID_KovITPSFlagNote},
    {"gdt",          "KovTPSNonSemanticGDT",    "KovTPSCmdNonSemanticGDTCreation", &IID_KovITPSNonSemanticGDT},
    {"noa",          "KovTPSNoa",               "KovTPSCmdNoaCreation",            &IID_KovITPSNoa},
    {"roughness",    "KovTPSRoughness",         "KovTPSCmdRoughnessCreation",      &IID_KovITPSRoughness},
    {"text",         "KovTPSText",              "KovTPSCmdTextCreation",           &IID_KovITPSText},
    {"weld",         "KovTPSWeld",              "KovTPSCmdWeldCreation",           &IID_KovITPSWeld},
};
// clang-format on

enum class Access { Allowed, Refused, Missing };

class EditionTest : public kovtest::HostTest {
 protected:
  // A fixture that does not load is a fatal failure here, so the test body is skipped rather than
  // run on a missing view.
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("annotated"));
  }
  // Tests that get an edit form leave it active. It is cancelled and the loop run while the host
  // is still up, before the base class takes the host down.
  void TearDown() override {
    if (designer.activeCommand()) designer.cancel();
    kovhost::RunLoop();
    HostTest::TearDown();
  }
  kovhost::View* View() { return kovtest::FrontView(); }
  // The name is the same for every kind, so Path("Edited.1") reaches whatever was made last. A
  // test makes one such annotation, otherwise the path would be ambiguous.
  kovhost::Annotation* Make(const Kind& kind) {
    return kovhost::NewAnnotation(View(), kind.kind, "Edited.1", kind.lateType, 30.0, 30.0);
  }
  // Allowed scripts nothing and relies on the annotation's own answer. Refused makes this one
  // annotation answer 0, and is optional because the weld is never asked. Missing takes the whole
  // interface away, so there is nothing to ask. It must run before the edition it is meant to
  // affect.
  void SetAccess(kovhost::Annotation* annotation, Access access) {
    if (access == Access::Refused)
      Script()
          .Answer("KovITPSModificationAccess::IsModificationAllowed")
          .On(annotation)
          .Returns(static_cast<unsigned char>(0))
          .Optional();
    if (access == Access::Missing)
      Script().RemoveInterface(annotation, IID_KovITPSModificationAccess);
  }
  // Only notices with this name are kept, in the order shown. An empty result therefore says that
  // no refusal was shown, not that no notice of another name was.
  std::vector<kovhost::ShownNotice> Notices() {
    std::vector<kovhost::ShownNotice> found;
    for (const kovhost::ShownNotice& notice : kovhost::ShownNotices())
      if (notice.name == "AnnotationNonEditable") found.push_back(notice);
    return found;
  }
  std::string Path(const std::string& leaf) { return std::string(kView) + "/" + leaf; }
  kovhost::Designer designer;
};

struct Row {
  Kind kind;
  Access access;
  // False takes away the interface named by the kind's iid, which leaves the access answer as it
  // was.
  bool kindInterface;
};

// Test names may hold only letters, digits and underscores, so the dash of a kind is replaced. The
// datum-target row that is refused and lacks its interface becomes
// "datum_target_Refused_NoKindInterface".
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  std::string name = info.param.kind.kind;
  for (char& c : name)
    if (c == '-') c = '_';
  // Indexed by the value of the enumerator, so the order must stay that of Access.
  const char* access[] = {"Allowed", "Refused", "NoAccess"};
  return name + "_" + access[static_cast<int>(info.param.access)] +
         (info.param.kindInterface ? "" : "_NoKindInterface");
}

// The full product: 8 kinds, 3 access states and the interface present or not give 48 rows.
std::vector<Row> EveryRow() {
  std::vector<Row> rows;
  for (const Kind& kind : kKinds)
    for (Access access : {Access::Allowed, Access::Refused, Access::Missing})
      for (bool kindInterface : {true, false}) rows.push_back({kind, access, kindInterface});
  return rows;
}

class EveryEdition : public EditionTest, public ::testing::WithParamInterface<Row> {};

// The weld asks nothing first; every other kind is edited only once it may be modified, and an
// annotation without its kind's interface is not edited, silently.
TEST_P(EveryEdition, AnswersTheEditFormOrTheNotice) {
  const Row& row = GetParam();
  kovhost::Annotation* annotation = Make(row.kind);
  ASSERT_NE(annotation, nullptr);
  SetAccess(annotation, row.access);
  if (!row.kindInterface) Script().RemoveInterface(annotation, *row.kind.iid);
  // Compared as a std::string, since comparing two char pointers would compare addresses.
  const bool weld = std::string(row.kind.kind) == "weld";
  // A missing access interface counts as a refusal, just like an answer of 0, except for the weld.
  const bool allowed = weld || row.access == Access::Allowed;

  KovCommand* command = designer.edit(Path("Edited.1"));

  // Three outcomes come from two flags. Allowed with the interface gives the form, allowed without
  // it gives null and no notice, and not allowed gives null with one notice whether or not the
  // kind's interface is there.
  if (allowed && row.kindInterface) {
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->IsAKindOf(row.kind.command)) << command->GetMetaObject()->GetClassName();
    auto* creation = dynamic_cast<KovTPSCmdCreationBase*>(command);
    ASSERT_NE(creation, nullptr);
    ASSERT_NE(EditedBy::Of(creation), nullptr);
    // The command holds an interface pointer and the test an object pointer, so identity is asked
    // through IsEqual instead of comparing addresses.
    EXPECT_TRUE(EditedBy::Of(creation)->IsEqual(annotation));
  } else {
    EXPECT_EQ(command, nullptr);
    EXPECT_EQ(designer.activeCommand(), nullptr);
  }
  const std::vector<kovhost::ShownNotice> notices = Notices();
  if (allowed) {
    EXPECT_TRUE(notices.empty());
  } else {
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, "");
    EXPECT_EQ(notices[0].text, kNotEditable);
    EXPECT_EQ(notices[0].style, 0x8000200u);
  }
  // The interface is asked once even when the kind's own interface is missing. With the access
  // interface removed there is no call to count, though the edition is still refused.
  EXPECT_EQ(Journal().Count("*KovITPSModificationAccess::IsModificationAllowed*"),
            weld || row.access == Access::Missing ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(EditExtensions, EveryEdition, ::testing::ValuesIn(EveryRow()), RowName);

class LockedEdition : public EditionTest, public ::testing::WithParamInterface<Kind> {};

// A locked annotation that may be modified: the edit form is answered, builds nothing, ends at
// once and leaves the model as it was.
TEST_P(LockedEdition, StartsNothingAndLeavesNothingAlive) {
  ASSERT_NE(Make(GetParam()), nullptr);
  Script().Answer("KovDrwAnnotationServices::IsAnnotationLocked").Returns(1).Optional();
  // Taken after the annotation is made, so the comparison below sees only what the edition itself
  // changes.
  const std::string before = kovhost::DumpModel();
  KovCommand* command = designer.edit(Path("Edited.1"));
  kovhost::RunLoop();
  EXPECT_EQ(command, nullptr);
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(kovhost::DumpModel(), before);
  // Null alone does not tell a locked annotation from a refused one; the absence of the notice
  // does.
  EXPECT_TRUE(Notices().empty());
}

INSTANTIATE_TEST_SUITE_P(EditExtensions, LockedEdition, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           // The same dash replacement as in RowName, needed because this suite's
                           // parameter is a Kind and not a Row.
                           std::string name = info.param.kind;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// ---- the text ---------------------------------------------------------------------------------

class TextEdition : public EditionTest {
 protected:
  kovhost::Annotation* Text() { return Make(kKinds[6]); }
  // The local handle lets go when the function returns, so the pointer handed back is good only
  // while the text keeps its owner.
  kovhost::AnnotationOwner* Owner(kovhost::Annotation* text, const std::string& name) {
    KovVar<kovhost::AnnotationOwner> owner;
    owner.Attach(new kovhost::AnnotationOwner(name));
    text->AddOwner(owner.Get());
    return owner.Get();
  }
  // The answer is bound to this owner alone, so the others keep their own. The message is what the
  // notice is expected to show as its title. It is optional because an owner placed after a
  // refusing one is never asked, as with "refuse:Second" after "refuse:First".
  void Refuse(kovhost::AnnotationOwner* owner, const std::string& message) {
    Script()
        .Answer("KovITPSAnnotationOwner::IsEditionAllowed")
        .On(owner)
        .Returns(static_cast<unsigned char>(0))
        .Outputs(KovUnicodeString(message))
        .Optional();
  }
};

// A view's text is never edited: the notice's title is its text too, and nothing else is asked.
TEST_F(TextEdition, AViewTextIsNeverEdited) {
  KovVar<kovhost::ViewText> viewText;
  viewText.Attach(new kovhost::ViewText("View Text"));
  View()->AddChild(viewText.Get());
  // Dumped once the view text is in place, so that adding it does not count as a change.
  const std::string before = kovhost::DumpModel();
  EXPECT_EQ(designer.edit(Path("View Text")), nullptr);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0].title, kNotEditable);
  EXPECT_EQ(Notices()[0].text, kNotEditable);
  EXPECT_EQ(Journal().Count("*IsModificationAllowed*"), 0);
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(kovhost::DumpModel(), before);
}

// An owner without the interface adds a failed check but does not stop the questions: {"plain",
// "refuse:Kept"} expects one failed check, then one owner asked, then a refusal titled "Kept".
struct OwnerCase {
  const char* name;
  std::vector<std::string> owners;  // "allow", "refuse:MESSAGE", "plain" (no owner interface)
  bool edited;
  std::string title;  // of the notice when refused
  int asked;          // owners asked
  int failedChecks;   // logged
};

class TextOwners : public TextEdition, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(TextOwners, EachOwnerIsAskedWhileTheEditionIsAllowed) {
  const OwnerCase& c = GetParam();
  kovhost::Annotation* text = Text();
  ASSERT_NE(text, nullptr);
  int index = 0;
  for (const std::string& owner : c.owners) {
    // Numbered from 1 in list order, plain owners included, so each name is distinct.
    const std::string name = "Owner." + std::to_string(++index);
    if (owner == "plain") {
      KovVar<KovSpecAttrKey> plain;
      plain.Attach(new KovSpecAttrKey(name.c_str()));
      text->AddOwner(plain.Get());
      continue;
    }
    kovhost::AnnotationOwner* made = Owner(text, name);
    // The prefix is 7 characters long, so "refuse:First" gives the message "First". An "allow"
    // owner gets no script and answers by itself.
    if (owner.rfind("refuse:", 0) == 0) Refuse(made, owner.substr(7));
  }
  KovCommand* command = designer.edit(Path("Edited.1"));
  EXPECT_EQ(command != nullptr, c.edited);
  if (c.edited) {
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(command->IsAKindOf("KovTPSCmdTextCreation"));
  } else {
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_EQ(Notices()[0].title, c.title);
    EXPECT_EQ(Notices()[0].text, kNotEditable);
  }
  EXPECT_EQ(Journal().Count("*KovITPSAnnotationOwner::IsEditionAllowed*"), c.asked);
  // The owners are listed once per edition, even when there are none.
  EXPECT_EQ(Journal().Count("*KovISpecAttrAccess::ListAttributesOfType*"), 1);
  int failed = 0;
  // Each line adds 1 only if it reports a failed check; other errors in the log do not disturb the
  // count.
  for (const std::string& line : Logged("error")) failed += line.find("ASSERTION") != line.npos;
  EXPECT_EQ(failed, c.failedChecks);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EditExtensions, TextOwners, ::testing::Values(
    OwnerCase{"None",              {},                                   true,  "",          0, 0},
    OwnerCase{"Allowing",          {"allow"},                            true,  "",          1, 0},
    OwnerCase{"Refusing",          {"refuse:Owned by the schema"},       false, "Owned by the schema", 1, 0},
    OwnerCase{"LackingInterface",  {"plain"},                            true,  "",          0, 1},
    OwnerCase{"LackingThenRefusing", {"plain", "refuse:Kept"},           false, "Kept",      1, 1},
    OwnerCase{"FirstOfTwoRefusing", {"refuse:First", "refuse:Second"},   false, "First",     1, 0},
    OwnerCase{"AllowingThenRefusing", {"allow", "refuse:Second"},        false, "Second",    2, 0}),
    [](const ::testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });
// clang-format on

// A refused text is refused before its owners are asked; a text without attribute access is a
// failed check and no notice.
TEST_F(TextEdition, RefusedBeforeTheOwnersAndWithoutAttributesAFailedCheck) {
  kovhost::Annotation* text = Text();
  Owner(text, "Owner.1");
  // One use only: the first edition consumes the refusal, so the second gets past the access
  // question and reaches the missing attribute access.
  Script()
      .Answer("KovITPSModificationAccess::IsModificationAllowed")
      .On(text)
      .Returns(static_cast<unsigned char>(0))
      .Times(1);
  EXPECT_EQ(designer.edit(Path("Edited.1")), nullptr);
  EXPECT_EQ(Journal().Count("*IsEditionAllowed*"), 0);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0].title, "");

  Script().RemoveInterface(text, IID_KovISpecAttrAccess);
  EXPECT_EQ(designer.edit(Path("Edited.1")), nullptr);
  // Still the notice of the first edition; the second added none.
  EXPECT_EQ(Notices().size(), 1u);
  // The log covers both editions, so the refusal itself logged no error.
  EXPECT_EQ(Logged("error").size(), 1u);
}

// ---- what every edition shares ----------------------------------------------------------------

struct MissingWindow {
  const char* name;
  // The host call scripted to return null. Either one missing is enough to keep the notice from
  // being shown.
  const char* key;
};

class WithoutWindow : public EditionTest, public ::testing::WithParamInterface<MissingWindow> {};

// A refused edition without the application frame or its main window shows nothing (a failed
// check) and answers null.
TEST_P(WithoutWindow, NoNoticeAndNull) {
  // Refused on purpose, because only a refusal needs the window.
  kovhost::Annotation* datum = Make(kKinds[0]);
  SetAccess(datum, Access::Refused);
  Script().Answer(GetParam().key).Returns(nullptr);
  EXPECT_EQ(designer.edit(Path("Edited.1")), nullptr);
  EXPECT_TRUE(Notices().empty());
  ASSERT_EQ(Logged("error").size(), 1u);
  EXPECT_NE(Logged("error")[0].find("ASSERTION"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EditExtensions, WithoutWindow,
                         ::testing::Values(MissingWindow{"Frame", "KovApplicationFrame::GetFrame"},
                                           MissingWindow{"MainWindow",
                                                         "KovApplicationFrame::GetMainWindow"}),
                         [](const ::testing::TestParamInfo<MissingWindow>& info) {
                           return std::string(info.param.name);
                         });

// A command that cannot be allocated: null and no notice.
TEST_F(EditionTest, ACommandThatCannotBeMadeIsNull) {
  Make(kKinds[0]);
  Script().FailNextAllocation("KovTPSCmdDatumCreation");
  EXPECT_EQ(designer.edit(Path("Edited.1")), nullptr);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(designer.activeCommand(), nullptr);
}

// ---- the adapter ------------------------------------------------------------------------------

// An heir of the adapter as another library writes one: it answers what the adapter's helpers
// found, and shows the notice when the edition is refused.
class OtherEdit : public KovETPSEditAdapter {
 public:
  // Answers the adapter's meta object, the same one the tests pass to AddExtension when they
  // attach the heir.
  KovMetaClass* GetMetaObject() const override { return KovETPSEditAdapter::MetaObject(); }
  // Both helpers are called before the refusal is handled, so a test can read both results even
  // when the edition is refused. It returns null in every case; the fields carry the outcome.
  KovCommand* Activate(KovPathElement* path) override {
    modification = CheckIfModificationAllowed();
    inPlace = CheckIfEditInPlaceIsExpected(path);
    if (!modification) PromptEditionNotAllowed();
    return nullptr;
  }
  // The value -1 means Activate has not run; the tests expect 0 or 1 from the helpers.
  int modification = -1;
  int inPlace = -1;
};

struct InPlaceCase {
  const char* name;
  std::vector<std::string> path;  // element names: "annotation", "sub", "view", "set"
  int expected;
};

class InPlace : public EditionTest, public ::testing::WithParamInterface<InPlaceCase> {};

TEST_P(InPlace, TrueExactlyWhenThePathGoesOnBelowTheAnnotation) {
  kovhost::Annotation* annotation = Make(kKinds[5]);
  // The annotation owns its extension (and destroys it with itself).
  auto* heir = new OtherEdit();
  kovhost::AddExtension(annotation, KovETPSEditAdapter::MetaObject(), heir);
  KovVar<KovPathElement> path;
  // An empty list leaves the handle null, so Activate is tested with no path at all and not with
  // an empty one.
  if (!GetParam().path.empty()) {
    path.Attach(new KovPathElement());
    for (const std::string& element : GetParam().path) {
      if (element == "annotation") path->AddChildElement(annotation);
      if (element == "sub") path->AddChildElement(annotation->Drafting()->AddLeader(0.0, 0.0));
      if (element == "view") path->AddChildElement(View());
      if (element == "set") path->AddChildElement(View()->Owner());
    }
  }
  heir->Activate(path.Get());
  // The answer is 0 for a null path or one whose last element is the annotation, and 1 otherwise.
  // {"view", "annotation", "sub"} gives 1, and so does {"set", "view"}, which does not pass
  // through the annotation.
  EXPECT_EQ(heir->inPlace, GetParam().expected);
  // Access is left alone in these cases, so the modification is allowed whatever the path.
  EXPECT_EQ(heir->modification, 1);
  EXPECT_TRUE(Notices().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EditExtensions, InPlace, ::testing::Values(
    InPlaceCase{"NoPath",            {},                                  0},
    InPlaceCase{"OnlyTheAnnotation", {"annotation"},                      0},
    InPlaceCase{"EndingAtIt",        {"set", "view", "annotation"},       0},
    InPlaceCase{"GoingOnBelowIt",    {"view", "annotation", "sub"},       1},
    InPlaceCase{"NotThroughIt",      {"set", "view"},                     1}),
    [](const ::testing::TestParamInfo<InPlaceCase>& info) { return std::string(info.param.name); });
// clang-format on

// The heir's refusal is the library's notice, with an empty title.
TEST_F(EditionTest, AnHeirRefusedShowsTheNotice) {
  kovhost::Annotation* annotation = Make(kKinds[5]);
  SetAccess(annotation, Access::Missing);
  auto* heir = new OtherEdit();
  kovhost::AddExtension(annotation, KovETPSEditAdapter::MetaObject(), heir);
  heir->Activate(nullptr);
  // An annotation without the access interface is reported as 0, not as an error, and that leads
  // to the notice.
  EXPECT_EQ(heir->modification, 0);
  EXPECT_EQ(heir->inPlace, 0);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0].title, "");
}

// A roughness reached through a path below it is edited in place (the edit form's mode).
TEST_F(EditionTest, ARoughnessBelowItsPathIsEditedInPlace) {
  kovhost::Annotation* roughness = Make(kKinds[5]);
  KovVar<KovIEdit> edit;
  // The handle receives the reference that QueryInterface hands out and gives it back at the end
  // of the test.
  ASSERT_EQ(roughness->QueryInterface(IID_KovIEdit, reinterpret_cast<void**>(edit.Out())), S_OK);
  KovVar<KovPathElement> path;
  path.Attach(new KovPathElement());
  path->AddChildElement(View());
  path->AddChildElement(roughness);
  // The leader makes the path go on below the roughness, the same shape as the GoingOnBelowIt
  // case.
  path->AddChildElement(roughness->Drafting()->AddLeader(0.0, 0.0));
  // The extension is activated directly because designer.edit takes a name, while this test needs
  // its own path. Running it inside construct lets the designer build the command.
  KovCommand* command = designer.construct([&] { return edit->Activate(path.Get()); });
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetMode(), static_cast<KovCommandMode>(1));
}

}  // namespace
