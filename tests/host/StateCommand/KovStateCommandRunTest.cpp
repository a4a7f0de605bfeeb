// The run of a state command: start and ends, transition order, actions and state entry, the
// runaway guard, removed transitions and destroyed agents.
#include <gmock/gmock.h>

#include "EngineTestSupport.h"
#include "KovFrmLayout.h"
#include "KovHostLoop.h"
#include "KovTransactionLog.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Start already builds the graph and activates, so both entries are traced before the first run().
// The condition on panel is evaluated only in run(): its transition leads to a null destination,
// which ends the command with Cancel type 0 after the transition's own action.
TEST_F(EngineTest, ARunBuildsTheGraphOnceActivatesAndEndsWithCancelType0) {
  KovDialogAgent* panel = nullptr;
  TraceCommand* command = Start([&](TraceCommand& c) {
    // The graph lambda fills the outer pointer through its reference capture. That works because
    // the graph is built before Start returns, so panel is set by the time the test calls Accept.
    panel = c.Own<KovDialogAgent>("AgentPanel");
    KovDialogState* initial = c.GetInitialState("InitialState");
    initial->AddDialogAgent(panel);
    c.AddTransition(initial, nullptr, c.IsOutputSetCondition(panel), c.Do("End"));
  });
  ASSERT_NE(command, nullptr);
  // Taken while the command is alive: run() destroys it, and from then on the raw pointer dangles,
  // so the end can only be checked through the weak reference.
  KovBaseUnknown_WR weak(command);
  panel->Accept();
  EXPECT_THAT(Trace(), ElementsAre("BuildGraph", "Activate")) << "Accept only marks the agent";
  designer.run();
  EXPECT_THAT(Trace(), ElementsAre("BuildGraph", "Activate", "action End", "Cancel 0"));
  EXPECT_TRUE(weak.IsNull()) << "destroyed when control returned to the loop";
}

// How a command ends, and the Cancel it gets.
struct EndCase {
  const char* what;
  // Receives both agents though a case uses at most one: toEnd is wired to the transition with no
  // destination, toCancel to the one into the cancel state.
  std::function<void(kovhost::Designer&, KovDialogAgent* toEnd, KovDialogAgent* toCancel)> act;
  // The trace from act onwards; the BuildGraph and Activate of the command under test are cleared
  // before it.
  std::vector<std::string> expected;
};

class EndTest : public EngineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndTest, EachEndCallsCancelWithItsType) {
  KovDialogAgent *toEnd = nullptr, *toCancel = nullptr;
  TraceCommand* command = Start([&](TraceCommand& c) {
    toEnd = c.Own<KovDialogAgent>("End");
    toCancel = c.Own<KovDialogAgent>("Cancel");
    KovDialogState* initial = c.GetInitialState("S");
    initial->AddDialogAgent(toEnd);
    initial->AddDialogAgent(toCancel);
    // Neither transition has an action, so what the trace gains comes from the end itself and not
    // from a transition on the way to it.
    c.AddTransition(initial, nullptr, c.IsOutputSetCondition(toEnd));
    c.AddTransition(initial, c.GetCancelState(), c.IsOutputSetCondition(toCancel));
  });
  ASSERT_NE(command, nullptr);
  KovBaseUnknown_WR weak(command);
  Trace().clear();
  GetParam().act(designer, toEnd, toCancel);
  EXPECT_THAT(Trace(), ElementsAreArray(GetParam().expected)) << GetParam().what;
  EXPECT_TRUE(weak.IsNull()) << GetParam().what << ": destroyed";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EndTest,
    ::testing::Values(
        EndCase{"to no state",
                [](kovhost::Designer& d, KovDialogAgent* e, KovDialogAgent*) {
                  e->Accept();
                  d.run();
                },
                {"Cancel 0"}},
        EndCase{"to the cancel state",
                [](kovhost::Designer& d, KovDialogAgent*, KovDialogAgent* c) {
                  c->Accept();
                  d.run();
                },
                {"Cancel 1"}},
        EndCase{"the designer cancels",
                [](kovhost::Designer& d, KovDialogAgent*, KovDialogAgent*) { d.cancel(); },
                {"Cancel 1"}},
        EndCase{"the designer starts another command",
                [](kovhost::Designer& d, KovDialogAgent*, KovDialogAgent*) {
                  // The replaced command gets its Cancel 1 before the new one builds its graph, so
                  // the three entries also pin that order. The weak reference follows the first
                  // command only.
                  SetNextGraph({});
                  d.start("TraceCommand");
                },
                {"Cancel 1", "BuildGraph", "Activate"}},
        EndCase{"the workbench closes",
                [](kovhost::Designer& d, KovDialogAgent*, KovDialogAgent*) { d.closeWorkbench(); },
                {}}));

