// The resource chain of every command class of the library, level by level: its own name, the
// library bases it names, then the host dialog agent's answers with the level lowered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovHoxAnnotSetSelectionCmd.h"
#include "KovTPSCmdActivateView.h"
#include "KovTPSCmdCreateView.h"
#include "KovTPSCmdCreationBase.h"
#include "KovTPSCmdCreationBaseForPropagationSel.h"
#include "KovTPSCmdDatumCreation.h"
#include "KovTPSCmdInvertNormal.h"
#include "KovTPSCmdNonSemanticGDTCreation.h"
#include "KovTPSCmdRoughnessCreation.h"
#include "KovTPSCmdSelectByView.h"
#include "KovTPSCmdTargetCreation.h"
#include "KovTPSCmdTextCreation.h"
#include "KovTPSCmdWeldCreation.h"

namespace {

// The library bases answer for their heirs that name nothing of their own.
class BareCreation : public KovTPSCmdCreationBase {
 public:
  // The constructor passes only mode arguments and the class overrides nothing, so every resource
  // answer a test gets from it is the base's own.
  BareCreation()
      : KovTPSCmdCreationBase(KovTPSCmdModeCreateFromGeometry, KovCommandModeExclusive, 0) {}
};
// This heir shows that the propagation base is a chain start of its own: its table row goes from
// KovTPSCmdCreationBaseForPropagationSel straight to the host, with no level for
// KovTPSCmdCreationBase in between.
class BarePropagation : public KovTPSCmdCreationBaseForPropagationSel {
 public:
  BarePropagation()
      : KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeCreateFromGeometry,
                                               KovCommandModeExclusive, 0) {}
};

struct ChainCase {
  // Becomes the suffix of the generated test name, so it has to be unique within the suite and
  // made of letters, digits or underscores.
  const char* name;
  // A factory and not a finished command, because the parameter table is built before any SetUp
  // runs. The command is thus constructed in the test body, after the fixture is loaded.
  std::function<KovCommand*()> make;
  // The answers for levels 0 to 3; "host N" stands for the host's answer for level N.
  std::vector<std::string> levels;
};

class ResourceChainTest : public kovtest::HostTest,
                          public ::testing::WithParamInterface<ChainCase> {
 protected:
  // The host is set up before the fixture is loaded into it. A failed load is fatal here, so the
  // test body is then skipped and no command is made without a model.
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("default"));
  }
  // Turns a table entry into the text to compare. With the prefix "HostResourceClass", "host 1"
  // loses its first five characters and gives "HostResourceClass1"; an entry that does not start
  // with "host " is a library name and comes back unchanged. One table entry can so serve both the
  // class and the file name, which differ only once the host answers.
  static std::string Expected(const std::string& answer, const char* hostPrefix) {
    if (answer.rfind("host ", 0) != 0) return answer;
    return hostPrefix + answer.substr(5);
  }
  kovhost::Designer designer;
};

// Asks one command for its resource class and file at each level of its row. In the WeldCreation
// row, levels 0 and 1 are library names, so level 2 must reach the host as 0 and level 3 as 1.
TEST_P(ResourceChainTest, AnswersItsNamesThenTheHostsLowered) {
  KovCommand* command = GetParam().make();
  ASSERT_NE(command, nullptr);
  const std::vector<std::string>& levels = GetParam().levels;
  // Level -1 is answered like level 0, with the command's own name. It is compared without
  // Expected because the first entry of each row is a library name.
  EXPECT_EQ(std::string(command->GetResourceClass(-1).CastToCharPtr()), levels[0]);
  EXPECT_EQ(std::string(command->GetResourceFilename(-1).CastToCharPtr()), levels[0]);
  for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(std::string(command->GetResourceClass(level).CastToCharPtr()),
              Expected(levels[level], "HostResourceClass"));
    EXPECT_EQ(std::string(command->GetResourceFilename(level).CastToCharPtr()),
              Expected(levels[level], "HostResourceFile"));
    // Holds for the host levels too, as this test scripts no other host answer;
    // OtherResourceFileTest does, to tell the two sources apart.
    EXPECT_EQ(command->IsOtherResourceFile(level), 0);
  }
  // The command is not deleted directly: its destruction is requested first and the designer is
  // run afterwards. The pointer must not be used past this request.
  command->RequestDelayedDestruction();
  designer.run();
}

