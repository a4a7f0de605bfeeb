// State commands: a graph of dialog states, each holding agents, and transitions between them,
// built once by BuildGraph. The engine's rules, as the library relies on them:
//
// Run. Factory, constructor, BuildGraph once, Activate (with a KovActivate of type 0), then
// events, and at every end Cancel with a KovStateCancelNotification: type 0 when a transition
// leads to no state (null), type 1 when the designer cancels or a transition leads to
// GetCancelState(). Then delayed destruction. A command whose BuildGraph made no state runs as a
// plain command: Activate, then it ends with no Cancel (at once, when Activate did not ask for its
// delayed destruction already). A command with states whose Activate answers non-zero does not
// wait: once what it set off itself has run, if it still runs it is ended as one that requested
// its own delayed destruction (below).
//
// Evaluation is driven by events: the command's start, an agent being valued (a pick, Accept,
// AcceptOnNotify, SetValuation, a nested command's end) and the entry into a state different from
// the one left; a nested command's end by cancel values nothing but is an event of its father.
// Valuing only marks the agent; the engine evaluates when the current callback has returned to it.
// A self-loop is no entry event, and runs no leave or enter action. One event fires at most one
// transition, plus what entering a new state then fires. After 64 transitions without a new
// designer action the engine stops evaluating and logs a host error; the command waits.
//
// Transitions of the current state are tried in the order they were added; the first whose
// condition holds fires (a null condition always holds). An action answering false does not stop
// its transition. Inside a transition: the action, then the old state's leave action, then the new
// state's enter action. Transitions and agents can be added, removed and given new conditions
// while the command runs. A condition holds a reference on its agent; a transition whose condition
// names an agent that has been destroyed (delayed destruction carried out) is inert.
//
// Agents stay valued until InitializeAcquisition re-arms them, whichever state is current. CSO
// clients are valued from the editor's current selection when the command starts (a nested
// command: its first run, not a run again after a re-arm), if their state is the initial one (a
// single-value agent not by a selection of two or more; see the behaviour words in
// KovDialogAgent.h). A designer action over a path (hover or pick) goes to the agents of
// the current state in the order they were added (into a running nested command at its place): an
// agent sees it when the path holds an element of one of its types; its filter runs with the
// agent's value set to that path and GetCurrentNotification answering a KovActivate for a pick and
// null for a hover. A hover never values an agent. A pick values the first agent whose filter
// accepts; that filter call is the last before the valuation, and a re-arm inside it does not undo
// the valuation. Agents that no transition names run only their filters and are never valued.
//
// Nested commands. A state command added to a state as an agent runs nested when that state is
// current: BuildGraph and Activate once, its initial state, its own transitions. Reaching its end
// (no state) it gets Cancel type 0 and values itself; reaching the cancel state it gets Cancel
// type 1 and stays unvalued. Re-arming it (its InitializeAcquisition, which a library override
// extends) lets it run again from its initial state. While a nested command of the current state
// runs, entering that state or starting does not evaluate it; a valuation of one of its agents
// does. ExecuteUndoAtEnd on a nested command asks it of the outermost command. When the outer
// command ends, its running nested commands are cancelled first (type 1).
//
// A running command that requests its own delayed destruction is ended when control returns to
// the loop: Cancel once with a plain KovNotification, then the undo at end if requested, then
// destruction. ExecuteUndoAtEnd is a flag (setting it twice is harmless); it runs after Cancel on
// every path but a workbench close, which destroys the command without Cancel and without undo.
//
// Undo. Each fired transition is one undo step of the outermost command, holding its actions'
// undo and redo methods and the model changes made meanwhile. Undo of a step reverts its changes,
// puts the agents' values (and behaviour words) back as they were before it, runs the undo methods
// in reverse order and leaves the agents as they were before it; the current state goes back to the
// transition's source. Redo re-applies the changes, puts the agents as they were after it, runs the
// redo methods in order and sets the state to the transition's destination.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "KovDialogAgent.h"
#include "KovHostExport.h"
#include "KovNotification.h"
#include "KovUnicodeString.h"