// Three transitions leave S. The first has a false condition and is passed over; the other two
// share a true condition, so only insertion order decides that "first" fires and "second" does
// not. First has no way out, so the command is still active afterwards and its current state can
// be read.
TEST_F(EngineTest, TransitionsAreTriedInInsertionOrderAndAFalseActionStillFires) {
  KovDialogAgent* agent = nullptr;
  Start([&](TraceCommand& c) {
    agent = c.Own<KovDialogAgent>("A");
    KovDialogState* s = c.GetInitialState("S");
    KovDialogState* first = c.AddDialogState("First");
    KovDialogState* second = c.AddDialogState("Second");
    s->AddDialogAgent(agent);
    c.AddTransition(s, first, c.When([] { return false; }), c.Do("never"));
    // The action answers false, yet the state still changes: the answer is no veto. A check that
    // must stop a transition belongs in its condition.
    c.AddTransition(s, first, c.IsOutputSetCondition(agent), c.Do("first", {}, /*answer*/ false));
    c.AddTransition(s, second, c.IsOutputSetCondition(agent), c.Do("second"));
  });
  agent->Accept();
  designer.run();
  EXPECT_THAT(Trace(), ElementsAre("BuildGraph", "Activate", "action first"));
  auto* command = dynamic_cast<KovStateCommand*>(designer.activeCommand());
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetCurrentState()->GetName(), "First")
      << "the false action did not stop its transition";
}

// With S to T the trace is the transition's action, then the leave action of S, then the enter
// action of T. An enter action can therefore rely on what the other two have done.
TEST_F(EngineTest, InsideATransitionTheActionRunsThenTheLeaveThenTheEnterAction) {
  KovDialogAgent* agent = nullptr;
  Start([&](TraceCommand& c) {
    agent = c.Own<KovDialogAgent>("A");
    KovDialogState* s = c.GetInitialState("S");
    KovDialogState* t = c.AddDialogState("T");
    s->AddDialogAgent(agent);
    s->SetLeaveAction(c.Do("leave S"));
    t->SetEnterAction(c.Do("enter T"));
    c.AddTransition(s, t, c.IsOutputSetCondition(agent), c.Do("move"));
  });
  Trace().clear();
  agent->Accept();
  designer.run();
  EXPECT_THAT(Trace(), ElementsAre("action move", "action leave S", "action enter T"));
}

// Firing S to S runs only the transition's action. The agent is not re-armed, so its condition
// stays true; the second run() shows that a true condition without a new event fires nothing, or
// the loop would repeat.
TEST_F(EngineTest, ASelfLoopIsNoEntryEvent) {
  KovDialogAgent* agent = nullptr;
  Start([&](TraceCommand& c) {
    agent = c.Own<KovDialogAgent>("A");
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    s->SetEnterAction(c.Do("enter S"));
    s->SetLeaveAction(c.Do("leave S"));
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Do("loop"));
  });
  Trace().clear();
  agent->Accept();  // stays valued: only a new event could fire the loop again
  designer.run();
  designer.run();
  EXPECT_THAT(Trace(), ElementsAre("action loop"));
}

// One Accept carries the command through three transitions in one run(). Entering T, and then U,
// counts as an event, so the transitions out of each are evaluated at once against the value the
// agent still holds.
TEST_F(EngineTest, EnteringADifferentStateEvaluatesItWithAgentsValuedEarlier) {
  KovDialogAgent* agent = nullptr;
  Start([&](TraceCommand& c) {
    agent = c.Own<KovDialogAgent>("A");
    KovDialogState* s = c.GetInitialState("S");
    KovDialogState* t = c.AddDialogState("T");
    KovDialogState* u = c.AddDialogState("U");
    s->AddDialogAgent(agent);
    c.AddTransition(s, t, c.IsOutputSetCondition(agent), c.Do("to T"));
    // The agent is not in T, and still valued there.
    c.AddTransition(t, u, c.IsOutputSetCondition(agent), c.Do("to U"));
    // Ends the chain: entering U evaluates this loop once, and as a self-loop is no entry, it does
    // not trigger itself again although its condition stays true.
    c.AddTransition(u, u, c.IsOutputSetCondition(agent), c.Do("U loop"));
  });
  Trace().clear();
  agent->Accept();
  designer.run();
  EXPECT_THAT(Trace(), ElementsAre("action to T", "action to U", "action U loop"));
}

