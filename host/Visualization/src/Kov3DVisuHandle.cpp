// 3D visualisation handles and the designer's mouse on them.
#include "Kov3DVisuHandle.h"

#include <type_traits>

#include "KovEventSubscriber.h"
#include "KovHandleNotifications.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"

// Pairs a representation bag with a manipulator under one command, and plays the designer's mouse
// gestures on that pair. The geometry setters forward to the manipulator. A gesture sends its
// notifications in order: for each one the mouse event and the drag are recorded on the
// manipulator first, then the handle interprets it and its callbacks are dispatched. The host loop
// runs once, after the whole gesture has been sent.
KOV_IMPLEMENT_CLASS(Kov3DVisuHandle, KovCommand)
KOV_HOST_METHODS_DEFINE(Kov3DVisuHandle)

Kov3DVisuHandle::Kov3DVisuHandle(KovCommand* father, const KovString& name, int flag1, int flag2,
                                 int flag3, Kov3DRep* rep,
                                 Kov3DManipulator::ManipulationStyle style,
                                 Kov3DManipulator* manipulator)
    : KovCommand(name), _flags{flag1, flag2, flag3} {
  // The handle's own set-up is the host's business, not a call of the library's.
  kovhost::CallScope inside;
  SetFather(father);
  _rep = new Kov3DBagRep();
  if (_rep && rep) _rep->AddChild(rep);
  // A manipulator passed in gets a reference of the handle's own, so the single Release in the
  // destructor balances both branches and the caller's reference is left alone. The style is used
  // only when the handle makes its own.
  if (manipulator) {
    manipulator->AddRef();
    _manipulator = manipulator;
  } else {
    _manipulator = new Kov3DManipulator(this, name, style);
  }
}

Kov3DVisuHandle::~Kov3DVisuHandle() {
  kovhost::CallScope inside;
  if (_rep) _rep->Destroy();
  // The handle holds one reference on its manipulator: its creation reference when it made it.
  if (_manipulator) _manipulator->Release();
}

void Kov3DVisuHandle::Host_SetPosition(const KovMathAxis& position) {
  if (_manipulator) _manipulator->SetPosition(position);
}

void Kov3DVisuHandle::Host_SetTranslationPlane(const KovMathPlane& plane) {
  if (_manipulator) _manipulator->SetTranslationPlane(plane);
}

void Kov3DVisuHandle::Host_SetTranslationDirection(const KovMathDirection& direction) {
  if (_manipulator) _manipulator->SetTranslationDirection(direction);
}

void Kov3DVisuHandle::Host_SetRotationLine(const KovMathLine& line) {
  if (_manipulator) _manipulator->SetRotationLine(line);
}

void* Kov3DVisuHandle::SendCommandSpecificObject(const char* className,
                                                 KovNotification* notification) {
  return _manipulator ? _manipulator->SendCommandSpecificObject(className, notification) : nullptr;
}

void Kov3DVisuHandle::Host_InterpretNotification(KovCommand*, KovNotification* notification,
                                                 KovCommandClientData) {
  // A null notification is dropped. The sender and the client data play no part here: callbacks
  // are chosen from the notification alone.
  if (!notification) return;
  if (KovCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(notification);
}

namespace kovhost {

void SendToHandle(Kov3DVisuHandle* handle, KovNotification* notification, int modifier) {
  if (!handle || !notification) return;
  // A callback may drop the last outside reference to either object, so both are held until the
  // interpretation returns.
  KovVar<Kov3DVisuHandle> hold(handle);
  KovVar<KovNotification> keep(notification);
  Kov3DManipulator* manipulator = handle->GetManipulator();
  KovVar<KovMouseEvent> mouse;
  mouse.Attach(new KovMouseEvent(modifier));
  // Recorded before the dispatch, so a callback that asks the manipulator about this notification
  // finds its mouse event already there.
  if (manipulator) {
    manipulator->SetMouseEventOf(notification, mouse);
    manipulator->RecordDragOf(notification);
  }
  IntoLibrary into;
  handle->InterpretNotification(manipulator, notification, nullptr);
}

namespace {
// KovEndManipulate is built from an indication segment, the others from nothing. The compile-time
// branch means each type needs only the constructor used for it.
template <class N>
void Send(Kov3DVisuHandle* handle, int modifier) {
  KovVar<KovNotification> notification;
  if constexpr (std::is_same_v<N, KovEndManipulate>) {
    // The release, along the main viewpoint's line of sight through the origin.
    notification.Attach(
        new KovEndManipulate(KovIndicationSegment(KovMathPoint(), KovMathVector(0.0, 0.0, -1.0))));
  } else {
    notification.Attach(new N());
  }
  SendToHandle(handle, notification, modifier);
}
}  // namespace

void HoverHandle(Kov3DVisuHandle* handle, int modifier) {
  NewDesignerAction();
  Send<KovPreactivate>(handle, modifier);
  Send<KovEndPreactivate>(handle, modifier);
  RunLoop();
}

void ClickHandle(Kov3DVisuHandle* handle, int modifier) {
  NewDesignerAction();
  Send<KovPreactivate>(handle, modifier);
  Send<KovEndPreactivate>(handle, modifier);
  Send<KovActivate>(handle, modifier);
  RunLoop();
}

// The hover and the click come first, as a press on a handle follows the pointer's arrival. With
// moves = 3 the handle gets eight notifications: two of preactivation, one activation, one begin,
// three manipulations and one end. With zero or fewer moves the end follows the begin directly.
void DragHandle(Kov3DVisuHandle* handle, int moves, int modifier) {
  NewDesignerAction();
  Send<KovPreactivate>(handle, modifier);
  Send<KovEndPreactivate>(handle, modifier);
  Send<KovActivate>(handle, modifier);
  Send<KovBeginManipulate>(handle, modifier);
  for (int i = 0; i < moves; ++i) Send<KovManipulate>(handle, modifier);
  Send<KovEndManipulate>(handle, modifier);
  RunLoop();
}

}  // namespace kovhost
