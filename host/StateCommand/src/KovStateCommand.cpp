// The state-command engine: graph building, event-driven evaluation, nested commands, the
// designer's input, ends, and undo steps per fired transition (rules in KovStateCommand.h).
#include "KovStateCommand.h"

#include <algorithm>

#include "KovAgentSet.h"
#include "KovFrmEditor.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"
#include "KovIndicationAgent.h"
#include "KovMathLine.h"
#include "KovPathElementAgent.h"
#include "KovSysLog.h"
#include "KovTransactionLog.h"

// Runs commands written as graphs of states, agents and transitions. Input comes through the
// HostDispatch and HostOffer methods, which value an agent of the current state or of a nested
// command; that marks its owner as pending. HostEvaluate then fires the transitions that hold, and
// each firing becomes one undo step on the outermost command. HostStart and HostEnd open and close
// that command's transaction, while nested commands are started by SyncNested and ended by
// EndNested. Since library code can end a command or change its graph, the engine holds references
// and checks the running flag again after such calls.
KOV_IMPLEMENT_CLASS(KovStateCancelNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovCondition, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovAction, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovDialogTransition, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovDialogState, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovStateCommand, KovDialogAgent)

namespace {

// Ceiling on transitions fired in a row, so that states whose conditions hold in a circle cannot
// keep Evaluate looping for ever.
constexpr int kRunawayLimit = 64;

class OutputSetCondition : public KovCondition {
 public:
  explicit OutputSetCondition(KovDialogAgent* agent) : _agent(agent) {}
  // A destroyed agent never counts as set, even if its last valuation is still there.
  bool Holds() override { return _agent && !_agent->IsDestroyed() && _agent->IsOutputSet(); }
  // Names the agent to the engine. HasTransitionNaming needs this before a pick may value the
  // agent, and NamesDestroyedAgent uses it to skip a dead transition.
  void CollectAgents(std::vector<KovDialogAgent*>& agents) const override {
    if (_agent) agents.push_back(_agent.Get());
  }

 private:
  KovVar<KovDialogAgent> _agent;
};

class LastModifiedCondition : public KovCondition {
 public:
  LastModifiedCondition(KovStateCommand* command, KovDialogAgent* agent)
      : _command(command), _agent(agent) {}
  // Compares with the last agent that reported a value, so it stays true until another agent of
  // the same command is valued.
  bool Holds() override { return _agent && _command->GetLastModifiedAgent() == _agent.Get(); }
  void CollectAgents(std::vector<KovDialogAgent*>& agents) const override {
    if (_agent) agents.push_back(_agent.Get());
  }

 private:
  KovStateCommand* _command;  // the owner; never owns
  KovVar<KovDialogAgent> _agent;
};

class MemberCondition : public KovCondition {
 public:
  MemberCondition(KovStateCommand* command, std::function<bool(void*)> fn, void* data)
      : _command(command), _fn(std::move(fn)), _data(data) {}
  bool Holds() override {
    kovhost::CommandScope scope(_command);
    kovhost::IntoLibrary into;
    return _fn(_data);
  }
  // A function cannot tell which agents it reads, so none is named: an agent used just inside such
  // a function gets no value from a pick unless some other condition names it.
  void CollectAgents(std::vector<KovDialogAgent*>&) const override {}

 private:
  KovStateCommand* _command;
  std::function<bool(void*)> _fn;
  void* _data;
};

class CombinedCondition : public KovCondition {
 public:
  enum Kind { And, Or, Not };
  CombinedCondition(Kind kind, KovCondition* a, KovCondition* b) : _kind(kind), _a(a), _b(b) {}
  // Evaluation stops as soon as the answer is known, so the second condition may not run. A
  // missing operand makes And false, leaves Or to the other side and makes Not false.
  bool Holds() override {
    switch (_kind) {
      case And:
        return _a && _b && _a->Holds() && _b->Holds();
      case Or:
        return (_a && _a->Holds()) || (_b && _b->Holds());
      default:
        return _a && !_a->Holds();
    }
  }
  void CollectAgents(std::vector<KovDialogAgent*>& agents) const override {
    if (_a) _a->CollectAgents(agents);
    if (_b) _b->CollectAgents(agents);
  }

 private:
  Kind _kind;
  KovVar<KovCondition> _a, _b;
};

class MemberAction : public KovAction {
 public:
  MemberAction(KovStateCommand* command, std::function<bool(void*)> fn,
               std::function<void(void*)> undo, std::function<void(void*)> redo, void* data)
      : _command(command),
        _fn(std::move(fn)),
        _undo(std::move(undo)),
        _redo(std::move(redo)),
        _data(data) {}
  bool Run() override {
    bool answer = false;
    {
      kovhost::CommandScope scope(_command);
      kovhost::IntoLibrary into;
      answer = _fn(_data);
    }
    // The methods are recorded after the action has run and whatever it answered; they join the
    // step that Fire has open at that time.
    if (_undo || _redo) {
      KovStateCommand* command = _command;
      void* data = _data;
      // Captures the command and data by value, so the recorded step does not need this action
      // object. An absent method gives an empty function instead of a wrapper around nothing.
      auto wrap = [command, data](const std::function<void(void*)>& fn) -> std::function<void()> {
        if (!fn) return {};
        return [command, data, fn] {
          kovhost::CommandScope scope(command);
          kovhost::IntoLibrary into;
          fn(data);
        };
      };
      kovhost::TransactionLog::Current().AddStepMethods(wrap(_undo), wrap(_redo));
    }
    return answer;
  }

