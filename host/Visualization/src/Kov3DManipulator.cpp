// Manipulators: representations to manipulate, the position and the constraint of a drag.
#include "Kov3DManipulator.h"

#include <cstring>

#include "Kov2DIndication.h"
#include "Kov3DViewer.h"
#include "KovFrmLayout.h"
#include "KovHostInterface.h"
#include "KovNotification.h"
#include "KovTransformationNotification.h"

// Answers questions about a notification: a receiver passes a class name and the notification, and
// gets back the object that belongs to it. The base class holds mouse events for this, the 3D
// class a record for each step of a drag, computed from the position and plane set beforehand.
// Both find their entry by the identity of the notification, and the 3D class falls back on the
// base for what it does not answer itself.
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
  // Representations are compared by identity, so adding one twice leaves a single entry and
  // answers S_FALSE.
  for (auto& known : _reps)
    if (known.Get() == rep) return S_FALSE;
  _reps.emplace_back(rep);
  return S_OK;
}

void* KovManipulator::SendCommandSpecificObject(const char* className,
                                                KovNotification* notification) {
  // Only this one class name is answered here; an unknown name, a null argument or a notification
  // without an entry gives null.
  if (!className || std::strcmp(className, "KovMouseEvent") != 0 || !notification) return nullptr;
  for (auto& sent : _sent)
    if (sent.notification.Get() == static_cast<KovBaseUnknown*>(notification))
      return sent.event.Get();
  return nullptr;
}

void KovManipulator::SetMouseEventOf(KovNotification* notification, KovMouseEvent* event) {
  // Entries refer weakly to their notification, so those whose notification has gone are dropped
  // first. This keeps the list short and lets go of their events.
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

// What one drag notification can be asked for. SendCommandSpecificObject hands out pointers into
// this object, and holding it by shared pointer keeps those addresses fixed while the list of
// drags grows.
struct Kov3DManipulator::Drag {
  KovBaseUnknown_WR notification;
  KovBaseUnknown_WR viewer;
  KovIndicationSegment segment{KovMathPoint(), KovMathVector(0.0, 0.0, -1.0)};
  Kov2DIndication indication;
  KovMathPoint intersection;
  KovVar<KovTransformationNotification> transformation;
};

namespace {
// Null when there is no current layout or the layout has no current window.
KovViewer* CurrentWindowViewer() {
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}
}  // namespace

// Call it after the position is set and before the notification is sent, because the record copies
// the position of that moment.
void Kov3DManipulator::RecordDragOf(KovNotification* notification) {
  if (!notification) return;
  kovhost::CallScope hostOnly;
  const KovMathPoint at = _position.GetOrigin();
  // A new drag discards the records of the one before, so pointers answered for that drag must not
  // be kept past this point. The start stored here is the zero of the translations that follow:
  // with a start of (10, 0, 0) and a position of (10, 5, 0), a step carries (0, 5, 0), the whole
  // way since the start and not the last move alone.
  if (std::strcmp(notification->IsA(), "KovBeginManipulate") == 0) {
    _drags.clear();
    _dragStart = at;
  }
  auto drag = std::make_shared<Drag>();
  drag->notification = KovBaseUnknown_WR(notification);
  KovViewer* viewer = CurrentWindowViewer();
  drag->viewer = KovBaseUnknown_WR(viewer);
  // Looking down the z axis is the fallback without a 3D viewer. A position of (10, 0, 5) then
  // gives a segment starting at (10, 0, 1005).
  KovMathVector sight(0.0, 0.0, -1.0);
  if (auto* viewer3D = dynamic_cast<Kov3DViewer*>(viewer)) {
    const KovMathDirectionf direction = viewer3D->GetMain3DViewpoint().GetSightDirection();
    sight = KovMathVector(direction.GetX(), direction.GetY(), direction.GetZ());
  }
  // The line of sight through the position, from in front of it.
  drag->segment = KovIndicationSegment(at - 1000.0 * sight, sight);
  drag->indication = Kov2DIndication(_plane.GetParams(at));
  drag->intersection = at;
  // The transformation notification holds the notification it came with: it is dropped with the
  // drag, when the next drag begins or the manipulator ends.
  drag->transformation.Attach(new KovTransformationNotification(
      KovMathTransformation::Translation(at - _dragStart), notification));
  _drags.push_back(drag);
}

void* Kov3DManipulator::SendCommandSpecificObject(const char* className,
                                                  KovNotification* notification) {
  if (className && notification) {
    // Newest first, as the step being dispatched is normally the last one recorded.
    for (auto it = _drags.rbegin(); it != _drags.rend(); ++it) {
      Drag& drag = **it;
      if (drag.notification.Get() != static_cast<KovBaseUnknown*>(notification)) continue;
      // The viewer as what its askers cast the answer to, not as its unknown.
      if (std::strcmp(className, "KovViewer") == 0)
        return static_cast<void*>(dynamic_cast<KovViewer*>(drag.viewer.Get()));
      if (std::strcmp(className, "KovIndicationSegment") == 0) return &drag.segment;
      if (std::strcmp(className, "Kov2DIndication") == 0) return &drag.indication;
      if (std::strcmp(className, "KovGraphicElementIntersection") == 0) return &drag.intersection;
      if (std::strcmp(className, "KovTransformationNotification") == 0)
        return drag.transformation.Get();
      // The notification is found but the name is not one of these, so the base gets its turn and
      // can still answer a mouse event.
      break;
    }
  }
  return KovManipulator::SendCommandSpecificObject(className, notification);
}
