// The services' making of a schema from a set and the schema filter: only a schema set whose
// annotations lie on one user feature stamped with one identifier becomes a schema; created,
// updated or unchanged by what the set already carries; the schema is the set, identified.
#include <gtest/gtest.h>

#include <string>

#include "KovIPyxSchemaFilter.h"
#include "KovIPyxSet.h"
#include "KovITPSUdfSchema.h"
#include "KovITPSUdfSchemaServices.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovSchemaFixture.h"
#include "KovSchemaModel.h"

namespace schemacreationtest {

class SchemaCreationTest : public kovtest::SchemaServicesTest {
 protected:
  void SetUp() override {
    SchemaServicesTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(KovPyxInstantiateComponent(KovPyxComponent_SchemaFilter, IID_KovIPyxSchemaFilter,
                                         reinterpret_cast<void**>(filter.Out())),
              S_OK);
  }
  void TearDown() override {
    filter = KovVar<KovIPyxSchemaFilter>();
    SchemaServicesTest::TearDown();
  }
  struct Made {
    HRESULT hr = E_FAIL;
    int status = -1;
    std::string message, identifier;
    bool schema = false;
  };
  Made Create(const std::string& path) {
    Made made;
    KovUnicodeString message;
    KovUnicodeString* identifier = nullptr;
    KovBaseUnknown* schema = nullptr;
    made.hr = services->CreateSchema(KovIPyxSet_var(static_cast<KovIAlias*>(At(path))), made.status,
                                     message, &identifier, &schema);
    made.message = kovhost::Utf8Of(message);
    if (identifier) made.identifier = kovhost::Utf8Of(*identifier);
    delete identifier;
    made.schema = schema != nullptr;
    if (schema) schema->Release();
    return made;
  }
  int Status(const std::string& path) {
    int status = -1;
    EXPECT_EQ(filter->GetStatus(static_cast<KovIAlias*>(At(path)), status), S_OK);
    return status;
  }
  KovVar<KovIPyxSchemaFilter> filter;
};

// Created, then unchanged; updated when the identifier changed or the set needs an update.
TEST_F(SchemaCreationTest, CreatedUnchangedOrUpdatedByWhatTheSetCarries) {
  const std::string set = "Boss Template/Schema Set.1";
  Made first = Create(set);
  EXPECT_EQ(first.hr, S_OK);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.identifier, kovhost::schema::Identifier);
  EXPECT_TRUE(first.schema);
  EXPECT_EQ(Create(set).status, 2);
  At(set)->SetProperty(kovhost::keys::SchemaNeedsUpdate, true);
  EXPECT_EQ(Create(set).status, 1);
  EXPECT_FALSE(At(set)->Has(kovhost::keys::SchemaNeedsUpdate));
  EXPECT_EQ(Create(set).status, 2);
  At(set)->SetProperty(kovhost::keys::SchemaIdentifier, std::string("PyxOld"));
  EXPECT_EQ(Create(set).status, 1);
  KovITPSUdfSchema_var schema(static_cast<KovIAlias*>(At(set)));
  ASSERT_TRUE(schema);
  KovUnicodeString identifier, type;
  ASSERT_EQ(schema->GetIdentification(identifier, type), S_OK);
  EXPECT_EQ(kovhost::Utf8Of(identifier), kovhost::schema::Identifier);
  EXPECT_EQ(kovhost::Utf8Of(type), "Boss");
}

// What the filter refuses, the services cannot make: not on one stamped user feature, or no
// schema set; the message says why and nothing is written.
TEST_F(SchemaCreationTest, OnlyASchemaSetOnOneStampedUserFeatureBecomesASchema) {
  struct Case {
    const char* what;
    const char* path;
    void (*setup)();
    int filter;
    bool made;
  };
  const Case cases[] = {
      {"on the stamped boss", "Boss Template/Schema Set.2", [] {}, 1, true},
      {"on the rib, not stamped", "Boss Template/Rib Set.1", [] {}, 0, false},
      {"on the rib, one face unstamped", "Boss Template/Rib Set.1",
       [] {
         for (const char* face :
              {"Rib Body.1/Face.Top", "Rib Body.1/Face.Side", "Rib Web.1/Face.Front"})
           At(std::string("Boss Template/Rib/") + face)
               ->SetProperty(kovhost::keys::PyxAttribute, std::string("PyxR"));
       },
       0, false},
      {"on two identifiers", "Boss Template/Rib Set.1",
       [] {
         int n = 0;
         for (const char* face : {"Rib Body.1/Face.Top", "Rib Body.1/Face.Side",
                                  "Rib Web.1/Face.Front", "Rib Web.1/Face.Round"})
           At(std::string("Boss Template/Rib/") + face)
               ->SetProperty(kovhost::keys::PyxAttribute, std::string(n++ ? "PyxR" : "PyxS"));
       },
       0, false},
      {"no annotation on a user feature", "Base Plate/Annotation Set.1", [] {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.setup();
    EXPECT_EQ(Status(c.path), c.filter);
    Made made = Create(c.path);
    EXPECT_EQ(SUCCEEDED(made.hr), c.made);
    EXPECT_EQ(made.schema, c.made);
    EXPECT_EQ(made.message.empty(), c.made);
    EXPECT_EQ(At(c.path)->Has(kovhost::keys::SchemaIdentifier), c.made);
  }
}

}  // namespace schemacreationtest
