// Settings and preferences as callers rely on them: a missing repository or a failed read keeps
// the caller's preset; booleans read as one byte; preferences outlive a host restart once saved.
#include <gmock/gmock.h>

#include "KovHostTest.h"
#include "KovSettingRepository.h"
#include "KovSysLog.h"

namespace {

using kovtest::HostTest;

TEST_F(HostTest, SettingReadsKeepThePresetWhenTheyCannotRead) {
  struct Case {
    const char* name;
    void (*prepare)();
    double expected;
  } cases[] = {
      {"present", [] {}, 35.5},
      {"repository missing", [] { kovhost::MakeRepositoryUnavailable("KovTPSEditor"); }, 20.0},
      {"read fails",
       [] { kovhost::MakeSettingReadFail("KovTPSEditor", "TPS_ANNOT_DEFAULTANNOTDIST_SETTING"); },
       20.0},
      {"absent key",
       [] { kovhost::RemoveSetting("KovTPSEditor", "TPS_ANNOT_DEFAULTANNOTDIST_SETTING"); }, 20.0},
  };
  for (auto& c : cases) {
    kovhost::MakeRepositoryUnavailable("KovTPSEditor", false);
    kovhost::MakeSettingReadFail("KovTPSEditor", "TPS_ANNOT_DEFAULTANNOTDIST_SETTING", false);
    kovhost::SetSetting("KovTPSEditor", "TPS_ANNOT_DEFAULTANNOTDIST_SETTING", 35.5);
    c.prepare();
    double distance = 20.0;
    if (KovSysSettingRepository* repo = KovSysSettingRepository::GetRepository("KovTPSEditor"))
      repo->ReadAttr("TPS_ANNOT_DEFAULTANNOTDIST_SETTING", &distance, 1);
    EXPECT_EQ(distance, c.expected) << c.name;
  }
}

// An instance starts with what an installation ships: the editor's "DisableTemplateCreation" is
// there, at 0, until a test takes it away.
TEST_F(HostTest, AnInstanceShipsTheTemplateCreationSetting) {
  KovSettingRepository* repo = KovSettingRepository::GetRepository("KovTPSEditor", 0, 1, nullptr);
  ASSERT_NE(repo, nullptr);
  int disabled = 7;
  EXPECT_EQ(repo->ReadSetting("DisableTemplateCreation", &disabled, 1), 1);
  EXPECT_EQ(disabled, 0);
  kovhost::RemoveSetting("KovTPSEditor", "DisableTemplateCreation");
  EXPECT_NE(repo->ReadSetting("DisableTemplateCreation", &disabled, 1), 1) << "taken away";
}

TEST_F(HostTest, BooleanSettingsReadAsOneByte) {
  kovhost::SetSetting("Assembly", "autoSwitchMode", 1);
  unsigned char flag = 7;
  KovSettingRepository* repo = KovSettingRepository::GetRepository("Assembly", 0, 1, nullptr);
  ASSERT_NE(repo, nullptr);
  EXPECT_EQ(repo->ReadSetting("autoSwitchMode", &flag, 1), 1);
  EXPECT_EQ(flag, 1);
  int missing = 4;
  EXPECT_EQ(repo->ReadSetting("noSuchSetting", &missing, 1), 0);
  EXPECT_EQ(missing, 4);
  char byte = 0;
  EXPECT_EQ(repo->ReadSetting("autoSwitchMode", &byte, 1), 1);
  // The repository is the receiver; what a read leaves in its value is journaled, a byte as a
  // number.
  EXPECT_THAT(Journal().Lines({"ReadSetting"}),
              ::testing::ElementsAre(
                  "Assembly: KovSettingRepository::ReadSetting(\"autoSwitchMode\", 1, 1)",
                  "Assembly: KovSettingRepository::ReadSetting(\"noSuchSetting\", 4, 1)",
                  "Assembly: KovSettingRepository::ReadSetting(\"autoSwitchMode\", 1, 1)"));
}

TEST_F(HostTest, SavedPreferencesOutliveARestartAndUnsavedOnesDoNot) {
  auto* session = KovSysPreferenceRepository::GetPreferenceRepository("KovPyxSession");
  ASSERT_NE(session, nullptr);
  int viewType = 3, iconBox = 2;
  session->WritePreference("ViewType", &viewType, 1);
  session->SaveRepository(nullptr);
  session->WritePreference("KovHoxHyperlinkDlg.IconBox", &iconBox, 1);  // never saved
  EXPECT_EQ(kovhost::PreferenceSaveCount("KovPyxSession"), 1);

  ASSERT_TRUE(kovhost::HostInstance::Close().Clean());
  kovhost::HostInstance::Open();

  auto* again = KovSysPreferenceRepository::GetPreferenceRepository("KovPyxSession");
  int readView = 1, readIcon = 0;
  EXPECT_EQ(again->ReadPreference("ViewType", &readView, 1), 1);
  EXPECT_EQ(readView, 3);
  EXPECT_EQ(again->ReadPreference("KovHoxHyperlinkDlg.IconBox", &readIcon, 1), 0);
  EXPECT_EQ(readIcon, 0);
}

// What a script saves reaches a session whether or not it read the repository before.
TEST_F(HostTest, AScriptsSavedPreferenceIsTheOpenSessionsToo) {
  kovhost::SetSavedPreference("KovPyxSession", "ViewType", 2);
  auto* session = KovSysPreferenceRepository::GetPreferenceRepository("KovPyxSession");
  ASSERT_NE(session, nullptr);
  int read = 0;
  EXPECT_EQ(session->ReadPreference("ViewType", &read, 1), 1);
  EXPECT_EQ(read, 2);
  kovhost::SetSavedPreference("KovPyxSession", "ViewType", 4);
  EXPECT_EQ(session->ReadPreference("ViewType", &read, 1), 1);
  EXPECT_EQ(read, 4);
  // A repository the session never read stays untouched until it does.
  kovhost::SetSavedPreference("KovTPSEditor", "Other", 7);
  double other = 0;
  EXPECT_FALSE(kovhost::SessionPreference("KovTPSEditor", "Other", &other));
}

TEST_F(HostTest, TheHostsAssertionRoutineRecordsFileAndLine) {
  KovHostAssert(1, "KovPyxHyperlinkUIServices.cpp", 10);
  KovHostAssert(0, "KovPyxHyperlinkUIServices.cpp", 42);
  ASSERT_EQ(Logged("assert").size(), 1u);
  EXPECT_EQ(Logged("assert")[0], "KovPyxHyperlinkUIServices.cpp:42");
}

}  // namespace