// Rows with one library name lower the host level by one, rows with two names by two. Each row has
// four entries, so at least two host levels are checked and a wrong offset shows. The casts give
// the null argument a type, which selects the constructor taking a const KovString pointer.
INSTANTIATE_TEST_SUITE_P(
    Commands, ResourceChainTest,
    ::testing::Values(
        ChainCase{"CreationBase",
                  [] { return new BareCreation(); },
                  {"KovTPSCmdCreationBase", "host 0", "host 1", "host 2"}},
        ChainCase{"CreationBaseForPropagationSel",
                  [] { return new BarePropagation(); },
                  {"KovTPSCmdCreationBaseForPropagationSel", "host 0", "host 1", "host 2"}},
        ChainCase{"TextCreation",
                  [] { return new KovTPSCmdTextCreation(static_cast<const KovString*>(nullptr)); },
                  {"KovTPSCmdTextCreation", "KovTPSCmdCreationBaseForPropagationSel", "host 0",
                   "host 1"}},
        ChainCase{
            "RoughnessCreation",
            [] { return new KovTPSCmdRoughnessCreation(static_cast<const KovString*>(nullptr)); },
            {"KovTPSCmdRoughnessCreation", "KovTPSCmdCreationBaseForPropagationSel", "host 0",
             "host 1"}},
        ChainCase{"NonSemanticGDTCreation",
                  [] { return new KovTPSCmdNonSemanticGDTCreation(); },
                  {"KovTPSCmdNonSemanticGDTCreation", "KovTPSCmdCreationBaseForPropagationSel",
                   "host 0", "host 1"}},
        ChainCase{"WeldCreation",
                  [] { return new KovTPSCmdWeldCreation(); },
                  {"KovTPSCmdWeldCreation", "KovTPSCmdCreationBase", "host 0", "host 1"}},
        ChainCase{"DatumCreation",
                  [] { return new KovTPSCmdDatumCreation(static_cast<const KovString*>(nullptr)); },
                  {"KovTPSCmdDatumCreation", "KovTPSCmdCreationBaseForPropagationSel", "host 0",
                   "host 1"}},
        ChainCase{
            "TargetCreation",
            [] { return new KovTPSCmdTargetCreation(static_cast<const KovString*>(nullptr)); },
            {"KovTPSCmdTargetCreation", "KovTPSCmdCreationBaseForPropagationSel", "host 0",
             "host 1"}},
        ChainCase{"CreateView",
                  [] { return new KovTPSCmdCreateView(nullptr); },
                  {"KovTPSCmdCreateView", "KovTPSCmdCreationBase", "host 0", "host 1"}},
        ChainCase{"ActivateView",
                  [] { return new KovTPSCmdActivateView(); },
                  {"KovTPSCmdActivateView", "host 0", "host 1", "host 2"}},
        ChainCase{"SelectViewAnnot",
                  [] { return new KovTPSCmdSelectViewAnnot(); },
                  {"KovTPSCmdSelectViewAnnot", "host 0", "host 1", "host 2"}},
        ChainCase{"SelectViews",
                  [] { return new KovTPSCmdSelectViews(); },
                  {"KovTPSCmdSelectViews", "host 0", "host 1", "host 2"}},
        ChainCase{"InvertNormal",
                  [] { return new KovTPSCmdInvertNormal(); },
                  {"KovTPSCmdInvertNormal", "host 0", "host 1", "host 2"}},
        ChainCase{"AnnotSetSelection",
                  [] { return new KovHoxAnnotSetSelectionCmd(KovBaseUnknown_var()); },
                  {"KovHoxAnnotSetSelectionCmd", "host 0", "host 1", "host 2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// IsOtherResourceFile, the one answer of the library: no other file for the chain's own library
// levels, then the host's answer asked for the level lowered by as many (1 for a class alone, 2
// for a class on the creation base).
struct OtherFileCase {
  const char* name;
  std::function<KovCommand*()> make;
  // Number of levels the library answers itself, and also the amount by which the level is lowered
  // before the host is asked.
  int ownLevels;
};

class OtherResourceFileTest : public kovtest::HostTest,
                              public ::testing::WithParamInterface<OtherFileCase> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("default"));
  }
  kovhost::Designer designer;
};

// Checks both sides of the border: zero without a host call below ownLevels, then one forwarded
// call above it.
TEST_P(OtherResourceFileTest, AsksTheHostOnlyAboveItsOwnLevelsWithTheLevelLowered) {
  KovCommand* command = GetParam().make();
  ASSERT_NE(command, nullptr);
  // Any value but 0 would do: it makes a host answer distinguishable from the library's own 0.
  Script().Answer("KovCommand::IsOtherResourceFile").Returns(5);
  kovhost::IntoLibrary asTheLibrary;
  const int own = GetParam().ownLevels;
  // Starts at -1 so that the level below the chain is covered as well; with ownLevels 2 it asks
  // for -1, 0 and 1.
  for (int level = -1; level < own; ++level) EXPECT_EQ(command->IsOtherResourceFile(level), 0);
  // The zeros alone would not prove who answered. The journal has to be read here, before the next
  // call adds its own entry.
  EXPECT_EQ(Journal().Count("*IsOtherResourceFile*"), 0);
  // One level past the border, so that the lowered level is 1 and not 0: 2 - 1 for a class alone,
  // 3 - 2 for a class on a base. The same journal text therefore fits every row, and a host call
  // with a fixed 0 would fail.
  EXPECT_EQ(command->IsOtherResourceFile(own + 1), 5);
  std::vector<std::string> asked = Journal().Lines({"IsOtherResourceFile"});
  // Fatal, since the next line indexes the first entry.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("KovCommand::IsOtherResourceFile(1)"), std::string::npos) << asked[0];
  command->RequestDelayedDestruction();
  designer.run();
}

// The count covers the class and its library base, whichever of the two creation bases that is:
// NonSemanticGDTCreation stands on the propagation one, and WeldCreation on the plain one, both
// with 2.
INSTANTIATE_TEST_SUITE_P(
    Commands, OtherResourceFileTest,
    ::testing::Values(
        OtherFileCase{"ActivateView", [] { return new KovTPSCmdActivateView(); }, 1},
        OtherFileCase{"SelectViewAnnot", [] { return new KovTPSCmdSelectViewAnnot(); }, 1},
        OtherFileCase{"AnnotSetSelection",
                      [] { return new KovHoxAnnotSetSelectionCmd(KovBaseUnknown_var()); }, 1},
        OtherFileCase{"CreateView", [] { return new KovTPSCmdCreateView(nullptr); }, 2},
        OtherFileCase{"NonSemanticGDTCreation",
                      [] { return new KovTPSCmdNonSemanticGDTCreation(); }, 2},
        OtherFileCase{"WeldCreation", [] { return new KovTPSCmdWeldCreation(); }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
