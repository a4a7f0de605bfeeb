// Viewers and their indicators. A 3D viewer has a main viewpoint (its sight direction) and one
// indicator slot: the indicator catches manipulations on nothing (a click in empty space) and
// publishes them, as KovEndManipulate notifications carrying the line of sight
// (KovIndicationSegment, asked of the indicator with SendCommandSpecificObject).
#pragma once

#include <vector>

#include "KovCommand.h"
#include "KovHostExport.h"
#include "KovMathDirectionf.h"
#include "KovMathLine.h"
#include "KovNotification.h"
#include "KovRep.h"
#include "KovRepShortHelp.h"

class KOVHOST_API Kov3DViewpoint {
 public:
  Kov3DViewpoint();
  // Single precision, as the viewer keeps it.
  KovMathDirectionf GetSightDirection() const { return _sight; }
  void SetSightDirection(const KovMathDirectionf& sight) { _sight = sight; }
  // The viewer's up direction, the member after the sight: (0, 1, 0) at first.
  KovMathDirectionf GetUpDirection() const { return _up; }
  void SetUpDirection(const KovMathDirectionf& up) { _up = up; }

 private:
  KovMathDirectionf _sight;
  KovMathDirectionf _up;
};

// What sits in a viewer's indicator slot.
class KOVHOST_API KovIndicator : public KovCommand {
  KOV_DECLARE_CLASS(KovIndicator)
 public:
  explicit KovIndicator(const KovString& name = "", KovCommand* father = nullptr);
};

// The line of a click in empty space.
class KOVHOST_API KovIndicationSegment {
 public:
  KovIndicationSegment(const KovMathPoint& origin, const KovMathVector& direction)
      : _origin(origin), _direction(direction) {}
  const KovMathPoint& GetOrigin() const { return _origin; }
  const KovMathVector& GetDirection() const { return _direction; }

 private:
  KovMathPoint _origin;
  KovMathVector _direction;
};

class KOVHOST_API KovEndManipulate : public KovNotification {
  KOV_DECLARE_CLASS(KovEndManipulate)
 public:
  explicit KovEndManipulate(const KovIndicationSegment& segment) : _segment(segment) {}
  const KovIndicationSegment& GetSegment() const { return _segment; }

 private:
  KovIndicationSegment _segment;
};

class KOVHOST_API Kov3DIndicator : public KovIndicator {
  KOV_DECLARE_CLASS(Kov3DIndicator)
 public:
  Kov3DIndicator(const KovString& name, KovCommand* father, Kov3DViewpoint& viewpoint);
  // "KovIndicationSegment" for its KovEndManipulate notifications.
  void* SendCommandSpecificObject(const char* className, KovNotification* notification) override;
  // A click on nothing along the line (the designer driver calls this).
  void ClickInEmptySpace(const KovMathPoint& origin, const KovMathVector& direction);
};

// A viewer shows the representations added to it (it holds a reference on each) and redraws on
// request (Draw counts the redraws). Its short help is the line of text it shows the designer over
// the model: SetShortHelpState sets how it shows it (recorded), GetShortHelp answers it (the
// viewer keeps it; scripts make it missing).
// AddRep: S_FALSE when the representation is already shown, E_INVALIDARG without one.
#define KovViewer_METHODS(X, C)               \
  X(C, PLAIN, HRESULT, AddRep, (KovRep*))     \
  X(C, PLAIN, HRESULT, RemoveRep, (KovRep*))  \
  X(C, PLAIN, void, Draw, ())                 \
  X(C, PLAIN, void, SetShortHelpState, (int)) \
  X(C, PLAIN, KovRepShortHelp*, GetShortHelp, ())

class KOVHOST_API KovViewer : public KovCommand {
  KOV_DECLARE_CLASS(KovViewer)
 public:
  KOV_HOST_METHODS(KovViewer)
  KovViewer();
  ~KovViewer() override;
  const std::vector<KovVar<KovRep>>& GetReps() const { return _reps; }
  int GetDrawCount() const { return _draws; }
  int GetShortHelpState() const { return _shortHelpState; }

 private:
  std::vector<KovVar<KovRep>> _reps;
  int _draws = 0;
  int _shortHelpState = 0;
  KovVar<KovRepShortHelp> _shortHelp;
};

// SetIndicator puts an indicator in the slot (the slot does not own it).
#define Kov3DViewer_METHODS(X, C) X(C, PLAIN, void, SetIndicator, (KovIndicator*))

class KOVHOST_API Kov3DViewer : public KovViewer {
  KOV_DECLARE_CLASS(Kov3DViewer)
 public:
  KOV_HOST_METHODS(Kov3DViewer)
  Kov3DViewer();
  ~Kov3DViewer() override;
  Kov3DViewpoint& GetMain3DViewpoint() { return _viewpoint; }
  // The indicator in the slot: the viewer's own default one until another is set.
  KovIndicator* GetIndicator() const;

 private:
  Kov3DViewpoint _viewpoint;
  KovVar<KovIndicator> _default;
  KovBaseUnknown_WR _indicator;  // the slot does not own what is set in it
};

namespace kovhost {
// The viewer of the open instance's window: a 3D viewer made on first use.
KOVHOST_API Kov3DViewer* DefaultViewer();
// Puts another viewer in the window (a drafting viewer, say); null makes a 3D viewer on next use.
KOVHOST_API void SetDefaultViewer(Kov3DViewer* viewer);
// A click on nothing: the current window's 3D viewer gives it to its indicator, if it has one.
// True when an indicator took it.
KOVHOST_API bool OfferEmptyClickToViewer(const KovMathPoint& origin,
                                         const KovMathVector& direction);
}  // namespace kovhost