class KovStateCommand;
class KovDialogState;
class KovMathLine;

// The end notification: 0 a normal end (a transition to no state), 1 a cancellation.
class KOVHOST_API KovStateCancelNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovStateCancelNotification)
 public:
  explicit KovStateCancelNotification(int type = 0) : _type(type) {}
  int GetType() const { return _type; }

 private:
  int _type;
};

// A transition's condition. Made by the command (IsOutputSetCondition, Condition ...) and owned
// by it.
class KOVHOST_API KovCondition : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovCondition)
 public:
  virtual bool Holds() = 0;
  // The agents the condition names.
  virtual void CollectAgents(std::vector<KovDialogAgent*>& agents) const = 0;
  bool NamesDestroyedAgent() const;
};

// An action of a transition or a state's enter or leave action: a member function, with the undo
// and redo methods of its step. Made by the command and owned by it.
class KOVHOST_API KovAction : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovAction)
 public:
  // Runs the action (its answer is ignored by the transition) and gives its undo and redo
  // methods to the step being recorded.
  virtual bool Run() = 0;
};

#define KovDialogTransition_METHODS(X, C)          \
  X(C, PLAIN, void, SetCondition, (KovCondition*)) \
  X(C, PLAIN, void, SetAction, (KovAction*))

class KOVHOST_API KovDialogTransition : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDialogTransition)
 public:
  KOV_HOST_METHODS(KovDialogTransition)
  KovDialogState* GetSource() const { return _from; }
  // Null for the end of the command.
  KovDialogState* GetDestination() const { return _to; }
  KovCondition* GetCondition() const { return _condition.Get(); }
  KovAction* GetAction() const { return _action.Get(); }
  bool IsRemoved() const { return _removed; }

 private:
  friend class KovStateCommand;
  KovDialogTransition(KovDialogState* from, KovDialogState* to, KovCondition* condition,
                      KovAction* action);
  KovDialogState* _from;
  KovDialogState* _to;
  KovVar<KovCondition> _condition;
  KovVar<KovAction> _action;
  bool _removed = false;
};

// Agents are held in the order they were added (one reference each). The state's prompt is
// looked up under its resource ID (its name by default), unless SetPrompt gave it one.
#define KovDialogState_METHODS(X, C)                      \
  X(C, PLAIN, void, AddDialogAgent, (KovDialogAgent*))    \
  X(C, PLAIN, void, RemoveDialogAgent, (KovDialogAgent*)) \
  X(C, PLAIN, void, SetResourceID, (const KovString&))    \
  X(C, PLAIN, void, SetPrompt, (const KovUnicodeString&)) \
  X(C, PLAIN, void, SetEnterAction, (KovAction*))         \
  X(C, PLAIN, void, SetLeaveAction, (KovAction*))

class KOVHOST_API KovDialogState : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDialogState)
 public:
  KOV_HOST_METHODS(KovDialogState)
  const KovString& GetName() const { return _name; }
  const char* GetObjectName() const override { return _name.CastToCharPtr(); }
  std::vector<KovDialogAgent*> GetDialogAgents() const;
  int HasDialogAgent(const KovDialogAgent* agent) const;
  const KovString& GetResourceID() const { return _resourceId; }
  const KovUnicodeString& GetPrompt() const { return _prompt; }
  KovAction* GetEnterAction() const { return _enter.Get(); }
  KovAction* GetLeaveAction() const { return _leave.Get(); }
  KovStateCommand* GetCommand() const { return _command; }

 private:
  friend class KovStateCommand;
  KovDialogState(KovStateCommand* command, const KovString& name);
  // Makes the agent (and an agent set's agents) the state's command's.
  void AdoptAgent(KovDialogAgent* agent);
  KovStateCommand* _command;  // never owns
  KovString _name;
  KovString _resourceId;
  KovUnicodeString _prompt;
  std::vector<KovVar<KovDialogAgent>> _agents;
  KovVar<KovAction> _enter;
  KovVar<KovAction> _leave;
};