TEST_F(EngineTest, TheRunawayGuardStopsASelfLoopingCommandAndLogsAHostError) {
  KovDialogAgent* agent = nullptr;
  Start([&](TraceCommand& c) {
    agent = c.Own<KovDialogAgent>("A");
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    // The action accepts its own agent, so each firing makes the event for the next one, and
    // without a limit run() would not return.
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Do("again", [&] { agent->Accept(); }));
  });
  Trace().clear();
  agent->Accept();
  designer.run();
  // One entry for each firing, so the guard let exactly 64 transitions through before giving
  // control back.
  EXPECT_EQ(Trace().size(), 64u);
  ASSERT_EQ(Logged("error").size(), 1u);
  EXPECT_NE(Logged("error")[0].find("64 transitions"), std::string::npos);
  ASSERT_NE(designer.activeCommand(), nullptr) << "the command waits";
  agent->Accept();
  designer.run();
  // The trace was not cleared in between, so 128 is 64 from the first run plus 64 from this one:
  // the count starts afresh with the new action.
  EXPECT_EQ(Trace().size(), 128u) << "after a new designer action it goes on";
}

TEST_F(EngineTest, AcceptInsideACallbackIsEvaluatedOnlyAfterItReturns) {
  KovDialogAgent *first = nullptr, *second = nullptr;
  Start([&](TraceCommand& c) {
    first = c.Own<KovDialogAgent>("First");
    second = c.Own<KovDialogAgent>("Second");
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(first);
    s->AddDialogAgent(second);
    // Inserted ahead of the loop on first, so it is tried first. It cannot fire on the opening
    // Accept because second has no value yet.
    c.AddTransition(s, s, c.IsOutputSetCondition(second), c.Do("second"));
    c.AddTransition(s, s, c.IsOutputSetCondition(first), c.Do("first", [&] {
      // If Accept evaluated transitions on the spot, "action second" would come before "after
      // Accept". The event waits until this callback has returned.
      second->Accept();
      // Re-arms first so that its condition no longer holds when the waiting event is evaluated,
      // which leaves second as the only reason to fire.
      first->InitializeAcquisition();
      Note("after Accept");
    }));
  });
  Trace().clear();
  first->Accept();
  designer.run();
  EXPECT_THAT(Trace(), ElementsAre("action first", "after Accept", "action second"));
}

TEST_F(EngineTest, ATransitionRemovedWhileRunningNoLongerFires) {
  KovDialogAgent* agent = nullptr;
  KovDialogTransition* removed = nullptr;
  Start([&](TraceCommand& c) {
    agent = c.Own<KovDialogAgent>("A");
    agent->SetRepeatMode(1);
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    // The action captures removed by reference, since AddTransition returns the pointer only after
    // the lambda has been made. By the time the action runs, the variable is set.
    removed = c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Do("removed", [&] {
      // The transition removes itself in the middle of firing. Its own entry is still traced, and
      // on the second Accept the evaluation passes on to "kept", which had the same condition but
      // stood behind it.
      dynamic_cast<KovStateCommand*>(designer.activeCommand())->RemoveTransition(removed);
    }));
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Do("kept"));
  });
  Trace().clear();
  agent->Accept();
  designer.run();
  agent->Accept();
  designer.run();
  EXPECT_THAT(Trace(), ElementsAre("action removed", "action kept"));
}

// With the agent alive, NOT(agent valued) holds; once it is destroyed the transition is inert.
struct DestroyedCase {
  // Whether the first transition's action asks for the destruction of the agent that the next
  // state's condition depends on.
  bool destroy;
  std::vector<std::string> expected;
};
class DestroyedAgentTest : public EngineTest,
                           public ::testing::WithParamInterface<DestroyedCase> {};

