// Indication agents: a plane and the point shown in it.
#include "KovIndicationAgent.h"

#include "KovHostInterface.h"

// Stores a plane, a point in that plane's coordinates and the keyboard modifier that came with it.
// The modifier is kept twice: in the agent, where it is saved and restored with the value, and in
// the host instance, where GetKeyboardModifier reads it for all agents.
KOV_IMPLEMENT_CLASS(KovIndicationAgent, KovAcquisitionAgent)

namespace {
struct KeyboardState : kovhost::InstanceState {
  int modifier = 0;
};
// Null when no host instance is current; readers then get 0 and writers do nothing.
KeyboardState* Keyboard() {
  kovhost::HostInstance* instance = kovhost::HostInstance::Current();
  return instance ? &instance->State<KeyboardState>() : nullptr;
}
}  // namespace

void kovhost::SetKeyboardModifier(int modifier) {
  if (KeyboardState* keyboard = Keyboard()) keyboard->modifier = modifier;
}

int KovIndicationAgent::GetKeyboardModifier() {
  KeyboardState* keyboard = Keyboard();
  return keyboard ? keyboard->modifier : 0;
}

KOV_HOST_METHODS_DEFINE(KovIndicationAgent)

KovIndicationAgent::KovIndicationAgent(const KovString& name, KovDlgEngBehavior behaviour)
    : KovAcquisitionAgent(name, behaviour) {}

KovIndicationAgent::~KovIndicationAgent() = default;

void KovIndicationAgent::Host_SetMathPlane(const KovMathPlane& plane) {
  _plane = plane;
}

void KovIndicationAgent::Host_SetValue(const KovMathPoint2D& point) {
  _point = point;
}

void KovIndicationAgent::SetCandidate(const KovMathPoint2D& point, int modifier) {
  _point = point;
  _modifier = modifier;
  if (KeyboardState* keyboard = Keyboard()) keyboard->modifier = modifier;
}

// Extends the base record, so that a refused candidate or an undone step brings back point and
// modifier along with the valuation.
kovhost::AgentValue KovIndicationAgent::SaveValue() const {
  kovhost::AgentValue value = KovAcquisitionAgent::SaveValue();
  value.point = _point;
  value.modifier = _modifier;
  return value;
}

void KovIndicationAgent::RestoreValue(const kovhost::AgentValue& value) {
  KovAcquisitionAgent::RestoreValue(value);
  _point = value.point;
  _modifier = value.modifier;
}
