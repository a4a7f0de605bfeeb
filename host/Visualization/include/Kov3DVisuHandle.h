// A visualisation handle of the 3D viewer: a command with a representation of its own (a bag;
// the representation given at construction becomes its child) and a 3D manipulator that drags
// it. Its manipulator's notifications reach InterpretNotification, whose base handling publishes
// them to the callbacks registered on the handle. The three integer flags are the viewer's: the
// first shows the handle only while the pointer is over its element, the second keeps it above
// the scene, the third draws it in the element's colour.
#pragma once

#include "Kov3DBagRep.h"
#include "Kov3DManipulator.h"
#include "KovCommand.h"
#include "KovMathAxis.h"

// The position and the constraint go to the handle's manipulator; heirs may constrain
// otherwise. InterpretNotification receives a notification from the manipulator (`from`); the
// base publishes it on the handle.
#define Kov3DVisuHandle_METHODS(X, C)                                     \
  X(C, PLAIN, void, SetPosition, (const KovMathAxis&))                    \
  X(C, VIRTUAL, void, SetTranslationPlane, (const KovMathPlane&))         \
  X(C, VIRTUAL, void, SetTranslationDirection, (const KovMathDirection&)) \
  X(C, VIRTUAL, void, SetRotationLine, (const KovMathLine&))              \
  X(C, VIRTUAL, void, InterpretNotification, (KovCommand*, KovNotification*, KovCommandClientData))

class KOVHOST_API Kov3DVisuHandle : public KovCommand {
  KOV_DECLARE_CLASS(Kov3DVisuHandle)
 public:
  KOV_HOST_METHODS(Kov3DVisuHandle)
  // Without a manipulator the handle makes its own of the given style. The representation (none
  // allowed) is attached to the handle's own representation, which takes it over when it had no
  // father yet.
  Kov3DVisuHandle(KovCommand* father, const KovString& name, int flag1, int flag2, int flag3,
                  Kov3DRep* rep, Kov3DManipulator::ManipulationStyle style,
                  Kov3DManipulator* manipulator = nullptr);
  ~Kov3DVisuHandle() override;

  // Null only when the host could not make them.
  Kov3DBagRep* GetRep() const { return _rep; }
  Kov3DManipulator* GetManipulator() const { return _manipulator; }
  int GetFlag(int index) const { return index >= 1 && index <= 3 ? _flags[index - 1] : 0; }

  // KovCommand's delayed destruction, made overridable for handles that must unregister first.
  void RequestDelayedDestruction() override { KovCommand::RequestDelayedDestruction(); }

  // The manipulator's answer: the mouse event a notification came with.
  void* SendCommandSpecificObject(const char* className, KovNotification* notification) override;

 private:
  Kov3DBagRep* _rep = nullptr;
  Kov3DManipulator* _manipulator = nullptr;
  bool _ownsManipulator = false;
  int _flags[3];
};

namespace kovhost {
// The designer working a handle with the mouse. Each sends the notifications the real viewer
// would, through the handle's manipulator, with a mouse event carrying `modifier`, and runs the
// host loop afterwards.
// Pointer over the handle, then away: KovPreactivate, KovEndPreactivate.
KOVHOST_API void HoverHandle(Kov3DVisuHandle* handle, int modifier = 0);
// A click without a drag: KovPreactivate, KovEndPreactivate, KovActivate.
KOVHOST_API void ClickHandle(Kov3DVisuHandle* handle, int modifier = 0);
// A drag: KovPreactivate, KovEndPreactivate, KovActivate, KovBeginManipulate, one KovManipulate
// per move, KovEndManipulate.
KOVHOST_API void DragHandle(Kov3DVisuHandle* handle, int moves = 1, int modifier = 0);
// One notification, as the manipulator sends it.
KOVHOST_API void SendToHandle(Kov3DVisuHandle* handle, KovNotification* notification,
                              int modifier = 0);
}  // namespace kovhost
