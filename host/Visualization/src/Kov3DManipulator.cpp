// Manipulators: representations to manipulate, the position and the constraint of a drag.
#include "Kov3DManipulator.h"

#include <cstring>

#include "KovHostInterface.h"
#include "KovNotification.h"

KOV_IMPLEMENT_CLASS(KovManipulator, KovCommand)
KOV_IMPLEMENT_CLASS(Kov3DManipulator, KovManipulator)

KovManipulator::KovManipulator(KovCommand* father, const KovString& name) : KovCommand(name) {
  SetFather(father);
}

KovManipulator::~KovManipulator() = default;

HRESULT KovManipulator::AddRepToManipulate(KovRep* rep) {
  kovhost::HostCall call(this, "KovManipulator", "AddRepToManipulate", rep);
  if (!rep) return E_INVALIDARG;
  for (auto& known : _reps)
    if (known.Get() == rep) return S_FALSE;
  _reps.emplace_back(rep);
  return S_OK;
}

void* KovManipulator::SendCommandSpecificObject(const char* className, KovNotification* notification) {
  if (!className || std::strcmp(className, "KovMouseEvent") != 0 || !notification) return nullptr;
  for (auto& sent : _sent)
    if (sent.notification.Get() == static_cast<KovBaseUnknown*>(notification)) return sent.event.Get();
  return nullptr;
}

void KovManipulator::SetMouseEventOf(KovNotification* notification, KovMouseEvent* event) {
  std::erase_if(_sent, [](const Sent& sent) { return sent.notification.IsNull(); });
  if (notification) _sent.push_back({KovBaseUnknown_WR(notification), KovVar<KovMouseEvent>(event)});
}

Kov3DManipulator::Kov3DManipulator(KovCommand* father, const KovString& name, ManipulationStyle style)
    : KovManipulator(father, name), _style(style) {}

void Kov3DManipulator::SetPosition(const KovMathAxis& position) {
  kovhost::HostCall call(this, "Kov3DManipulator", "SetPosition", position);
  _position = position;
}

void Kov3DManipulator::SetTranslationPlane(const KovMathPlane& plane) {
  kovhost::HostCall call(this, "Kov3DManipulator", "SetTranslationPlane", plane);
  _plane = plane;
}

void Kov3DManipulator::SetTranslationDirection(const KovMathDirection& direction) {
  kovhost::HostCall call(this, "Kov3DManipulator", "SetTranslationDirection", static_cast<const KovMathVector&>(direction));
  _direction = direction;
}

void Kov3DManipulator::SetRotationLine(const KovMathLine& line) {
  kovhost::HostCall call(this, "Kov3DManipulator", "SetRotationLine", line);
  _line = line;
}
