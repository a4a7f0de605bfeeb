// What the library reads back of the toolkit's file services and of the host's main window: the
// extension of a dropped file's name, and windows opened under a main window that `dump ui` does
// not list itself.
#include "DialogTestSupport.h"
#include "KovApplicationFrame.h"
#include "KovDlgServices.h"
#include "KovModelDump.h"

namespace {

using dialogtest::DialogTest;

TEST_F(DialogTest, TheExtensionIsWhatFollowsTheLastDotOfTheFilesName) {
  struct Case {
    const char* path;
    const char* extension;
  } cases[] = {{"notes.txt", "txt"},
               {"/home/designer/NOTES.TXT", "TXT"},
               {"archive.tar.gz", "gz"},
               {"notes", ""},
               {"notes.", ""},
               {"/work/v1.2/notes", ""},
               {"C:\\parts\\rev.b\\notes", ""},
               {".profile", "profile"},
               {"", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(KovDlgServices::GetFileExtensionName(c.path), KovUnicodeString(c.extension))
        << c.path;
}

TEST_F(DialogTest, AWindowUnderTheMainWindowIsListedAsAWindowOfItsOwn) {
  KovDialog* mainWindow = KovApplicationFrame::GetFrame()->GetMainWindow();
  ASSERT_NE(mainWindow, nullptr);
  EXPECT_EQ(mainWindow->GetName(), KovString("MainWindow"));
  EXPECT_EQ(KovApplicationFrame::GetFrame()->GetMainWindow(), mainWindow) << "one main window";
  auto* window = new KovDlgDialog(mainWindow, "Panel", 0xC01);
  window->SetVisibility(KovDlgShow);
  EXPECT_EQ(window->GetParent(), mainWindow);
  EXPECT_EQ(DumpUi().rfind("  window \"Panel\"", 0), 0u) << DumpUi();
  EXPECT_EQ(DumpUi().find("MainWindow"), std::string::npos);
  EXPECT_EQ(Ui("Panel ok"), "");
}

}  // namespace
