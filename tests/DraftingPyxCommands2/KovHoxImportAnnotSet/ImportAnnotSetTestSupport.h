// The choice of the set to import as the import command makes it, without its panel: an owner
// command holding the set-selection sub-command and the other-document agent in one state, which
// writes down every path chosen and re-arms both; and the import fixture with a designer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovHoxAnnotSetSelectionCmd.h"
#include "KovHoxImportAnnotSetOtherDocAgent.h"
#include "KovModel.h"
#include "KovStateCommand.h"

namespace importtest {

// The import fixture's paths the import tests pick: the source set's instance, and in the edited
// bracket (through its instance) its body, its geometrical set and the plane that set holds.
inline constexpr const char* kCover = "Import Assembly/Cover.1";
inline constexpr const char* kBody = "Import Assembly/Bracket.1/PartBody";
inline constexpr const char* kWireframe = "Import Assembly/Bracket.1/Geometrical Set.1";
inline constexpr const char* kPlane = "Import Assembly/Bracket.1/Geometrical Set.1/Plane.1";

class SetChoiceOwner : public KovStateCommand {
 public:
  SetChoiceOwner();
  ~SetChoiceOwner() override;
  void BuildGraph() override;
  unsigned char OnAnnotSetSelected(void* data);

  KovIPrtPart_var targetPart;
  KovHoxAnnotSetSelectionCmd* selection = nullptr;
  KovHoxImportAnnotSetOtherDocAgent* otherDocument = nullptr;
  // The paths chosen, in order.
  std::vector<std::string> chosen;
};

class ImportTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("import"));
  }
  // Starts the owner as the designer starts the import command.
  SetChoiceOwner* StartOwner() {
    return dynamic_cast<SetChoiceOwner*>(designer.start("KovTestSetChoiceOwner"));
  }
  kovhost::ModelObject* Find(const std::string& path) {
    return kovhost::Model::Current().Lookup(path).Leaf();
  }
  // The failed internal checks logged since the last call.
  std::size_t NewChecks() {
    std::size_t all = Host().FailedCheckCount();
    std::size_t fresh = all - _checks;
    _checks = all;
    return fresh;
  }

  kovhost::Designer designer;

 private:
  std::size_t _checks = 0;
};

}  // namespace importtest
