// The import fixture's two documents and what the set choice relies on in them: each document's
// editor, roots unique across documents, the dump's mark of the current document, the parts'
// sets and documents, instances standing for their parts in paths, and display names and icons.
// (That the designer reaches only the current document's objects: the set-selection tests.)
#include <gtest/gtest.h>

#include "KovAnnotationSet.h"
#include "KovDesigner.h"
#include "KovDocument.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovHostTest.h"
#include "KovIBuildPath.h"
#include "KovIPLMNavRepOccurrence.h"
#include "KovIPrtContainer.h"
#include "KovIPyxResultSet.h"
#include "KovITPSLightSet.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovModelKeys.h"
#include "KovProduct.h"
#include "KovTPSLists.h"

namespace {

using kovhost::Model;

// Loads a model of two documents before each test and checks it through the interfaces a command
// would use. Find turns a text path into a model object, which the tests view as a set manager, an
// occurrence, a path builder, an alias or an icon. The designer member switches the current
// document and makes selections. All of them work on the one current Model, so a rename or a newly
// loaded fixture changes what later lookups in the same test see.
class ImportFixtureTest : public kovtest::HostTest {
 protected:
  // The base class sets up first, then the fixture is loaded. A failed load is a fatal failure, so
  // the test body is skipped instead of running on a wrong model.
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("import"));
  }
  kovhost::ModelObject* Find(const std::string& path) {
    kovhost::PathLookup lookup = Model::Current().Lookup(path);
    // An unknown path is recorded with its error but does not stop the test: ASSERT macros need a
    // function that returns void.
    EXPECT_TRUE(lookup.Found()) << lookup.error;
    return lookup.Leaf();
  }
  // The names of a part's sets as its set manager lists them.
  std::vector<std::string> Sets(const std::string& part) {
    std::vector<std::string> names;
    KovVar<KovITPSSetManager> manager(static_cast<KovBaseUnknown*>(Find(part)));
    KovVar<KovIUnknownList> list;
    // The manager is tested before it is called, so a part without one fails this check and is not
    // dereferenced. The list then stays null, count stays 0 and an empty vector comes back.
    EXPECT_TRUE(manager && SUCCEEDED(manager->GetSets(list.Out(), 0, 0, 0, 0)));
    int count = 0;
    if (list) list->GetCount(&count);
    for (int i = 0; i < count; ++i) {
      IUnknown* item = nullptr;
      list->GetItem(i, &item);
      // Two casts are needed: down to the common base first, then a checked one to the model's own
      // class. An item that is no model object, or is null, gives "?" and so keeps its place in
      // the order compared.
      auto* object = dynamic_cast<kovhost::ModelObject*>(static_cast<KovBaseUnknown*>(item));
      names.push_back(object ? object->Name() : "?");
      // Each item is a reference handed to the caller, given back once its name has been copied.
      if (item) item->Release();
    }
    return names;
  }
  kovhost::Designer designer;
};

TEST_F(ImportFixtureTest, TwoDocumentsEachWithItsRootsAndItsEditor) {
  Model& model = Model::Current();
  ASSERT_EQ(model.DocumentCount(), 2);
  std::vector<std::string> first, second;
  for (auto* root : model.RootsOf(0)) first.push_back(root->Name());
  for (auto* root : model.RootsOf(1)) second.push_back(root->Name());
  // The parts that an assembly places are roots beside it, not children of it, and their order is
  // part of the check.
  EXPECT_EQ(first, (std::vector<std::string>{"Import Assembly", "Bracket", "Cover", "Plate",
                                             "Spacer", "Notes"}));
  EXPECT_EQ(second, (std::vector<std::string>{"Lid Assembly", "Lid"}));
  KovFrmEditor* one = kovhost::DocumentEditor(0);
  KovFrmEditor* two = kovhost::DocumentEditor(1);
  ASSERT_TRUE(one && two && one != two);
  // Each editor starts with its own active object: an instance in the first document, the root
  // assembly in the second.
  EXPECT_EQ(one->GetUIActiveObject().Describe(), "Import Assembly/Bracket.1");
  EXPECT_EQ(two->GetUIActiveObject().Describe(), "Lid Assembly");
  EXPECT_EQ(KovFrmEditor::GetCurrentEditor(), one);
  // Documents are numbered from 0 here, as in RootsOf and DocumentEditor, so 1 is the document of
  // "Lid Assembly".
  designer.document(1);
  EXPECT_EQ(KovFrmEditor::GetCurrentEditor(), two);
  designer.select({"Lid/Annotation Set.1"});
  EXPECT_EQ(two->GetCSO()->GetSize(), 1);
  EXPECT_EQ(one->GetCSO()->GetSize(), 0) << "each document has its own selection";
}