 private:
  KovStateCommand* _command;
  std::function<bool(void*)> _fn;
  std::function<void(void*)> _undo, _redo;
  void* _data;
};

class SequenceAction : public KovAction {
 public:
  SequenceAction(KovAction* a, KovAction* b) : _a(a), _b(b) {}
  // Both actions run even when the first answers false; just the combined answer is affected. A
  // missing action counts as true.
  bool Run() override {
    bool a = _a ? _a->Run() : true;
    bool b = _b ? _b->Run() : true;
    return a && b;
  }

 private:
  KovVar<KovAction> _a, _b;
};

class MemberFilter : public KovAcquisitionFilter {
 public:
  MemberFilter(KovStateCommand* command, std::function<bool(KovDialogAgent*, void*)> fn, void* data)
      : _command(command), _fn(std::move(fn)), _data(data) {}
  unsigned char GetStatus() override {
    kovhost::CommandScope scope(_command);
    kovhost::IntoLibrary into;
    // The agent passed on is the one RunFilter set just before asking, so one filter can serve
    // several agents.
    return _fn(GetCommand(), _data) ? 1 : 0;
  }

 private:
  KovStateCommand* _command;
  std::function<bool(KovDialogAgent*, void*)> _fn;
  void* _data;
};

}  // namespace

// ---- conditions, transitions and states -------------------------------------------------------

bool KovCondition::NamesDestroyedAgent() const {
  // A condition that names a destroyed agent is never evaluated: FirstHolding skips the whole
  // transition, even if an Or could still hold through its other side.
  std::vector<KovDialogAgent*> agents;
  CollectAgents(agents);
  for (KovDialogAgent* a : agents)
    if (a->IsDestroyed()) return true;
  return false;
}

KOV_HOST_METHODS_DEFINE(KovDialogTransition)
KOV_HOST_METHODS_DEFINE(KovDialogState)
KOV_HOST_METHODS_DEFINE(KovStateCommand)

KovDialogTransition::KovDialogTransition(KovDialogState* from, KovDialogState* to,
                                         KovCondition* condition, KovAction* action)
    : _from(from), _to(to), _condition(condition), _action(action) {}

void KovDialogTransition::Host_SetCondition(KovCondition* condition) {
  _condition = condition;
}

void KovDialogTransition::Host_SetAction(KovAction* action) {
  _action = action;
}

KovDialogState::KovDialogState(KovStateCommand* command, const KovString& name)
    : _command(command), _name(name), _resourceId(name) {}

void KovDialogState::Host_AddDialogAgent(KovDialogAgent* agent) {
  if (!agent) return;
  _agents.emplace_back(agent);
  kovhost::CallScope scope;
  AdoptAgent(agent);
}

// Ties an agent, and the members of a set first, to this state's command. Existing ties are kept:
// an agent added to states of two commands still reports its values to the first.
void KovDialogState::AdoptAgent(KovDialogAgent* agent) {
  if (auto* set = dynamic_cast<KovAgentSet*>(agent))
    for (KovDialogAgent* member : set->Members()) AdoptAgent(member);
  if (!agent->GetOwnerCommand()) agent->SetOwnerCommand(_command);
  // An agent of a state is the state's, whatever command mode it was given: the loop never
  // starts it as a command of its own (it would open an undo context beside its command's).
  agent->SetNested();
  if (auto* nested = dynamic_cast<KovStateCommand*>(agent)) {
    if (!nested->GetFather()) nested->SetFather(_command);
  } else if (!agent->GetFather()) {
    agent->SetFather(_command);
  }
}

// Takes out one entry, the first that matches; the agent's owner and father stay as AdoptAgent
// left them.
void KovDialogState::Host_RemoveDialogAgent(KovDialogAgent* agent) {
  for (auto it = _agents.begin(); it != _agents.end(); ++it)
    if (it->Get() == agent) {
      _agents.erase(it);
      return;
    }
}

namespace {
// An agent set stands for its agents: they follow it, as the state's own.
void AppendAgent(std::vector<KovDialogAgent*>& agents, KovDialogAgent* agent) {
  // The set itself comes first and its members follow in order, which is also the order in which
  // input is offered to them.
  agents.push_back(agent);
  if (auto* set = dynamic_cast<KovAgentSet*>(agent))
    for (KovDialogAgent* member : set->Members()) AppendAgent(agents, member);
}
}  // namespace

// Built afresh at each call with plain pointers, so members added to a set later are included.
// Callers that run library code while walking the list hold the agents themselves.
std::vector<KovDialogAgent*> KovDialogState::GetDialogAgents() const {
  std::vector<KovDialogAgent*> agents;
  for (auto& a : _agents) AppendAgent(agents, a.Get());
  return agents;
}

int KovDialogState::HasDialogAgent(const KovDialogAgent* agent) const {
  for (KovDialogAgent* a : GetDialogAgents())
    if (a == agent) return 1;
  return 0;
}

void KovDialogState::Host_SetResourceID(const KovString& id) {
  _resourceId = id;
}

void KovDialogState::Host_SetPrompt(const KovUnicodeString& prompt) {
  _prompt = prompt;
}

void KovDialogState::Host_SetEnterAction(KovAction* action) {
  _enter = action;
}

void KovDialogState::Host_SetLeaveAction(KovAction* action) {
  _leave = action;
}

// ---- the engine --------------------------------------------------------------------------------

struct StateEngine {
  using Snapshot = std::vector<std::pair<KovVar<KovDialogAgent>, kovhost::AgentValue>>;

  // Takes the agents of all states, of nested commands and of the selection clients, not just the
  // current state's, because an action may change an agent it does not wait for.
  static Snapshot Capture(KovStateCommand* outer) {
    std::vector<KovDialogAgent*> agents;
    outer->CollectAgents(agents);
    Snapshot snapshot;
    for (KovDialogAgent* a : agents)
      snapshot.emplace_back(KovVar<KovDialogAgent>(a), a->SaveValue());
    return snapshot;
  }

