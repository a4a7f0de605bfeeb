// Message catalogs: the text names its catalog, key and parameters in order; an absent
// catalog answers the caller's default text and refuses to load.
#include <gtest/gtest.h>

#include "KovMsgCatalog.h"

namespace {

class KovMsgCatalogTest : public testing::Test {
 protected:
  // Catalogs are process-wide: every test starts and ends with all of them present.
  void SetUp() override { kovhost::ResetMessageCatalogs(); }
  void TearDown() override { kovhost::ResetMessageCatalogs(); }
};

TEST_F(KovMsgCatalogTest, TheTextNamesCatalogKeyAndParametersInOrder) {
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

TEST_F(KovMsgCatalogTest, AnAbsentCatalogAnswersTheDefaultTextAndDoesNotLoad) {
  kovhost::SetCatalogAvailable("KovTPSNoaWnd", false);
  EXPECT_FALSE(KovMsgCatalog::LoadMsgCatalog("KovTPSNoaWnd"));
  EXPECT_TRUE(KovMsgCatalog::BuildMessage("KovTPSNoaWnd", "NoaFrameReference").IsNull());
  EXPECT_EQ(KovMsgCatalog::BuildMessage("KovTPSNoaWnd", "NoaFrameReference", {"p"}, L"Défaut"),
            L"Défaut");
  // Only that catalog is gone.
  EXPECT_TRUE(KovMsgCatalog::LoadMsgCatalog("KovTPSCommand"));
  EXPECT_EQ(KovMsgCatalog::BuildMessage("KovTPSCommand", "K"), "KovTPSCommand:K");
}

TEST_F(KovMsgCatalogTest, CatalogsComeBackOneByOneOrAllAtOnce) {
  kovhost::SetCatalogAvailable("KovTPSNoaWnd", false);
  kovhost::SetCatalogAvailable("KovTPSCmdTolSchema", false);
  kovhost::SetCatalogAvailable("KovTPSNoaWnd", true);
  EXPECT_TRUE(KovMsgCatalog::LoadMsgCatalog("KovTPSNoaWnd"));
  EXPECT_FALSE(KovMsgCatalog::LoadMsgCatalog("KovTPSCmdTolSchema"));
  kovhost::ResetMessageCatalogs();
  EXPECT_TRUE(KovMsgCatalog::LoadMsgCatalog("KovTPSCmdTolSchema"));
  EXPECT_EQ(KovMsgCatalog::BuildMessage("KovTPSCmdTolSchema", "KovTPSUpgradeUdf"),
            "KovTPSCmdTolSchema:KovTPSUpgradeUdf");
}

}  // namespace
