// The schema creation command on the schema fixture: the sets it refuses, the report by status
// and catalog, the description OK writes (its keywords in order, bracketed by the catalog
// services' mode), the paths where no report can be shown (the command ends), a description not
// made or a commit that fails (answer 0), and the catalog read again after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovCatalogStore.h"
#include "KovDesigner.h"
#include "KovDlgNotify.h"
#include "KovFixtures.h"
#include "KovHostLoop.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovModelKeys.h"
#include "KovSchemaFixture.h"
#include "KovSchemaModel.h"
#include "KovTPSCmdInstanciateSchema.h"
#include "KovTPSCreateSchema.h"
#include "KovTTRS.h"
#include "KovUiLine.h"
#include "KovView.h"

namespace kovtpscreateschematest {

using kovtest::Ui;

constexpr char kWindow[] = "KovTPSCreateSchemaWnd";
constexpr char kBossSet[] = "Boss Template/Schema Set.1";
constexpr char kRibSet[] = "Boss Template/Rib Set.1";

class CreateSchemaTest : public kovtest::SchemaCommandTest {
 protected:
  static std::string FileText() {
    std::ifstream in(kovhost::CatalogFilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Catalogue(const std::string& path, const std::string& identifier) {
    kovhost::catalog::Contents contents;
    contents.descriptions.push_back({"Described", "Boss", identifier, path});
    ASSERT_EQ(kovhost::WriteCatalog(contents), S_OK);
  }
  KovTPSCreateSchema* Start() {
    return dynamic_cast<KovTPSCreateSchema*>(designer.start("KovTPSCreateSchema"));
  }
  // The report's text, or "" when it is not shown.
  static std::string Report() {
    std::string error;
    auto* notice = dynamic_cast<KovDlgNotify*>(kovhost::FindUiWidget(kWindow, error));
    return notice && notice->IsShown() ? kovhost::Utf8Of(notice->GetText()) : "";
  }
};

// Light and result sets are refused before the filter is asked; another set is taken exactly
// when the schema filter answers 1.
TEST_F(CreateSchemaTest, OnlyASetTheSchemaFilterAcceptsIsTaken) {
  auto* templ = At("Boss Template");
  for (kovhost::ModelObject* set :
       {static_cast<kovhost::ModelObject*>(new kovhost::LightSet("Light")),
        static_cast<kovhost::ModelObject*>(new kovhost::ResultSet("Result"))}) {
    templ->AddChild(set);
    set->Release();
  }
  struct Case {
    const char* path;
    bool filterAsked;
    bool taken;
  };
  const Case cases[] = {{"Boss Template/Light", false, false},
                        {"Boss Template/Result", false, false},
                        {kRibSet, true, false},  // its rib is not stamped yet
                        {"Base Plate/Annotation Set.1", true, false},
                        {kBossSet, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_NE(Start(), nullptr);
    const std::size_t mark = Journal().Mark();
    designer.pick(c.path);
    kovhost::RunLoop();
    EXPECT_EQ(Journal().LinesSince(mark, {"KovIPyxSchemaFilter::GetStatus"}).size(),
              c.filterAsked ? 1u : 0u);
    EXPECT_EQ(Journal().LinesSince(mark, {"CreateSchema"}).size(), c.taken ? 1u : 0u);
    designer.cancel();
    kovhost::RunLoop();
  }
  // Without the filter nothing is taken.
  Script().MakeComponentMissing(kovhost::ComponentFamily::Pyx, KovPyxComponent_SchemaFilter);
  ASSERT_NE(Start(), nullptr);
  const std::size_t mark = Journal().Mark();
  designer.pick(kBossSet);
  EXPECT_TRUE(Journal().LinesSince(mark, {"CreateSchema"}).empty());
}

// The report by status (created, updated, unchanged, any other) and by catalog (none, the set
// described among its identifier's descriptions or not), the catalog named.
TEST_F(CreateSchemaTest, TheReportSaysTheStatusAndWhetherTheCatalogDescribesTheSet) {
  struct Case {
    const char* what;
    void (*setup)(kovhost::Script&);
    const char* expected;
  };
  const Case cases[] = {
      {"created, not described", [](kovhost::Script&) {},
       "CreateSchema_Created|CreateSchema_ToAddInCatalog"},
      {"updated",
       [](kovhost::Script&) {
         At(kBossSet)->SetProperty(kovhost::keys::SchemaIdentifier, std::string("PyxOld"));
       },
       "CreateSchema_Updated|CreateSchema_ToAddInCatalog"},
      {"unchanged",
       [](kovhost::Script&) {
         At(kBossSet)->SetProperty(kovhost::keys::SchemaIdentifier,
                                   std::string(kovhost::schema::Identifier));
         At(kBossSet)->SetProperty(kovhost::keys::SchemaUdfType, std::string("Boss"));
       },
       "CreateSchema_Unchanged|CreateSchema_ToAddInCatalog"},
      {"another status",
       [](kovhost::Script& s) {
         s.Answer("KovITPSUdfSchemaServices::CreateSchema")
             .Status(S_OK)
             .Outputs(7, KovUnicodeString(), new KovUnicodeString("PyxS"),
                      static_cast<KovBaseUnknown*>(static_cast<KovIAlias*>(At(kBossSet))));
       },
       "CreateSchema_ToAddInCatalog"},
      {"described under its identifier",
       [](kovhost::Script&) { Catalogue(kBossSet, kovhost::schema::Identifier); },
       "CreateSchema_Created|CreateSchema_AlreadyInCatalog"},
      {"described under another identifier",
       [](kovhost::Script&) { Catalogue(kBossSet, "PyxOther"); },
       "CreateSchema_Created|CreateSchema_ToAddInCatalog"},
      {"another set described",
       [](kovhost::Script&) {
         Catalogue("Boss Template/Schema Set.2", kovhost::schema::Identifier);
       },
       "CreateSchema_Created|CreateSchema_ToAddInCatalog"},
      {"no catalog",
       [](kovhost::Script& s) {
         s.Answer("KovITPSUdfSchemaServices::GetSchemaCatalog").Status(E_FAIL);
       },
       "CreateSchema_Created|CreateSchema_NoCatalog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    kovhost::ResetCatalogStore();
    SetUp();
    c.setup(Script());
    ASSERT_NE(Start(), nullptr);
    designer.pick(kBossSet);
    kovhost::RunLoop();
    std::string expected, keys = c.expected;
    for (std::size_t at = 0; at != std::string::npos;) {
      std::size_t bar = keys.find('|', at);
      expected += Key(keys.substr(at, bar == std::string::npos ? bar : bar - at).c_str());
      at = bar == std::string::npos ? bar : bar + 1;
    }
    if (keys.find("NoCatalog") == std::string::npos) expected += "Tolerancing Schemas";
    EXPECT_EQ(Report(), expected);
  }
}

// OK writes one description named after the schema, "UF Type" then "Pyx Identifier", inside the
// catalog services' mode 0 then 1, and commits; described already, or without catalog, OK
// writes nothing; Cancel and the close box write nothing either.
TEST_F(CreateSchemaTest, OKWritesTheDescriptionOnceInTheKeywordsOrder) {
  ASSERT_NE(Start(), nullptr);
  designer.pick(kBossSet);
  kovhost::RunLoop();
  const std::size_t mark = Journal().Mark();
  ASSERT_EQ(Ui(std::string(kWindow) + " ok"), "");
  kovhost::RunLoop();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  const std::vector<std::string> order = {
      "PLMICLGCatalogServices::SetMode(0)",
      "KovITPSSchemaCatalog::CreateDescription(*, Schema Set.1)",
      "PLMICLGDescription::SetName(\"Schema Set.1\")",
      "PLMICLGDescription::SetKeywordValue(\"UF Type\", \"Boss\")",
      "PLMICLGDescription::SetKeywordValue(\"Pyx Identifier\", \"Pyx{*}\")",
      "PLMICLGCatalogServices::SetMode(1)",
      "KovITPSSchemaCatalog::Commit()"};
  const auto lines = Journal().LinesSince(
      mark, {"SetMode", "CreateDescription", "SetName", "SetKeywordValue", "Commit"});
  ASSERT_EQ(lines.size(), order.size());
  std::string why;
  EXPECT_TRUE(Journal().HasSubsequence(order, {}, &why)) << why;
  kovhost::catalog::Contents contents;
  ASSERT_TRUE(kovhost::ReadCatalog(contents));
  ASSERT_EQ(contents.descriptions.size(), 1u);
  EXPECT_EQ(contents.descriptions[0].name, "Schema Set.1");
  EXPECT_EQ(contents.descriptions[0].ufType, "Boss");
  EXPECT_EQ(contents.descriptions[0].pyxIdentifier, kovhost::schema::Identifier);
  EXPECT_EQ(contents.descriptions[0].path, kBossSet);

  // Again: unchanged and described, so OK, Cancel or close write nothing.
  const std::string file = FileText();
  for (const char* button : {"ok", "cancel", "close"}) {
    SCOPED_TRACE(button);
    ASSERT_NE(Start(), nullptr);
    designer.pick(kBossSet);
    kovhost::RunLoop();
    EXPECT_EQ(Report(), Key("CreateSchema_Unchanged") + Key("CreateSchema_AlreadyInCatalog") +
                            "Tolerancing Schemas");
    const std::size_t again = Journal().Mark();
    ASSERT_EQ(Ui(std::string(kWindow) + " " + button), "");
    kovhost::RunLoop();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_TRUE(Journal().LinesSince(again, {"SetMode", "Commit"}).empty());
    EXPECT_EQ(FileText(), file);
  }
}

// The designer's cancel with the report open takes the schema back; the report's Cancel keeps it.
TEST_F(CreateSchemaTest, TheDesignersCancelTakesTheSchemaBack) {
  for (bool designerCancel : {true, false}) {
    SCOPED_TRACE(designerCancel ? "designer's cancel" : "the report's Cancel");
    TearDown();
    SetUp();
    ASSERT_NE(Start(), nullptr);
    designer.pick(kBossSet);
    kovhost::RunLoop();
    ASSERT_TRUE(At(kBossSet)->Has(kovhost::keys::SchemaIdentifier));
    if (designerCancel)
      designer.cancel();
    else
      ASSERT_EQ(Ui(std::string(kWindow) + " cancel"), "");
    kovhost::RunLoop();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_EQ(At(kBossSet)->Has(kovhost::keys::SchemaIdentifier), !designerCancel);
  }
}

// A corrupted catalog is no catalog: OK writes nothing and the file stays byte for byte.
TEST_F(CreateSchemaTest, ACorruptedCatalogIsNeitherUsedNorRewritten) {
  const std::string corrupted = "KovCatalog 2\ndescription two fields\n";
  {
    std::ofstream out(kovhost::CatalogFilePath(), std::ios::binary);
    out << corrupted;
  }
  ASSERT_NE(Start(), nullptr);
  designer.pick(kBossSet);
  kovhost::RunLoop();
  EXPECT_EQ(Report(), Key("CreateSchema_Created") + Key("CreateSchema_NoCatalog"));
  ASSERT_EQ(Ui(std::string(kWindow) + " ok"), "");
  kovhost::RunLoop();
  EXPECT_EQ(FileText(), corrupted);
}

// A failed creation shows the services' message in its own notice and ends the command with
// nothing catalogued.
TEST_F(CreateSchemaTest, AFailedCreationShowsTheServicesMessageAndEnds) {
  Script()
      .Answer("KovITPSUdfSchemaServices::CreateSchema")
      .Status(E_FAIL)
      .Outputs(3, KovUnicodeString("Why it failed"));
  ASSERT_NE(Start(), nullptr);
  designer.pick(kBossSet);
  kovhost::RunLoop();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  const auto notices = kovhost::ShownNotices();
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back().name, "CreateSchemaReport");
  EXPECT_EQ(notices.back().text, "Why it failed");
  EXPECT_EQ(notices.back().title, Key("CreateSchemaReport"));
  EXPECT_EQ(notices.back().style, 0x10000000u);
  EXPECT_EQ(Report(), "");
  EXPECT_FALSE(kovhost::CatalogFileExists());
}

// Where no report can be shown the command ends at once (logged) instead of waiting with nothing
// visible to end it: no frame for a failed creation's notice, no services, a nameless catalog.
TEST_F(CreateSchemaTest, WithoutAReportToShowTheCommandEnds) {
  struct Case {
    const char* what;
    void (*setup)(kovhost::Script&);
  };
  const Case cases[] = {
      {"no frame for the failure's notice",
       [](kovhost::Script& s) {
         s.Answer("KovITPSUdfSchemaServices::CreateSchema").Status(E_FAIL);
         s.Answer("KovApplicationFrame::GetFrame").Returns(nullptr);
       }},
      {"no schema services",
       [](kovhost::Script& s) { s.MakeNamedComponentMissing("KovETPSUdfSchemaServices"); }},
      {"a catalog without a name",
       [](kovhost::Script& s) {
         s.Answer("KovITPSSchemaCatalog::GetCatalogObject").Status(E_FAIL);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    ASSERT_NE(Start(), nullptr);
    c.setup(Script());  // after the graph is built
    const std::size_t logged = Logged("error").size();
    designer.pick(kBossSet);
    kovhost::RunLoop();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_EQ(Report(), "");
    EXPECT_GT(Logged("error").size(), logged);
    EXPECT_FALSE(kovhost::CatalogFileExists());
  }
}

// No description made: nothing is committed, the mode is restored, the action answers 0. A
// failed commit answers 0 as well, the file as it was.
TEST_F(CreateSchemaTest, NoDescriptionOrAFailedCommitAnswersZero) {
  for (bool described : {false, true}) {
    SCOPED_TRACE(described ? "the commit fails" : "no description");
    TearDown();
    kovhost::ResetCatalogStore();
    SetUp();
    KovTPSCreateSchema* command = Start();
    ASSERT_NE(command, nullptr);
    designer.pick(kBossSet);
    kovhost::RunLoop();
    if (described)
      Script().Answer("KovITPSSchemaCatalog::Commit").Status(E_FAIL);
    else
      Script().Answer("KovITPSSchemaCatalog::CreateDescription").Status(E_FAIL);
    const std::size_t mark = Journal().Mark();
    const std::size_t logged = Logged("error").size();
    EXPECT_EQ(command->AddSchemaToCatalog(nullptr), 0);
    const auto lines = Journal().LinesSince(mark, {"SetMode", "Commit", "SetKeywordValue"});
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[described ? lines.size() - 2 : 1].find("SetMode(1)"), std::string::npos);
    EXPECT_EQ(Journal().LinesSince(mark, {"Commit"}).size(), described ? 1u : 0u);
    EXPECT_GT(Logged("error").size(), logged);
    EXPECT_FALSE(kovhost::CatalogFileExists());
  }
}

// A catalog file the host cannot write over stays whole, and the OK answers 0.
TEST_F(CreateSchemaTest, AFailedWriteLeavesTheFileWholeAndAnswersZero) {
  Catalogue("Boss Template/Schema Set.2", kovhost::schema::Identifier);
  const std::string before = FileText();
  std::filesystem::create_directory(kovhost::CatalogFilePath() + ".new");
  KovTPSCreateSchema* command = Start();
  ASSERT_NE(command, nullptr);
  designer.pick(kBossSet);
  kovhost::RunLoop();
  EXPECT_EQ(command->AddSchemaToCatalog(nullptr), 0);
  EXPECT_EQ(FileText(), before);
  std::filesystem::remove(kovhost::CatalogFilePath() + ".new");
}

// Names, identifiers and types of any characters round-trip through the catalog; what one host
// instance catalogues the instantiation window of the next one lists.
TEST_F(CreateSchemaTest, ACataloguedSchemaIsListedAfterARestart) {
  const std::string name = "Set \"one\"\ttab\\ \xC3\xA9" + std::string(300, 'x');
  dynamic_cast<kovhost::ModelObject*>(At(kBossSet))->SetName(name);
  const std::string path = "Boss Template/" + name;
  ASSERT_NE(Start(), nullptr);
  designer.pick(path);
  kovhost::RunLoop();
  ASSERT_EQ(Ui(std::string(kWindow) + " ok"), "");
  kovhost::RunLoop();
  HostTest::TearDown();
  kovhost::HostInstance::Open();
  ASSERT_TRUE(kovhost::LoadFixture("schema"));
  kovhost::catalog::Contents contents;
  ASSERT_TRUE(kovhost::ReadCatalog(contents));
  ASSERT_EQ(contents.descriptions.size(), 1u);
  EXPECT_EQ(contents.descriptions[0].name, name);
  EXPECT_EQ(contents.descriptions[0].path, path);
  designer.construct([] {
    KovVar<kovhost::TTRS> surface;
    surface.Attach(kovhost::MakeTTRS("TTRS:given", {At("Base Plate/Boss.1/Face.Top")}, 2));
    return new KovTPSCmdInstanciateSchema(surface.Get(), 0);
  });
  std::string error;
  EXPECT_NE(kovhost::DumpUi().find(kovhost::UiQuote(KovUnicodeString(name.c_str()))),
            std::string::npos)
      << kovhost::DumpUi();
  ASSERT_EQ(Ui("KovTPSInstanciateSchemaWindow cancel"), "");
}

}  // namespace kovtpscreateschematest