  // The returned function holds the agents but refers weakly to the command, so an undo step does
  // not keep an ended command alive. With a null command it restores values alone, and the caller
  // sets the state.
  static std::function<void()> Restorer(Snapshot snapshot, KovStateCommand* command,
                                        KovDialogState* state) {
    KovBaseUnknown_WR weak(command);
    return [snapshot = std::move(snapshot), weak, state] {
      for (auto& [agent, value] : snapshot)
        if (!agent->IsDestroyed()) agent->RestoreValue(value);
      if (auto* c = dynamic_cast<KovStateCommand*>(weak.Get()))
        if (state && c->IsRunning()) c->SetCurrentState(state);
    };
  }

  // The agents' behaviour words as they are now (callbacks outside transitions change them too,
  // so a step takes them when it begins and when it ends).
  static std::function<void()> BehaviorRestorer(KovStateCommand* outer) {
    std::vector<KovDialogAgent*> agents;
    outer->CollectAgents(agents);
    std::vector<std::pair<KovVar<KovDialogAgent>, KovDlgEngBehavior>> words;
    for (KovDialogAgent* a : agents)
      words.emplace_back(KovVar<KovDialogAgent>(a), a->GetBehavior());
    return [words = std::move(words)] {
      for (auto& [agent, word] : words)
        if (!agent->IsDestroyed()) agent->RestoreBehavior(word);
    };
  }

  // Looks at the current state alone; CancelRunningNested is the one that searches all states.
  static std::vector<KovStateCommand*> RunningNested(KovStateCommand* command) {
    std::vector<KovStateCommand*> nested;
    if (!command->_current) return nested;
    for (KovDialogAgent* a : command->_current->GetDialogAgents())
      if (auto* n = dynamic_cast<KovStateCommand*>(a); n && n->IsRunning() && !n->IsDestroyed())
        nested.push_back(n);
    return nested;
  }

  static void RunAction(KovStateCommand* command, KovAction* action) {
    if (!action) return;
    // The action may replace itself on its transition or state while it runs, so a reference is
    // held until it returns.
    KovVar<KovAction> keep(action);
    kovhost::CommandScope scope(command);
    action->Run();
  }

  // Gives the selection clients of the entered state their values from what is already selected.
  // Each path is tried as a candidate and filtered; the accepted ones are set after the old value
  // has been put back.
  static void ValueFromSelection(KovStateCommand* command, KovDialogState* state) {
    if (command->_csoClients.empty() || !state) return;
    KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
    KovCSO* cso = editor ? editor->GetCSO() : nullptr;
    if (!cso || cso->GetSize() == 0) return;
    std::vector<KovPathElement_var> selection;
    for (int i = 0; i < cso->GetSize(); ++i)
      if (auto* path = dynamic_cast<KovPathElement*>((*cso)[i])) selection.emplace_back(path);
    std::vector<int> pickable;
    for (auto& path : selection) pickable.push_back(kovhost::PickableLength(path.Get()));
    // Works on a copy, since a filter may add clients during the loop.
    auto clients = command->_csoClients;
    for (auto& client : clients) {
      auto* agent = dynamic_cast<KovPathElementAgent*>(client.Get());
      if (!agent || agent->IsDestroyed() || !state->HasDialogAgent(agent)) continue;
      bool list = (agent->GetBehavior() & KovDlgEngMultiAcquisition) != 0;
      // A single-value agent does not choose among several objects: with two or more selected it
      // is passed over and waits for a pick.
      if (!list && cso->GetSize() >= 2) continue;
      kovhost::AgentValue saved = agent->SaveValue();
      std::vector<KovPathElement_var> accepted;
      for (std::size_t i = 0; i < selection.size(); ++i) {
        KovPathElement_var& path = selection[i];
        if (!agent->Sees(path.Get(), pickable[i])) continue;
        agent->SetCandidate(path.Get());
        agent->SetCurrentNotification(nullptr);
        // The filter may put a better path in the agent, so the agent's value is taken, and the
        // tried path just when the filter left none.
        if (agent->RunFilter())
          accepted.emplace_back(agent->GetValue() ? agent->GetValue() : path.Get());
      }
      // Clears the traces of the trials, including those of a refused path, before the accepted
      // value is set.
      agent->RestoreValue(saved);
      if (accepted.empty()) continue;
      if (list)
        agent->SetCandidates(accepted);
      else
        agent->SetCandidate(accepted.front().Get());
      // Marks the owner as pending, so the next Evaluate can leave the state without any input.
      agent->MarkValued(nullptr);
    }
  }

  static void TellAgents(KovDialogState* state, bool entered) {
    if (!state) return;
    for (KovDialogAgent* agent : state->GetDialogAgents()) {
      KovVar<KovDialogAgent> keep(agent);
      if (!agent->IsDestroyed()) agent->HostStateChange(entered);
    }
  }

  static void EnterState(KovStateCommand* command, KovDialogState* state, bool start) {
    command->_current = state;
    // Done before the enter action, which can therefore already read the values taken from the
    // selection.
    if (start) ValueFromSelection(command, state);
    if (state) RunAction(command, state->GetEnterAction());
    TellAgents(state, true);
    // Makes Evaluate look at the new state's transitions once even if no agent is valued, as one
    // without a condition needs no event.
    command->_pendingEntry = true;
  }

