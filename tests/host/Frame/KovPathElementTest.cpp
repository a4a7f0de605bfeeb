// Paths and sets of objects: navigation, searches, sub-paths, the path of a model object below
// a father path, and the selection sets of the editor.
#include <gmock/gmock.h>

#include "KovBuildPathByOwner.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovIBuildPath.h"
#include "KovIDftGDT.h"
#include "KovIDrwProperties.h"
#include "KovModel.h"
#include "KovModelObject.h"
#include "KovPathElement.h"
#include "KovSO.h"

// The operation list of the interface as an X-macro: the row gives the return type, the name and
// the parameter list. Its own name is the interface name plus _OPS.
#define KovITestMarker_OPS(X) X(int, Mark, (), 1)
KOV_HOST_INTERFACE(KovITestMarker, KovBaseUnknown)

namespace {

using kovtest::HostTest;

// Answers KovITestMarker and can build its path through its owners. The root of the fixture is a
// plain ModelObject without the marker, and the searches below rely on that difference.
class Marked : public kovhost::ModelObject,
               public kovhost::Host<KovITestMarker>,
               public kovhost::BuildPathByOwner {
 public:
  Marked(const char* kind, const char* name) : kovhost::ModelObject(kind, name, "TestMarked") {}
};

// Holds a three-level tree, Bracket, Annotation Set.1 and Text.1, and a path that runs through it
// from root to leaf.
class PathTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    part.Attach(new kovhost::ModelObject("part", "Bracket", "TestPart"));
    set.Attach(new Marked("set", "Annotation Set.1"));
    text.Attach(new Marked("text", "Text.1"));
    // The owner links are separate from the path made below. BuildPath climbs them, so without
    // them it could not get from the text to the part.
    part->AddChild(set.Get());
    set->AddChild(text.Get());
    path.Attach(kovhost::MakePath({part.Get(), set.Get(), text.Get()}));
  }
  void TearDown() override {
    // The frame closes while the fixture still holds its references, since some tests leave
    // elements in the editor's sets. After that the path is released, then the objects from leaf
    // to root.
    kovhost::ShutdownFrame();
    path = nullptr;
    text = nullptr;
    set = nullptr;
    part = nullptr;
    HostTest::TearDown();
  }
  KovVar<kovhost::ModelObject> part;
  KovVar<Marked> set, text;
  KovPathElement_var path;
};

TEST_F(PathTest, NavigationAnswersLeafFatherAndTheElementRightOfAnother) {
  EXPECT_EQ(path->Describe(), "Bracket/Annotation Set.1/Text.1");
  EXPECT_EQ(path->GetLeaf(), static_cast<KovBaseUnknown*>(text.Get()));
  EXPECT_EQ(path->GetFatherOfLeaf(), static_cast<KovBaseUnknown*>(set.Get()));
  EXPECT_EQ(path->GetElementRightOf(part.Get()), static_cast<KovBaseUnknown*>(set.Get()));
  // The leaf has nothing to its right, which is answered with null.
  EXPECT_EQ(path->GetElementRightOf(text.Get()), nullptr);
  // Puts the cursor on the leaf itself, so the first NextFatherElement() answers the text and not
  // its father. Null after the root ends the walk.
  path->InitToLeafElement();
  std::vector<KovBaseUnknown*> walk;
  while (KovBaseUnknown* e = path->NextFatherElement()) walk.push_back(e);
  EXPECT_EQ(walk, (std::vector<KovBaseUnknown*>{text.Get(), set.Get(), part.Get()}));
  KovPathElement copy(*path);
  EXPECT_TRUE(copy.IsSamePath(*path));
  KovPathElement one(part.Get());
  EXPECT_EQ(one.GetSize(), 1);
  EXPECT_EQ(KovPathElement().GetLeaf(), nullptr);
}

