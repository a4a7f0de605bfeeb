// The designer's input as the engine hands it to agents: hovers and picks over paths, the
// pre-selection of CSO clients, notifications accepted by class name, repeat mode, indications
// and nested commands.
#include <gmock/gmock.h>

#include "EngineTestSupport.h"
#include "KovDbcIndicationAgent.h"
#include "KovDlgDialog.h"
#include "KovDuiAssocInfosHotPoint.h"
#include "KovFrmEditor.h"
#include "KovGraphicElementIntersection.h"
#include "KovIndicationAgent.h"
#include "KovMathLine.h"
#include "KovPathElementAgentForPyx.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Both agents sit in one state, each with a noting filter, so the trace shows which of them the
// engine asked. A filter run by a hover is noted without "with KovActivate", the mark a pick
// leaves.
TEST_F(EngineTest, AHoverRunsTheFiltersWithoutNotificationAndNeverValues) {
  KovPathElementAgent *faces = nullptr, *edges = nullptr;
  Start([&](TraceCommand& c) {
    faces = c.Own<KovPathElementAgent>("Faces", "TestFace");
    edges = c.Own<KovPathElementAgent>("Edges", "TestEdge");
    faces->SetFilter(c.FilterNoting("faces"));
    edges->SetFilter(c.FilterNoting("edges"));
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(faces);
    s->AddDialogAgent(edges);
    c.AddTransition(s, nullptr, c.IsOutputSetCondition(faces), c.Do("face"));
  });
  Trace().clear();
  EXPECT_TRUE(designer.hover(PathTo("Face.Top")));
  EXPECT_THAT(Trace(), ElementsAre("filter faces on Bracket/Face.Top"))
      << "only the agent of that type sees it";
  // The part itself is neither a TestFace nor a TestEdge, so the hover finds no agent and returns
  // false.
  EXPECT_FALSE(designer.hover(PathTo("Bracket"))) << "no agent takes the part";
  EXPECT_FALSE(faces->IsOutputSet());
  EXPECT_EQ(faces->GetValue(), nullptr) << "the value is put back";
  ASSERT_NE(designer.activeCommand(), nullptr);
}

// Three agents of the same type compete for one pick, in the order they were added to the state.
// The first filter answers false, so the pick moves on; the second answers true and ends the
// search, so the third filter is not called.
TEST_F(EngineTest, APickValuesTheFirstAcceptingAgentWhoseFilterIsTheLastCalled) {
  KovPathElementAgent *refusing = nullptr, *accepting = nullptr, *later = nullptr;
  Start([&](TraceCommand& c) {
    refusing = c.Own<KovPathElementAgent>("Refusing", "TestFace");
    accepting = c.Own<KovPathElementAgent>("Accepting", "TestFace");
    later = c.Own<KovPathElementAgent>("Later", "TestFace");
    refusing->SetFilter(c.FilterNoting("refusing", [](KovDialogAgent*) { return false; }));
    accepting->SetFilter(c.FilterNoting("accepting", [](KovDialogAgent* a) {
      a->InitializeAcquisition();  // a re-arm inside the accepting filter does not undo the
                                   // valuation
      return true;
    }));
    later->SetFilter(c.FilterNoting("later"));
    KovDialogState* s = c.GetInitialState("S");
    for (KovDialogAgent* a :
         {static_cast<KovDialogAgent*>(refusing), static_cast<KovDialogAgent*>(accepting),
          static_cast<KovDialogAgent*>(later)})
      s->AddDialogAgent(a);
    c.AddTransition(s, s, c.IsOutputSetCondition(refusing), c.Do("refusing"));
    // The action reads the value and the notification while the agent is still valued. KovActivate
    // is what the pick passed to the filter too, so both see the same kind of event.
    c.AddTransition(s, s, c.IsOutputSetCondition(accepting), c.Do("accepting", [&] {
      Note(std::string("value ") + accepting->GetValue()->Describe() + " notification " +
           accepting->GetCurrentNotification()->IsA());
    }));
    c.AddTransition(s, s, c.IsOutputSetCondition(later), c.Do("later"));
  });
  Trace().clear();
  EXPECT_TRUE(designer.pick(PathTo("Face.Side")));
  EXPECT_THAT(Trace(),
              ElementsAre("filter refusing on Bracket/Face.Side with KovActivate",
                          "filter accepting on Bracket/Face.Side with KovActivate",
                          "action accepting", "value Bracket/Face.Side notification KovActivate"));
  // The filter saw the path as this agent's value, but after its refusal the agent is back to
  // null.
  EXPECT_EQ(refusing->GetValue(), nullptr);
}