  // Starts a nested command (first run: graph and Activate; a re-armed one: its initial state).
  static bool SyncNested(KovStateCommand* command) {
    if (!command->_current || !command->IsRunning()) return false;
    bool started = false;
    for (KovDialogAgent* a : command->_current->GetDialogAgents()) {
      auto* n = dynamic_cast<KovStateCommand*>(a);
      if (!n || n->IsDestroyed() || n->IsDestructionRequested() || n->IsRunning()) continue;
      // A nested command that has ended stays ended, whether or not it has a value, until
      // Host_InitializeAcquisition arms it again.
      if (n->IsOutputSet() || n->_nestedEnded) continue;
      KovVar<KovStateCommand> keep(n);
      // Only its first run reads the editor's selection: a re-armed one waits for new input.
      const bool firstRun = !n->_graphBuilt;
      // The parent is set before Prepare, so that BuildGraph and Activate already reach the
      // outermost command through GetOuterCommand.
      n->_parent = command;
      n->SetStarted();
      n->SetRunning(true);
      n->_ending = false;
      Prepare(n, command);
      // Activate may have ended the command; it must not enter a state after that.
      if (!n->IsRunning()) continue;
      if (!n->_initial) continue;
      EnterState(n, n->_initial, firstRun);
      started = true;
    }
    return started;
  }

  // BuildGraph once and Activate once.
  static void Prepare(KovStateCommand* command, KovCommand* from) {
    kovhost::CommandScope scope(command);
    if (!command->_graphBuilt) {
      // Set before the call, so that a re-entrant start cannot build the graph twice.
      command->_graphBuilt = true;
      kovhost::IntoLibrary into;
      command->BuildGraph();
    }
    if (!command->_activated && !command->IsDestructionRequested()) {
      command->_activated = true;
      KovVar<KovNotification> activate;
      activate.Attach(new KovActivate(0));
      KovStatusChangeRC answer = KovStatusChangeRCCompleted;
      {
        kovhost::IntoLibrary into;
        answer = command->Activate(from, activate.Get());
      }
      // A command that could not start must not wait for input it cannot take. What it set off
      // itself (an agent it valued to reach its cancel state) runs first; a command still running
      // then ends as one that asked for its own destruction does.
      if (answer != KovStatusChangeRCCompleted && command->_initial) {
        // The posted function holds the command, so it still exists when the tests are made.
        KovVar<KovStateCommand> failed(command);
        kovhost::Post([failed] {
          if (failed->IsRunning() && !failed->IsDestructionRequested() && !failed->IsDestroyed())
            failed->RequestDelayedDestruction();
        });
      }
    }
  }

  // Gives the first transition from the current state whose condition holds. Order of adding
  // decides: if two hold, the one added earlier fires.
  static KovDialogTransition* FirstHolding(KovStateCommand* command) {
    // Conditions may add or remove transitions, so the loop walks a copy; IsRemoved then catches
    // one taken out during the loop.
    auto transitions = command->_transitions;
    for (auto& t : transitions) {
      if (t->IsRemoved() || t->GetSource() != command->_current) continue;
      KovCondition* condition = t->GetCondition();
      if (condition && condition->NamesDestroyedAgent()) continue;
      // A transition without a condition holds at once, so any added after it from the same state
      // are never reached.
      if (!condition || condition->Holds()) return t.Get();
      // The condition just asked may have ended the command or moved it to another state; the
      // remaining transitions would then belong to a state it has left.
      if (!command->IsRunning() || command->_current != t->GetSource()) return nullptr;
    }
    return nullptr;
  }

  // Fires one transition as one undo step. The order is transition action, leave action, switch of
  // state, enter action, then the new snapshot and, where it applies, the end of the command.
  static void Fire(KovStateCommand* command, KovDialogTransition* transition) {
    KovVar<KovStateCommand> keep(command);
    KovVar<KovDialogTransition> keepTransition(transition);
    KovStateCommand* outer = command->GetOuterCommand();
    KovDialogState* from = transition->GetSource();
    KovDialogState* to = transition->GetDestination();
    ++kovhost::TransitionsSinceDesignerAction();

    kovhost::TransactionLog& log = kovhost::TransactionLog::Current();
    // This is the snapshot from the end of the previous step, not of now. The agent that triggered
    // the transition is already valued, and undoing must take that value back too.
    std::function<void()> before = outer->_snapshot;
    // Behaviour words are read now, because callbacks between two steps may have changed them, and
    // undo must not lose those changes.
    std::function<void()> wordsBefore = BehaviorRestorer(outer);
    KovBaseUnknown_WR weak(command);
    auto restoreBefore = [before, wordsBefore, weak, from] {
      if (before) before();
      wordsBefore();
      if (auto* c = dynamic_cast<KovStateCommand*>(weak.Get()))
        if (c->IsRunning()) c->SetCurrentState(from);
    };
    std::string name = std::string(from ? from->GetName().CastToCharPtr() : "?") + " -> " +
                       (to ? to->GetName().CastToCharPtr() : "end");
    // Opened before any action runs, so that undo methods the actions record fall into this step.
    log.BeginStep(outer, name, restoreBefore);

    RunAction(command, transition->GetAction());
    // A transition back to the same state runs its own action but no leave or enter action, and
    // sets no entry mark; it fires again when an agent is next valued.
    bool changes = to != from;
    if (changes && from) RunAction(command, from->GetLeaveAction());
    if (changes) TellAgents(from, false);
    // Null and the cancel state both end the command, and neither is entered.
    bool ends = !to || to == command->_cancel;
    // An action may have ended the command, which must then not enter the next state.
    if (changes && !ends && command->IsRunning()) {
      command->_current = to;
      RunAction(command, to->GetEnterAction());
      TellAgents(to, true);
      command->_pendingEntry = true;
    }

    // Serves as the redo state of this step and as the undo state of the next one, so the two join
    // without a gap.
    outer->_snapshot = Restorer(Capture(outer), nullptr, nullptr);
    std::function<void()> after = outer->_snapshot;
    std::function<void()> wordsAfter = BehaviorRestorer(outer);
    // Redo of an ending step has no new state to go to, so it stays in the one it left.
    KovDialogState* landed = ends ? from : to;
    log.EndStep([after, wordsAfter, weak, landed] {
      if (after) after();
      wordsAfter();
      if (auto* c = dynamic_cast<KovStateCommand*>(weak.Get()))
        if (c->IsRunning()) c->SetCurrentState(landed);
    });

    // The cancel state cancels the command: what it changed is undone at its end.
    if (ends && to) outer->_undoAtEnd = true;
    // Comes after EndStep, so the step is complete before the command closes its transaction. A
    // null destination ends normally, the cancel state as cancelled.
    if (ends) End(command, to ? kovhost::EndCancelled : kovhost::EndNormal);
  }

