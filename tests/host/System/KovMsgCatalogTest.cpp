// Message catalogs: the text names its catalog, key and parameters in order; a catalog a script
// makes absent answers the caller's default text and refuses to load.
#include <gtest/gtest.h>

#include "KovCallDepth.h"
#include "KovHostTest.h"
#include "KovMsgCatalog.h"

namespace {

using kovtest::HostTest;

// Catalogs need no host instance: strings are made while libraries load.
TEST(KovMsgCatalogTest, TheTextNamesCatalogKeyAndParametersInOrder) {
  struct Case {
    const char* catalog;
    const char* key;
    KovListValKovUnicodeString parameters;
    KovUnicodeString defaultText;
    KovUnicodeString expected;
  };
  const Case cases[] = {
      {"KovTPSCommand",
       "KovTPS.AnnotationNonEditable",
       {},
       {},
       "KovTPSCommand:KovTPS.AnnotationNonEditable"},
      {"KovHoxHyperlinkDlg",
       "CommentCreated",
       {L"Pièce.1"},
       {},
       "KovHoxHyperlinkDlg:CommentCreated[Pièce.1]"},
      {"KovTPSCmdTolSchema",
       "UpgradeUdf_UncompleteWarning",
       {"UF.1", "UF.2"},
       {},
       "KovTPSCmdTolSchema:UpgradeUdf_UncompleteWarning[UF.1,UF.2]"},
      {"Cat", "Key", {"p2", "p1"}, {}, "Cat:Key[p2,p1]"},
      // A present catalog has the key: the default text is not used.
      {"KovTPSCmdCreateExtractionView",
       "KovTPSCmdCreateExtractionView.Sketcher.Message",
       {},
       "fallback",
       "KovTPSCmdCreateExtractionView:KovTPSCmdCreateExtractionView.Sketcher.Message"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(KovMsgCatalog::BuildMessage(c.catalog, c.key, c.parameters, c.defaultText),
              c.expected);
  }
  EXPECT_EQ(KovMsgCatalog::BuildMessage("General", "EDIT.Title"), "General:EDIT.Title");
}

TEST_F(HostTest, AnAbsentCatalogAnswersTheDefaultTextAndDoesNotLoad) {
  Script().Answer("KovMsgCatalog::LoadMsgCatalog").Returns(false).Times(3);
  EXPECT_FALSE(KovMsgCatalog::LoadMsgCatalog("KovTPSNoaWnd"));
  EXPECT_TRUE(KovMsgCatalog::BuildMessage("KovTPSNoaWnd", "NoaFrameReference").IsNull());
  EXPECT_EQ(KovMsgCatalog::BuildMessage("KovTPSNoaWnd", "NoaFrameReference", {"p"}, L"Défaut"),
            L"Défaut");
  // Only those three lookups were answered: the next catalog is there.
  EXPECT_TRUE(KovMsgCatalog::LoadMsgCatalog("KovTPSCommand"));
  EXPECT_EQ(KovMsgCatalog::BuildMessage("KovTPSCommand", "K"), "KovTPSCommand:K");
  EXPECT_TRUE(Journal().HasSubsequence({"KovMsgCatalog::LoadMsgCatalog(\"KovTPSNoaWnd\")",
                                        "KovMsgCatalog::LoadMsgCatalog(\"KovTPSNoaWnd\")",
                                        "KovMsgCatalog::LoadMsgCatalog(\"KovTPSNoaWnd\")",
                                        "KovMsgCatalog::LoadMsgCatalog(\"KovTPSCommand\")"}))
      << testing::PrintToString(Journal().Lines());
}

TEST_F(HostTest, CatalogsAreAbsentOnlyToTheLibraryOfTheInstanceThatScriptedIt) {
  Script().Answer("KovMsgCatalog::LoadMsgCatalog").Returns(false);
  EXPECT_TRUE(KovMsgCatalog::BuildMessage("KovTPSCmdTolSchema", "KovTPSUpgradeUdf").IsNull());
  {
    // The host's own messages still find their catalog.
    kovhost::CallScope host;
    EXPECT_EQ(KovMsgCatalog::BuildMessage("KovTPSCmdTolSchema", "KovTPSUpgradeUdf"),
              "KovTPSCmdTolSchema:KovTPSUpgradeUdf");
  }
  ASSERT_TRUE(kovhost::HostInstance::Close().Clean());
  kovhost::HostInstance::Open();
  EXPECT_TRUE(KovMsgCatalog::LoadMsgCatalog("KovTPSCmdTolSchema"));
  EXPECT_EQ(KovMsgCatalog::BuildMessage("KovTPSCmdTolSchema", "KovTPSUpgradeUdf"),
            "KovTPSCmdTolSchema:KovTPSUpgradeUdf");
}

}  // namespace