namespace kovhost {
// What a member condition, action or filter runs: the library's member function, bound to its
// command (the templates below bind it).
using ConditionMethod = std::function<bool(void*)>;
using UndoMethod = std::function<void(void*)>;
using FilterMethod = std::function<bool(KovDialogAgent*, void*)>;
}  // namespace kovhost

// GetInitialState makes the initial state on the first call with that name; later calls answer
// it. GetCancelState answers the state whose entry cancels the command (Cancel type 1).
// AddTransition makes a transition from `from` to `to` (null: the end of the command;
// GetCancelState(): its cancellation), owned by the command. Condition, Action and Filter run a
// bound member function (see the templates); an action has optional undo and redo methods (empty
// for none); AndAction runs two actions in sequence, each with its own undo and redo.
// AddCSOClient values the agent from the editor's current selection when the command starts.
// ExecuteUndoAtEnd reverts, at the end of the command and after Cancel, every model change it
// made. InitializeAcquisition re-arms the command as an agent (a nested command runs again from
// its initial state).
#define KovStateCommand_METHODS(X, C)                                            \
  X(C, PLAIN, KovDialogState*, GetInitialState, (const KovString&))              \
  X(C, PLAIN, KovDialogState*, AddDialogState, (const KovString&))               \
  X(C, PLAIN, KovDialogState*, GetCancelState, ())                               \
  X(C, PLAIN, KovDialogTransition*, AddTransition,                               \
    (KovDialogState*, KovDialogState*, KovCondition*, KovAction*))               \
  X(C, PLAIN, void, RemoveTransition, (KovDialogTransition*))                    \
  X(C, PLAIN, KovCondition*, IsOutputSetCondition, (KovDialogAgent*))            \
  X(C, PLAIN, KovCondition*, IsLastModifiedAgentCondition, (KovDialogAgent*))    \
  X(C, PLAIN, KovCondition*, AndCondition, (KovCondition*, KovCondition*))       \
  X(C, PLAIN, KovCondition*, OrCondition, (KovCondition*, KovCondition*))        \
  X(C, PLAIN, KovCondition*, NotCondition, (KovCondition*))                      \
  X(C, PLAIN, KovCondition*, Condition, (kovhost::ConditionMethod, void*))       \
  X(C, PLAIN, KovAction*, Action,                                                \
    (kovhost::ConditionMethod, kovhost::UndoMethod, kovhost::UndoMethod, void*)) \
  X(C, PLAIN, KovAction*, AndAction, (KovAction*, KovAction*))                   \
  X(C, PLAIN, KovAcquisitionFilter*, Filter, (kovhost::FilterMethod, void*))     \
  X(C, PLAIN, void, AddCSOClient, (KovDialogAgent*))                             \
  X(C, PLAIN, void, ExecuteUndoAtEnd, ())                                        \
  X(C, VIRTUAL, void, InitializeAcquisition, ())

class KOVHOST_API KovStateCommand : public KovDialogAgent {
  KOV_DECLARE_CLASS(KovStateCommand)
 public:
  KOV_HOST_METHODS(KovStateCommand)
  explicit KovStateCommand(const KovString& identifier, KovDlgEngBehavior behaviour = 0,
                           KovCommandMode mode = KovCommandModeExclusive);
  KovStateCommand(const KovString& identifier, KovCommandMode mode);
  ~KovStateCommand() override;

  // Builds the states, agents and transitions; called once by the host before Activate.
  virtual void BuildGraph();

  KovDialogState* GetCurrentState() const { return _current; }
  KovDialogState* FindState(const KovString& name) const;

  KovDialogTransition* AddTransition(KovDialogState* from, KovDialogState* to) {
    return AddTransition(from, to, nullptr, nullptr);
  }
  KovDialogTransition* AddTransition(KovDialogState* from, KovDialogState* to,
                                     KovCondition* condition) {
    return AddTransition(from, to, condition, nullptr);
  }

