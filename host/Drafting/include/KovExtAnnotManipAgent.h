// The drafting manipulation agent of an annotation: it owns the annotation's manipulators (2D box,
// scale handles, movable datum, double arrow, leader tail, anchor and leader handles, and the
// translation handles its heirs add), drives their drags (begin, steps, end) and asks its virtual
// operations for everything that depends on where the annotation lives. The host answers those
// operations for a 2D annotation of a drawing; heirs answer them for other annotations.
#pragma once

#include <string>
#include <vector>

#include "KovDbcHandle.h"
#include "KovHostInterface.h"
#include "KovIDbcContextSpecific.h"
#include "KovIDbcHandleObservable.h"
#include "KovIDbcPlane.h"
#include "KovIDftElementWithLeader.h"
#include "KovIDrwAnnotationComponent.h"
#include "KovIDrwEltWithLeader.h"
#include "KovIDrwLeader.h"
#include "KovIDrwMarkupable.h"
#include "KovIDrwProperties.h"
#include "KovListPtrKovBaseUnknown.h"
#include "KovManipulatorAgent.h"
#include "KovMathAxis2D.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovMathPoint2D.h"
#include "KovMathTransformation.h"
#include "KovPathElement.h"

class KovFrmEditor;
class KovDlgContextualMenu;
class KovDbcLeaderSnapPreview;
class KovViewer;

// Converts between the agent's path (its drafting view) and the model.
class KOVHOST_API KovDibCoordConverter {
 public:
  explicit KovDibCoordConverter(KovPathElement* path) : _path(path) {}
  KovPathElement* GetPath() const { return _path; }

 private:
  KovPathElement_var _path;
};

// A path element that stands for a plane (the annotation plane of handles placed in 3D).
class KOVHOST_API KovDbcPlane : public virtual KovBaseUnknown, public kovhost::Host<KovIDbcPlane> {
  KOV_DECLARE_CLASS(KovDbcPlane)
 public:
  explicit KovDbcPlane(const KovMathPlane& plane) : _plane(plane) {}
  HRESULT Host_GetPlane(KovMathPlane& plane) override {
    plane = _plane;
    return S_OK;
  }

 private:
  KovMathPlane _plane;
};

