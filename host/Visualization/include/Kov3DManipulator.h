// Manipulators: the commands that turn the designer's drags on a visualisation handle into
// notifications to it. A manipulator may also move representations shown elsewhere (the
// representations to manipulate; it holds a reference on each). The 3D manipulator drags along
// its style: along a direction, in a plane or around a line, from a position axis. It offers
// the mouse event each of its notifications came with as its command-specific object, for as
// long as the notification lives (callbacks hear notifications after the drive has moved on).
#pragma once

#include <memory>
#include <vector>

#include "KovCommand.h"
#include "KovMathAxis.h"
#include "KovMathDirection.h"
#include "KovMathLine.h"
#include "KovMathPlane.h"
#include "KovMouseEvent.h"
#include "KovRep.h"
#include "KovVar.h"

// AddRepToManipulate: E_INVALIDARG without a representation, S_FALSE when it is already one.
#define KovManipulator_METHODS(X, C) X(C, PLAIN, HRESULT, AddRepToManipulate, (KovRep*))

class KOVHOST_API KovManipulator : public KovCommand {
  KOV_DECLARE_CLASS(KovManipulator)
 public:
  KOV_HOST_METHODS(KovManipulator)
  explicit KovManipulator(KovCommand* father, const KovString& name = "");
  ~KovManipulator() override;

  const std::vector<KovVar<KovRep>>& GetRepsToManipulate() const { return _reps; }

  // "KovMouseEvent": the mouse event of the notification (borrowed), else null.
  void* SendCommandSpecificObject(const char* className, KovNotification* notification) override;
  // The host's drive tells which mouse event a notification comes with.
  void SetMouseEventOf(KovNotification* notification, KovMouseEvent* event);

 private:
  struct Sent {
    KovBaseUnknown_WR notification;
    KovVar<KovMouseEvent> event;
  };
  std::vector<KovVar<KovRep>> _reps;
  std::vector<Sent> _sent;
};

#define Kov3DManipulator_METHODS(X, C)                                  \
  X(C, PLAIN, void, SetPosition, (const KovMathAxis&))                  \
  X(C, PLAIN, void, SetTranslationPlane, (const KovMathPlane&))         \
  X(C, PLAIN, void, SetTranslationDirection, (const KovMathDirection&)) \
  X(C, PLAIN, void, SetRotationLine, (const KovMathLine&))

class KOVHOST_API Kov3DManipulator : public KovManipulator {
  KOV_DECLARE_CLASS(Kov3DManipulator)
 public:
  KOV_HOST_METHODS(Kov3DManipulator)
  enum ManipulationStyle : int {
    NoManipulation = 0,
    TranslationAlongDirection = 1,
    TranslationInPlane = 2,
    RotationAroundLine = 4,
  };
  Kov3DManipulator(KovCommand* father, const KovString& name, ManipulationStyle style);

  ManipulationStyle GetManipulationStyle() const { return _style; }
  const KovMathAxis& GetPosition() const { return _position; }
  const KovMathPlane& GetTranslationPlane() const { return _plane; }
  const KovMathDirection& GetTranslationDirection() const { return _direction; }
  const KovMathLine& GetRotationLine() const { return _line; }

  // What a drag's notification tells its listeners, kept from when the drive sent it: "KovViewer"
  // (the current window's viewer), "KovIndicationSegment" (the line of sight through the
  // position), "Kov2DIndication" (the position in the translation plane's coordinates),
  // "KovGraphicElementIntersection" (the position, a KovMathPoint) and
  // "KovTransformationNotification" (the translation from where the drag began); otherwise the
  // manipulator's own objects.
  void* SendCommandSpecificObject(const char* className, KovNotification* notification) override;
  // The drive records each notification of a drag as it sends it; a KovBeginManipulate starts a
  // new drag where the position then is.
  void RecordDragOf(KovNotification* notification);

 private:
  struct Drag;
  std::vector<std::shared_ptr<Drag>> _drags;
  KovMathPoint _dragStart;
  ManipulationStyle _style;
  KovMathAxis _position;
  KovMathPlane _plane;
  KovMathDirection _direction{1.0, 0.0, 0.0};
  KovMathLine _line;
};