  static void End(KovStateCommand* command, int how) {
    if (command->IsNested())
      EndNested(command, how);
    else
      command->HostEnd(how);
  }

  // Ends the nested commands running in any state. A normal end of the father still cancels them,
  // since they did not reach their own end; other ways of ending are passed on as they are.
  static void CancelRunningNested(KovStateCommand* command, int how) {
    // Gathered before the first end, because Cancel methods may change the states being walked.
    std::vector<KovDialogAgent*> agents;
    for (auto& state : command->_states)
      for (KovDialogAgent* a : state->GetDialogAgents()) agents.push_back(a);
    for (KovDialogAgent* a : agents)
      if (auto* n = dynamic_cast<KovStateCommand*>(a); n && n->IsRunning())
        EndNested(n, how == kovhost::EndNormal ? kovhost::EndCancelled : how);
  }

  static void CallCancel(KovStateCommand* command, int how) {
    if (how != kovhost::EndNormal) TellAgents(command->_current, false);
    // A command without an initial state ends like a plain one, and a closing workbench also skips
    // the Cancel call.
    if (how == kovhost::EndWorkbench || !command->_initial) return;
    KovVar<KovNotification> notification;
    // Cancel can tell the cases apart by what it is given: a plain notification for
    // self-destruction, otherwise a cancel notification with 0 for a normal end and 1 for the
    // rest.
    if (how == kovhost::EndSelfDestroyed)
      notification.Attach(new KovNotification());
    else
      notification.Attach(new KovStateCancelNotification(how == kovhost::EndNormal ? 0 : 1));
    kovhost::CommandScope scope(command);
    kovhost::IntoLibrary into;
    command->Cancel(command, notification.Get());
  }

  static void EndNested(KovStateCommand* command, int how) {
    // The ending flag stops a Cancel method that ends its own command from coming round again.
    if (!command->IsRunning() || command->_ending) return;
    KovVar<KovStateCommand> keep(command);
    command->_ending = true;
    // Works from the inside out: the inner commands have had their Cancel before this one gets its
    // own.
    CancelRunningNested(command, how);
    CallCancel(command, how);
    command->SetRunning(false);
    command->_ending = false;
    // Keeps SyncNested from starting the command again at the next evaluation while its father is
    // still in the same state.
    command->_nestedEnded = true;
    if (command->_undoAtEnd) {
      command->_undoAtEnd = false;
      // A nested command has no transaction of its own, so the wish to undo goes to the outermost
      // command, which carries it out when it ends.
      command->GetOuterCommand()->_undoAtEnd = true;
    }
    auto* parent = dynamic_cast<KovStateCommand*>(command->_parent.Get());
    if (how == kovhost::EndNormal) {
      // Set directly and not through MarkValued, so a command that is already destroyed still
      // reports its normal end to its father.
      command->_valuation = KovDialogAgent::ValuedState;
      if (parent) parent->NoteAgentValued(command);
    } else if (parent && !parent->_ending) {
      // A cancelled nested command values nothing, but its end is still an event of its father,
      // whose transitions may wait for exactly that ("its output is not set").
      parent->_pendingValuation = true;
    }
  }

  // Advances a command as far as it can go without new input: starts nested commands, evaluates
  // them, then fires its own transitions while something is pending. Returns whether anything was
  // started or fired.
  static bool Evaluate(KovStateCommand* command) {
    if (!command->IsRunning() || command->_ending || command->IsDestructionRequested())
      return false;
    KovVar<KovStateCommand> keep(command);
    bool progressed = SyncNested(command);
    // Nested commands go first, because one that ends here marks this command as pending in time
    // for the loop below.
    for (KovStateCommand* n : RunningNested(command)) progressed |= Evaluate(n);
    while (command->IsRunning() && !command->IsDestructionRequested() &&
           (command->_pendingValuation || command->_pendingEntry)) {
      bool entryOnly = !command->_pendingValuation;
      // Both marks are cleared before the conditions are read, so an event raised during the
      // firing is kept for the next round.
      command->_pendingValuation = false;
      command->_pendingEntry = false;
      // Mere entry does not leave a state whose nested command is still at work. Otherwise a
      // transition without a condition would cut it off at once; its end raises a new event.
      if (entryOnly && !RunningNested(command).empty()) break;
      KovDialogTransition* transition = FirstHolding(command);
      if (!transition) break;
      int& fired = kovhost::TransitionsSinceDesignerAction();
      if (fired >= kRunawayLimit) {
        // Logged once: at 64 the count is raised to 65, so later calls still stop here but skip
        // the message.
        if (fired == kRunawayLimit) {
          ++fired;
          std::string text = std::string("KovStateCommand: ") +
                             command->GetIdentifier().CastToCharPtr() +
                             " fired 64 transitions without a designer action; evaluation stopped";
          KovSysLogError(text.c_str());
        }
        break;
      }
      Fire(command, transition);
      progressed = true;
      if (!command->IsRunning()) break;
      // The transition may have entered a state with nested commands of its own; they are started
      // and evaluated before the next round.
      progressed |= SyncNested(command);
      for (KovStateCommand* n : RunningNested(command)) progressed |= Evaluate(n);
    }
    return progressed;
  }