TEST_F(PathTest, SearchFromTheRootFindFromTheLeafAndSubPaths) {
  // The part does not answer the marker, so the search passes over it and stops at the set. The
  // result carries a reference that the caller gives back with Release().
  KovBaseUnknown* found = path->Search(IID_KovITestMarker);
  ASSERT_NE(found, nullptr);
  // An interface pointer need not have the same address as the object's other bases, so KovComCmp
  // compares identity instead of raw pointers.
  EXPECT_TRUE(KovComCmp(found, set.Get())) << "the first from the root";
  found->Release();
  KovITestMarker_var marker = path->FindElement<KovITestMarker>();
  ASSERT_FALSE(!marker);
  EXPECT_TRUE(KovComCmp(marker, text.Get())) << "the first from the leaf";
  EXPECT_EQ(KovPathElement(part.Get()).Search(IID_KovITestMarker), nullptr);
  KovPathElement_var sub;
  // The sub-path runs from the root down to the element of the given type. TestPart is the root's
  // type, so only Bracket is left.
  sub.Attach(path->GetSubPath("TestPart"));
  ASSERT_FALSE(!sub);
  EXPECT_EQ(sub->Describe(), "Bracket");
  EXPECT_EQ(path->GetSubPath("NoSuchType"), nullptr);
  EXPECT_TRUE(Journal().HasSubsequence({"KovPathElement::Search(\"KovITestMarker\")",
                                        "KovPathElement::FindElement(\"KovITestMarker\")",
                                        "KovPathElement::GetSubPath(\"TestPart\")"}))
      << "the interface searched for by its name" << ::testing::PrintToString(Journal().Lines());
}

TEST_F(PathTest, AnObjectBuildsItsPathBelowAFatherPathThroughItsOwners) {
  KovPathElement_var top;
  top.Attach(kovhost::MakePath({part.Get()}));
  // The text lies two levels below the father path. Climbing from the text to the set reaches the
  // part, which is the leaf of that path, and the result has all three elements.
  KovIBuildPath_var builder(text.Get());
  ASSERT_FALSE(!builder);
  KovPathElement* built = nullptr;
  // On success the caller owns the built path and must release it.
  ASSERT_EQ(builder->BuildPath(top.Get(), &built), S_OK);
  EXPECT_EQ(built->Describe(), "Bracket/Annotation Set.1/Text.1");
  built->Release();
  KovPathElement_var elsewhere;
  elsewhere.Attach(kovhost::MakePath({text.Get()}));
  KovIBuildPath_var ofSet(set.Get());
  // The text is below the set, not above it, so climbing from the set never meets the leaf of this
  // father path. The variable still holds the address released above, so the null check proves
  // that a failing call writes its output too.
  EXPECT_EQ(ofSet->ExtractPathElement(elsewhere.Get(), &built), E_FAIL);
  EXPECT_EQ(built, nullptr);
  EXPECT_TRUE(Journal().HasSubsequence(
      {"Text.1: KovIBuildPath::BuildPath(Bracket, &Bracket/Annotation Set.1/Text.1)",
       "Annotation Set.1: KovIBuildPath::ExtractPathElement(Text.1, &null)"}))
      << ::testing::PrintToString(Journal().Lines());
}

TEST_F(PathTest, TheEditorsSetsKeepOrderAndDuplicatesAndDescribeTheirElements) {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  ASSERT_NE(editor, nullptr);
  KovCSO* cso = editor->GetCSO();
  cso->AddElement(path.Get(), 0);
  // The same path is added twice on purpose for the count: the set does not filter duplicates, and
  // the walk below meets both entries.
  cso->AddElement(path.Get(), 0);
  EXPECT_EQ(cso->GetSize(), 2);
  cso->InitElementList();
  int walked = 0;
  while (cso->NextElement()) ++walked;
  EXPECT_EQ(walked, 2);
  cso->DispatchChange();
  EXPECT_EQ(cso->DispatchCount(), 1);
  // Takes out one occurrence only, so the size goes from 2 to 1.
  cso->RemoveElement(path.Get());
  EXPECT_EQ(cso->GetSize(), 1);
  EXPECT_EQ(Journal().Count("KovCSO::AddElement(Bracket/Annotation Set.1/Text.1, 0)"), 2)
      << ::testing::PrintToString(Journal().Lines());
  cso->Empty(1);
  EXPECT_EQ(cso->GetSize(), 0);
  editor->GetSDO()->AddElement(text.Get(), 1);
  EXPECT_EQ(editor->GetSDO()->GetSize(), 1);
  // The temporary path dies at the end of this statement, so the next line can only succeed if the
  // editor keeps its own state.
  editor->SetUIActiveObject(KovPathElement(part.Get()));
  EXPECT_EQ(editor->GetUIActiveObject().Describe(), "Bracket");
  EXPECT_EQ(Journal().Count("KovFrmEditor::SetUIActiveObject(Bracket)"), 1)
      << "the path passed by reference";
}