// The watcher comes first and its filter lets the path through, yet no condition in the graph asks
// for its output. The engine therefore runs the filter and hands the pick on to the picker instead
// of stopping at the watcher.
TEST_F(EngineTest, AnAgentWithoutTransitionsOnlyRunsItsFilter) {
  KovPathElementAgent *watcher = nullptr, *picker = nullptr;
  Start([&](TraceCommand& c) {
    watcher = c.Own<KovPathElementAgent>("Watcher", "TestFace");
    picker = c.Own<KovPathElementAgent>("Picker", "TestFace");
    watcher->SetFilter(c.FilterNoting("watcher"));
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(watcher);
    s->AddDialogAgent(picker);
    c.AddTransition(s, s, c.IsOutputSetCondition(picker), c.Do("picked"));
  });
  Trace().clear();
  designer.pick(PathTo("Face.Top"));
  EXPECT_THAT(Trace(),
              ElementsAre("filter watcher on Bracket/Face.Top with KovActivate", "action picked"));
  EXPECT_FALSE(watcher->IsOutputSet());
}

// Behaviour word 2 sets a path agent aside: picks and hovers pass it by, unfiltered, to the next
// agent, until a word without the bit (1) takes it back.
TEST_F(EngineTest, AnAgentSetAsideByWordTwoLetsPicksPassOnUntilWordOne) {
  KovPathElementAgent *first = nullptr, *second = nullptr;
  Start([&](TraceCommand& c) {
    first = c.Own<KovPathElementAgent>("First", "TestFace", 0x800800);
    second = c.Own<KovPathElementAgent>("Second", "TestFace", 0x800800);
    first->SetFilter(c.FilterNoting("first"));
    second->SetFilter(c.FilterNoting("second"));
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(first);
    s->AddDialogAgent(second);
    c.AddTransition(s, s, c.IsOutputSetCondition(first),
                    c.Do("first", [&] { first->InitializeAcquisition(); }));
    c.AddTransition(s, s, c.IsOutputSetCondition(second),
                    c.Do("second", [&] { second->InitializeAcquisition(); }));
  });
  // The first agent stands ahead of the second in the state, so a pick that reaches the second
  // shows that the first was passed by. The word is changed after the start, on a running command.
  first->SetBehavior(2);
  Trace().clear();
  EXPECT_TRUE(designer.hover(PathTo("Face.Top")));
  EXPECT_TRUE(designer.pick(PathTo("Face.Top")));
  EXPECT_THAT(Trace(),
              ElementsAre("filter second on Bracket/Face.Top",
                          "filter second on Bracket/Face.Top with KovActivate", "action second"));
  // Only the first agent's filter is noted now: it accepts, and the second is not asked.
  first->SetBehavior(1);
  Trace().clear();
  EXPECT_TRUE(designer.pick(PathTo("Face.Top")));
  EXPECT_THAT(Trace(),
              ElementsAre("filter first on Bracket/Face.Top with KovActivate", "action first"));
}

// A drafting agent takes a pick at a point with the point at the end of its path and the pick's
// associativity information; a plain path agent takes the path as it is, and a later pick
// without information leaves the drafting agent none.
TEST_F(EngineTest, ADraftingAgentTakesThePickPointAndItsAssociativity) {
  KovPathElementAgentForPyx* drafting = nullptr;
  KovPathElementAgent* plain = nullptr;
  Start([&](TraceCommand& c) {
    drafting = c.Own<KovPathElementAgentForPyx>("Drafting", "TestFace");
    plain = c.Own<KovPathElementAgent>("Plain", "TestEdge");
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(drafting);
    s->AddDialogAgent(plain);
    // The actions re-arm their agents, so one running command can take the three picks below in
    // turn.
    c.AddTransition(s, s, c.IsOutputSetCondition(drafting),
                    c.Do("drafting", [&] { drafting->InitializeAcquisition(); }));
    c.AddTransition(s, s, c.IsOutputSetCondition(plain),
                    c.Do("plain", [&] { plain->InitializeAcquisition(); }));
  });
  const KovMathPoint at(1, 2, 3);
  KovVar<KovDuiAssocInfosHotPoint> hotPoint;
  hotPoint.Attach(new KovDuiAssocInfosHotPoint(at));
  ASSERT_TRUE(designer.pick(PathTo("Face.Top"), &at, false, hotPoint.Get()));
  // The agent was re-armed by its action before this line, but its last value can still be read.
  // The cast gives null if the leaf is no intersection, and the assertion then stops the test
  // before the point is read.
  auto* hit = dynamic_cast<KovGraphicElementIntersection*>(drafting->GetValue()->GetLeaf());
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->GetPoint(), at);
  // The point is added below the face: the path runs Bracket, Face.Top, intersection, so the face
  // is the leaf's father rather than the leaf.
  EXPECT_EQ(drafting->GetValue()->GetFatherOfLeaf(), Object("Face.Top"));
  EXPECT_EQ(drafting->GetAssociativityInfos(), hotPoint.Get());
  // This pick has a point as well, but the plain agent's leaf is still the edge, so the added leaf
  // is the drafting agent's doing and not the pick's.
  ASSERT_TRUE(designer.pick(PathTo("Edge.1"), &at));
  EXPECT_EQ(plain->GetValue()->GetLeaf(), Object("Edge.1"));
  // With neither point nor information the drafting agent's path ends at the face again, and
  // nothing of the first pick is left over.
  ASSERT_TRUE(designer.pick(PathTo("Face.Top")));
  EXPECT_EQ(drafting->GetAssociativityInfos(), nullptr);
  EXPECT_EQ(drafting->GetValue()->GetLeaf(), Object("Face.Top"));
}

