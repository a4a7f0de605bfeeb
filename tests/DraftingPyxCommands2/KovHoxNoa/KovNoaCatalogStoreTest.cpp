// The NOA reference kept in the catalog store: stored as a self-contained copy, read back across
// a host restart, instantiated from its materialised copy; any name round-trips; a corrupted
// file is read all or nothing, logged with its file and line, and never rewritten.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "KovCatalogStore.h"
#include "KovModelKeys.h"
#include "KovTPSCmdNoaInstantiation.h"
#include "NoaTestSupport.h"

namespace {

using noatest::NoaTest;

// Binary mode keeps line ends as stored, so the result can be compared byte for byte with what was
// written. A file that can't be opened gives an empty string.
std::string FileText() {
  std::ifstream in(kovhost::CatalogFilePath(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole file. The string is written by its length, so a NUL inside it reaches the
// file too.
void WriteFile(const std::string& text) {
  std::ofstream out(kovhost::CatalogFilePath(), std::ios::binary | std::ios::trunc);
  out << text;
}

class NoaCatalog : public NoaTest {
 protected:
  static std::string ReferencePath() { return std::string(noatest::kFrontView) + "/NOA.1"; }
  // Reads the file anew on each call. A failed read is a non-fatal EXPECT because gtest's ASSERT
  // macros need a void function; the caller then gets whatever was filled in.
  std::vector<kovhost::catalog::Entry> Entries() {
    std::vector<kovhost::catalog::Entry> entries;
    EXPECT_TRUE(kovhost::ReadCatalog(entries));
    return entries;
  }
};

TEST_F(NoaCatalog, AStoredReferenceOutlivesAHostRestartAndIsInstantiated) {
  ASSERT_EQ(kovhost::AddToCatalog(Reference(), "Finish"), S_OK);
  // Restarted: the store is the process's, not the instance's.
  designer.cancel();
  // gtest runs TearDown again after the body, so a new instance has to be open by then.
  HostTest::TearDown();
  kovhost::HostInstance::Open();
  ASSERT_TRUE(kovhost::LoadFixture("noa"));
  kovhost::SetSetting("KovTPSEditor", "DisableTemplateCreation", 0);
  ASSERT_EQ(Entries().size(), 1u);
  // Taken after the restart, since it is the baseline both for starting the command and for the
  // undo at the end.
  const std::string before = Dump();
  EXPECT_EQ(designer.useCatalogEntry("Finish", "KovPyxInstantiateNoaStr"), "");
  ASSERT_NE(dynamic_cast<KovTPSCmdNoaInstantiation*>(designer.activeCommand()), nullptr);
  // The catalog document is no part of the model.
  EXPECT_EQ(Dump(), before);
  ASSERT_TRUE(designer.pick("Bracket/Face.Bottom"));
  ASSERT_EQ(Ui("KovTPSNoaWnd ok"), "");
  kovhost::RunLoop();
  kovhost::Annotation* instance = Made();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->Text(kovhost::keys::NoaType), "Surface finish");
  EXPECT_EQ(instance->Text(kovhost::keys::NoaInstanceOf), "NOA.1");
  ASSERT_NE(instance->FindChild("Ditto of Detail.2"), nullptr);
  // A single undo has to take back the whole instance, its ditto included.
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(Dump(), before);
}

TEST_F(NoaCatalog, NamesAndUsagesTheCatalogDoesNotListAreRefused) {
  ASSERT_EQ(kovhost::AddToCatalog(Reference(), "Finish"), S_OK);
  const std::string before = Dump();
  // A refusal is a non-empty return. The first call has an unknown name, the second a stored name
  // with a usage that isn't offered.
  EXPECT_NE(designer.useCatalogEntry("Other", "KovPyxInstantiateNoaStr"), "");
  EXPECT_NE(designer.useCatalogEntry("Finish", "Edit"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Dump(), before);
  // What does not answer the catalog integration is not stored.
  EXPECT_EQ(
      kovhost::AddToCatalog(kovhost::Model::Current().Lookup("Bracket/Face.Top").Leaf(), "Face"),
      E_NOINTERFACE);
  EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(NoaCatalog, AnyNameRoundTripsAndAStoredNameIsReplaced) {
  // The names hold the characters the file format itself uses: spaces and line ends between fields
  // and records, the backslash of its escapes, and a literal \z like the one written in node
  // records.
  const std::string names[] = {
      "plain", "with space", "tab\there", "line\nend\r\n",        "quote \" and \\",
      "\\z",   "",           "é ü 中",    std::string(10000, 'n')};
  for (const std::string& name : names) ASSERT_EQ(kovhost::AddToCatalog(Reference(), name), S_OK);
  // Changed before storing again, so that the replaced entry can be told from the first one.
  Reference()->SetProperty(kovhost::keys::NoaType, std::string("typed \t\n\\ anew"));
  ASSERT_EQ(kovhost::AddToCatalog(Reference(), "plain"), S_OK);
  std::vector<kovhost::catalog::Entry> entries = Entries();
  // Ten stores under nine different names leave nine entries, and the replaced "plain" keeps its
  // place at index 0.
  ASSERT_EQ(entries.size(), std::size(names));
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].name, names[i]);
  const auto& properties = entries[0].roots.front().properties;
  EXPECT_NE(std::find(properties.begin(), properties.end(),
                      std::pair<std::string, kovhost::PropertyValue>(
                          kovhost::keys::NoaType, std::string("typed \t\n\\ anew"))),
            properties.end());
}

TEST_F(NoaCatalog, ACorruptedFileIsReadAllOrNothingAndNeverRewritten) {
  ASSERT_EQ(kovhost::AddToCatalog(Reference(), "Finish"), S_OK);
  const std::string good = FileText();
  struct Case {
    const char* what;
    std::string text;
    const char* logged;
  };
  // Cutting 2 bytes breaks the last "end" line, while cutting 4 removes it whole and leaves the
  // entry open. "not text" passes its length, 13 + 9 = 22, because a plain literal would stop at
  // the NUL. "too large" exceeds the limit by the header's 13 bytes and the final newline.
  const Case cases[] = {
      {"bad header", "KovCatalog 3\n" + good.substr(good.find('\n') + 1),
       "catalog.kovcat:1: bad header"},
      {"empty", "", "catalog.kovcat:1: bad header"},
      {"bad record", good + "entry\n", "bad record"},
      {"unknown record", "KovCatalog 1\nentry A\nnode 0 noa A \\z\nwhat\nend\n", ":4: bad record"},
      {"a node too deep", "KovCatalog 1\nentry A\nnode 0 noa A \\z\nnode 2 x y \\z\nend\n",
       ":4: bad record"},
      {"a bad number", "KovCatalog 1\nentry A\nnode 0 noa A \\z\nprop x d nan\nend\n",
       ":4: bad record"},
      {"a bad escape", "KovCatalog 1\nentry A\\q\nnode 0 noa A \\z\nend\n", ":2: bad record"},
      {"a name twice",
       "KovCatalog 1\nentry A\nnode 0 noa A \\z\nend\nentry A\nnode 0 noa A \\z\nend\n",
       ":5: entry listed twice"},
      {"truncated in a line", good.substr(0, good.size() - 2), "truncated"},
      {"truncated in an entry", good.substr(0, good.size() - 4), "truncated"},
      {"not text", std::string("KovCatalog 1\nentry A\0\n", 22), ":2: not text"},
      {"too large", "KovCatalog 1\n" + std::string(kovhost::catalog::kMaxFileBytes, 'x') + "\n",
       ":1: over"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(c.text);
    // Counted anew for each case, as the calls further down may log as well.
    const std::size_t logged = Logged("error").size();
    std::vector<kovhost::catalog::Entry> entries;
    EXPECT_FALSE(kovhost::ReadCatalog(entries));
    // Holds for "bad record" too, where a complete entry comes before the broken one.
    EXPECT_TRUE(entries.empty());
    ASSERT_EQ(Logged("error").size(), logged + 1);
    EXPECT_NE(Logged("error").back().find(c.logged), std::string::npos) << Logged("error").back();
    // Nothing offered, the library never asked, the file left as it is.
    EXPECT_EQ(designer.useCatalogEntry("Finish", "KovPyxInstantiateNoaStr"), "");
    // The empty return above doesn't prove that a command started, so this is checked separately.
    EXPECT_EQ(designer.activeCommand(), nullptr);
    // Storing fails as well, instead of replacing the unreadable file with a new one.
    EXPECT_EQ(kovhost::AddToCatalog(Reference(), "Other"), E_FAIL);
    EXPECT_EQ(FileText(), c.text);
  }
}

TEST_F(NoaCatalog, AnEntryThatWillNotMaterialiseIsAHostError) {
  // Both entries are well-formed records, unlike the corrupted ones above. A has a face as its
  // root; B has a NOA root with a solid below it.
  WriteFile(
      "KovCatalog 1\nentry A\nnode 0 face Face.Top \\z\nend\n"
      "entry B\nnode 0 noa B KovTPSNoa\nnode 1 solid S \\z\nend\n");
  for (const char* name : {"A", "B"}) {
    // Taken per name, so each entry must log its own single error.
    const std::size_t logged = Logged("error").size();
    EXPECT_EQ(designer.useCatalogEntry(name, "KovPyxInstantiateNoaStr"), "");
    EXPECT_EQ(Logged("error").size(), logged + 1);
    EXPECT_EQ(designer.activeCommand(), nullptr);
  }
}

}  // namespace
