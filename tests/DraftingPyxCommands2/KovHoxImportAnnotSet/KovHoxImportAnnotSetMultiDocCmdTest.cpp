// The choice of the set in another document window: the command the host runs there for the
// import's other-document agent, what it hands back, when it builds nothing, the agent's class,
// and the order of the ends its destructor and its sub-command's ask for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ImportAnnotSetTestSupport.h"
#include "KovFillDictionary.h"
#include "KovFrmEditor.h"
#include "KovHoxImportAnnotSetMultiDocCmd.h"
#include "KovMultiDocumentCommand.h"

namespace importtest {
namespace {

using ::testing::ElementsAre;

// An owner whose other-document agent is given: one of another class, or the import's with no
// target part.
class OtherAgentOwner : public KovStateCommand {
 public:
  OtherAgentOwner() : KovStateCommand("KovTestOtherAgentOwner") {}
  ~OtherAgentOwner() override {
    // BuildGraph makes the agent with new and this command keeps the pointer, so it asks for the
    // agent's end here. The test for null covers an owner destroyed before its graph was built.
    if (agent) agent->RequestDelayedDestruction();
  }
  void BuildGraph() override {
    // The flag is read when the graph is built, so a test has to set it before it starts the
    // owner. The plain agent is given the same command, library, interface and behavior value as
    // the import's agent reports in the last test here, so its class is what sets it apart.
    if (plainAgent)
      agent = new KovOtherDocumentAgent("PlainAgent", "KovHoxImportAnnotSetMultiDocCmd",
                                        KovAnnotationEditorUILibrary, "KovIPyxSet", 16);
    else
      agent = new KovHoxImportAnnotSetOtherDocAgent(KovIPrtPart_var());
    // The single state leads back to itself when the agent's output is set, so a value does not
    // end this owner.
    KovDialogState* state = GetInitialState("Owner");
    state->AddDialogAgent(agent);
    AddTransition(state, state, IsOutputSetCondition(agent));
  }
  // Static because the creation function below makes the owner without arguments, leaving a test
  // no instance to configure. The value outlives a test, so each case assigns it afresh.
  static inline bool plainAgent = false;
  KovOtherDocumentAgent* agent = nullptr;
};
KovBaseUnknown* fctCreateKovTestOtherAgentOwner(void*) {
  return new OtherAgentOwner();
}
// Constructed before main runs, which lets the tests start the owner by its name alone.
KovFillDictionary registerOtherAgentOwner("KovTestOtherAgentOwner",
                                          &fctCreateKovTestOtherAgentOwner);

TEST_F(ImportTest, TheSetChosenInTheOtherWindowValuesTheOwnerAsALocalPick) {
  SetChoiceOwner* owner = StartOwner();
  // Turning to the other window is what brings the multi-document command up, so this comes before
  // the command is fetched.
  ASSERT_TRUE(designer.document("Lid Assembly"));
  KovMultiDocumentCommand* there = kovhost::RunningMultiDocumentCommand();
  ASSERT_NE(there, nullptr);
  EXPECT_STREQ(there->IsA(), "KovHoxImportAnnotSetMultiDocCmd");
  // Marked after the command has started, so the lines read below come from the pick and from the
  // ending it causes, not from the start.
  const std::size_t mark = Journal().Mark();
  ASSERT_TRUE(designer.pick("Lid Assembly/Lid.1"));
  // The pick names the instance Lid.1, yet the owner receives the annotation set beneath it, and
  // exactly once.
  EXPECT_EQ(owner->chosen, std::vector<std::string>{"Lid Assembly/Lid.1/Annotation Set.1"});
  EXPECT_EQ(kovhost::CurrentDocument(), 0);
  EXPECT_EQ(designer.activeCommand(), owner);
  EXPECT_THAT(Journal().LinesSince(mark, {"ReturnValue"}),
              ElementsAre("KovHoxImportAnnotSetMultiDocCmd: KovMultiDocumentCommand::ReturnValue("
                          "Lid Assembly/Lid.1/Annotation Set.1)"));
  // Its end, and its sub-command's: the sub-command, then the set agent, then the instance agent.
  std::vector<std::string> ends = Journal().LinesSince(mark, {"RequestDelayedDestruction"});
  // Other commands may end in the same stretch, hence a superset rather than an exact list. This
  // matcher ignores order, which the comparisons below check.
  EXPECT_THAT(ends, ::testing::IsSupersetOf(
                        {"KovHoxAnnotSetSelectionCmd: KovCommand::RequestDelayedDestruction()",
                         "PyxSetAgent: KovCommand::RequestDelayedDestruction()",
                         "RepInstanceAgent: KovCommand::RequestDelayedDestruction()"}));
  // Gives the position of a line in the list, or the end of the list when it is absent. An absent
  // right-hand line would still compare as later, so the order checks rely on the presence check
  // above.
  auto at = [&](const std::string& line) { return std::find(ends.begin(), ends.end(), line); };
  EXPECT_LT(at("KovHoxAnnotSetSelectionCmd: KovCommand::RequestDelayedDestruction()"),
            at("PyxSetAgent: KovCommand::RequestDelayedDestruction()"));
  EXPECT_LT(at("PyxSetAgent: KovCommand::RequestDelayedDestruction()"),
            at("RepInstanceAgent: KovCommand::RequestDelayedDestruction()"));
}

TEST_F(ImportTest, ASetSelectedInTheOtherWindowBeforeTurningValuesItAtOnce) {
  SetChoiceOwner* owner = StartOwner();
  // The set enters the selection of document 1 while document 0 is still current. No pick follows,
  // so the turn alone has to deliver the value.
  kovhost::DocumentEditor(1)->GetCSO()->AddElement(kovhost::Designer::Path("Lid/Annotation Set.1"));
  designer.document(1);
  EXPECT_EQ(owner->chosen, std::vector<std::string>{"Lid/Annotation Set.1"});
  EXPECT_EQ(kovhost::CurrentDocument(), 0);
}

// Goes from window 0 to 1, back to 0, and to 1 again, with one pick made locally and one in the
// other window.
TEST_F(ImportTest, TurningBackFirstCancelsTheChoiceThereAndTheOwnerWaits) {
  SetChoiceOwner* owner = StartOwner();
  designer.document(1);
  designer.document(0);
  EXPECT_EQ(kovhost::RunningMultiDocumentCommand(), nullptr);
  EXPECT_TRUE(owner->chosen.empty());
  ASSERT_TRUE(designer.pick("Cover")) << "the local choice is still open";
  designer.document(1);
  ASSERT_TRUE(designer.pick("Lid/Annotation Set.1")) << "and the other window's again";
  // Exact equality covers three things: the local pick came first, the later one was added after
  // it, and the abandoned first visit contributed nothing.
  EXPECT_EQ(owner->chosen,
            (std::vector<std::string>{"Cover/Annotation Set.1", "Lid/Annotation Set.1"}));
}

// The name becomes the suffix of the test's name, so it has to be unique and made of characters a
// test name may hold.
struct NoGraphCase {
  const char* name;
  bool plainAgent;
};

// The shared fixture takes no parameter itself, so the parameter interface is mixed in beside it.
class NoGraphTest : public ImportTest, public ::testing::WithParamInterface<NoGraphCase> {};

// Started for an agent of another class, or for one without the part being edited, it has
// nothing to choose for: a check, no graph, and the designer is back where it was.
TEST_P(NoGraphTest, ItBuildsNothingAndTurnsBack) {
  // Set before the start, because BuildGraph reads it while the owner is being started.
  OtherAgentOwner::plainAgent = GetParam().plainAgent;
  designer.start("KovTestOtherAgentOwner");
  // The result is dropped on purpose: checks counted so far are taken off, so the one expected
  // below belongs to the turn to document 1.
  NewChecks();
  designer.document(1);
  EXPECT_EQ(NewChecks(), 1u);
  EXPECT_EQ(kovhost::RunningMultiDocumentCommand(), nullptr);
  EXPECT_EQ(kovhost::CurrentDocument(), 0);
  // The count spans the whole journal of the test, so a sub-command that was made and ended again
  // would show up too.
  EXPECT_EQ(Journal().Count("*KovHoxAnnotSetSelectionCmd*"), 0) << "no sub-command was made";
  ASSERT_NE(designer.activeCommand(), nullptr);
  EXPECT_STREQ(designer.activeCommand()->GetIdentifier().CastToCharPtr(), "KovTestOtherAgentOwner")
      << "the owner goes on";
}

INSTANTIATE_TEST_SUITE_P(Agents, NoGraphTest,
                         ::testing::Values(NoGraphCase{"AgentOfAnotherClass", true},
                                           NoGraphCase{"NoTargetPart", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Started this way the command has no agent behind it. It asks for one, raises a check and ends,
// so the start yields no command.
TEST_F(ImportTest, StartedFromTheDictionaryItBuildsNoGraphAndEnds) {
  NewChecks();
  EXPECT_EQ(designer.start("KovHoxImportAnnotSetMultiDocCmd"), nullptr);
  EXPECT_EQ(NewChecks(), 1u);
  EXPECT_EQ(designer.activeCommand(), nullptr);
  // The filter covers every call of the base command, so this single line also rules out a
  // returned value.
  EXPECT_THAT(Journal().Lines({"KovMultiDocumentCommand"}),
              ElementsAre("KovHoxImportAnnotSetMultiDocCmd: "
                          "KovMultiDocumentCommand::GetOtherDocumentAgent()"));
}

// The command is constructed directly and no graph is built, so there is no sub-command to take a
// set from. The method then returns 0 with one check and never reaches ReturnValue.
TEST_F(ImportTest, WithoutItsSubCommandNothingIsHandedBack) {
  KovVar<KovHoxImportAnnotSetMultiDocCmd> command;
  command.Attach(new KovHoxImportAnnotSetMultiDocCmd());
  NewChecks();
  EXPECT_EQ(command->ReturnSelectedSet(nullptr), 0);
  EXPECT_EQ(NewChecks(), 1u);
  EXPECT_EQ(Journal().Count("*ReturnValue*"), 0);
}

TEST_F(ImportTest, TheOtherDocumentAgentIsAClassOfTheLibraryOnTheHostsAgent) {
  KovVar<KovHoxImportAnnotSetOtherDocAgent> agent;
  agent.Attach(new KovHoxImportAnnotSetOtherDocAgent(KovIPrtPart_var()));
  EXPECT_STREQ(agent->IsA(), "KovHoxImportAnnotSetOtherDocAgent");
  EXPECT_TRUE(agent->IsAKindOf("KovOtherDocumentAgent"));
  const KovMetaClass* meta = agent->GetMetaObject();
  EXPECT_EQ(meta->GetKind(), KovMetaClass::ComponentKind);
  // Compares the meta object itself rather than a name, which ties the agent to the host's class
  // directly.
  EXPECT_EQ(meta->GetBaseMetaObject(), KovOtherDocumentAgent::MetaObject());
  EXPECT_STREQ(meta->GetLateType(), "KovNull");
  EXPECT_STREQ(meta->GetModule(), "DraftingPyxCommands2");
  EXPECT_STREQ(agent->GetCommandName().CastToCharPtr(), "KovHoxImportAnnotSetMultiDocCmd");
  EXPECT_STREQ(agent->GetLibraryName().CastToCharPtr(), KovAnnotationEditorUILibrary);
  EXPECT_STREQ(agent->GetInterfaceName().CastToCharPtr(), "KovIPyxSet");
  EXPECT_EQ(agent->GetBehavior(), 16u);
  // The empty part given to the constructor comes back empty. This is the state that the
  // NoTargetPart case starts the command in.
  EXPECT_FALSE(agent->GetTargetPart());
}

}  // namespace
}  // namespace importtest