  template <class C, class R>
  KovCondition* Condition(R (C::*method)(void*), void* data = nullptr) {
    C* self = dynamic_cast<C*>(this);
    if (!self) return nullptr;
    return Condition(kovhost::ConditionMethod(
                         [self, method](void* d) { return (self->*method)(d) ? true : false; }),
                     data);
  }

  // Actions: a member function answering true or false, with optional undo and redo methods
  // (null for none).
  template <class C, class R>
  KovAction* Action(R (C::*method)(void*), void* data = nullptr) {
    return Action(method, nullptr, nullptr, data);
  }
  template <class C, class R, class U, class V>
  KovAction* Action(R (C::*method)(void*), U undo, V redo, void* data = nullptr) {
    C* self = dynamic_cast<C*>(this);
    if (!self) return nullptr;
    return Action(kovhost::ConditionMethod(
                      [self, method](void* d) { return (self->*method)(d) ? true : false; }),
                  Bind(self, undo), Bind(self, redo), data);
  }

  // A filter calling a member function (agent, data) → true to accept.
  template <class C, class R>
  KovAcquisitionFilter* Filter(R (C::*method)(KovDialogAgent*, void*), void* data = nullptr) {
    C* self = dynamic_cast<C*>(this);
    if (!self) return nullptr;
    auto filter = [self, method](KovDialogAgent* a, void* d) {
      return (self->*method)(a, d) ? true : false;
    };
    return Filter(kovhost::FilterMethod(filter), data);
  }

  int IsUndoAtEndRequested() const { return _undoAtEnd ? 1 : 0; }
  KovDialogAgent* GetLastModifiedAgent() const;

  // ---- for the host ----------------------------------------------------------------------
  void HostStart(KovCommand* from) override;
  void HostEnd(int how) override;
  bool HostEvaluate() override;
  bool HostOffer(KovCommand* sender, KovNotification* notification) override;
  bool HostOfferFromNamedSender(KovCommand* sender, KovNotification* notification) override;
  // The designer's input: true when an agent was valued (for a hover: when an agent saw it).
  bool HostDispatchPath(KovPathElement* path, bool pick);
  bool HostDispatchIndication(const KovMathPoint2D* uv, const KovMathLine* sight, int modifier);
  void NoteAgentValued(KovDialogAgent* agent);
  KovStateCommand* GetOuterCommand();
  bool IsNestedRunning() const { return IsNested() && IsRunning(); }
  // Every agent of every state, nested commands' agents included, each once.
  void CollectAgents(std::vector<KovDialogAgent*>& agents);
  bool HasTransitionNaming(const KovDialogAgent* agent) const;
  void SetCurrentState(KovDialogState* state) { _current = state; }
  bool HasGraph() const { return _initial != nullptr; }

 private:
  template <class C, class U>
  static kovhost::UndoMethod Bind(C* self, U method) {
    if constexpr (std::is_null_pointer_v<U>) {
      return {};
    } else {
      if (!method) return {};
      return [self, method](void* d) { (void)(self->*method)(d); };
    }
  }
  KovDialogState* MakeState(const KovString& name);
  friend struct StateEngine;

  std::vector<KovVar<KovDialogState>> _states;
  KovDialogState* _initial = nullptr;
  KovDialogState* _cancel = nullptr;
  KovDialogState* _current = nullptr;
  std::vector<KovVar<KovDialogTransition>> _transitions;
  std::vector<KovBaseUnknown_var> _owned;
  std::vector<KovVar<KovDialogAgent>> _csoClients;
  KovBaseUnknown_WR _lastModified;
  KovBaseUnknown_WR _parent;
  std::function<void()> _snapshot;  // restores the agents as after the latest step
  bool _graphBuilt = false;
  bool _activated = false;
  bool _undoAtEnd = false;
  bool _pendingEntry = false;
  bool _pendingValuation = false;
  bool _ending = false;
  bool _nestedEnded = false;
};