// CSO clients are valued from the selection at the start: a single-value agent by one object
// only, a list agent by every accepted one.
struct SelectionCase {
  // The first two fields are the input, the selection and the agent's behaviour word; the last two
  // are the expected outcome, whether the agent is valued and how many values it lists.
  std::vector<std::string> selected;
  KovDlgEngBehavior behaviour;
  bool valued;
  int values;
};
class SelectionTest : public EngineTest, public ::testing::WithParamInterface<SelectionCase> {};

// The selection has to be made before Start, because the client is valued from it while the
// command starts.
TEST_P(SelectionTest, CSOClientsAreValuedFromThePreSelection) {
  std::vector<KovPathElement*> selection;
  for (auto& name : GetParam().selected) selection.push_back(PathTo(name));
  designer.select(selection);
  KovPathElementAgent* agent = nullptr;
  Start([&](TraceCommand& c) {
    agent = c.Own<KovPathElementAgent>("Client", "TestFace", GetParam().behaviour);
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    c.AddCSOClient(agent);
    // The action does not re-arm the agent, so its state can still be checked once Start has
    // returned.
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Do("valued"));
  });
  EXPECT_EQ(agent->IsOutputSet() != 0, GetParam().valued);
  // The list can be read even when the agent was not valued; it then has size 0.
  EXPECT_EQ(agent->GetListOfValues()->GetSize(), GetParam().values);
  // The trace is not cleared after Start, since the action this counts runs during the start. A
  // list of two values still fires the transition once, not once per object.
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "action valued"), GetParam().valued ? 1 : 0);
}

// Two faces with 0x800800 value nothing rather than the first of them, while the same two with
// 0x840800 give 2 values. The edge selected beside them is dropped by its type and does not spoil
// the rest. An empty selection leaves the agent waiting.
INSTANTIATE_TEST_SUITE_P(
    PreSelection, SelectionTest,
    ::testing::Values(SelectionCase{{"Face.Top"}, 0x800800, true, 1},
                      SelectionCase{{"Face.Top", "Face.Side"}, 0x800800, false, 0},
                      SelectionCase{{"Edge.1"}, 0x800800, false, 0},
                      SelectionCase{{"Face.Top", "Face.Side", "Edge.1"}, 0x840800, true, 2},
                      SelectionCase{{}, 0x840810, false, 0}));

// The two notification classes add nothing but their class names, which is all that AcceptOnNotify
// matches on besides the sender.
class PanelNotification : public KovNotification {
  KOV_DECLARE_CLASS(PanelNotification)
};
KOV_IMPLEMENT_CLASS(PanelNotification, KovNotification)
class OtherNotification : public KovNotification {
  KOV_DECLARE_CLASS(OtherNotification)
};
KOV_IMPLEMENT_CLASS(OtherNotification, KovNotification)

