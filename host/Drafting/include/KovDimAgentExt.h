// The drafting agent that manipulates a dimension: it holds the dimension, its manipulation mask
// and the settings location, makes the dimension's handles through the slots its heirs answer,
// and turns their drags into changes of the dimension, one undo step each. Heirs answer the slots
// for dimensions outside a drawing (where they lie, how a drag reads, how a point snaps).
//
// Handles (Build), each only when its bit of the manipulation mask is set: "DimMoveDimLineHandle"
// (0x1) and "DimMoveValueHandle" (0x2) for a dimension with a dimension line; for each extension
// line of a dimension with extension lines an over-run handle ("MoveOverRun1", "MoveOverRun2",
// 0x4), a blanking handle ("MoveBlanking1", "MoveBlanking2", 0x8) and, when the side of its
// symbols is ambiguous, an ambiguity-solving handle (0x2000); the leader handle of a dimension
// with a leader (0x10), its 2D part's (0x200) and its foreshortening's (0x400); one handle per
// symbol (0x800) and one per inserted text (0x1000), which do not move; and the "Move" handle of
// the whole dimension. A drag of the line handle moves the dimension line across itself to the
// dropped point, one of the value handle slides the value's place along the line to it; an
// over-run handle makes its extension line run on beyond the dimension line up to the dropped
// point, a blanking handle makes it stop short of its origin by as much; the leader, 2D part and
// foreshortening handles move their point to it; all snap first (SnapDimension). A drop of an
// ambiguity-solving handle turns the dimension line's symbols over, then asks
// ProcessDimensionAfterInvertDimensionLineSymbol. A drag of the "Move" handle, read as a
// transformation of the plane (GetTransformationInView), moves the dimension line and the value
// together, the value's new place snapped; the extension lines' origins stay. Each drop is one
// undo step. The measured value never changes. Handles are placed again with
// SetManipulatorPositionAxis; an over-run handle of an oblique extension line turns about its
// origin (SetHandleRotationPoint), an ambiguity-solving handle slides across the dimension line
// (SetHandleTranslationDirection).
#pragma once

#include <vector>

#include "KovDbcSettingsToolbox.h"
#include "KovHostInterface.h"
#include "KovIDbcContextSpecific.h"
#include "KovIDbcHandleObservable.h"
#include "KovIDrwDimDimension.h"
#include "KovManipulatorAgent.h"
#include "KovMathPoint.h"
#include "KovMathPoint2D.h"
#include "KovMathTransformation2D.h"
#include "KovMathVector2D.h"
#include "KovPathElement.h"
#include "KovUnicodeString.h"

class KovRep;
class KovViewer;

// An extension line as the agent shows it: which one (0 or 1) and its form (1 straight).
class KOVHOST_API KovExtensionLineSkeleton {
 public:
  KovExtensionLineSkeleton(int leaderNumber, int formType)
      : _leaderNumber(leaderNumber), _formType(formType) {}
  int GetLdrNumber() const { return _leaderNumber; }
  int GetFormType() const { return _formType; }

 private:
  int _leaderNumber;
  int _formType;
};

// Where the over-run (or blanking) handle of an extension line is kept once made.
struct KOVHOST_API TopAndBottomHandle {
  bool blanking = false;
  KovCommand* handle = nullptr;
};

// Build makes the handles (S_FALSE when they are there already); RefreshHandles places them again
// from the dimension; GetViewerFromNotif is the viewer a drag's notification came from. Build
// with an observable (which may be empty) builds as Build does: the agent observes its own
// handles whatever it is given.
#define KovDimAgentExt_METHODS(X, C)                                \
  X(C, PLAIN, HRESULT, Build, ())                                   \
  X(C, PLAIN, HRESULT, Build, (const KovIDbcHandleObservable_var&)) \
  X(C, PLAIN, void, RefreshHandles, ())                             \
  X(C, PLAIN, KovViewer*, GetViewerFromNotif, (KovCommand*, KovNotification*))