  // Offers a path to the current state's agents in order. For a pick, true means that an agent
  // took the value. For a move, it means that an agent could see the path, even if its filter
  // refused it.
  static bool DispatchPath(KovStateCommand* command, KovPathElement* path, bool pick,
                           int pickable) {
    if (!command->IsRunning() || !command->_current) return false;
    // Filters run library code that may remove agents from the state, so the loop holds each one.
    std::vector<KovVar<KovDialogAgent>> agents;
    for (KovDialogAgent* a : command->_current->GetDialogAgents()) agents.emplace_back(a);
    bool seen = false;
    for (auto& held : agents) {
      KovDialogAgent* agent = held.Get();
      if (agent->IsDestroyed() || !command->IsRunning()) continue;
      if (auto* n = dynamic_cast<KovStateCommand*>(agent)) {
        if (n->IsRunning() && DispatchPath(n, path, pick, pickable)) {
          if (pick) return true;
          seen = true;
        }
        continue;
      }
      auto* pathAgent = dynamic_cast<KovPathElementAgent*>(agent);
      if (!pathAgent || pathAgent->IsSetAside() || !pathAgent->Sees(path, pickable)) continue;
      if (pathAgent->IsOutputSet() && !pathAgent->IsRepeatMode()) continue;
      seen = true;
      // An agent that no transition's condition names is not valued by a pick, as its value could
      // not move the graph; its filter still runs.
      bool values = pick && command->HasTransitionNaming(pathAgent);
      // The candidate is written into the agent, because the filter reads it from there; this copy
      // brings the old value back.
      kovhost::AgentValue saved = pathAgent->SaveValue();
      KovVar<KovNotification> activate;
      if (pick) activate.Attach(new KovActivate(0));
      pathAgent->SetCandidate(path);
      pathAgent->SetCurrentNotification(activate.Get());
      bool accepted = false;
      {
        kovhost::CommandScope scope(command);
        accepted = pathAgent->RunFilter();
      }
      // Moves always end here, so the pointer passing over an object changes no value. A refused
      // pick goes on to the next agent.
      if (!values || !accepted) {
        pathAgent->RestoreValue(saved);
        continue;
      }
      // An accepting filter may have emptied the value; the picked path then stands in for it.
      if (!pathAgent->GetValue()) pathAgent->SetCandidate(path);
      pathAgent->MarkValued(activate.Get());
      return true;
    }
    return !pick && seen;
  }

  // Offers a point to the indication agents, nested commands included. A sight line makes it a
  // click, which can value an agent; without one it is a move, which updates the shown point. At
  // least one of uv and sight is needed, as the line is used when no point is given.
  static bool DispatchIndication(KovStateCommand* command, const KovMathPoint2D* uv,
                                 const KovMathLine* sight, int modifier) {
    if (!command->IsRunning() || !command->_current) return false;
    std::vector<KovVar<KovDialogAgent>> agents;
    for (KovDialogAgent* a : command->_current->GetDialogAgents()) agents.emplace_back(a);
    for (auto& held : agents) {
      KovDialogAgent* agent = held.Get();
      if (agent->IsDestroyed() || !command->IsRunning()) continue;
      if (auto* n = dynamic_cast<KovStateCommand*>(agent)) {
        if (n->IsRunning() && DispatchIndication(n, uv, sight, modifier)) return true;
        continue;
      }
      auto* indication = dynamic_cast<KovIndicationAgent*>(agent);
      if (!indication) continue;
      if (indication->IsOutputSet() && !indication->IsRepeatMode()) continue;
      KovMathPoint2D point;
      if (uv) {
        point = *uv;
      } else {
        KovMathPoint hit;
        // The line must meet the agent's plane in exactly one point. For a line parallel to the
        // plane the agent is skipped, unless it takes clicks anywhere, and then gets the point as
        // constructed.
        if (indication->GetMathPlane().Intersect(*sight, hit) == 1)
          point = indication->GetMathPlane().GetParams(hit);
        else if (!indication->TakesClickAnywhere())
          continue;
      }
      bool click = sight != nullptr;
      bool values = click && command->HasTransitionNaming(indication);
      kovhost::AgentValue saved = indication->SaveValue();
      KovVar<KovNotification> activate;
      if (click) activate.Attach(new KovActivate(0));
      // Also updates the modifier shared by the instance, which RestoreValue does not put back.
      indication->SetCandidate(point, modifier);
      indication->SetCurrentNotification(activate.Get());
      bool accepted = false;
      {
        kovhost::CommandScope scope(command);
        accepted = indication->RunFilter();
      }
      if (!values || !accepted) {
        // A move leaves the last point shown readable; only the valuation is put back.
        kovhost::AgentValue kept = saved;
        if (!click) {
          kept.point = point;
          kept.modifier = modifier;
        }
        indication->RestoreValue(kept);
        continue;
      }
      indication->MarkValued(activate.Get());
      return true;
    }
    return false;
  }

  // `namedOnly`: only agents whose rule names this sender take it.
  static bool Offer(KovStateCommand* command, KovCommand* sender, KovNotification* notification,
                    bool namedOnly) {
    // A command that is not running or has no current state takes no notification, and neither do
    // agents of its other states.
    if (!command->IsRunning() || !command->_current) return false;
    std::vector<KovVar<KovDialogAgent>> agents;
    for (KovDialogAgent* a : command->_current->GetDialogAgents()) agents.emplace_back(a);
    for (auto& held : agents) {
      KovDialogAgent* agent = held.Get();
      if (agent->IsDestroyed()) continue;
      // A nested command's agents are asked before the command itself is treated as an agent with
      // rules of its own.
      if (auto* n = dynamic_cast<KovStateCommand*>(agent);
          n && n->IsRunning() && Offer(n, sender, notification, namedOnly))
        return true;
      if (!agent->TakesNotification(sender, notification, namedOnly)) continue;
      if (agent->IsOutputSet() && !agent->IsRepeatMode()) continue;
      // The first agent to match consumes the notification; agents after it do not see it.
      agent->MarkValued(notification);
      return true;
    }
    return false;
  }
};