TEST_F(EngineTest, AcceptOnNotifyValuesTheAgentByClassNameAndSenderAfterDelivery) {
  KovDialogAgent *anySender = nullptr, *fromPanel = nullptr;
  KovVar<KovCommand> panel, stranger;
  panel.Attach(new KovCommand("Panel"));
  stranger.Attach(new KovCommand("Stranger"));
  TraceCommand* command = Start([&](TraceCommand& c) {
    anySender = c.Own<KovDialogAgent>("Any");
    fromPanel = c.Own<KovDialogAgent>("FromPanel");
    // A null sender means any sender. The two agents ask for different classes, so each
    // notification sent below can value at most one of them.
    anySender->AcceptOnNotify(nullptr, "OtherNotification");
    fromPanel->AcceptOnNotify(panel.Get(), "PanelNotification");
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(anySender);
    s->AddDialogAgent(fromPanel);
    // The notification is read before the re-arm, while the agent still stands for the event that
    // valued it.
    c.AddTransition(s, s, c.IsOutputSetCondition(anySender), c.Do("any", [&] {
      Note(std::string("with ") + anySender->GetCurrentNotification()->IsA());
      anySender->InitializeAcquisition();
    }));
    c.AddTransition(s, s, c.IsOutputSetCondition(fromPanel),
                    c.Do("panel", [&] { fromPanel->InitializeAcquisition(); }));
  });
  // The command exists only once Start has returned, so the panel gets its father here, after the
  // graph has already named it as a sender.
  panel->SetFather(command);
  KovVar<KovNotification> mine, other;
  mine.Attach(new PanelNotification());
  other.Attach(new OtherNotification());
  Trace().clear();
  // The class is right for the panel's agent but the sender is not, and the agent for any sender
  // asks for the other class, so neither is valued.
  designer.send(stranger.Get(), command, mine.Get());
  EXPECT_THAT(Trace(), ElementsAre()) << "not from the panel";
  panel->SendNotification(command, mine.Get());
  EXPECT_THAT(Trace(), ElementsAre()) << "queued until control returns to the loop";
  designer.run();
  // This send needs no run after it: its action is in the trace at once, behind that of the queued
  // notification.
  designer.send(stranger.Get(), command, other.Get());
  EXPECT_THAT(Trace(), ElementsAre("action panel", "action any", "with OtherNotification"));
}

// A window under the main window sends to fathers that never reach the command: an agent that
// named the window as its sender takes its notifications all the same, while its state is
// current; an agent for any sender, or for another sender, does not.
TEST_F(EngineTest, AnAgentThatNamesItsSenderTakesItsNotificationsWhereverItsFathersLead) {
  KovDialogAgent *named = nullptr, *anySender = nullptr, *elsewhere = nullptr;
  KovVar<KovCommand> window, mainWindow, stranger;
  mainWindow.Attach(new KovCommand("MainWindow"));
  window.Attach(new KovCommand("Window"));
  stranger.Attach(new KovCommand("Stranger"));
  // The window's chain of fathers ends at the main window, and the command is nowhere in it. Only
  // the sender named in AcceptOnNotify links the two.
  window->SetFather(mainWindow.Get());
  Start([&](TraceCommand& c) {
    named = c.Own<KovDialogAgent>("Named");
    anySender = c.Own<KovDialogAgent>("Any");
    elsewhere = c.Own<KovDialogAgent>("Elsewhere");
    named->AcceptOnNotify(window.Get(), "PanelNotification");
    anySender->AcceptOnNotify(nullptr, "OtherNotification");
    elsewhere->AcceptOnNotify(window.Get(), "OtherNotification");
    KovDialogState* s = c.GetInitialState("S");
    // No transition leads into this state, so it is never current, and the agent in it stays
    // unvalued even though its sender and class both match.
    KovDialogState* later = c.AddDialogState("Later");
    s->AddDialogAgent(named);
    s->AddDialogAgent(anySender);
    later->AddDialogAgent(elsewhere);
    c.AddTransition(s, s, c.IsOutputSetCondition(named),
                    c.Do("named", [&] { named->InitializeAcquisition(); }));
    c.AddTransition(s, s, c.IsOutputSetCondition(anySender), c.Do("any"));
    c.AddTransition(later, later, c.IsOutputSetCondition(elsewhere), c.Do("elsewhere"));
  });
  KovVar<KovNotification> mine, other;
  mine.Attach(new PanelNotification());
  other.Attach(new OtherNotification());
  Trace().clear();
  // Two near misses go first. The window sends a class its named agent does not want, and a
  // stranger sends the wanted class from the wrong sender; the agent for any sender is out of
  // reach of the main window's fathers.
  window->SendNotification(mainWindow.Get(), other.Get());
  stranger->SendNotification(mainWindow.Get(), mine.Get());
  designer.run();
  EXPECT_THAT(Trace(), ElementsAre()) << "neither the sender named nor a father of the command";
  EXPECT_FALSE(anySender->IsOutputSet());
  EXPECT_FALSE(elsewhere->IsOutputSet()) << "its state is not current";
  window->SendNotification(mainWindow.Get(), mine.Get());
  EXPECT_THAT(Trace(), ElementsAre()) << "queued until control returns to the loop";
  designer.run();
  // Even a send with no target reaches the agent that named the window. The agent was re-armed by
  // its action after the first one, so the same notification object counts again.
  window->SendNotification(nullptr, mine.Get());
  designer.run();
  EXPECT_THAT(Trace(), ElementsAre("action named", "action named"));
}

