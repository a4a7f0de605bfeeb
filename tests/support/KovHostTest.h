// The fixture of every test that runs in a host instance: a fresh instance per test, closed at
// the end with the object accounting checked (no live objects, no release below zero).
#pragma once

#include <gtest/gtest.h>

#include "KovCatalogStore.h"
#include "KovHostInstance.h"
#include "KovJournal.h"
#include "KovScript.h"
#include "KovSettingRepository.h"
#include "KovTolerance.h"

namespace kovtest {

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kovhost::ResetPreferences();
    kovhost::ResetCatalogStore();
    kovhost::ResetMathTolerances();
    kovhost::HostInstance::Open();
  }
  void TearDown() override {
    kovhost::CloseReport report = kovhost::HostInstance::Close();
    EXPECT_TRUE(report.Clean()) << report.Text();
  }
  kovhost::HostInstance& Host() { return *kovhost::HostInstance::Current(); }
  kovhost::Journal& Journal() { return Host().GetJournal(); }
  kovhost::Script& Script() { return Host().GetScript(); }
  // The lines the host logged at a level ("error", "abend", "print", "assert").
  std::vector<std::string> Logged(const std::string& level) {
    std::vector<std::string> lines;
    for (auto& l : Host().Logs())
      if (l.level == level) lines.push_back(l.text);
    return lines;
  }
};

}  // namespace kovtest