TEST_F(ImportFixtureTest, RootNamesStayUniqueAcrossDocuments) {
  std::vector<KovVar<kovhost::ModelObject>> again;
  again.emplace_back(kovhost::BuildBracket(false).Get());
  // "Bracket" is already a root of the first document, so the whole new document is refused with
  // -1 and the count stays 2.
  EXPECT_EQ(Model::Current().AddDocument(std::move(again)), -1);
  EXPECT_EQ(Model::Current().DocumentCount(), 2);
  ASSERT_TRUE(kovhost::LoadFixture("default"));
  EXPECT_EQ(Model::Current().DocumentCount(), 1) << "a new fixture closes the other documents";
  EXPECT_EQ(kovhost::CurrentDocument(), 0);
}

TEST_F(ImportFixtureTest, TheDumpHeadsEachDocumentAndMarksTheCurrentOne) {
  std::string dump = kovhost::DumpModel();
  // rfind with position 0 can match only at the very start, so this tests a prefix. The dump
  // counts documents from 1: index 0 is printed as "document 1".
  EXPECT_EQ(dump.rfind("document 1 (current)\nproduct \"Import Assembly\"\n", 0), 0u) << dump;
  EXPECT_NE(dump.find("\ndocument 2\nproduct \"Lid Assembly\"\n"), std::string::npos);
  // A document can also be chosen by the name of one of its roots; "Lid" belongs to the second, so
  // the mark moves there.
  designer.document("Lid");
  dump = kovhost::DumpModel();
  EXPECT_EQ(dump.rfind("document 1\n", 0), 0u);
  EXPECT_NE(dump.find("\ndocument 2 (current)\n"), std::string::npos);
}

TEST_F(ImportFixtureTest, APartListsEverySetItHoldsAndTheMarkersTellThemApart) {
  // The expected lists fix the order as well as the names: a part may mix kinds of set, as here,
  // or hold two of one kind, as Plate does.
  EXPECT_EQ(Sets("Cover"),
            (std::vector<std::string>{"Annotation Set.1", "Result Set.1", "Light Set.1"}));
  EXPECT_EQ(Sets("Plate"), (std::vector<std::string>{"Annotation Set.1", "Annotation Set.2"}));
  EXPECT_EQ(Sets("Spacer"), (std::vector<std::string>{"Light Set.1"}));
  KovBaseUnknown* result = Find("Cover/Result Set.1");
  KovBaseUnknown* light = Find("Cover/Light Set.1");
  KovBaseUnknown* ordinary = Find("Cover/Annotation Set.1");
  // A handle built from an object is null when the object lacks that interface, so the interface
  // serves as the marker of the set's kind. An ordinary annotation set is known by having neither
  // marker.
  EXPECT_TRUE(KovVar<KovIPyxResultSet>(result) && !KovVar<KovITPSLightSet>(result));
  EXPECT_TRUE(KovVar<KovITPSLightSet>(light) && !KovVar<KovIPyxResultSet>(light));
  EXPECT_TRUE(!KovVar<KovIPyxResultSet>(ordinary) && !KovVar<KovITPSLightSet>(ordinary));
}

