// Dialog agents: what a state of a state command waits for. An agent is valued (its output is
// set) by a designer pick, a notification it accepts, a nested command's end or programmatically
// (Accept, SetValuation), and stays valued until InitializeAcquisition re-arms it, whichever
// state is current. Valuing only marks the agent: its command evaluates its transitions when the
// current callback has returned to the engine.
//
// Behaviour words (SetBehavior replaces the word; GetBehavior reads it back). The stand-in reads:
//   0x10      repeat: a valued agent takes new values (picks, notifications) without being
//             re-armed, each one a new event; without it a valued agent ignores them until
//             InitializeAcquisition. SetRepeatMode sets and clears this bit.
//   0x40000   list: from a pre-selection the agent takes every accepted path (GetListOfValues,
//             GetValue the first); without it the agent takes one value, and a pre-selection of
//             two or more objects does not value it.
//   0x2       set aside: a path agent given this word takes no designer action over a path:
//             picks and hovers pass it by, unfiltered, to the later agents of the state, until a
//             word without the bit is set (1: taking them again). The annotation commands give 2
//             to "SelectTPS" and the TTRS agent once their annotation exists, so that a later
//             annotation pick reaches a later agent (the tolerance copy's) instead of the
//             creation's own pick action, which would refuse it; the first tracked move gives the
//             TTRS agent 1 again, and the body-drop agent waits with 2 until an annotation with
//             leaders is placed.
// Recorded, with the meaning the stand-in gives them but does not act on:
//   0x4 mouse tracking (moves reach the filter, which they always do here); 0x20 the valuation
//   is part of the undo step (always here); 0x40 (commands) one undo step for the whole command
//   (always here); 0x800 the candidate is pre-highlighted under the mouse; 0x1000 feature-level
//   pick; 0x4000 the pre-selection is kept after valuing; 0x8000 (drafting agents) attachment
//   points are pickable; 0x100000 (commands) the command may be repeated; 0x200000 objects of
//   other documents are accepted; 0x800000 a viewer agent (takes picks and indications: every
//   path agent does here); 0x8000000000 agent of a multi-document command; 0x10000 and
//   0x20000000000000 (commands) the command keeps the editor's selection while it runs.
#pragma once

#include <vector>

#include "KovCommand.h"
#include "KovHostExport.h"
#include "KovMathPoint2D.h"
#include "KovNotification.h"
#include "KovPathElement.h"
#include "KovString.h"
#include "KovVar.h"

class KovAcquisitionFilter;
class KovFrmEditor;
class KovStateCommand;

using KovDlgEngBehavior = unsigned long long;
inline constexpr KovDlgEngBehavior KovDlgEngSetAside = 0x2;
inline constexpr KovDlgEngBehavior KovDlgEngRepeat = 0x10;
inline constexpr KovDlgEngBehavior KovDlgEngMultiAcquisition = 0x40000;

namespace kovhost {
// What an agent holds, saved before a transition and put back by its undo.
struct KOVHOST_API AgentValue {
  int valuation = 0;
  KovPathElement_var path;
  std::vector<KovPathElement_var> list;
  KovMathPoint2D point;
  int modifier = 0;
  KovVar<KovNotification> notification;
};
}  // namespace kovhost

// Accept values the agent now (programmatically). AcceptOnNotify values the agent when a
// notification of that class (or a subclass) reaches its command from that sender, or from any
// sender when null; several calls add several rules. An agent that names its sender takes that
// sender's notifications wherever they are sent (the sender's fathers need not lead to the
// agent's command), while its state is current. InitializeAcquisition re-arms the agent: no
// longer valued; its value stays readable until replaced or ResetValue, which forgets it.
// SetFilter sets the filter that judges designer input before the agent takes it (one reference
// held). AndFilter answers a filter accepting exactly when both accept (the second is not asked
// when the first refuses).
#define KovDialogAgent_METHODS(X, C)                                                            \
  X(C, VIRTUAL, void, Accept, ())                                                               \
  X(C, PLAIN, void, AcceptOnNotify, (KovBaseUnknown*, const char*))                             \
  X(C, VIRTUAL_OPEN, void, InitializeAcquisition, ())                                           \
  X(C, VIRTUAL_OPEN, void, ResetValue, ())                                                      \
  X(C, PLAIN, void, SetRepeatMode, (int))                                                       \
  X(C, PLAIN, void, SetBehavior, (KovDlgEngBehavior))                                           \
  X(C, PLAIN, void, SetFilter, (KovAcquisitionFilter*))                                         \
  X(C, PLAIN, KovAcquisitionFilter*, AndFilter, (KovAcquisitionFilter*, KovAcquisitionFilter*)) \
  X(C, PLAIN, KovFrmEditor*, GetEditor, ())

