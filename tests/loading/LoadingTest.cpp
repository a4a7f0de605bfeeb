// Loads libDraftingPyxCommands2.so into a host, as the host application does, and checks what it
// registers and what it exports.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "KovFillDictionary.h"

namespace {

// The library's registration descriptions, as its table lists them; read from the library's own
// source tree so that this binary does not link the library.
std::vector<std::string> RegistrationTable() {
  std::vector<std::string> table;
  std::string path = std::string(KOV_SOURCE_DIR) +
                     "/DraftingPyxCommands2/KovHoxUtilities.m/src/KovHoxRegistrationTable.h";
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return table;
  char line[512];
  while (std::fgets(line, sizeof line, f)) {
    std::string s = line;
    auto x = s.find("  X(");
    if (x == std::string::npos) continue;
    auto q1 = s.find('"', x);
    auto q2 = s.find('"', q1 + 1);
    if (q1 != std::string::npos && q2 != std::string::npos)
      table.push_back(s.substr(q1 + 1, q2 - q1 - 1));
  }
  std::fclose(f);
  return table;
}

TEST(Loading, RegistersInTableOrderAndExportsOnlyItsPublicClasses) {
  std::size_t before = kovhost::DictionaryEntries().size();
  void* handle = dlopen(KOV_LIBRARY_PATH, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  ASSERT_NE(handle, nullptr) << dlerror();

  // Every entry the library registered is in its table, in table order.
  std::vector<std::string> table = RegistrationTable();
  ASSERT_EQ(table.size(), 95u);
  std::size_t at = 0;
  const auto& entries = kovhost::DictionaryEntries();
  // At least what the library registers today (its commands, interface entries, builders and
  // named creator), so that an empty registration cannot pass for an ordered one.
  EXPECT_GE(entries.size() - before, 73u);
  for (std::size_t i = before; i < entries.size(); ++i) {
    while (at < table.size() && table[at] != entries[i].name &&
           table[at] != "named:" + entries[i].name)
      ++at;
    ASSERT_LT(at, table.size()) << "registered out of table order: " << entries[i].name;
  }

  // The library's own definitions (strong symbols) all belong to its exported classes.
  std::set<std::string> exported = {
      "KovTPSCmdCreationBase",      "KovTPSCmdCreationBaseForPropagationSel",
      "KovETPSEditAdapter",         "KovTPSPrsModeFilter",
      "KovTPSCmdFlagNoteCreation",  "KovTPSCmdRoughnessCreation",
      "KovTPSCmdTextCreation",      "KovTPSHandle",
      "KovTPS2DBoxManipAgent",      "KovTPSDimAgent",
      "KovTPSQuickDimCmd",          "KovTPSQuickDimSelectionEngine",
      "KovTPSAnn3D2DSelection",     "KovTPSConnectionMgtCmd",
      "KovTPSCmdInstanciateSchema", "KovHoxHyperlinkDlg"};
  std::set<std::string> runtime = {"_init", "_fini", "__bss_start", "_edata", "_end"};
  std::string command = std::string("nm -DC --defined-only ") + KOV_LIBRARY_PATH;
  FILE* nm = popen(command.c_str(), "r");
  ASSERT_NE(nm, nullptr);
  char line[1024];
  std::vector<std::string> stray;
  bool adapterExported = false;  // the edit adapter other libraries derive from
  while (std::fgets(line, sizeof line, nm)) {
    std::istringstream in(line);
    std::string address, type, name;
    in >> address >> type;
    std::getline(in, name);
    name.erase(0, name.find_first_not_of(' '));
    if (!name.empty() && name.back() == '\n') name.pop_back();
    if (type != "T" && type != "D" && type != "B" && type != "R")
      continue;  // weak copies of host code
    if (runtime.count(name)) continue;
    if (name.find("KovETPSEditAdapter::CheckIfEditInPlaceIsExpected") != std::string::npos)
      adapterExported = true;
    bool ok = false;
    for (auto& cls : exported)
      if (name.find(cls + "::") != std::string::npos ||
          name.find("for " + cls) != std::string::npos)
        ok = true;
    if (!ok) stray.push_back(name);
  }
  pclose(nm);
  EXPECT_TRUE(adapterExported) << "the edit adapter's helpers are not exported";
  EXPECT_TRUE(stray.empty()) << "exported: " << (stray.empty() ? "" : stray.front()) << " and "
                             << (stray.size() ? stray.size() - 1 : 0) << " more";
}

}  // namespace
