// Undo as the engine records it: one step per fired transition with its methods and model
// changes, agents put back, changes outside transitions, undo at end, the document step of a
// finished command and named transactions.
#include <gmock/gmock.h>

#include "EngineTestSupport.h"
#include "KovTransactionLog.h"
#include "KovUndo.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

// Answers "none" when the property is missing, which the tests use to tell an unpainted face from
// a painted one. The property must hold a string, since std::get throws on another type.
std::string Color(kovhost::ModelObject* o) {
  const kovhost::PropertyValue* v = o->GetProperty("color");
  return v ? std::get<std::string>(*v) : "none";
}

// Guards the null value of an agent that has not been given a pick yet.
std::string ValueOf(KovPathElementAgent* agent) {
  return agent->GetValue() ? agent->GetValue()->Describe() : "empty";
}

class UndoTest : public EngineTest {
 protected:
  // One state; each pick of a face paints the top face with the next colour in two undoable
  // actions (paint, then show), and re-arms the pick agent.
  void StartPainter() {
    Start([this](TraceCommand& c) {
      pick = c.Own<KovPathElementAgent>("Pick", "TestFace");
      KovDialogState* s = c.GetInitialState("S");
      s->AddDialogAgent(pick);
      pick->SetFilter(c.FilterNoting("pick", [this](KovDialogAgent*) {
        // A change made in a filter joins the latest step.
        Object("Edge.1")->SetProperty("seen", static_cast<long long>(++filtered));
        return true;
      }));
      KovAction* paint = c.Undoable(
          "paint",
          [this] {
            // Each run takes the next of three colours, so a test may pick at most three times
            // before the index leaves the vector. The counter is test data outside the model, so
            // undo does not turn it back.
            Object("Face.Top")->SetProperty("color", colors[painted++]);
            // Makes the condition false again, so that the next pick is a fresh event. The agent
            // keeps its last value, which is why ValueOf can still name a face after it.
            pick->InitializeAcquisition();
          },
          [this] { Note("  model " + Color(Object("Face.Top")) + ", agent " + ValueOf(pick)); });
      KovAction* show = c.Undoable("show");
      // Combined into one transition and so into one step: paint then show when done or redone,
      // show then paint when undone.
      c.AddTransition(s, s, c.IsOutputSetCondition(pick), c.AndAction(paint, show));
    });
  }
  KovPathElementAgent* pick = nullptr;
  std::vector<std::string> colors{"red", "green", "blue"};
  int painted = 0;
  long long filtered = 0;
};

// An action that sets its pick agent aside (behaviour word 2) is undone with it: the agent takes
// picks again, and redo sets it aside once more.
TEST_F(UndoTest, UndoAndRedoPutTheAgentsBehaviourWordsBack) {
  KovPathElementAgent* agent = nullptr;
  Start([&](TraceCommand& c) {
    agent = c.Own<KovPathElementAgent>("Pick", "TestFace", 0x800800);
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Undoable("aside", [&] {
      // The re-arming and the behaviour change belong to one step, so a single undo brings back
      // the word given at construction.
      agent->InitializeAcquisition();
      agent->SetBehavior(2);
    }));
  });
  ASSERT_TRUE(designer.pick(PathTo("Face.Top")));
  EXPECT_EQ(agent->GetBehavior(), 2u);
  EXPECT_FALSE(designer.pick(PathTo("Face.Top"))) << "set aside";
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(agent->GetBehavior(), 0x800800u);
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(agent->GetBehavior(), 2u);
}