// Both cases go from S to T through other and then accept go. Doomed is never accepted, so
// NOT(doomed valued) would hold in both; only its destruction may change the outcome.
TEST_P(DestroyedAgentTest, ADestroyedAgentMakesItsTransitionInert) {
  KovDialogAgent *doomed = nullptr, *other = nullptr, *go = nullptr;
  // Follows doomed through its destruction request. The object outlives the request because
  // conditions refer to it, so a condition cannot tell from the object's mere existence that the
  // agent is gone.
  KovBaseUnknown_WR weak;
  Start([&](TraceCommand& c) {
    doomed = c.Own<KovDialogAgent>("Doomed");
    weak = doomed;
    other = c.Own<KovDialogAgent>("Other");
    go = c.Own<KovDialogAgent>("Go");
    KovDialogState* s = c.GetInitialState("S");
    KovDialogState* t = c.AddDialogState("T");
    s->AddDialogAgent(other);
    s->AddDialogAgent(doomed);
    t->AddDialogAgent(go);
    c.AddTransition(s, t, c.IsOutputSetCondition(other), c.Do("to T", [&] {
      if (GetParam().destroy) doomed->RequestDelayedDestruction();
    }));
    // Stands before the loop on go, so it wins whenever it can fire. With doomed alive the command
    // ends here with Cancel 0. With doomed destroyed the whole condition counts as false, NOT
    // included, and the loop behind it fires instead.
    c.AddTransition(
        t, nullptr,
        c.AndCondition(c.IsOutputSetCondition(go), c.NotCondition(c.IsOutputSetCondition(doomed))),
        c.Do("through the doomed agent"));
    c.AddTransition(t, t, c.IsOutputSetCondition(go), c.Do("go"));
  });
  Trace().clear();
  other->Accept();
  designer.run();
  ASSERT_FALSE(weak.IsNull()) << "the conditions still hold references";
  go->Accept();
  designer.run();
  EXPECT_THAT(Trace(), ElementsAreArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Agents, DestroyedAgentTest,
    ::testing::Values(DestroyedCase{false,
                                    {"action to T", "action through the doomed agent", "Cancel 0"}},
                      DestroyedCase{true, {"action to T", "action go"}}));

TEST_F(EngineTest, ACommandThatRequestsItsOwnDestructionGetsOneCancelWithNoStateCancelThenItsUndo) {
  KovDialogAgent* agent = nullptr;
  TraceCommand* command = Start([&](TraceCommand& c) {
    agent = c.Own<KovDialogAgent>("A");
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Do("edit and go", [&] {
      Object("Face.Top")->SetProperty("color", std::string("red"));
      // Asked for twice on purpose: the model must come back exactly as it was, so a repeated
      // request must not undo more than one does.
      dynamic_cast<KovStateCommand*>(designer.activeCommand())->ExecuteUndoAtEnd();
      dynamic_cast<KovStateCommand*>(designer.activeCommand())->ExecuteUndoAtEnd();
      designer.activeCommand()->RequestDelayedDestruction();
    }));
  });
  std::string before = ModelText();
  // Looks at the model from inside Cancel, where the red face is still there, which fixes the
  // order: Cancel first, then the undo at end.
  command->onCancel = [&](KovNotification*) {
    Note(std::string("model at Cancel ") + (ModelText() == before ? "unchanged" : "changed"));
    // Asks for destruction again while the first request is being carried out. The expected trace
    // holds a single Cancel, so this must not start a second one.
    dynamic_cast<KovCommand*>(designer.activeCommand())->RequestDelayedDestruction();
  };
  Trace().clear();
  agent->Accept();
  designer.run();
  // A state cancel is traced with its number, as in "Cancel 0"; here the entry names the
  // notification instead, because no transition led to an ending state.
  EXPECT_THAT(Trace(), ElementsAre("action edit and go", "Cancel KovNotification",
                                   "model at Cancel changed"));
  EXPECT_EQ(ModelText(), before) << "the undo at end ran after Cancel";
  EXPECT_TRUE(kovhost::RunningCommands().empty());
}

// A command that cannot start ends as one that asked for its own destruction: one Cancel, with no
// state cancel, when control returns; it never waits for the designer.
TEST_F(EngineTest, ACommandWhoseActivateAnswersNonZeroEndsWithOneCancel) {
  Start([](TraceCommand& c) {
    c.activateAnswer = KovStatusChangeRCAborted;
    // The graph has a state, so the end must come from Activate's answer and not from having
    // nothing to wait for.
    c.GetInitialState("S");
  });
  EXPECT_THAT(Trace(), ElementsAre("BuildGraph", "Activate", "Cancel KovNotification"));
  EXPECT_TRUE(kovhost::RunningCommands().empty());
  EXPECT_EQ(designer.activeCommand(), nullptr);
}

