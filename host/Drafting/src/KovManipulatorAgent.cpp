// Manipulator agents and the instance's list of live ones.
#include "KovManipulatorAgent.h"

#include <algorithm>

#include "KovHostInstance.h"
#include "KovHostInterface.h"
#include "KovTransactionLog.h"

// Groups manipulators under an agent and lets the instance's live agents be listed. Each agent
// enters itself in a per-instance list of weak references when constructed, and
// LiveManipulatorAgents sorts out the dead ones as it reads. The agent holds its manipulators
// strongly and requests their delayed destruction when it drops them.
KOV_IMPLEMENT_CLASS(KovManipulatorAgent, KovCommand)
KOV_HOST_METHODS_DEFINE(KovManipulatorAgent)

namespace kovhost {
namespace {
struct LiveAgents : InstanceState {
  std::vector<KovBaseUnknown_WR> agents;
};
LiveAgents* Agents() {
  HostInstance* instance = HostInstance::Current();
  // Null when no instance is current; the callers then register nothing or return an empty list.
  return instance ? &instance->State<LiveAgents>() : nullptr;
}
}  // namespace

// Agents whose destruction is done or requested are passed over. The pointers carry no reference,
// so they are for immediate use.
std::vector<KovManipulatorAgent*> LiveManipulatorAgents() {
  std::vector<KovManipulatorAgent*> live;
  if (LiveAgents* state = Agents())
    for (auto& weak : state->agents)
      if (auto* agent = dynamic_cast<KovManipulatorAgent*>(weak.Get()))
        if (!agent->IsDestroyed() && !agent->IsDestructionRequested()) live.push_back(agent);
  return live;
}
}  // namespace kovhost

KovManipulatorAgent::KovManipulatorAgent(const KovString& name) : KovCommand(name) {
  if (kovhost::LiveAgents* state = kovhost::Agents()) state->agents.emplace_back(this);
  // The command whose code makes the agent owns it: the agent's father, which its handles send
  // what they do not keep to.
  kovhost::CallScope hostCode;
  if (KovCommand* owner = kovhost::CommandInScope()) SetFather(owner);
}

KovManipulatorAgent::~KovManipulatorAgent() {
  DeleteAllManipulators();
}

void KovManipulatorAgent::Host_AddManipulator(KovCommand* manipulator, int) {
  if (!manipulator) return;
  // Adding a manipulator again has no effect, so one delete call is enough to remove it.
  for (auto& held : _manipulators)
    if (held.Get() == manipulator) return;
  _manipulators.emplace_back(manipulator);
}

void KovManipulatorAgent::Host_DeleteManipulator(KovCommand* manipulator) {
  auto it = std::find_if(_manipulators.begin(), _manipulators.end(),
                         [&](const KovVar<KovCommand>& held) { return held.Get() == manipulator; });
  if (it == _manipulators.end()) return;
  // Keeps the manipulator alive past erase, which may drop the last reference while it is still
  // needed below.
  KovVar<KovCommand> keep = *it;
  _manipulators.erase(it);
  if (!keep->IsDestructionRequested()) keep->RequestDelayedDestruction();
}

void KovManipulatorAgent::DeleteAllManipulators() {
  // Each one leaves the list before its destruction is requested, so the list never holds one
  // already being let go.
  while (!_manipulators.empty()) {
    KovVar<KovCommand> keep = _manipulators.back();
    _manipulators.pop_back();
    if (!keep->IsDestructionRequested()) keep->RequestDelayedDestruction();
  }
}

KovCommand* KovManipulatorAgent::FindManipulator(const char* name) const {
  if (!name) return nullptr;
  // The first match in order of adding wins if two share a name.
  for (auto& held : _manipulators)
    if (held->GetIdentifier() == KovString(name)) return held.Get();
  return nullptr;
}

KovBaseUnknown* KovManipulatorAgent::GetElement() {
  return nullptr;
}