// The operations of the agent the library calls, and the virtual ones its heirs override: the
// host calls those itself during drags (an heir's override is what runs; the host's own answer,
// below, is journaled when it runs, called by the host or by the heir). Build connects the
// manipulators made so far to their drags and places them. RemoveHandles deletes every
// manipulator (twice is harmless). IsManipulatorVisible says whether a manipulator may be
// offered, by its settings key: true unless scripted. MoveWithLeader moves the annotation's
// leader point (kind: the grabbed point kind) to the point; given the annotation itself with kind
// 0 it moves the annotation there, its leaders with it; E_FAIL unless scripted when there is
// nothing to move. SnapForHotPoints answers 0 when hot-point snapping placed the annotation
// itself, 1 (no hot point near) unless scripted; GetNearestLdrAnchorLoc the anchor location (1 to
// 16) nearest a point, 1 unless scripted. SetMoveWithMouseCursor and ResetCursor are callback
// methods the heirs connect to their handles.
#define KovExtAnnotManipAgent_METHODS(X, C)                                                        \
  X(C, PLAIN, HRESULT, Build, ())                                                                  \
  X(C, PLAIN, void, RemoveHandles, ())                                                             \
  X(C, PLAIN, int, IsManipulatorVisible, (const char*), 1)                                         \
  X(C, VIRTUAL, void, BeforeDeletion, (), 0)                                                       \
  X(C, VIRTUAL, void, BeginMoveManipulators, (), 0)                                                \
  X(C, VIRTUAL, void, EndMoveManipulators, (), 0)                                                  \
  X(C, VIRTUAL, void, TranslateBeginManipulate, (KovCommand*, KovNotification*))                   \
  X(C, VIRTUAL, void, TranslateManipulate,                                                         \
    (KovMathTransformation&, KovCommand*, KovNotification*, void*))                                \
  X(C, VIRTUAL, void, TranslateEndManipulate, (KovCommand*, KovNotification*), 0)                  \
  X(C, VIRTUAL, HRESULT, EndManipulateModel, (), S_OK)                                             \
  X(C, VIRTUAL, void, OnTransformationNotification, (KovCommand*, KovNotification*), 0)            \
  X(C, VIRTUAL, HRESULT, AddTranslationManipulator, (KovCommand*))                                 \
  X(C, VIRTUAL, HRESULT, RemoveTranslationManipulator, (KovCommand*))                              \
  X(C, VIRTUAL, void, InitializeManipulation, (KovCommand*, KovBaseUnknown*), 0)                   \
  X(C, VIRTUAL, void, ManipulateScaleModel, (), 0)                                                 \
  X(C, VIRTUAL, void, Scale_BeginDragCB, (KovCommand*, KovNotification*), 0)                       \
  X(C, VIRTUAL, void, Scale_DragCB, (KovCommand*, KovNotification*))                               \
  X(C, VIRTUAL, void, Scale_EndDragCB, (KovCommand*, KovNotification*))                            \
  X(C, VIRTUAL, void, Leader_BeginDragCB, (KovCommand*, KovNotification*))                         \
  X(C, VIRTUAL, void, Leader_DragCB, (KovCommand*, KovNotification*), 0)                           \
  X(C, VIRTUAL, void, Leader_EndDragCB, (KovCommand*, KovNotification*))                           \
  X(C, VIRTUAL, void, EndManipulateLeaderModel, (), 0)                                             \
  X(C, VIRTUAL, HRESULT, MoveWithLeader,                                                           \
    (KovCommand*, KovNotification*, const KovMathPoint2D&, KovBaseUnknown*, int))                  \
  X(C, VIRTUAL, void, On2DBoxManipAgentNotification, (KovCommand*, KovNotification*, void*), 0)    \
  X(C, PLAIN, void, Add2DBoxManipulator, ())                                                       \
  X(C, PLAIN, void, AddScaleManipulators, ())                                                      \
  X(C, PLAIN, void, AddMovableDatumManipulator, ())                                                \
  X(C, PLAIN, void, AddDblArwManipulator, ())                                                      \
  X(C, PLAIN, void, AddLdrTailManipulators, ())                                                    \
  X(C, PLAIN, void, AddLdrAnchorManipulators, ())                                                  \
  X(C, PLAIN, void, AddLeaderManipulatorsOnElement, (KovIDrwEltWithLeader*))                       \
  X(C, PLAIN, void, Update2DBoxManipulator, (), 0)                                                 \
  X(C, PLAIN, void, UpdateScaleManipulators, (), 0)                                                \
  X(C, PLAIN, void, RefreshLeadersRelatedManipulators, (), 0)                                      \
  X(C, PLAIN, void, RefreshLeadersManipulators, (), 0)                                             \
  X(C, PLAIN, void, UpdateLeaderManipulators, (), 0)                                               \
  X(C, PLAIN, void, UpdateDblArwManipulator, (), 0)                                                \
  X(C, PLAIN, void, UpdateLdrTailManipulators, (), 0)                                              \
  X(C, PLAIN, void, UpdateLdrAnchorManipulators, (), 0)                                            \
  X(C, PLAIN, void, UpdateMovableDatumManipulator, (), 0)                                          \
  X(C, PLAIN, int, SnapForHotPoints, (KovCommand*, KovNotification*, KovBaseUnknown*), 1)          \
  X(C, PLAIN, int, GetNearestLdrAnchorLoc, (const KovMathPoint2D&), 1)                             \
  X(C, PLAIN, void, ScalingRectUpdate, (int, const KovMathPoint2D&), 0)                            \
  X(C, PLAIN, void, UsePreview, (int), 0)                                                          \
  X(C, PLAIN, void, SetMoveWithMouseCursor, (KovCommand*, KovNotification*, KovCommandClientData), \
    0)                                                                                             \
  X(C, PLAIN, void, ResetCursor, (KovCommand*, KovNotification*, KovCommandClientData), 0)