TEST_F(UndoTest, UndoRevertsTheStepsChangesRunsItsUndoMethodsInReverseAndPutsTheAgentsBack) {
  StartPainter();
  designer.pick(PathTo("Face.Top"));
  designer.pick(PathTo("Face.Side"));
  ASSERT_EQ(Color(Object("Face.Top")), "green");
  Trace().clear();
  ASSERT_TRUE(designer.undo());
  EXPECT_THAT(Trace(),
              ElementsAre("undo show", "undo paint", "  model red, agent Bracket/Face.Top"));
  // The agent as it stood before the second pick: re-armed, but still holding the face of the
  // first one.
  EXPECT_EQ(ValueOf(pick), "Bracket/Face.Top");
  EXPECT_FALSE(pick->IsOutputSet());
  EXPECT_EQ(Object("Edge.1")->DumpDetails(), " seen=2")
      << "the second pick's filter ran before its step";
  Trace().clear();
  ASSERT_TRUE(designer.undo());
  EXPECT_THAT(Trace(), ElementsAre("undo show", "undo paint", "  model none, agent empty"));
  EXPECT_EQ(Object("Edge.1")->DumpDetails(), " seen=1")
      << "it joined the latest step then, the first one";
  EXPECT_FALSE(designer.undo()) << "nothing before the first step";
  Trace().clear();
  ASSERT_TRUE(designer.redo());
  EXPECT_THAT(Trace(), ElementsAre("redo paint", "redo show"));
  // Two picks have left painted at 2, so running the action again would give "blue". Red shows
  // that redo puts back the recorded change rather than repeating the action.
  EXPECT_EQ(Color(Object("Face.Top")), "red");
  EXPECT_EQ(ValueOf(pick), "Bracket/Face.Top");
}

TEST_F(UndoTest, ChangesMadeInAFilterJoinTheLatestStep) {
  StartPainter();
  designer.pick(PathTo("Face.Top"));    // step 1; its filter's change came before it
  designer.hover(PathTo("Face.Side"));  // a filter outside any transition
  EXPECT_EQ(Object("Edge.1")->DumpDetails(), " seen=2");
  designer.undo();
  EXPECT_EQ(Color(Object("Face.Top")), "none");
  EXPECT_EQ(Object("Edge.1")->DumpDetails(), " seen=1")
      << "the hover's change was in step 1, the pick's in the base";
}

TEST_F(UndoTest, ExecuteUndoAtEndPutsTheModelBackExactly) {
  std::string before = ModelText();
  StartPainter();
  designer.pick(PathTo("Face.Top"));
  // These changes come from the test itself, outside any transition or filter. The undo at end has
  // to cover them as well as the painted step.
  KovVar<kovhost::ModelObject> added;
  added.Attach(new kovhost::ModelObject("annotation", "Text.1"));
  part->AddChild(added.Get());
  Object("Face.Side")->SetName("Face.Renamed");
  ASSERT_NE(ModelText(), before);
  designer.activeCommand()->ExecuteUndoAtEnd();
  // A second request changes nothing: the model still returns to its starting text, no further.
  designer.activeCommand()->ExecuteUndoAtEnd();
  designer.cancel();
  EXPECT_EQ(ModelText(), before);
  // Work that was undone at the end leaves nothing for the document to undo later.
  EXPECT_TRUE(kovhost::TransactionLog::Current().DocumentSteps().empty());
}

// A command that goes to its cancel state is cancelled: what it changed before, in transitions
// and outside them, is undone at its end and leaves no document step.
TEST_F(UndoTest, TheCancelStateUndoesTheCommandsWorkAtItsEnd) {
  std::string before = ModelText();
  Start([this](TraceCommand& c) {
    pick = c.Own<KovPathElementAgent>("Pick", "TestFace");
    // Takes edges while the other agent takes faces, so a pick on Edge.1 values only this one and
    // leads to the cancel state.
    KovPathElementAgent* quit = c.Own<KovPathElementAgent>("Quit", "TestEdge");
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(pick);
    s->AddDialogAgent(quit);
    KovAction* paint = c.Undoable("paint", [this] {
      Object("Face.Top")->SetProperty("color", std::string("red"));
      pick->InitializeAcquisition();
    });
    c.AddTransition(s, s, c.IsOutputSetCondition(pick), paint);
    c.AddTransition(s, c.GetCancelState(), c.IsOutputSetCondition(quit));
  });
  designer.pick(PathTo("Face.Top"));
  KovVar<kovhost::ModelObject> added;
  added.Attach(new kovhost::ModelObject("annotation-set", "Annotation Set.1"));
  part->AddChild(added.Get());
  ASSERT_NE(ModelText(), before);
  designer.pick(PathTo("Edge.1"));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  // No ExecuteUndoAtEnd was called here: going to the cancel state is enough to take back both the
  // paint and the added child.
  EXPECT_EQ(ModelText(), before);
  EXPECT_TRUE(kovhost::TransactionLog::Current().DocumentSteps().empty());
}

