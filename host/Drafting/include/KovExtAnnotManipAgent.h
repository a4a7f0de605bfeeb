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
#include "KovIDbcHandleObservable.h"
#include "KovIDbcPlane.h"
#include "KovIDrwAnnotationComponent.h"
#include "KovIDrwEltWithLeader.h"
#include "KovIDftElementWithLeader.h"
#include "KovIDrwLeader.h"
#include "KovIDrwProperties.h"
#include "KovIDrwMarkupable.h"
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

// The view of an annotation as the factory of its context-specific drafting objects.
#define KovIDbcContextSpecific_OPS(X)
KOV_HOST_INTERFACE(KovIDbcContextSpecific, KovBaseUnknown)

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

class KOVHOST_API KovExtAnnotManipAgent : public KovManipulatorAgent, public kovhost::HandleObservable {
  KOV_DECLARE_CLASS(KovExtAnnotManipAgent)
 public:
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

  KovExtAnnotManipAgent(KovPathElement* path, KovBaseUnknown* annotation, ManipulationMode mode, UndoMode undo,
                        ManipulationContext context);
  ~KovExtAnnotManipAgent() override;

  // Connects the manipulators made so far to their drags and places them.
  HRESULT Build();
  // Handles hold their observable (this agent): they are deleted before the agent's own end.
  void RequestDelayedDestruction() override;
  // Deletes every manipulator (twice is harmless).
  void RemoveHandles();
  // Whether a manipulator may be offered, by its settings key; true unless scripted.
  int IsManipulatorVisible(const char* key);

  // ---- the virtual operations the heirs answer (host defaults below) ----------------------
  virtual void BeforeDeletion();
  virtual HRESULT RemoveAnnotationCallback();
  virtual void BeginMoveManipulators();
  virtual void EndMoveManipulators();
  virtual void TranslateBeginManipulate(KovCommand* command, KovNotification* notification);
  virtual void TranslateManipulate(KovMathTransformation& transformation, KovCommand* command,
                                   KovNotification* notification, void* client);
  virtual void TranslateEndManipulate(KovCommand* command, KovNotification* notification);
  virtual void ComputeAnnotationPosition3D();
  virtual HRESULT EndManipulateModel();
  virtual void OnTransformationNotification(KovCommand* handle, KovNotification* notification);
  virtual HRESULT AddTranslationManipulator(KovCommand* manipulator);
  virtual HRESULT RemoveTranslationManipulator(KovCommand* manipulator);
  virtual void ComputeLeaderPointPosition3D();
  virtual HRESULT Create2DBoxManipulatable(unsigned char flag);
  virtual void SetRootToManipulatedObjectPlaneTransformation();
  virtual void InitializeManipulation(KovCommand* handle, KovBaseUnknown* object);
  virtual void ManipulateScaleModel();
  virtual void Scale_BeginDragCB(KovCommand* handle, KovNotification* event);
  virtual void Scale_DragCB(KovCommand* handle, KovNotification* event);
  virtual void Scale_EndDragCB(KovCommand* handle, KovNotification* event);
  virtual void AnalyseLeaderHandle(KovCommand* handle);
  virtual void Leader_BeginDragCB(KovCommand* handle, KovNotification* event);
  virtual void Leader_DragCB(KovCommand* handle, KovNotification* event);
  virtual void Leader_EndDragCB(KovCommand* handle, KovNotification* event);
  virtual void EndManipulateLeaderModel();
  // Moves the annotation's leader point (kind: the grabbed point kind) to P; E_FAIL unless scripted
  // when there is no leader to move.
  virtual HRESULT MoveWithLeader(KovCommand* command, KovNotification* notification, const KovMathPoint2D& point,
                                 KovIDrwLeader* leader, int kind);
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
  virtual KovCommand* CreateMenuHandle(KovDlgContextualMenu* menu, const KovIDrwLeader_var& leader, int index);
  virtual void On2DBoxManipAgentNotification(KovCommand* command, KovNotification* notification, void* data);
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
  void Add2DBoxManipulator();
  void AddScaleManipulators();
  void AddMovableDatumManipulator();
  void AddDblArwManipulator();
  void AddLdrTailManipulators();
  void AddLdrAnchorManipulators();
  void AddLeaderManipulatorsOnElement(KovIDrwEltWithLeader* element);
  void Update2DBoxManipulator();
  void UpdateScaleManipulators();
  void RefreshLeadersRelatedManipulators();
  void RefreshLeadersManipulators();
  void UpdateLeaderManipulators();
  void UpdateDblArwManipulator();
  void UpdateLdrTailManipulators();
  void UpdateLdrAnchorManipulators();
  void UpdateMovableDatumManipulator();
  bool IsTranslation() const { return _isTranslation; }
  bool IsScaling() const { return _isScaling; }
  bool IsLeaderManip() const { return _isLeaderManip; }
  bool Is2DBoxManipulation() const { return _is2DBox; }
  // 0 when hot-point snapping placed the annotation itself; 1 (no hot point near) unless scripted.
  int SnapForHotPoints(KovCommand* command, KovNotification* notification, KovBaseUnknown* annotation);
  // The anchor location (1 to 16) nearest a point; 1 unless scripted.
  int GetNearestLdrAnchorLoc(const KovMathPoint2D& point);
  void ScalingRectUpdate(int identifier, const KovMathPoint2D& point);
  void UsePreview(int on);
  KovMathTransformation* GetCurMove() const { return _curMove; }
  void SetCurMove(const KovMathTransformation& move);
  const std::vector<KovCommand*>& GetTranslationManipulatorList() const { return _translationManipulators; }
  int GetGrabbedManipIndex() const { return _grabbedIndex; }
  // Callback methods the heirs connect to their handles.
  void SetMoveWithMouseCursor(KovCommand* from, KovNotification* notification, KovCommandClientData data);
  void ResetCursor(KovCommand* from, KovNotification* notification, KovCommandClientData data);
  void EmptyMethodCB(KovCommand* from, KovNotification* notification, KovCommandClientData data);

  ManipulationMode GetManipulationMode() const { return _manipMode; }
  KovPathElement* GetPath() const { return _path; }
  const KovIDrwAnnotationComponent_var& GetAnnotation() const { return _annotation; }
  bool IsBuilt() const { return _built; }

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
  void AddOwnHandle(Kind kind, const char* name, int identifier, KovBaseUnknown* leader = nullptr, int index = 0);
  void Connect(KovCommand* handle);
  void OnHandleEvent(KovCallbackEvent event, void* publisher, KovNotification* notification, KovSubscriberData data,
                     KovCallback callback);
  Kind KindOf(KovCommand* handle) const;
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
};