// From an instance to the part it places: its representation's type and document, and the
// document's part container.
TEST_F(ImportFixtureTest, AnInstanceReachesItsPartThroughTheDocumentOfItsReference) {
  struct Case {
    const char* instance;
    const char* type;
    const char* part;  // "" when the document holds none
  };
  // The second row is the odd one: its document is reached like the others but holds no part, so
  // the container request must fail.
  const Case cases[] = {{"Import Assembly/Cover.1", "KovPart", "Cover"},
                        {"Import Assembly/Notes.1", "KovNotes", ""},
                        {"Lid Assembly/Bracket.3", "KovPart", "Bracket"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.instance);
    KovVar<KovIPLMNavRepOccurrence> occurrence(static_cast<KovBaseUnknown*>(Find(c.instance)));
    ASSERT_TRUE(occurrence);
    KovVar<KovIPsiRepresentationReference> reference;
    ASSERT_EQ(occurrence->GetRepReference(reference.Out()), S_OK);
    KovString type;
    reference->GetRepType(type);
    EXPECT_STREQ(type.CastToCharPtr(), c.type);
    KovVar<KovIPsiRepRefDataAccess> access(reference.Get());
    KovBaseUnknown_var document;
    // The document comes from the representation reference, not from the current document, so the
    // third row works while the first document is current.
    ASSERT_TRUE(access && SUCCEEDED(access->GetDocument(document.Out())));
    auto* doc = dynamic_cast<KovDocument*>(document.Get());
    ASSERT_NE(doc, nullptr);
    KovBaseUnknown_var container;
    const HRESULT hr =
        KovGetApplicativeContainer(container.Out(), doc, KovBaseUnknown::ClassId(), "KovPrtCont");
    KovVar<KovIPrtContainer> parts(container.Get());
    KovIPrtPart_var part;
    // For Notes.1 the container is null, so GetPart is skipped and part keeps its initial null
    // value.
    if (parts) parts->GetPart(part.Out());
    if (*c.part == '\0') {
      EXPECT_EQ(hr, E_FAIL);
      EXPECT_FALSE(part);
      continue;
    }
    ASSERT_TRUE(part);
    EXPECT_TRUE(part->IsEqual(Find(c.part)));
    // Even a document that holds a part answers only to the container name it knows.
    EXPECT_EQ(KovGetApplicativeContainer(container.Out(), doc, KovBaseUnknown::ClassId(), "Other"),
              E_FAIL);
  }
}

TEST_F(ImportFixtureTest, AnInstanceStandsForItsPartInAPathsSearchAndInPathsBuiltBelowIt) {
  KovPathElement_var instance = kovhost::Designer::Path("Import Assembly/Cover.1");
  // The path ends at the instance, yet the search yields the part it places. The assembly's path
  // below has no instance in it and yields nothing.
  KovIPrtPart_var part = instance->Search<KovIPrtPart>();
  ASSERT_TRUE(part);
  EXPECT_TRUE(part->IsEqual(Find("Cover")));
  EXPECT_FALSE(kovhost::Designer::Path("Import Assembly")->Search<KovIPrtPart>());
  KovVar<KovIBuildPath> set(static_cast<KovBaseUnknown*>(Find("Cover/Annotation Set.1")));
  KovPathElement_var built;
  // The set lies in Cover, and Cover.1 places Cover, so the set is appended to the instance's
  // path. Plate.1 places another part and is refused.
  ASSERT_EQ(set->BuildPath(instance.Get(), built.Out()), S_OK);
  EXPECT_EQ(built->Describe(), "Import Assembly/Cover.1/Annotation Set.1");
  EXPECT_EQ(set->BuildPath(kovhost::Designer::Path("Import Assembly/Plate.1").Get(), built.Out()),
            E_FAIL)
      << "not below another part's instance";
}

TEST_F(ImportFixtureTest, ModelObjectsAnswerTheirNameAndTheirIcon) {
  kovhost::ModelObject* set = Find("Cover/Annotation Set.1");
  KovVar<KovIAlias> alias(static_cast<KovBaseUnknown*>(set));
  KovVar<KovIIcon> icon(static_cast<KovBaseUnknown*>(set));
  ASSERT_TRUE(alias && icon);
  EXPECT_STREQ(alias->GetAlias().ConvertToChar(), "Annotation Set.1");
  // The string starts with a value so that the check below proves GetIconName clears it when no
  // icon is set, while still answering S_OK.
  KovString name("stale");
  EXPECT_EQ(icon->GetIconName(name), S_OK);
  EXPECT_STREQ(name.CastToCharPtr(), "") << "no icon of its own";
  set->SetProperty(kovhost::keys::Icon, std::string("I_PyxSet"));
  icon->GetIconName(name);
  EXPECT_STREQ(name.CastToCharPtr(), "I_PyxSet");
  // The alias is the object's name itself and not a separate label, so paths must use the new one
  // from here on.
  alias->SetAlias("Imported Set");
  EXPECT_EQ(set->Name(), "Imported Set");
  EXPECT_TRUE(Model::Current().Lookup("Cover/Imported Set").Found()) << "a new alias renames it";
}

}  // namespace