// ---- the command -------------------------------------------------------------------------------

KovStateCommand::KovStateCommand(const KovString& identifier, KovDlgEngBehavior behaviour,
                                 KovCommandMode mode)
    : KovDialogAgent(identifier, behaviour, mode) {}

KovStateCommand::KovStateCommand(const KovString& identifier, KovCommandMode mode)
    : KovDialogAgent(identifier, 0, mode) {}

// Transitions go first, as they refer to states, conditions and actions; _owned goes last, so
// those objects are still there while their users are released.
KovStateCommand::~KovStateCommand() {
  _transitions.clear();
  _csoClients.clear();
  _states.clear();
  _owned.clear();
}

void KovStateCommand::BuildGraph() {}

KovDialogState* KovStateCommand::MakeState(const KovString& name) {
  auto* state = new KovDialogState(this, name);
  if (!state) return nullptr;
  _states.emplace_back(state);
  // The list holds its own reference, so the one from new is given back; the returned pointer is
  // valid as long as the command keeps the state.
  state->Release();
  return state;
}

KovDialogState* KovStateCommand::Host_GetInitialState(const KovString& name) {
  // The name counts at the first call alone; later calls return the same state whatever they pass.
  if (_initial) return _initial;
  _initial = MakeState(name);
  return _initial;
}

KovDialogState* KovStateCommand::Host_AddDialogState(const KovString& name) {
  return MakeState(name);
}

KovDialogState* KovStateCommand::Host_GetCancelState() {
  // Made on demand. Reaching it cancels the command and undoes its changes, while a null
  // destination ends it normally.
  if (!_cancel) _cancel = MakeState("CancelState");
  return _cancel;
}

KovDialogState* KovStateCommand::FindState(const KovString& name) const {
  // Names need not be unique: with duplicates, the state added first is found.
  for (auto& s : _states)
    if (s->GetName() == name) return s.Get();
  return nullptr;
}

KovDialogTransition* KovStateCommand::Host_AddTransition(KovDialogState* from, KovDialogState* to,
                                                         KovCondition* condition,
                                                         KovAction* action) {
  // A source state is required, but a null destination is allowed and means the end of the
  // command.
  if (!from) return nullptr;
  auto* transition = new KovDialogTransition(from, to, condition, action);
  if (!transition) return nullptr;
  _transitions.emplace_back(transition);
  transition->Release();
  return transition;
}

void KovStateCommand::Host_RemoveTransition(KovDialogTransition* transition) {
  for (auto it = _transitions.begin(); it != _transitions.end(); ++it)
    if (it->Get() == transition) {
      // Marked before it is erased, because FirstHolding may be walking a copy of the list and
      // must still skip it.
      transition->_removed = true;
      _transitions.erase(it);
      return;
    }
}

namespace {
// Puts a new object in the command's keeping and returns a borrowed pointer, so graph code need
// not release its conditions, actions and filters.
template <class T>
T* Own(std::vector<KovBaseUnknown_var>& owned, T* object) {
  if (!object) return nullptr;
  owned.emplace_back(object);
  object->Release();
  return object;
}
}  // namespace

KovCondition* KovStateCommand::Host_IsOutputSetCondition(KovDialogAgent* agent) {
  // Null in gives null out, and a transition with a null condition fires unconditionally; callers
  // should make the agent before its condition.
  if (!agent) return nullptr;
  return Own<KovCondition>(_owned, new OutputSetCondition(agent));
}

KovCondition* KovStateCommand::Host_IsLastModifiedAgentCondition(KovDialogAgent* agent) {
  if (!agent) return nullptr;
  return Own<KovCondition>(_owned, new LastModifiedCondition(this, agent));
}

KovCondition* KovStateCommand::Host_AndCondition(KovCondition* first, KovCondition* second) {
  return Own<KovCondition>(_owned, new CombinedCondition(CombinedCondition::And, first, second));
}

KovCondition* KovStateCommand::Host_OrCondition(KovCondition* first, KovCondition* second) {
  return Own<KovCondition>(_owned, new CombinedCondition(CombinedCondition::Or, first, second));
}

KovCondition* KovStateCommand::Host_NotCondition(KovCondition* condition) {
  return Own<KovCondition>(_owned,
                           new CombinedCondition(CombinedCondition::Not, condition, nullptr));
}

KovCondition* KovStateCommand::Host_Condition(kovhost::ConditionMethod fn, void* data) {
  return Own<KovCondition>(_owned, new MemberCondition(this, std::move(fn), data));
}

KovAction* KovStateCommand::Host_Action(kovhost::ConditionMethod fn, kovhost::UndoMethod undo,
                                        kovhost::UndoMethod redo, void* data) {
  return Own<KovAction>(
      _owned, new MemberAction(this, std::move(fn), std::move(undo), std::move(redo), data));
}

KovAction* KovStateCommand::Host_AndAction(KovAction* first, KovAction* second) {
  return Own<KovAction>(_owned, new SequenceAction(first, second));
}

KovAcquisitionFilter* KovStateCommand::Host_Filter(kovhost::FilterMethod fn, void* data) {
  return Own<KovAcquisitionFilter>(_owned, new MemberFilter(this, std::move(fn), data));
}

void KovStateCommand::Host_AddCSOClient(KovDialogAgent* agent) {
  if (agent) _csoClients.emplace_back(agent);
}