class KOVHOST_API KovDialogAgent : public KovCommand {
  KOV_DECLARE_CLASS(KovDialogAgent)
 public:
  KOV_HOST_METHODS(KovDialogAgent)
  explicit KovDialogAgent(const KovString& name, KovDlgEngBehavior behaviour = 0,
                          KovCommandMode mode = KovCommandModeUndefined);
  ~KovDialogAgent() override;

  const KovString& GetName() const { return GetIdentifier(); }
  const char* GetObjectName() const override { return GetIdentifier().CastToCharPtr(); }

  int IsOutputSet() const { return _valuation == ValuedState ? 1 : 0; }
  int IsRepeatMode() const { return (_behavior & KovDlgEngRepeat) ? 1 : 0; }
  // Set aside (behaviour word bit 0x2): designer actions over paths pass it by.
  bool IsSetAside() const { return (_behavior & KovDlgEngSetAside) != 0; }
  // The notification that valued the agent (a KovActivate for a pick) or that its filter is
  // judging now; null for a hover, a move and programmatic valuations.
  KovNotification* GetCurrentNotification() const { return _notification.Get(); }

  KovDlgEngBehavior GetBehavior() const { return _behavior; }
  KovAcquisitionFilter* GetFilter() const { return _filter.Get(); }

  // ---- for the engine ---------------------------------------------------------------------
  enum { ArmedState = 0, ValuedState = 3 };
  int GetValuationState() const { return _valuation; }
  // Marks the agent valued and tells its command that an event happened.
  void MarkValued(KovNotification* notification);
  // `namedOnly`: only by a rule that names this sender (not one for any sender).
  bool TakesNotification(KovBaseUnknown* sender, KovNotification* notification,
                         bool namedOnly = false) const;
  // Asks the filter (true without one).
  bool RunFilter();
  void SetCurrentNotification(KovNotification* notification) { _notification = notification; }
  virtual kovhost::AgentValue SaveValue() const;
  virtual void RestoreValue(const kovhost::AgentValue& value);
  // Undo and redo put an agent's behaviour word back too (an undone action's setting aside).
  void RestoreBehavior(KovDlgEngBehavior behavior) { _behavior = behavior; }
  // Its state became current (true) or stopped being current (false): an agent that shows
  // something of its own for as long as its state lasts (the sketcher's edit agent) does it here.
  virtual void HostStateChange(bool) {}
  // The state command whose state holds the agent (never owns).
  void SetOwnerCommand(KovStateCommand* command);
  KovStateCommand* GetOwnerCommand() const;

 protected:
  int _valuation = ArmedState;

 private:
  struct NotifyRule {
    KovBaseUnknown_WR sender;
    bool anySender = true;
    std::string className;
  };
  KovDlgEngBehavior _behavior;
  std::vector<NotifyRule> _rules;
  KovVar<KovAcquisitionFilter> _filter;
  KovVar<KovNotification> _notification;
  KovBaseUnknown_WR _owner;
  std::vector<KovVar<KovAcquisitionFilter>> _andFilters;
};

// The base of agents that acquire a value from the designer (paths, points). SetValuation values
// the agent with what it holds now (as Accept).
#define KovAcquisitionAgent_METHODS(X, C) X(C, PLAIN, void, SetValuation, ())
class KOVHOST_API KovAcquisitionAgent : public KovDialogAgent {
  KOV_DECLARE_CLASS(KovAcquisitionAgent)
 public:
  KOV_HOST_METHODS(KovAcquisitionAgent)
  using KovDialogAgent::KovDialogAgent;
};

// Acquisition filters: GetStatus answers whether the agent (GetCommand) may take the candidate
// it holds now. The base accepts everything.
class KOVHOST_API KovAcquisitionFilter : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovAcquisitionFilter)
 public:
  KovAcquisitionFilter();
  ~KovAcquisitionFilter() override;
  virtual unsigned char GetStatus();
  // The agent being filtered (never owns).
  KovDialogAgent* GetCommand() const;
  void SetCommand(KovDialogAgent* agent);

 private:
  KovBaseUnknown_WR _agent;
};