TEST_F(UndoTest, AFinishedCommandIsUndoneAndRedoneAsOneDocumentStep) {
  StartPainter();
  designer.pick(PathTo("Face.Top"));
  designer.pick(PathTo("Face.Side"));
  std::string after = ModelText();
  designer.cancel();  // no undo at end was asked: the changes stay
  auto& log = kovhost::TransactionLog::Current();
  // Two picks made two steps while the command ran; once it has finished, they are one step under
  // the command's name.
  ASSERT_THAT(log.DocumentSteps(), ElementsAre("TraceCommand"));
  EXPECT_TRUE(designer.undo());
  EXPECT_EQ(Color(Object("Face.Top")), "none");
  // Even the first filter's change, made before the first transition, is gone: the document step
  // covers the command from its start, not just its transitions.
  EXPECT_EQ(Object("Edge.1")->DumpDetails(), "");
  EXPECT_TRUE(designer.redo());
  EXPECT_EQ(ModelText(), after);
  // The only document step is in place again, so there is nothing more to redo.
  EXPECT_FALSE(designer.redo());
}

TEST_F(UndoTest, ANamedTransactionInsideACommandIsUndoneAlone) {
  StartPainter();
  designer.pick(PathTo("Face.Top"));
  unsigned handle = KovAfrNewTransaction("KovTPSCmdWeldCreation");
  // The answer runs against the function's name: 0 while the transaction holds no change, 1 once
  // it holds one. Callers must test it that way round.
  EXPECT_EQ(KovAfrIsEmptyTransaction(handle), 0);
  Object("Face.Side")->SetProperty("color", std::string("yellow"));
  EXPECT_EQ(KovAfrIsEmptyTransaction(handle), 1);
  KovUndoCommand* undo = KovUndoCommand::Create("NoUndoTitle", nullptr, OmbUndoRedoContext(), true);
  undo->SetExclusive(0);
  // Ties the transaction to the undo command, which makes it a step of its own on top of the
  // pick's. The next undo therefore takes the yellow face and leaves the red one.
  undo->AddTransaction(handle);
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(Color(Object("Face.Side")), "none") << "the transaction's change is gone";
  EXPECT_EQ(Color(Object("Face.Top")), "red") << "the transition's stays";
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(Color(Object("Face.Side")), "yellow");
}

TEST_F(UndoTest, ACommittedTransactionUndoneAtOnceLeavesTheModelAsItWas) {
  StartPainter();
  std::string before = ModelText();
  unsigned handle = KovAfrNewTransaction("KovTPSConnectionMgtCmd");
  Object("Face.Top")->SetProperty("checked", true);
  KovAfrCommitTransaction(handle);
  KovAfrExecuteUndo(1, 0);
  EXPECT_EQ(ModelText(), before);
  // Once its change has been undone, the transaction answers 0 again, as it does before any
  // change.
  EXPECT_EQ(KovAfrIsEmptyTransaction(handle), 0);
}

TEST_F(UndoTest, UndoingATransitionGoesBackToItsSourceStateAndRedoToItsDestination) {
  KovDialogAgent* next = nullptr;
  TraceCommand* command = Start([&](TraceCommand& c) {
    next = c.Own<KovDialogAgent>("Next");
    KovDialogState* s = c.GetInitialState("S");
    KovDialogState* t = c.AddDialogState("T");
    s->AddDialogAgent(next);
    c.AddTransition(s, t, c.IsOutputSetCondition(next), c.Undoable("to T", [&] {
      Object("Face.Top")->SetProperty("color", std::string("red"));
    }));
  });
  next->Accept();
  designer.run();
  ASSERT_EQ(command->GetCurrentState()->GetName(), "T");
  // Firing S to T gives one step, which carries the state change and the agent along with the
  // model change, so undo and redo move all three together.
  EXPECT_EQ(kovhost::TransactionLog::Current().CommandStepCount(command), 1);
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(command->GetCurrentState()->GetName(), "S");
  // This matters for S: if the agent were still valued there, the condition for leaving to T would
  // hold again straight after the undo.
  EXPECT_FALSE(next->IsOutputSet()) << "the agent as before the step: armed";
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(command->GetCurrentState()->GetName(), "T");
  EXPECT_TRUE(next->IsOutputSet()) << "the agent as after the step";
  EXPECT_EQ(Color(Object("Face.Top")), "red");
}

}  // namespace
}  // namespace enginetest
