// Dialog agents, acquisition agents and acquisition filters.
#include "KovDialogAgent.h"

#include "KovFrmEditor.h"
#include "KovHostInterface.h"
#include "KovStateCommand.h"

// Keeps an agent's valuation, the notification that came with it and the rules for the
// notifications it takes. A value arrives through MarkValued, which also tells the owning state
// command, so that its transitions are looked at again. RunFilter hands the agent to its filter
// before asking it for a verdict. SaveValue and RestoreValue let the engine try a candidate or
// undo a step without the owner hearing of it.
KOV_IMPLEMENT_CLASS(KovDialogAgent, KovCommand)
KOV_IMPLEMENT_CLASS(KovAcquisitionAgent, KovDialogAgent)
KOV_IMPLEMENT_CLASS(KovAcquisitionFilter, KovBaseUnknown)

namespace {
// Both filters must accept; the second is asked only when the first does.
class KovAndFilter : public KovAcquisitionFilter {
 public:
  KovAndFilter(KovAcquisitionFilter* first, KovAcquisitionFilter* second)
      : _first(first), _second(second) {}
  unsigned char GetStatus() override {
    for (KovAcquisitionFilter* f : {_first.Get(), _second.Get()}) {
      // A missing filter counts as accepting, so a pair with one null behaves like the other
      // filter alone.
      if (!f) continue;
      // The agent is passed on at each call, because SetCommand on the pair reaches neither inner
      // filter.
      f->SetCommand(GetCommand());
      kovhost::IntoLibrary into;
      if (!f->GetStatus()) return 0;
    }
    return 1;
  }

 private:
  KovVar<KovAcquisitionFilter> _first, _second;
};
}  // namespace

KOV_HOST_METHODS_DEFINE(KovDialogAgent)
KOV_HOST_METHODS_DEFINE(KovAcquisitionAgent)

KovDialogAgent::KovDialogAgent(const KovString& name, KovDlgEngBehavior behaviour,
                               KovCommandMode mode)
    : KovCommand(name, mode), _behavior(behaviour) {}

KovDialogAgent::~KovDialogAgent() = default;

void KovDialogAgent::Host_Accept() {
  MarkValued(nullptr);
}

void KovDialogAgent::Host_AcceptOnNotify(KovBaseUnknown* sender,
                                         const char* notificationClassName) {
  if (!notificationClassName) return;
  NotifyRule rule;
  rule.sender = sender;
  // The null sender is recorded as a flag, so that a rule whose named sender has since gone is not
  // mistaken for one open to any sender.
  rule.anySender = sender == nullptr;
  rule.className = notificationClassName;
  _rules.push_back(rule);
}

// Re-arms the agent and drops the notification; Host_ResetValue re-arms it too but leaves the
// notification readable.
void KovDialogAgent::Host_InitializeAcquisition() {
  _valuation = ArmedState;
  _notification = nullptr;
}

void KovDialogAgent::Host_ResetValue() {
  _valuation = ArmedState;
}

void KovDialogAgent::Host_SetRepeatMode(int on) {
  if (on)
    _behavior |= KovDlgEngRepeat;
  else
    _behavior &= ~KovDlgEngRepeat;
}

void KovDialogAgent::Host_SetBehavior(KovDlgEngBehavior behaviour) {
  _behavior = behaviour;
}

void KovDialogAgent::Host_SetFilter(KovAcquisitionFilter* filter) {
  _filter = filter;
  if (filter) filter->SetCommand(this);
}

KovAcquisitionFilter* KovDialogAgent::Host_AndFilter(KovAcquisitionFilter* first,
                                                     KovAcquisitionFilter* second) {
  auto* filter = new KovAndFilter(first, second);
  if (!filter) return nullptr;
  filter->SetCommand(this);
  // The agent keeps the combined filter alive with itself; the caller may SetFilter it.
  _andFilters.emplace_back(filter);
  // The vector took its own reference above, so the one from new is given back and the returned
  // pointer is borrowed.
  filter->Release();
  return filter;
}

KovFrmEditor* KovDialogAgent::Host_GetEditor() {
  return KovFrmEditor::GetCurrentEditor();
}

void KovDialogAgent::MarkValued(KovNotification* notification) {
  if (IsDestroyed()) return;
  // The state is set before the owner is told; the owner just marks work as pending, and the
  // conditions are read later by Evaluate.
  _valuation = ValuedState;
  _notification = notification;
  if (KovStateCommand* owner = GetOwnerCommand()) owner->NoteAgentValued(this);
}

bool KovDialogAgent::TakesNotification(KovBaseUnknown* sender, KovNotification* notification,
                                       bool namedOnly) const {
  if (!notification) return false;
  for (auto& rule : _rules) {
    if (!notification->IsAKindOf(rule.className.c_str())) continue;
    if (rule.anySender) {
      // In a named-only round an open rule is passed over, but later rules may still match, hence
      // continue and not return.
      if (namedOnly) continue;
      return true;
    }
    KovBaseUnknown* wanted = rule.sender.Get();
    if (wanted && sender && KovComCmp(wanted, sender)) return true;
  }
  return false;
}

bool KovDialogAgent::RunFilter() {
  KovAcquisitionFilter* filter = _filter.Get();
  if (!filter) return true;
  // Holds the filter for the length of the call, since the code it runs may give the agent another
  // filter.
  KovVar<KovAcquisitionFilter> keep(filter);
  filter->SetCommand(this);
  kovhost::IntoLibrary into;
  return filter->GetStatus() != 0;
}

kovhost::AgentValue KovDialogAgent::SaveValue() const {
  kovhost::AgentValue value;
  value.valuation = _valuation;
  value.notification = _notification;
  return value;
}

void KovDialogAgent::RestoreValue(const kovhost::AgentValue& value) {
  _valuation = value.valuation;
  _notification = value.notification;
}

void KovDialogAgent::SetOwnerCommand(KovStateCommand* command) {
  _owner = command;
}
KovStateCommand* KovDialogAgent::GetOwnerCommand() const {
  return dynamic_cast<KovStateCommand*>(_owner.Get());
}

void KovAcquisitionAgent::Host_SetValuation() {
  MarkValued(nullptr);
}

KovAcquisitionFilter::KovAcquisitionFilter() = default;
KovAcquisitionFilter::~KovAcquisitionFilter() = default;
// The base filter accepts everything; derived filters override this.
unsigned char KovAcquisitionFilter::GetStatus() {
  return 1;
}
KovDialogAgent* KovAcquisitionFilter::GetCommand() const {
  return dynamic_cast<KovDialogAgent*>(_agent.Get());
}
void KovAcquisitionFilter::SetCommand(KovDialogAgent* agent) {
  _agent = agent;
}