// Without repeat mode a valued agent ignores the next notification; with it each is an event.
struct RepeatCase {
  // The mode handed to SetRepeatMode, then how many of three identical sends fire the transition.
  int repeat;
  int fired;
};
class RepeatTest : public EngineTest, public ::testing::WithParamInterface<RepeatCase> {};

// The action leaves the agent valued on purpose, since a re-arm would hide the difference. Without
// repeat mode the first send values the agent and the other two are ignored, giving 1; with it
// each send fires, giving 3.
TEST_P(RepeatTest, RepeatModeLetsAValuedAgentTakeTheNextNotification) {
  KovDialogAgent* agent = nullptr;
  TraceCommand* command = Start([&](TraceCommand& c) {
    agent = c.Own<KovDialogAgent>("Button");
    agent->SetRepeatMode(GetParam().repeat);
    agent->AcceptOnNotify(nullptr, "PanelNotification");
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Do("pressed"));
  });
  KovVar<KovNotification> note;
  note.Attach(new PanelNotification());
  Trace().clear();
  for (int i = 0; i < 3; ++i) designer.send(command, command, note.Get());
  EXPECT_EQ(static_cast<int>(Trace().size()), GetParam().fired);
  EXPECT_EQ(agent->IsRepeatMode(), GetParam().repeat);
  // Repeat mode is kept in the behaviour word as the bit 0x10, so setting the mode has to show
  // there too.
  EXPECT_EQ((agent->GetBehavior() & 0x10) != 0, GetParam().repeat != 0);
}

INSTANTIATE_TEST_SUITE_P(Repeat, RepeatTest, ::testing::Values(RepeatCase{0, 1}, RepeatCase{1, 3}));

TEST_F(EngineTest, AClickInEmptySpaceValuesTheIndicationAgentWithThePointInItsPlane) {
  KovIndicationAgent* indication = nullptr;
  Start([&](TraceCommand& c) {
    indication = c.Own<KovIndicationAgent>("IndicationPt", 0x800024);
    // The plane lies at z = 10 with its axes along X and Y, so a point's coordinates in the plane
    // equal its model X and Y.
    indication->SetMathPlane(
        KovMathPlane(KovMathPoint(0, 0, 10), KovMathVector(1, 0, 0), KovMathVector(0, 1, 0)));
    // The filter gets the agent as its base class and casts it back to read the point. The value
    // is already in place when the filter runs, for a move as for a click.
    indication->SetFilter(c.FilterNoting("track", [](KovDialogAgent* a) {
      auto* i = dynamic_cast<KovIndicationAgent*>(a);
      Note("at " + std::to_string(static_cast<int>(i->GetValue().GetX())) + "," +
           std::to_string(static_cast<int>(i->GetValue().GetY())) + " modifier " +
           std::to_string(i->GetModifier()));
      return true;
    }));
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(indication);
    c.AddTransition(s, s, c.IsOutputSetCondition(indication), c.Do("clicked"));
  });
  Trace().clear();
  // The last argument is the one that gives modifier 4 in the trace; the click below passes none
  // and gives 0.
  designer.move(3, 4, false, true);
  EXPECT_FALSE(indication->IsOutputSet()) << "a move never values";
  // The line of sight starts at (7, 8, 50) and runs straight down, so it meets the plane at (7, 8,
  // 10) and the value is 7,8. No path is involved, so the filter's note has "?" in its place.
  EXPECT_TRUE(designer.clickEmpty(KovMathPoint(7, 8, 50), KovMathVector(0, 0, -1)));
  EXPECT_THAT(Trace(), ElementsAre("filter track on ?", "at 3,4 modifier 4",
                                   "filter track on ? with KovActivate", "at 7,8 modifier 0",
                                   "action clicked"));
}