class KOVHOST_API KovExtAnnotManipAgent : public KovManipulatorAgent,
                                          public kovhost::HandleObservable {
  KOV_DECLARE_CLASS(KovExtAnnotManipAgent)
 public:
  KOV_HOST_METHODS(KovExtAnnotManipAgent)
  enum ManipulationMode : int { ManipCreation = 0, ManipEdition = 1, ManipModification = 2 };
  enum UndoMode : int { UndoNone = 0, UndoByStep = 1 };
  enum ManipulationContext : int { Context2D = 0, Context3D = 1 };
  // What the manipulators are, by their names.
  static constexpr const char* k2DBoxName = "Dbc2DBoxManipulator";
  static constexpr const char* kScaleName = "DbcScaleHandle";
  static constexpr const char* kDatumName = "DbcMovableDatumHandle";
  static constexpr const char* kDblArwName = "DbcDoubleArrowHandle";
  static constexpr const char* kTailName = "DbcLeaderTailHandle";
  static constexpr const char* kAnchorName = "DbcLeaderAnchorHandle";
  static constexpr const char* kLeaderName = "DbcLeaderHandle";

  KovExtAnnotManipAgent(KovPathElement* path, KovBaseUnknown* annotation, ManipulationMode mode,
                        UndoMode undo, ManipulationContext context);
  ~KovExtAnnotManipAgent() override;

  // Handles hold their observable (this agent): they are deleted before the agent's own end.
  void RequestDelayedDestruction() override;

  // ---- the virtual operations the heirs answer that the host does not journal ---------------
  virtual HRESULT RemoveAnnotationCallback();
  virtual void ComputeAnnotationPosition3D();
  virtual void ComputeLeaderPointPosition3D();
  virtual HRESULT Create2DBoxManipulatable(unsigned char flag);
  virtual void SetRootToManipulatedObjectPlaneTransformation();
  virtual void AnalyseLeaderHandle(KovCommand* handle);
  virtual void MoveWithLeaderHandle(KovCommand* handle, KovNotification* notification);
  virtual void MoveToNearestLeaderAnchor(KovCommand* handle, KovNotification* notification);
  virtual HRESULT ApplyLeaderModification(double x, double y, KovMathPoint2D* point);
  virtual KovIDbcContextSpecific_var GetContextSpecific();
  virtual double GetAnnotationScale();
  virtual double GetViewScale();
  virtual double ConvertFromViewScale(double& length);
  virtual double ConvertToViewScale(double& length);
  virtual void SetHandleModelPosition(KovCommand* handle, const KovMathPoint2D& point);
  virtual void SetHandleVisuPosition(KovCommand* handle, const KovMathAxis2D& axis);
  virtual KovCommand* CreateMenuHandle(KovDlgContextualMenu* menu, const KovIDrwLeader_var& leader,
                                       int index);
  virtual void UpdateAllManipulators();
  virtual HRESULT ComputePointOnAnnotationPlane(KovCommand* command, KovNotification* notification,
                                                KovMathPoint2D& point);
  virtual KovPathElement* GetAnnotationPath();
  virtual KovPathElement* GetManipulatedPath();
  virtual KovPathElement* GetPlaneTransfoPath(KovPathElement* path);
  virtual KovDbcLeaderSnapPreview* CreateLeaderSnapPreview();
  virtual HRESULT UpdatePSO(KovFrmEditor* editor, KovPathElement* path, int first, int second);
  virtual void AddLeaderManipulators();
  virtual KovMathTransformation GetLocalTransfoForConversion();

  // ---- services of the base ------------------------------------------------------------------
  bool IsTranslation() const { return _isTranslation; }
  bool IsScaling() const { return _isScaling; }
  bool IsLeaderManip() const { return _isLeaderManip; }
  bool Is2DBoxManipulation() const { return _is2DBox; }
  KovMathTransformation* GetCurMove() const { return _curMove; }
  void SetCurMove(const KovMathTransformation& move);
  const std::vector<KovCommand*>& GetTranslationManipulatorList() const {
    return _translationManipulators;
  }
  int GetGrabbedManipIndex() const { return _grabbedIndex; }
  // A callback method that does nothing, for handles whose notifications need no answer.
  void EmptyMethodCB(KovCommand* from, KovNotification* notification, KovCommandClientData data);

  ManipulationMode GetManipulationMode() const { return _manipMode; }
  KovPathElement* GetPath() const { return _path; }
  const KovIDrwAnnotationComponent_var& GetAnnotation() const { return _annotation; }
  bool IsBuilt() const { return _built; }
  // The 2D box agent the annotation's context gave, while it runs (null in a drawing).
  KovBaseUnknown* GetBoxAgent() const { return _boxAgent; }

  // ---- for the host ----------------------------------------------------------------------
  // The designer asks for the contextual menu of a leader handle at one of its points (1: the
  // leader's end): the heirs' CreateMenuHandle makes the menu's handle, which this agent keeps
  // until the next menu or its end. Null when the handle is no leader handle of this agent or no
  // menu handle was made. The agent gives the menu back to the host with its handle.
  KovCommand* HostLeaderMenu(KovCommand* handle, KovDlgContextualMenu* menu, int point);
  // The 3D compass on one of the agent's handles, as a mouse drag of it begins, steps and ends:
  // the grab makes the handle's 1-based place in the translation list the grabbed index (0 for
  // another handle), the current move the identity, and runs InitializeManipulation and
  // TranslateBeginManipulate; each step sends the handle's transformation notification (its
  // basic notification an event of the viewer) to OnTransformationNotification; the release
  // runs TranslateEndManipulate and EndManipulateModel and sets the index back to 0. False when
  // the handle is not the agent's.
  bool HostCompassGrab(KovCommand* handle);
  void HostCompassStep(const KovMathTransformation& step, KovViewer* viewer);
  void HostCompassRelease();
  KovCommand* HostCompassHandle() const { return _compassHandle; }
  // The compass moved the annotation without the handles: their 3D places are stale until the
  // agent's next step, which only refreshes them.
  void HostSetPendingRefresh() { _pendingRefresh = true; }
  bool HostPendingRefresh() const { return _pendingRefresh; }

 protected:
  ManipulationMode _manipMode;
  UndoMode _undoMode;
  ManipulationContext _manipContext;
  KovPathElement_var _path;
  KovIDrwAnnotationComponent_var _annotation;
  KovDibCoordConverter* _coordConverter = nullptr;
  KovListPtrKovBaseUnknown* _objectList = nullptr;
  KovMathPoint2D* _points = nullptr;  // ten
  KovVar<KovBaseUnknown> _boxManipulatable;
  KovBaseUnknown* _boxAgent = nullptr;  // the 2D box manipulation agent, when one runs
  KovIDrwLeader_var _draggedLeader;
  int _grabbedPointKind = 0;
  KovIDrwMarkupable_var _linkedElement;
  bool _linking = false;
  KovMathPoint* _annotationPosition3D = nullptr;
  KovMathPoint* _leaderPointPosition3D = nullptr;
  KovCallback _annotationCallback = 0;
  bool _pendingRefresh = false;

 private:
  enum class Kind { Translation, Box, Scale, Datum, DblArw, Tail, Anchor, Leader };
  void AddOwnHandle(Kind kind, const char* name, int identifier, KovBaseUnknown* leader = nullptr,
                    int index = 0);
  void Connect(KovCommand* handle);
  void OnHandleEvent(KovCallbackEvent event, void* publisher, KovNotification* notification,
                     KovSubscriberData data, KovCallback callback);
  Kind KindOf(KovCommand* handle) const;
  // The box agent ends with the handles.
  void EndBoxAgent();
  KovMathPoint HandleOrigin(KovCommand* handle) const;

  struct Own {
    KovBaseUnknown_WR handle;
    Kind kind;
  };
  std::vector<Own> _own;
  std::vector<KovCommand*> _translationManipulators;  // held through the manipulator list
  std::vector<std::pair<KovCommand*, KovCallback>> _connections;
  int _grabbedIndex = 0;
  KovMathTransformation* _curMove = nullptr;
  KovMathPoint _dragStart;
  bool _isTranslation = false;
  bool _isScaling = false;
  bool _isLeaderManip = false;
  bool _is2DBox = false;
  bool _built = false;
  bool _removed = false;
  void DropLeaderMenu();
  KovVar<KovCommand> _menuHandle;
  KovVar<KovDlgContextualMenu> _menu;
  KovCommand* _compassHandle = nullptr;  // one of the agent's handles while the compass holds it
};