TEST_F(PathTest, EachSetIsJournaledAndScriptedUnderItsOwnClass) {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  // Replaces one call on this set: the element is not added and the size stays 0. The key holds
  // the class name, so the same method on the CSO runs as usual.
  Script().Answer("KovHSO::AddElement").Times(1);
  editor->GetHSO()->AddElement(text.Get());
  editor->GetCSO()->AddElement(text.Get());
  EXPECT_EQ(editor->GetHSO()->GetSize(), 0) << "the scripted answer stands for the call";
  EXPECT_EQ(editor->GetCSO()->GetSize(), 1) << "another set's key";
  // A scripted call is journaled like a real one. The trailing 0 is the default second argument,
  // written out although the calls omit it.
  EXPECT_THAT(
      Journal().Lines({"AddElement"}),
      ::testing::ElementsAre("KovHSO::AddElement(Text.1, 0)", "KovCSO::AddElement(Text.1, 0)"));
}

TEST_F(PathTest, ScriptsCanTakeTheEditorAway) {
  // The null answer serves one call. The first check uses it up and the second finds the editor
  // again.
  Script()
      .Answer("KovFrmEditor::GetCurrentEditor")
      .Returns(static_cast<KovBaseUnknown*>(nullptr))
      .Times(1);
  EXPECT_EQ(KovFrmEditor::GetCurrentEditor(), nullptr);
  EXPECT_NE(KovFrmEditor::GetCurrentEditor(), nullptr);
}

}  // namespace

namespace {

// An element is of an interface's type when it answers the interface: a class that has it may
// still refuse it (a script took it away), and then no agent sees the element as one.
TEST_F(PathTest, AnElementIsOfAnInterfacesTypeOnlyWhileItAnswersIt) {
  EXPECT_TRUE(kovhost::ElementIsOfType(text.Get(), "KovITestMarker"));
  // Takes the interface from this one object, not from its class: the set is a Marked as well and
  // still answers.
  Host().GetScript().RemoveInterface(text.Get(), IID_KovITestMarker);
  EXPECT_FALSE(kovhost::ElementIsOfType(text.Get(), "KovITestMarker"));
  // The set above it answers it still: the search finds the set.
  EXPECT_EQ(KovBaseUnknown_var(path->FindElement<KovITestMarker>()).Get(), set.Get());
  Host().GetScript().RestoreInterface(text.Get(), IID_KovITestMarker);
  EXPECT_TRUE(kovhost::AnswersInterface(text.Get(), IID_KovITestMarker));
}

}  // namespace

namespace {

// Has no set-up of its own; each test loads the model it needs.
class KindTypeTest : public kovtest::HostTest {};

// What an annotation answers by its kind is its type as well: a tolerance is a drafting-base
// tolerance to an agent, a datum is not, and a tolerance whose interface a script took away is
// not either.
TEST_F(KindTypeTest, AnAnnotationIsOfTheTypesItsKindAnswers) {
  ASSERT_TRUE(kovhost::LoadFixture("annotated"));
  auto* datum =
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1/Datum.1").Leaf();
  ASSERT_NE(datum, nullptr);
  EXPECT_TRUE(kovhost::ElementIsOfType(datum, "KovIDftDatumFeature"));
  EXPECT_FALSE(kovhost::ElementIsOfType(datum, "KovIDrwGDT"));
  // The same datum passed the type check above, so the changed answer below comes from the removed
  // interface alone.
  Host().GetScript().RemoveInterface(datum, IID_KovIDftDatumFeature);
  EXPECT_FALSE(kovhost::ElementIsOfType(datum, "KovIDftDatumFeature"));
}

}  // namespace