// A click whose line of sight misses the agent's plane: only the drafting agent of indication
// style 3 takes it (at the plane's origin); a click that meets the plane values every style.
struct ClickAnywhereCase {
  int style;
  double dz;  // the line of sight's Z direction: 0 runs along the plane z = 10
  bool valued;
};
// Printed by its fields: the test's name must not depend on the padding bytes.
void PrintTo(const ClickAnywhereCase& c, std::ostream* out) {
  *out << "style " << c.style << " dz " << c.dz << (c.valued ? " valued" : " not valued");
}
class ClickAnywhereTest : public EngineTest,
                          public ::testing::WithParamInterface<ClickAnywhereCase> {};

TEST_P(ClickAnywhereTest, IndicationStyleThreeTakesAClickAnywhereInEmptySpace) {
  KovDbcIndicationAgent* indication = nullptr;
  Start([&](TraceCommand& c) {
    indication = c.Own<KovDbcIndicationAgent>("Exit", 0x800000);
    indication->SetIndicationStyle(GetParam().style);
    indication->SetCursorType(128);
    indication->SetMathPlane(
        KovMathPlane(KovMathPoint(0, 0, 10), KovMathVector(1, 0, 0), KovMathVector(0, 1, 0)));
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(indication);
    c.AddTransition(s, s, c.IsOutputSetCondition(indication), c.Do("clicked"));
  });
  Trace().clear();
  // With dz 0 the line stays at z = 50 and never meets the plane at z = 10. With dz -1 it gets
  // there after 40 steps, at (47, 8, 10), so a value exists for either style tried.
  designer.clickEmpty(KovMathPoint(7, 8, 50), KovMathVector(1, 0, GetParam().dz));
  EXPECT_EQ(indication->IsOutputSet() != 0, GetParam().valued);
  EXPECT_EQ(Trace(), GetParam().valued ? std::vector<std::string>{"action clicked"}
                                       : std::vector<std::string>{});
  // The style and the cursor type must read back as they were set, whether or not the click was
  // taken.
  EXPECT_EQ(indication->GetIndicationStyle(), GetParam().style);
  EXPECT_EQ(indication->GetCursorType(), 128);
  // Only style 3 along the plane gets here. There is no meeting point to report, so the value is
  // the plane's origin, 0,0 in its own coordinates.
  if (GetParam().valued && GetParam().dz == 0.0) {
    EXPECT_EQ(indication->GetValue().GetX(), 0.0);
    EXPECT_EQ(indication->GetValue().GetY(), 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, ClickAnywhereTest,
                         ::testing::Values(ClickAnywhereCase{3, 0.0, true},
                                           ClickAnywhereCase{1, 0.0, false},
                                           ClickAnywhereCase{0, 0.0, false},
                                           ClickAnywhereCase{1, -1.0, true},
                                           ClickAnywhereCase{3, -1.0, true}),
                         [](const ::testing::TestParamInfo<ClickAnywhereCase>& info) {
                           // Styles 1 and 3 each occur twice, so the direction is part of the
                           // name: test names within a suite must differ. They may hold only
                           // letters and digits here, which is why dz is put in words.
                           return "Style" + std::to_string(info.param.style) +
                                  (info.param.dz == 0.0 ? "AlongThePlane" : "ThroughThePlane");
                         });

// A nested command: it runs inside the parent's state, values the parent's agent by its end, and
// its re-arm (the library's override) lets it run again.
class NestedCommand : public TraceCommand {
 public:
  // The graph handed to the base is empty because BuildGraph is overridden below and writes the
  // states itself.
  NestedCommand() : TraceCommand({}, "Nested") {}
  // Two things need re-arming: the command in its role as the parent's agent, and the pick inside
  // it, which is still valued from the last run. The pick is null until BuildGraph has run.
  void InitializeAcquisition() override {
    Note("nested re-armed");
    KovStateCommand::InitializeAcquisition();
    if (_pick) _pick->InitializeAcquisition();
  }
  void BuildGraph() override {
    Note("nested BuildGraph");
    _pick = Own<KovPathElementAgent>("NestedPick", "TestFace");
    // The pick is made a client while the graph is built, so the flag has to be set before the
    // parent's state starts this command.
    if (fromSelection) AddCSOClient(_pick);
    KovDialogState* s = GetInitialState("NestedState");
    s->AddDialogAgent(_pick);
    AddTransition(s, nullptr, IsOutputSetCondition(_pick), Do("nested done"));
  }
  KovPathElementAgent* _pick = nullptr;
  bool fromSelection = false;
};

TEST_F(EngineTest, ANestedCommandValuesItsParentsAgentByItsEndAndRunsAgainWhenReArmed) {
  NestedCommand* nested = nullptr;
  KovDialogAgent* panel = nullptr;
  Start([&](TraceCommand& c) {
    // The nested command is made with new and not through Own, so the parent does not release it;
    // the test asks for its destruction at the end.
    nested = new NestedCommand();
    panel = c.Own<KovDialogAgent>("Panel");
    KovDialogState* s = c.GetInitialState("Parent");
    s->AddDialogAgent(nested);
    s->AddDialogAgent(panel);
    // The cancel transition comes first: entering the state must not evaluate it while the
    // nested command runs.
    c.AddTransition(s, nullptr, c.NotCondition(c.IsOutputSetCondition(nested)),
                    c.Do("parent cancelled"));
    // The nested pick is read before the re-arm, because re-arming the nested command also re-arms
    // that pick.
    c.AddTransition(s, s, c.IsOutputSetCondition(nested), c.Do("parent got it", [&] {
      Note("nested value " + nested->_pick->GetValue()->Describe());
      nested->InitializeAcquisition();
    }));
  });
  // The parent is built and activated first; entering its state then starts the nested command,
  // which goes through the same two steps.
  EXPECT_THAT(Trace(), ElementsAre("BuildGraph", "Activate", "nested BuildGraph", "Activate"));
  Trace().clear();
  // One pick runs through both levels: it values the nested pick, the nested graph reaches its end
  // with type 0, and that end values the parent's agent, whose action re-arms the nested command.
  EXPECT_TRUE(designer.pick(PathTo("Face.Top")));
  EXPECT_THAT(Trace(), ElementsAre("action nested done", "Cancel 0", "action parent got it",
                                   "nested value Bracket/Face.Top", "nested re-armed"));
  Trace().clear();
  EXPECT_TRUE(designer.pick(PathTo("Face.Side"))) << "the re-armed nested command runs again";
  EXPECT_THAT(Trace(), ElementsAre("action nested done", "Cancel 0", "action parent got it",
                                   "nested value Bracket/Face.Side", "nested re-armed"));
  Trace().clear();
  designer.cancel();
  EXPECT_THAT(Trace(), ElementsAre("Cancel 1", "Cancel 1"))
      << "the running nested command first, then its parent";
  nested->RequestDelayedDestruction();
}

// Its first run takes the pre-selection; run again after a re-arm it waits for the designer (the
// selection still there would value it again and again).
TEST_F(EngineTest, ANestedCommandReadsThePreSelectionOnItsFirstRunOnly) {
  designer.select({PathTo("Face.Top")});
  NestedCommand* nested = nullptr;
  Start([&](TraceCommand& c) {
    nested = new NestedCommand();
    // BuildGraph reads the flag, so it is set here, before the command is placed in a state.
    nested->fromSelection = true;
    KovDialogState* s = c.GetInitialState("Parent");
    s->AddDialogAgent(nested);
    c.AddTransition(s, s, c.IsOutputSetCondition(nested), c.Do("parent got it", [&] {
      Note("nested value " + nested->_pick->GetValue()->Describe());
      nested->InitializeAcquisition();
    }));
  });
  // The whole round takes place inside Start, without any pick: the selected face values the
  // nested pick as soon as the nested command begins.
  EXPECT_THAT(Trace(), ElementsAre("BuildGraph", "Activate", "nested BuildGraph", "Activate",
                                   "action nested done", "Cancel 0", "action parent got it",
                                   "nested value Bracket/Face.Top", "nested re-armed"));
  Trace().clear();
  // The loop gets a turn with Face.Top still selected. If the re-armed command read the selection
  // again, it would end, be re-armed and end once more without stopping.
  designer.run();
  EXPECT_THAT(Trace(), ElementsAre()) << "the selection does not value the re-armed command";
  EXPECT_TRUE(designer.pick(PathTo("Face.Side")));
  EXPECT_THAT(Trace(), ElementsAre("action nested done", "Cancel 0", "action parent got it",
                                   "nested value Bracket/Face.Side", "nested re-armed"));
  designer.cancel();
  nested->RequestDelayedDestruction();
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(EngineTest, TheJournalHoldsTheCommandsCallsButNotTheEnginesOwn) {
  KovPathElementAgent* pick = nullptr;
  Start([&](TraceCommand& c) {
    pick = c.Own<KovPathElementAgent>("Pick", "TestFace");
    pick->SetFilter(c.FilterNoting("pick"));
    KovDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(pick);
    // The action's result is thrown away; the call is there only to leave a GetValue line in the
    // journal.
    c.AddTransition(s, nullptr, c.IsOutputSetCondition(pick),
                    c.Do("done", [&] { pick->GetValue(); }));
  });
  designer.pick(PathTo("Face.Top"));
  // Lines picks out the journal entries of the classes listed. The last one expected, the pick's
  // delayed destruction, comes from the command's destructor, so the command has ended and gone by
  // the time it is read.
  std::vector<std::string> lines = Journal().Lines(
      {"KovStateCommand", "KovDialogState", "KovPathElementAgent", "KovCommand", "KovDialogAgent"});
  // The filter asks the value twice and the action once; the engine's own reads are not there.
  EXPECT_THAT(
      lines,
      ::testing::ElementsAre(
          "TraceCommand: KovStateCommand::Filter(method, ptr)",
          "Pick: KovDialogAgent::SetFilter(KovAcquisitionFilter#1)",
          "TraceCommand: KovStateCommand::GetInitialState(\"S\")",
          "S: KovDialogState::AddDialogAgent(KovPathElementAgent#1)",
          "TraceCommand: KovStateCommand::Action(method, null, null, ptr)",
          "TraceCommand: KovStateCommand::IsOutputSetCondition(KovPathElementAgent#1)",
          "TraceCommand: KovStateCommand::AddTransition(KovDialogState#1, null, "
          "KovCondition#1, KovAction#1)",
          "Pick: KovPathElementAgent::GetValue()", "Pick: KovPathElementAgent::GetValue()",
          "Pick: KovPathElementAgent::GetValue()", "Pick: KovCommand::RequestDelayedDestruction()"))
      << ::testing::PrintToString(Journal().Lines());
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A window that analyses its own OK keeps the designer's press: its callback runs and the press
// goes no further; what the callback sends on reaches the father's agent, without coming back to
// the callback. A window that does not analyse it lets the press through.
class OwnOKWindow : public KovDlgDialog {
 public:
  explicit OwnOKWindow(bool keeps) : KovDlgDialog(nullptr, "OwnOK", 0x1440c00) {
    // The callback is tied to the class name of the window's own OK notification. Without it the
    // window has no say in the press, which then goes straight to the agent.
    if (keeps) AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), &OwnOKWindow::OnOK);
  }
  void OnOK(KovCommand*, KovNotification* notification, KovCommandClientData) {
    Note("window's OK");
    // The same notification goes on to the father with this window as its sender, so it still
    // matches the agent that named the window.
    if (forward) SendNotification(GetFather(), notification);
  }
  bool forward = false;
};

TEST_F(EngineTest, AWindowAnalysingItsOwnOKKeepsThePressUntilItSendsItOn) {
  // The three turns cover the three set-ups: -1 registers no callback, 0 registers one that keeps
  // the press, and 1 registers one that sends it on. The scoped trace tells which of them failed.
  for (int forward = -1; forward <= 1; ++forward) {
    SCOPED_TRACE(forward);
    KovDialogAgent* ok = nullptr;
    // The window has to exist before Start, because the graph names it as the sender its agent
    // accepts.
    auto* window = new OwnOKWindow(forward >= 0);
    window->forward = forward == 1;
    TraceCommand* command = Start([&](TraceCommand& c) {
      ok = c.Own<KovDialogAgent>("OK");
      ok->AcceptOnNotify(window, window->GetDiaOKNotification()->IsA());
      KovDialogState* s = c.GetInitialState("S");
      s->AddDialogAgent(ok);
      c.AddTransition(s, nullptr, c.IsOutputSetCondition(ok), c.Do("ok", [] {}));
    });
    // The father is set before the press, since the callback sends to whatever GetFather returns
    // at that moment.
    window->SetFather(command);
    window->SetVisibility(KovDlgShow);
    Trace().clear();
    ASSERT_TRUE(window->HostPushOK());
    // The loop needs a turn to deliver what the push, or the callback, has sent.
    designer.run();
    if (forward < 0)
      EXPECT_THAT(Trace(), ElementsAre("action ok", "Cancel 0"));
    else if (forward == 0)
      EXPECT_THAT(Trace(), ElementsAre("window's OK"));
    else
      EXPECT_THAT(Trace(), ElementsAre("window's OK", "action ok", "Cancel 0"));
    // Only the turn that keeps the press leaves the command running; in the other two the
    // transition to null has ended it. Cancelling here lets the next turn begin with no active
    // command.
    if (designer.activeCommand()) designer.cancel();
    // The window goes after the command whose agent names it, and the run that follows gives the
    // loop a turn before the next window is made.
    window->RequestDelayedDestruction();
    designer.run();
  }
}

}  // namespace
}  // namespace enginetest
