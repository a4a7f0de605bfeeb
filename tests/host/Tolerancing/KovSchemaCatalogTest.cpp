// The catalog of tolerancing schemas in the catalog store: descriptions whose every field
// round-trips, read again by the next host instance, version 1 files still read, a corrupted file
// read all or nothing and never rewritten; the services over the schema fixture, each status
// tested before its out-arguments.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KovCatalogStore.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovIAlias.h"
#include "KovITPSSchemaCatalog.h"
#include "KovITPSUdfSchemaServices.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovOmbLifeCycleRootsBag.h"
#include "KovSchemaFixture.h"
#include "KovSchemaModel.h"
#include "KovTTRS.h"
#include "PLMICLGDescription.h"

namespace {

// Checks the catalog from both sides: what the services commit is compared with the bytes on disk,
// and files written by hand are opened through the services. Tests that open a catalog pass a life
// cycle bag along and empty it when they are done. Changes stay in memory until Commit writes
// them. Files are handled in binary mode, so line ends are not translated and whole texts can be
// compared; a file that cannot be opened reads as an empty text. The last test turns to the
// geometry of the schema fixture instead.
std::string FileText() {
  std::ifstream in(kovhost::CatalogFilePath(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces whatever the file held. The stream is closed on return, so the next reader finds the
// whole text.
void WriteFile(const std::string& text) {
  std::ofstream out(kovhost::CatalogFilePath(), std::ios::binary | std::ios::trunc);
  out << text;
}

class SchemaCatalogTest : public kovtest::SchemaServicesTest {
 protected:
  // The catalog through the services, or null (the status tested first).
  KovVar<KovITPSSchemaCatalog> Catalog(KovOmbLifeCycleRootsBag& bag, int create = 1) {
    KovVar<KovITPSSchemaCatalog> catalog;
    if (FAILED(services->GetSchemaCatalog(catalog.Out(), &bag, create))) return {};
    return catalog;
  }
};

TEST_F(SchemaCatalogTest, AnyNameAndKeywordRoundTripsAndOutlivesAHostRestart) {
  // Covers what the file format has to escape or carry at length: tab, line feed, quotes,
  // backslash, space, carriage return, a control byte and 10000 characters. The space after \x01
  // also ends the hex escape, which would otherwise take in the c of control.
  const std::string names[] = {"tab\there", "two\nlines", "\"quoted\" \\ back",
                               std::string(10000, 'n'), "\r\x01 control"};
  {
    // The inner block lets go of the bag, the catalog and the descriptions before the host is torn
    // down below.
    KovOmbLifeCycleRootsBag bag;
    KovVar<KovITPSSchemaCatalog> catalog = Catalog(bag);
    ASSERT_TRUE(catalog);
    for (const std::string& name : names) {
      KovVar<PLMICLGDescription> made;
      ASSERT_EQ(catalog->CreateDescription(made.Out(), nullptr), S_OK);
      ASSERT_TRUE(made);
      EXPECT_EQ(made->SetName(KovUnicodeString(name)), S_OK);
      EXPECT_EQ(made->SetKeywordValue("UF Type", KovUnicodeString(name + " type")), S_OK);
      EXPECT_EQ(made->SetKeywordValue("Pyx Identifier", KovUnicodeString("Pyx" + name)), S_OK);
      // Only the two keywords above are taken. A refused one does not spoil the description, which
      // is still committed with its other fields.
      EXPECT_EQ(made->SetKeywordValue("Other", KovUnicodeString("x")), E_INVALIDARG);
    }
    ASSERT_EQ(catalog->Commit(), S_OK);
    bag.Empty();
  }
  // Restarted: the store is the process's.
  services = KovVar<KovITPSUdfSchemaServices>();
  // The old host goes and a new one opens, so the contents compared below can only come from the
  // stored file.
  HostTest::TearDown();
  kovhost::HostInstance::Open();
  kovhost::catalog::Contents contents;
  ASSERT_TRUE(kovhost::ReadCatalog(contents));
  // Asserted before the loop, which indexes both lists together: descriptions come back in the
  // order they were made.
  ASSERT_EQ(contents.descriptions.size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(contents.descriptions[i].name, names[i]);
    EXPECT_EQ(contents.descriptions[i].ufType, names[i] + " type");
    EXPECT_EQ(contents.descriptions[i].pyxIdentifier, "Pyx" + names[i]);
  }
  // The keywords are written in their order: the type, then the identifier.
  const std::string text = FileText();
  EXPECT_EQ(text.rfind("KovCatalog 2\n", 0), 0u);
  // On disk a tab is written as \t and a space as \s, which keeps a record on one line with plain
  // spaces between its fields. The first name plus " type" is therefore looked for as
  // tab\there\stype.
  EXPECT_LT(text.find("tab\\there\\stype"), text.find("Pyxtab\\there"));
  ASSERT_TRUE(kovhost::LoadFixture("schema"));
}

TEST_F(SchemaCatalogTest, AMissingCatalogIsMadeEmptyAndNamedAndWrittenAtItsFirstCommit) {
  ASSERT_FALSE(kovhost::CatalogFileExists());
  KovOmbLifeCycleRootsBag bag;
  KovVar<KovITPSSchemaCatalog> none;
  // With create at 0 a missing file is a failure and gives no catalog; the same request with
  // create at 1 makes one.
  EXPECT_TRUE(FAILED(services->GetSchemaCatalog(none.Out(), &bag, 0)));
  EXPECT_FALSE(none);
  KovVar<KovITPSSchemaCatalog> catalog = Catalog(bag);
  ASSERT_TRUE(catalog);
  EXPECT_EQ(bag.Size(), 1);
  KovBaseUnknown_var named;
  ASSERT_EQ(catalog->GetCatalogObject(named.Out()), S_OK);
  KovIAlias_var alias(named.Get());
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->GetAlias(), KovUnicodeString("Tolerancing Schemas"));
  EXPECT_FALSE(kovhost::CatalogFileExists()) << "nothing is written before the commit";
  ASSERT_EQ(catalog->Commit(), S_OK);
  // A catalog with no entries and no descriptions is the header line alone.
  EXPECT_EQ(FileText(), "KovCatalog 2\n");
  EXPECT_FALSE(std::ifstream(kovhost::CatalogFilePath() + ".new")) << "the temporary is renamed";
  bag.Empty();
}

TEST_F(SchemaCatalogTest, AVersion1FileReadsAndKeepsItsEntriesWhenDescriptionsAreAdded) {
  // One entry with one node, the kind of record a version 1 file may hold.
  WriteFile("KovCatalog 1\nentry Finish\nnode 0 noa NOA.1 KovTPSNoa\nend\n");
  KovOmbLifeCycleRootsBag bag;
  KovVar<KovITPSSchemaCatalog> catalog = Catalog(bag);
  ASSERT_TRUE(catalog);
  KovVar<PLMICLGDescription> made;
  ASSERT_EQ(catalog->CreateDescription(made.Out(), nullptr), S_OK);
  made->SetName(KovUnicodeString("Boss Schema"));
  ASSERT_EQ(catalog->Commit(), S_OK);
  kovhost::catalog::Contents contents;
  // A description is a bad record under a version 1 header, so this read succeeds only if the
  // commit has also moved the file to version 2.
  ASSERT_TRUE(kovhost::ReadCatalog(contents));
  EXPECT_EQ(contents.entries.size(), 1u);
  EXPECT_EQ(contents.descriptions.size(), 1u);
  bag.Empty();
}

TEST_F(SchemaCatalogTest, ACorruptedFileIsReadAllOrNothingLoggedByLineAndNeverRewritten) {
  const char* good = "KovCatalog 2\ndescription A B Pyx{1} Boss\\sTemplate/Schema\\sSet.1\n";
  struct Case {
    const char* what;
    std::string text;
    const char* logged;
  };
  // Each text breaks one rule. A description has exactly four fields, so A B is short and A B C D
  // E is long; \z writes an empty field, which a name may not be; \q is no known escape; the
  // truncated text lacks only its last line feed; and a raw control byte is refused although an
  // escaped one is accepted.
  const Case cases[] = {
      {"a future version", "KovCatalog 3\n", "catalog.kovcat:1: bad header"},
      {"a short description", std::string(good) + "description A B\n", ":3: bad record"},
      {"a long description", std::string(good) + "description A B C D E\n", ":3: bad record"},
      {"a nameless description", "KovCatalog 2\ndescription \\z B C D\n", ":2: bad record"},
      {"a bad escape", "KovCatalog 2\ndescription A\\q B C D\n", ":2: bad record"},
      {"a description in version 1", "KovCatalog 1\ndescription A B C D\n", ":2: bad record"},
      {"a description in an entry",
       "KovCatalog 2\nentry E\nnode 0 noa A \\z\ndescription A B C D\nend\n", ":4: bad record"},
      {"truncated", std::string(good).substr(0, std::string(good).size() - 1), ":2: truncated"},
      {"not text", std::string("KovCatalog 2\ndescription A\x02 B C D\n"), ":2: not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(c.text);
    // Counted anew for each case, so that exactly one error per bad file is required, however many
    // came before.
    const std::size_t logged = Logged("error").size();
    KovOmbLifeCycleRootsBag bag;
    KovVar<KovITPSSchemaCatalog> catalog;
    EXPECT_TRUE(FAILED(services->GetSchemaCatalog(catalog.Out(), &bag, 1)));
    EXPECT_FALSE(catalog);
    EXPECT_EQ(bag.Size(), 0);
    ASSERT_EQ(Logged("error").size(), logged + 1);
    const std::string line = Logged("error").back();
    EXPECT_NE(line.find(c.logged), std::string::npos) << line;
    EXPECT_EQ(line.find('/'), std::string::npos) << "the file, not its directory: " << line;
    EXPECT_EQ(FileText(), c.text);
  }
  // A commit over a corrupted file is refused and leaves it as it was.
  KovOmbLifeCycleRootsBag bag;
  WriteFile("");
  KovVar<KovITPSSchemaCatalog> fresh;
  // With no file on disk the services make an empty catalog in memory. The bad header is written
  // only after that, so Commit has to look at the file again before replacing it.
  std::remove(kovhost::CatalogFilePath().c_str());
  ASSERT_EQ(services->GetSchemaCatalog(fresh.Out(), &bag, 1), S_OK);
  WriteFile("KovCatalog 9\n");
  EXPECT_EQ(fresh->Commit(), E_FAIL);
  EXPECT_EQ(FileText(), "KovCatalog 9\n");
  bag.Empty();
}

TEST_F(SchemaCatalogTest, DescriptionsAreFoundByIdentifierAndAGoneObjectStaysListed) {
  // Two records share the identifier of the fixture and one has another. Of the two, the second
  // points to a path that is not in the model.
  WriteFile(std::string("KovCatalog 2\n") + "description S1 Boss " + kovhost::schema::Identifier +
            " Boss\\sTemplate/Schema\\sSet.1\n" + "description Gone Boss " +
            kovhost::schema::Identifier + " Gone/Schema\\sSet.1\n" +
            "description Rib Rib Pyx{other} Rib/Schema\\sSet.1\n");
  KovOmbLifeCycleRootsBag bag;
  KovVar<KovITPSSchemaCatalog> catalog = Catalog(bag);
  ASSERT_TRUE(catalog);
  KovListValKovBaseUnknown_var found;
  ASSERT_EQ(services->FindSchemaDescriptions(catalog.Get(),
                                             KovUnicodeString(kovhost::schema::Identifier), found),
            S_OK);
  ASSERT_EQ(found.Size(), 2);
  // The list counts from 1, so its two items are at 1 and 2.
  PLMICLGDescription_var first(found[1].Get()), gone(found[2].Get());
  ASSERT_TRUE(first && gone);
  KovBaseUnknown_var object;
  ASSERT_EQ(first->GetObject(object.Out()), S_OK);
  EXPECT_EQ(object.Get(), static_cast<KovBaseUnknown*>(At("Boss Template/Schema Set.1")));
  KovBaseUnknown_var none;
  // The search matches on the identifier without needing the object, so the loss shows only here,
  // as a failed call and a null result.
  EXPECT_TRUE(FAILED(gone->GetObject(none.Out())));
  EXPECT_FALSE(none);
  bag.Empty();
}

TEST_F(SchemaCatalogTest, TheServicesFindTheInstanceItsIdentifierFacesAndReroot) {
  kovhost::ModelObject* face = At("Base Plate/Boss.2/Face.Side");
  ASSERT_NE(face, nullptr);
  KovVar<kovhost::TTRS> ttrs;
  // Attach takes over the reference MakeTTRS returns. The services are asked through the first RGE
  // of the TTRS, and from it they find the instance that owns the face.
  ttrs.Attach(kovhost::MakeTTRS("TTRS:side", {face}, 2));
  kovhost::RGE* rge = ttrs->GetRGEs().front();
  KovISpecObject_var instance;
  ASSERT_EQ(services->GetUdfInstance(rge, instance), S_OK);
  // The object is cast to its instance class first and then to the interface, so that both sides
  // point to the same base.
  EXPECT_EQ(instance.Get(), static_cast<KovISpecObject*>(
                                dynamic_cast<kovhost::UdfInstance*>(At("Base Plate/Boss.2"))));
  KovBaseUnknown* context = nullptr;
  KovISpecObject_var again;
  ASSERT_EQ(services->GetUdfInstanceAndContext(rge, &context, again), S_OK);
  EXPECT_EQ(again.Get(), instance.Get());
  ASSERT_NE(context, nullptr);
  // The context comes back as a raw pointer with a reference the caller has to give up, unlike the
  // instance, which its handle releases.
  context->Release();

  KovIMfGeometryAccess_var geometry(instance.Get());
  KovUnicodeString* identifier = nullptr;
  ASSERT_EQ(services->GetIdentifier(geometry, &identifier, nullptr), S_OK);
  ASSERT_NE(identifier, nullptr);
  EXPECT_EQ(*identifier, KovUnicodeString(kovhost::schema::Identifier));
  // The identifier is a single string object made for the caller, hence plain delete.
  delete identifier;
  KovIUnknownList* faces = nullptr;
  ASSERT_EQ(services->GetFaces(geometry, &faces, 0), S_OK);
  int count = 0;
  faces->GetCount(&count);
  EXPECT_EQ(count, 2);
  faces->Release();

  // A geometry of no instance is none: the face of the plate.
  KovVar<kovhost::TTRS> plate;
  // This face hangs directly under the plate with no user feature instance between them, so the
  // search finds nothing and leaves the handle empty.
  plate.Attach(kovhost::MakeTTRS("TTRS:plate", {At("Base Plate/Face.Top")}, 2));
  KovISpecObject_var nothing;
  EXPECT_TRUE(FAILED(services->GetUdfInstance(plate->GetRGEs().front(), nothing)));
  EXPECT_FALSE(nothing);

  KovBaseUnknown_var frame;
  // The first set has no frame to reroot on, so the call fails and frame stays null, ready for the
  // second set, whose frame lies in its front view.
  EXPECT_TRUE(FAILED(services->GetRerootReferenceFrame(
      dynamic_cast<kovhost::SchemaSet*>(At("Boss Template/Schema Set.1")), frame.Out())));
  EXPECT_FALSE(frame);
  ASSERT_EQ(services->GetRerootReferenceFrame(
                dynamic_cast<kovhost::SchemaSet*>(At("Boss Template/Schema Set.2")), frame.Out()),
            S_OK);
  EXPECT_EQ(frame.Get(), static_cast<KovBaseUnknown*>(
                             At("Boss Template/Schema Set.2/Front View.1/Reference Frame.1")));
}

}  // namespace