// Sets the mark on the outermost command, because its end is what closes the transaction; nothing
// is undone at this point.
void KovStateCommand::Host_ExecuteUndoAtEnd() {
  if (IsNested())
    GetOuterCommand()->_undoAtEnd = true;
  else
    _undoAtEnd = true;
}

void KovStateCommand::Host_InitializeAcquisition() {
  _valuation = ArmedState;
  SetCurrentNotification(nullptr);
  // Lets SyncNested start the command once more. While it still runs the mark is left alone.
  if (IsNested() && !IsRunning()) _nestedEnded = false;
}

KovDialogAgent* KovStateCommand::GetLastModifiedAgent() const {
  return dynamic_cast<KovDialogAgent*>(_lastModified.Get());
}

// Follows the parents set by SyncNested, so a nested command that has never been started gives
// itself.
KovStateCommand* KovStateCommand::GetOuterCommand() {
  KovStateCommand* c = this;
  while (auto* parent = dynamic_cast<KovStateCommand*>(c->_parent.Get())) c = parent;
  return c;
}

// Records the event without evaluating anything, so it may be called from the middle of an action
// or a filter; the work is done at the next Evaluate.
void KovStateCommand::NoteAgentValued(KovDialogAgent* agent) {
  _lastModified = agent;
  _pendingValuation = true;
}

void KovStateCommand::CollectAgents(std::vector<KovDialogAgent*>& agents) {
  // Agents shared by several states, or by a state and the selection clients, are listed once, so
  // a snapshot restores each a single time.
  auto add = [&agents](KovDialogAgent* a) {
    if (a && std::find(agents.begin(), agents.end(), a) == agents.end()) agents.push_back(a);
  };
  for (auto& state : _states)
    for (KovDialogAgent* a : state->GetDialogAgents()) {
      add(a);
      if (auto* n = dynamic_cast<KovStateCommand*>(a)) n->CollectAgents(agents);
    }
  for (auto& client : _csoClients) add(client.Get());
}

// Looks through the transitions of all states, not just those leaving the current one, so an agent
// may be valued now for a condition that is read later.
bool KovStateCommand::HasTransitionNaming(const KovDialogAgent* agent) const {
  std::vector<KovDialogAgent*> named;
  for (auto& t : _transitions)
    if (t->GetCondition()) t->GetCondition()->CollectAgents(named);
  return std::find(named.begin(), named.end(), agent) != named.end();
}

void KovStateCommand::HostStart(KovCommand* from) {
  kovhost::CallScope hostCode;
  KovVar<KovStateCommand> keep(this);
  SetRunning(true);
  kovhost::NoteStarted(this);
  kovhost::TransactionLog& log = kovhost::TransactionLog::Current();
  const char* name = GetIdentifier().IsNull() ? IsA() : GetIdentifier().CastToCharPtr();
  // Opened before Prepare, so that what BuildGraph and Activate change already belongs to this
  // command.
  log.OpenCommand(this, name);
  StateEngine::Prepare(this, from);
  // Activate may have ended the command, and a state must not be entered after that.
  if (!IsRunning()) return;
  // A command whose graph holds no state has nothing to wait for: it ends as a plain command does
  // (no Cancel), unless it asked for its own destruction already.
  if (!_initial) {
    if (!IsDestructionRequested()) HostEnd(kovhost::EndNormal);
    return;
  }
  // Taken before the initial state is entered, so undoing the first transition also takes back
  // values that came from the selection.
  _snapshot = StateEngine::Restorer(StateEngine::Capture(this), nullptr, nullptr);
  StateEngine::EnterState(this, _initial, true);
}

void KovStateCommand::HostEnd(int how) {
  if (IsNested()) {
    StateEngine::EndNested(this, how);
    return;
  }
  // Covers a second end and one asked for from inside Cancel; both return without closing the
  // transaction twice.
  if (!IsRunning() || _ending) return;
  kovhost::CallScope hostCode;
  KovVar<KovStateCommand> keep(this);
  _ending = true;
  StateEngine::CancelRunningNested(this, how);
  StateEngine::CallCancel(this, how);
  // A closing workbench keeps the changes even if undoing was asked for.
  bool revert = _undoAtEnd && how != kovhost::EndWorkbench;
  // Comes after Cancel, so that whatever Cancel changes is kept or reverted together with the
  // rest.
  kovhost::TransactionLog::Current().CloseCommand(this, revert);
  // Releases the agents held by the snapshot.
  _snapshot = nullptr;
  SetRunning(false);
  kovhost::NoteEnded(this);
  if (!IsDestructionRequested()) RequestDelayedDestruction();
}

bool KovStateCommand::HostEvaluate() {
  kovhost::CallScope hostCode;
  return StateEngine::Evaluate(this);
}

bool KovStateCommand::HostOffer(KovCommand* sender, KovNotification* notification) {
  kovhost::CallScope hostCode;
  return StateEngine::Offer(this, sender, notification, false);
}

bool KovStateCommand::HostOfferFromNamedSender(KovCommand* sender, KovNotification* notification) {
  kovhost::CallScope hostCode;
  return StateEngine::Offer(this, sender, notification, true);
}

bool KovStateCommand::HostDispatchPath(KovPathElement* path, bool pick) {
  kovhost::CallScope hostCode;
  // The pickable length depends on the path alone, so it is worked out once and passed down to all
  // nested commands.
  return StateEngine::DispatchPath(this, path, pick, kovhost::PickableLength(path));
}

bool KovStateCommand::HostDispatchIndication(const KovMathPoint2D* uv, const KovMathLine* sight,
                                             int modifier) {
  kovhost::CallScope hostCode;
  return StateEngine::DispatchIndication(this, uv, sight, modifier);
}
