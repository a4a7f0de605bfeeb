// Manipulators: representations to manipulate, the position and the constraint of a drag.
#include "Kov3DManipulator.h"

#include <cstring>

#include "KovHostInterface.h"
#include "KovNotification.h"

KOV_IMPLEMENT_CLASS(KovManipulator, KovCommand)
KOV_IMPLEMENT_CLASS(Kov3DManipulator, KovManipulator)
KOV_HOST_METHODS_DEFINE(KovManipulator)
KOV_HOST_METHODS_DEFINE(Kov3DManipulator)

KovManipulator::KovManipulator(KovCommand* father, const KovString& name) : KovCommand(name) {
  SetFather(father);
}

KovManipulator::~KovManipulator() = default;

HRESULT KovManipulator::Host_AddRepToManipulate(KovRep* rep) {
  if (!rep) return E_INVALIDARG;
  for (auto& known : _reps)
    if (known.Get() == rep) return S_FALSE;
  _reps.emplace_back(rep);
  return S_OK;
}

void* KovManipulator::SendCommandSpecificObject(const char* className,
                                                KovNotification* notification) {
  if (!className || std::strcmp(className, "KovMouseEvent") != 0 || !notification) return nullptr;
  for (auto& sent : _sent)
    if (sent.notification.Get() == static_cast<KovBaseUnknown*>(notification))
      return sent.event.Get();
  return nullptr;
}

void KovManipulator::SetMouseEventOf(KovNotification* notification, KovMouseEvent* event) {
  std::erase_if(_sent, [](const Sent& sent) { return sent.notification.IsNull(); });
  if (notification)
    _sent.push_back({KovBaseUnknown_WR(notification), KovVar<KovMouseEvent>(event)});
}

Kov3DManipulator::Kov3DManipulator(KovCommand* father, const KovString& name,
                                   ManipulationStyle style)
    : KovManipulator(father, name), _style(style) {}

void Kov3DManipulator::Host_SetPosition(const KovMathAxis& position) {
  _position = position;
}

void Kov3DManipulator::Host_SetTranslationPlane(const KovMathPlane& plane) {
  _plane = plane;
}

void Kov3DManipulator::Host_SetTranslationDirection(const KovMathDirection& direction) {
  _direction = direction;
}

void Kov3DManipulator::Host_SetRotationLine(const KovMathLine& line) {
  _line = line;
}
