// The choice of the annotation set to import: each kind of pick with the path it values or its
// refusal, in either document; a pre-selected set; a second choice; the notice when the picked
// instance's part lost its set; and the order of the ends it asks for. (Its resource chain: with
// every command's, in KovHoxResourcesTest.)
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ImportAnnotSetTestSupport.h"
#include "KovApplicationFrame.h"
#include "KovDlgNotify.h"
#include "KovFrmEditor.h"
#include "KovIBuildPath.h"
#include "KovIPsiRepRefDataAccess.h"
#include "KovIPsiRepresentationReference.h"
#include "KovIPyxSet.h"
#include "KovITPSSetManager.h"
#include "KovTPSLists.h"

namespace importtest {
namespace {

struct PickCase {
  const char* name;
  int document;  // where the designer picks (0 the edited part's)
  const char* pick;
  const char* chosen;  // null: refused
  std::size_t checks;  // failed internal checks the refusal logs
};

class SetPickTest : public ImportTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(SetPickTest, ValuesTheOwnerWithTheChosenSetsPathOrRefuses) {
  const PickCase& c = GetParam();
  SetChoiceOwner* owner = StartOwner();
  ASSERT_NE(owner, nullptr);
  if (c.document != 0) designer.document(c.document);
  NewChecks();
  const bool valued = designer.pick(c.pick);
  EXPECT_EQ(valued, c.chosen != nullptr);
  EXPECT_EQ(owner->chosen,
            c.chosen ? std::vector<std::string>{c.chosen} : std::vector<std::string>{});
  EXPECT_EQ(NewChecks(), c.checks) << (Host().Logs().empty() ? "" : Host().Logs().back().text);
  EXPECT_EQ(kovhost::CurrentDocument(), c.chosen ? 0 : c.document)
      << "a set chosen in the other window turns back; a refusal stays there";
  EXPECT_TRUE(kovhost::ShownNotices().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Picks, SetPickTest,
    ::testing::Values(
        PickCase{"SetOfAnotherPart", 0, "Cover/Annotation Set.1", "Cover/Annotation Set.1", 0},
        PickCase{"SetThroughAnInstance", 0, "Import Assembly/Cover.1/Annotation Set.1",
                 "Import Assembly/Cover.1/Annotation Set.1", 0},
        PickCase{"PartForItsOrdinarySet", 0, "Cover", "Cover/Annotation Set.1", 0},
        PickCase{"ResultSet", 0, "Cover/Result Set.1", nullptr, 0},
        PickCase{"LightSet", 0, "Cover/Light Set.1", nullptr, 0},
        PickCase{"PartWithALightSetOnly", 0, "Spacer", nullptr, 0},
        // Which of two it should be cannot be told: a check in the search and one in the filter.
        PickCase{"PartWithTwoOrdinarySets", 0, "Plate", nullptr, 2},
        PickCase{"SetOfTheEditedPart", 0, "Bracket/Annotation Set.1", nullptr, 0},
        PickCase{"TheEditedPart", 0, "Bracket", nullptr, 0},
        // Refused by the set agent, the path then reaches the instance agent, whose leaf must be
        // an instance: a check.
        PickCase{"SetOfTheEditedPartThroughItsInstance", 0,
                 "Import Assembly/Bracket.1/Annotation Set.1", nullptr, 1},
        PickCase{"InstanceOfAPart", 0, "Import Assembly/Cover.1",
                 "Import Assembly/Cover.1/Annotation Set.1", 0},
        PickCase{"InstanceOfNoPart", 0, "Import Assembly/Notes.1", nullptr, 0},
        PickCase{"InstanceOfTheEditedPart", 0, "Import Assembly/Bracket.1", nullptr, 0},
        PickCase{"InstanceOfAPartWithTwoOrdinarySets", 0, "Import Assembly/Plate.1", nullptr, 2},
        PickCase{"InstanceOfAPartWithALightSetOnly", 0, "Import Assembly/Spacer.1", nullptr, 0},
        PickCase{"TheOtherWindowsObjectFromThisOne", 0, "Lid Assembly/Lid.1", nullptr, 0},
        PickCase{"InstanceInTheOtherWindow", 1, "Lid Assembly/Lid.1",
                 "Lid Assembly/Lid.1/Annotation Set.1", 0},
        PickCase{"SetInTheOtherWindow", 1, "Lid/Annotation Set.1", "Lid/Annotation Set.1", 0},
        PickCase{"EditedPartsInstanceInTheOtherWindow", 1, "Lid Assembly/Bracket.3", nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImportTest, ASetSelectedBeforeTheOwnerStartsValuesItAtOnce) {
  designer.select({"Cover/Annotation Set.1"});
  SetChoiceOwner* owner = StartOwner();
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->chosen, std::vector<std::string>{"Cover/Annotation Set.1"});
  designer.run();
  EXPECT_EQ(owner->chosen.size(), 1u) << "re-armed, it waits for the next pick";
}

TEST_F(ImportTest, ReArmedASecondChoiceReplacesTheFirst) {
  SetChoiceOwner* owner = StartOwner();
  ASSERT_TRUE(designer.pick("Cover"));
  ASSERT_TRUE(designer.pick("Import Assembly/Cover.1"));
  EXPECT_EQ(owner->chosen, (std::vector<std::string>{"Cover/Annotation Set.1",
                                                     "Import Assembly/Cover.1/Annotation Set.1"}));
  EXPECT_EQ(owner->selection->GetSelectedSet()->Describe(),
            "Import Assembly/Cover.1/Annotation Set.1");
}

// The instance's part has a set when the filter looks and none when the action does: the
// designer is told, and the sub-command waits for another pick.
TEST_F(ImportTest, APartThatLostItsSetSinceThePickIsToldAndTheChoiceStaysOpen) {
  SetChoiceOwner* owner = StartOwner();
  KovVar<KovIUnknownList> none, one;
  ASSERT_EQ(KovCreateKovIUnknownList(nullptr, none.Out()), S_OK);
  ASSERT_EQ(KovCreateKovIUnknownList(nullptr, one.Out()), S_OK);
  one->Add(0, static_cast<KovBaseUnknown*>(Find("Cover/Annotation Set.1")));
  Script().Answer("KovITPSSetManager::GetSets").Outputs(static_cast<KovBaseUnknown*>(none.Get()));
  Script()
      .Answer("KovITPSSetManager::GetSets")
      .Outputs(static_cast<KovBaseUnknown*>(one.Get()))
      .Times(1);
  NewChecks();
  EXPECT_TRUE(designer.pick("Import Assembly/Cover.1"));
  EXPECT_TRUE(owner->chosen.empty());
  EXPECT_EQ(NewChecks(), 0u);
  std::vector<kovhost::ShownNotice> notices = kovhost::ShownNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].name, "NoAnnotSetInsidePart");
  EXPECT_EQ(notices[0].title, "Information");
  EXPECT_EQ(notices[0].text, "KovHoxAnnotSetSelectionCmd:NoAnnotSetInsidePart");
  EXPECT_EQ(notices[0].style, 0x4004000ul);
  EXPECT_EQ(notices[0].parent, "MainWindow") << "under the document window";
  EXPECT_EQ(Host().GetAccounting().LiveByClass().count("KovDlgNotify"), 0u)
      << "the notice goes once shown";
  ASSERT_TRUE(designer.pick("Cover/Annotation Set.1")) << "still armed";
  EXPECT_EQ(owner->chosen, std::vector<std::string>{"Cover/Annotation Set.1"});
}

// A host object missing on the way: the pick is refused with a check of where it went missing.
struct MissingCase {
  const char* name;
  const char* object;  // the object that lacks the interface
  const IID* iid;
  const char* pick;
  std::size_t checks;
};

class MissingHostObjectTest : public ImportTest,
                              public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingHostObjectTest, RefusesThePickWithACheck) {
  const MissingCase& c = GetParam();
  SetChoiceOwner* owner = StartOwner();
  Script().RemoveInterface(Find(c.object), *c.iid);
  NewChecks();
  EXPECT_FALSE(designer.pick(c.pick));
  EXPECT_TRUE(owner->chosen.empty());
  EXPECT_EQ(NewChecks(), c.checks);
  Script().RestoreInterface(Find(c.object), *c.iid);
}

INSTANTIATE_TEST_SUITE_P(
    Missing, MissingHostObjectTest,
    ::testing::Values(
        // The search for the part's set fails, and so does the filter that asked for it.
        MissingCase{"SetManager", "Cover", &IID_KovITPSSetManager, "Cover", 2},
        MissingCase{"SetPath", "Cover/Annotation Set.1", &IID_KovIBuildPath, "Cover", 1},
        MissingCase{"RepresentationReference", "Cover", &IID_KovIPsiRepresentationReference,
                    "Import Assembly/Cover.1", 1},
        MissingCase{"DocumentAccess", "Cover", &IID_KovIPsiRepRefDataAccess,
                    "Import Assembly/Cover.1", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImportTest, WithoutATargetPartEveryPickIsACheckAndARefusal) {
  kovhost::DocumentEditor(0)->SetUIActiveObject(*kovhost::Designer::Path("Import Assembly"));
  SetChoiceOwner* owner = StartOwner();
  NewChecks();
  EXPECT_FALSE(designer.pick("Cover/Annotation Set.1"));
  EXPECT_TRUE(owner->chosen.empty());
  EXPECT_EQ(NewChecks(), 1u);
}

TEST_F(ImportTest, TheSubCommandsEndAsksForItsAgentsEndsSetAgentFirst) {
  SetChoiceOwner* owner = StartOwner();
  ASSERT_NE(owner, nullptr);
  const std::size_t mark = Journal().Mark();
  designer.cancel();
  EXPECT_THAT(
      Journal().LinesSince(mark, {"RequestDelayedDestruction"}),
      ::testing::IsSupersetOf({"PyxSetAgent: KovCommand::RequestDelayedDestruction()",
                               "RepInstanceAgent: KovCommand::RequestDelayedDestruction()"}));
  std::vector<std::string> lines = Journal().LinesSince(mark, {"RequestDelayedDestruction"});
  auto set =
      std::find(lines.begin(), lines.end(), "PyxSetAgent: KovCommand::RequestDelayedDestruction()");
  auto instance = std::find(lines.begin(), lines.end(),
                            "RepInstanceAgent: KovCommand::RequestDelayedDestruction()");
  EXPECT_LT(set, instance);
}

}  // namespace
}  // namespace importtest