class KOVHOST_API KovDimAgentExt : public KovManipulatorAgent,
                                   public kovhost::HandleObservable,
                                   public KovDimAgentExtTypes {
  KOV_DECLARE_CLASS(KovDimAgentExt)
 public:
  KOV_HOST_METHODS(KovDimAgentExt)
  KovDimAgentExt(KovPathElement* path, const KovIDrwDimDimension_var& dimension,
                 unsigned long long style, ManipulationContext context);
  ~KovDimAgentExt() override;
  void RequestDelayedDestruction() override;

  KovBaseUnknown* GetElement() override { return _dimension.Get(); }
  const KovIDrwDimDimension_var& GetDimension() const { return _dimension; }
  unsigned long long GetStyle() const { return _style; }
  ManipulationContext GetManipulationContext() const { return _context; }
  KovDbcSettingsLocation GetSettingsLocation() const { return _settingsLocation; }
  KovPathElement* GetPlaneTransformationPath() const { return _planeTransfoPath; }
  const std::vector<KovCommand*>& GetHandles() const { return _handles; }
  unsigned long long GetCallbackIdentifier() const { return _callbackId; }
  // The two state flags CreateManipHandles reads: the dimension is being created, and its whole
  // body is what the designer grabs.
  bool IsCreating() const { return _creating; }
  bool IsWholeGrab() const { return _wholeGrab; }
  void SetStateFlags(bool creating, bool wholeGrab) {
    _creating = creating;
    _wholeGrab = wholeGrab;
  }

  // ---- the slots heirs answer (the host's own answers are those of a drawing) ----------------
  virtual KovRep* GetDimensionRep();
  virtual KovCommand* CreateManipHandles(KovRep* rep, const unsigned char& flag);
  virtual KovCommand* CreateMoveValueHandle();
  virtual KovCommand* CreateMoveDimLineHandle();
  virtual KovCommand* CreateOverRunOrBlankingHandles(KovExtensionLineSkeleton* skeleton,
                                                     TopAndBottomHandle* top);
  // The handles of inserted texts, ambiguities, a 2D part, a leader, a foreshortening and
  // symbols: the host's answers are null.
  virtual KovCommand* CreateInsertTextHandles(KovUnicodeString& name);
  virtual KovCommand* CreateAmbiguitySolvingHandles(KovExtensionLineSkeleton* skeleton);
  virtual KovCommand* CreateMove2dPartHandle();
  virtual KovCommand* CreateMoveLeaderHandle();
  virtual KovCommand* CreateForeshortenedHandle();
  virtual KovCommand* CreateSymbolHandles();
  virtual KovRep* GiveHandleRep(const KovCommand* handle);
  virtual unsigned long long AddDimensionModificationCB();
  virtual void RemoveDimensionModificationCB();
  virtual void GetManipulatorPositionAxis(KovCommand* handle, KovMathPoint& point);
  virtual void SetManipulatorPositionAxis(KovCommand* handle, const KovMathPoint& point);
  virtual KovMathPoint GetViewerCoord(const KovMathPoint2D& point);
  virtual KovMathPoint2D GetViewCoord(const KovMathPoint& point);
  virtual HRESULT GetViewerCoordinatesOnNotification(KovCommand* command,
                                                     KovNotification* notification,
                                                     KovMathPoint& point);
  virtual KovMathTransformation2D GetTransformationInView(KovCommand* command,
                                                          KovNotification* notification);
  virtual void SendModify();
  virtual HRESULT ReadHandleRefSize(double& size);
  virtual HRESULT ReadAutoSnapRotationValue(double& value);
  virtual HRESULT SnapDimension(KovIDrwDimDimension* dimension, KovMathPoint2D& point);
  virtual KovIDbcContextSpecific_var GetContextSpecific();
  // A new representation of a handle (raise: put it above the others); the host's does nothing.
  virtual void SetNewHandleRepresentation(KovCommand* handle, KovRep* rep, int raise);
  virtual void SetHandleTranslationDirection(KovCommand* handle, const KovMathVector2D& direction);
  virtual void SetHandleRotationPoint(KovCommand* handle, const KovMathPoint2D& point);
  // After the dimension line's symbols were turned over; answers 0.
  virtual int ProcessDimensionAfterInvertDimensionLineSymbol();
  // The path of the manipulated element (one reference for the caller); E_FAIL for the host's.
  virtual HRESULT GetManipulatedPath(KovPathElement** path);
  // The path under which the handles lie in the plane (one reference for the caller), or null.
  virtual void GetPlaneTransfoPath(KovPathElement* path, KovPathElement** result);

 protected:
  KovDbcSettingsLocation _settingsLocation = KovDbcSettingsLocation_3DAnnotation;
  unsigned long long _style = 0;
  KovPathElement_var _planeTransfoPath;
  unsigned long long _callbackId = 0;
  // The agent itself: its handles hold it, it holds no reference on itself.
  KovIDbcHandleObservable* _handleObservable = nullptr;

 private:
  enum class Part {
    Line,
    Value,
    OverRun1,
    OverRun2,
    Blanking1,
    Blanking2,
    Ambiguity1,
    Ambiguity2,
    Leader,
    Part2D,
    Foreshortened,
    Symbol,
    Text,
    Whole
  };
  // The undo step a drop on a part's handle makes.
  static const char* UndoTitle(Part part);
  void Keep(KovCommand* handle, Part part);
  void OnHandleEvent(KovCallbackEvent event, void* publisher, KovNotification* notification,
                     KovSubscriberData data, KovCallback callback);
  void Apply(Part part, const KovMathPoint2D& at);
  void Move(const KovMathTransformation2D& moved);
  KovIDrwDimDimension_var _dimension;
  ManipulationContext _context;
  std::vector<KovCommand*> _handles;
  std::vector<Part> _parts;
  std::vector<std::pair<KovCommand*, KovCallback>> _callbacks;
  TopAndBottomHandle _overRuns[2];
  TopAndBottomHandle _blankings[2];
  bool _built = false;
  bool _creating = false;
  bool _wholeGrab = false;
};