// A command without a state graph: Activate, and it ends by its own delayed destruction.
class PlainCommand : public KovCommand {
 public:
  PlainCommand() : KovCommand("PlainCommand", KovCommandModeExclusive) {}
  KovStatusChangeRC Activate(KovCommand*, KovNotification*) override {
    Note("plain Activate");
    // Only a request: the object has to survive until Activate returns, so it must not be deleted
    // here.
    RequestDelayedDestruction();
    return 0;
  }
  // Leaves a trace so that the tests would notice a call; none of them expects one.
  KovStatusChangeRC Cancel(KovCommand*, KovNotification*) override {
    Note("plain Cancel");
    return 0;
  }
};
KovBaseUnknown* fctCreatePlainCommand(void*) {
  return new PlainCommand();
}
// The name must match the one given to designer.start, and the registration has to exist before a
// test starts the command, hence an object at namespace scope.
KovFillDictionary registerPlain("PlainCommand", &fctCreatePlainCommand);

TEST_F(EngineTest, ACommandWithoutAStateGraphIsActivatedAndEndsWithNoCancel) {
  designer.start("PlainCommand");
  EXPECT_THAT(Trace(), ElementsAre("plain Activate"));
  EXPECT_TRUE(kovhost::RunningCommands().empty());
}

// A state command whose graph holds no state (its build failed, say) has nothing to wait for.
TEST_F(EngineTest, AStateCommandWithoutStatesEndsAfterActivateWithNoCancel) {
  // Start answers null because the command has already ended, unlike the tests that go on to use
  // the returned pointer.
  KovCommand* command = Start([](TraceCommand&) {});
  EXPECT_THAT(Trace(), ElementsAre("BuildGraph", "Activate"));
  EXPECT_EQ(command, nullptr) << "ended and destroyed";
  EXPECT_TRUE(kovhost::RunningCommands().empty());
  EXPECT_EQ(designer.activeCommand(), nullptr);
}

TEST_F(EngineTest, ACommandTheLibraryConstructsStartsWhenControlReturnsBesideTheRunningOne) {
  KovDialogAgent* agent = nullptr;
  Start([&](TraceCommand& c) {
    agent = c.Own<KovDialogAgent>("A");
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Do("construct", [] {
      // The pointer is dropped on purpose: constructing the command is enough to get it activated,
      // and it ends through the request in its own Activate. "plain Activate" follows
      // "constructed", so activation waits for this callback to return.
      new PlainCommand();
      Note("constructed");
    }));
  });
  Trace().clear();
  agent->Accept();
  designer.run();
  EXPECT_THAT(Trace(), ElementsAre("action construct", "constructed", "plain Activate"));
  // One is left: PlainCommand has started and ended, and did not replace the command that
  // constructed it, despite its exclusive mode.
  EXPECT_EQ(kovhost::RunningCommands().size(), 1u) << "the running command goes on";
}

TEST_F(EngineTest, TheWorkbenchCloseEventReachesTheCommandWhichIsThenDestroyedWithoutCancelOrUndo) {
  TraceCommand* command = Start([&](TraceCommand& c) {
    c.GetInitialState("S");
    // The callback is added during activation, on the current layout. It captures the command by
    // reference, which holds because the command itself is the one running this.
    c.onActivate = [&c, this] {
      c.AddCallback(KovFrmLayout::GetCurrentLayout(), "TPSWorbenchCloseNotif",
                    &TraceCommand::OnEvent);
      Object("Face.Top")->SetProperty("color", std::string("blue"));
      // Requested so that the test can show that closing the workbench skips it: the blue face
      // stays and becomes one document step.
      c.ExecuteUndoAtEnd();
    };
  });
  ASSERT_NE(command, nullptr);
  Trace().clear();
  designer.closeWorkbench();
  // The command's own callback cancels it (as the library's does); the host adds no Cancel.
  EXPECT_THAT(Trace(), ElementsAre("event TPSWorbenchCloseNotif", "Cancel KovNotification"));
  EXPECT_TRUE(kovhost::RunningCommands().empty());
  EXPECT_NE(ModelText().find("blue"), std::string::npos) << "no undo at end";
  ASSERT_EQ(kovhost::TransactionLog::Current().DocumentSteps().size(), 1u);
}

}  // namespace
}  // namespace enginetest
