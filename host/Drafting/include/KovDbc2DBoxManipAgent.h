// The drafting agent that drags the 2D box of an object: one move handle, its preview, and the
// drag that translates the box by what the heirs' position queries answer. Positions are the
// box's plane coordinates; the plane-to-model transformation is read from the box's own
// root-to-plane one, so it follows whoever sets that on the box.
#pragma once

#include "KovDbc2DBoxManipulatableProxy.h"
#include "KovDbcSettingsToolbox.h"
#include "KovExtIVisu.h"
#include "KovHostInterface.h"
#include "KovI2DGeoVisu.h"
#include "KovIDbcContextSpecific.h"
#include "KovIDbcHandleObservable.h"
#include "KovManipulatorAgent.h"
#include "KovMathAxis2D.h"
#include "KovMathPoint2D.h"
#include "KovMathTransformation.h"
#include "KovMathVector2D.h"
#include "KovPathElement.h"

class Kov2DRep;
class KovRep;
class KovDbc2DBoxManipAgentPreview;

// Build makes the move handle ("Dbc2DBoxManipulator") through CreateMoveBoxHandle, gives it its
// plane and its place, and connects its drag. BeginManipulate is the base's start of a drag:
// the box starts its manipulation and the drag's start point is taken.
#define KovDbc2DBoxManipAgent_METHODS(X, C)                                                   \
  X(C, PLAIN, HRESULT, Build, ())                                                             \
  X(C, VIRTUAL, void, BeginManipulate, (KovCommand*, KovNotification*, KovCommandClientData)) \
  X(C, PLAIN, void, SetRootToManipulatedObjectPlaneTransformation, (const KovMathTransformation&))

class KOVHOST_API KovDbc2DBoxManipAgent : public KovManipulatorAgent,
                                          public kovhost::HandleObservable {
  KOV_DECLARE_CLASS(KovDbc2DBoxManipAgent)
 public:
  KOV_HOST_METHODS(KovDbc2DBoxManipAgent)
  static constexpr const char* kMoveHandleName = "Dbc2DBoxManipulator";

  KovDbc2DBoxManipAgent(KovPathElement* path, KovI2DBoxManipulatable* box, unsigned int flags,
                        unsigned char option);
  ~KovDbc2DBoxManipAgent() override;
  void RequestDelayedDestruction() override;

  KovBaseUnknown* GetElement() override { return _box; }
  KovPathElement* GetPath() const { return _path; }
  KovI2DBoxManipulatable* GetBox() const { return _box; }
  unsigned int GetFlags() const { return _flags; }
  unsigned char GetOption() const { return _option; }
  KovDbc2DBoxManipAgentPreview* GetPreview() const { return _preview; }
  KovCommand* GetMoveHandle() const { return _moveHandle; }
  // The move handle's size, set by Build: the drafting handle reference size, with the handle
  // zoom setting on times the scale of the view the box lies in (GetManipulatorScaling; a scale
  // not above 0 counts as 1).
  double GetHandleSize() const { return _handleSize; }
  // Maps a point (x, y, 0) of the box's plane into the model.
  KovMathTransformation GetPlaneToModelTransformation() const;

  // ---- the slots heirs answer (the host's own answers are those of a drawing) ----------------
  virtual KovRep* GetElementRep();
  virtual KovCommand* CreateMoveBoxHandle(const char* name);
  virtual void SetHandleTranslationPlane(KovCommand* handle);
  virtual void SetHandleVisuPosition(KovCommand* handle, const KovMathAxis2D& axis);
  virtual void SetHandleModelPosition(KovCommand* handle, const KovMathPoint2D& point);
  virtual void SetNewHandleRepresentation(KovCommand* handle, Kov2DRep* rep, int first, int second);
  virtual HRESULT GetHandlePosInSnapViewCoord(KovCommand* from, KovNotification* notification,
                                              KovMathPoint2D& point);
  virtual HRESULT GetMousePosInSnapViewCoord(KovCommand* from, KovNotification* notification,
                                             KovMathPoint2D& point);
  virtual HRESULT GetTranslationVector(KovCommand* from, KovNotification* notification,
                                       KovMathVector2D& vector);
  virtual void InitActiveViewCoordConverter();
  virtual KovDbc2DBoxManipAgentPreview* CreatePreview(KovPathElement* path,
                                                      KovI2DBoxManipulatable* box);
  virtual double GetManipulatorScaling(KovPathElement* path);
  virtual void InitializePreview();
  virtual void ConvertFromToSnapView(KovMathPoint2D& point, int direction);
  virtual void ConvertFromSnapViewTo(KovMathPoint2D& point, int direction);

 protected:
  double _handleRefSize = 1.0;
  int _handleZoom = 0;
  KovDbcSettingsLocation _settingsLocation = KovDbcSettingsLocation_3DAnnotation;
  // The agent itself: its handles hold it, it holds no reference on itself.
  KovIDbcHandleObservable* _handleObservable = nullptr;
  KovMathTransformation _planeToModel;

 private:
  void OnHandleEvent(KovCallbackEvent event, void* publisher, KovNotification* notification,
                     KovSubscriberData data, KovCallback callback);
  KovPathElement_var _path;
  KovVar<KovI2DBoxManipulatable> _box;
  unsigned int _flags = 0;
  unsigned char _option = 0;
  KovDbc2DBoxManipAgentPreview* _preview = nullptr;
  KovCommand* _moveHandle = nullptr;
  std::vector<KovCallback> _callbacks;
  KovMathPoint2D _dragStart;
  KovMathPoint2D _dragLast;
  double _handleSize = 1.0;
  bool _dragging = false;
};

// The box drawn while it is dragged: the box's corners in its plane, with the transformation
// from the root into that plane for those who draw it in 3D.
class KOVHOST_API KovDbc2DBoxManipAgentPreview : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDbc2DBoxManipAgentPreview)
 public:
  KovDbc2DBoxManipAgentPreview(KovPathElement* path, KovI2DBoxManipulatable* box);
  ~KovDbc2DBoxManipAgentPreview() override;
  const char* GetLateType() const override;
  KovI2DBoxManipulatable* GetBox() const { return _box; }
  KovPathElement* GetPath() const { return _path; }
  KovMathTransformation GetRootToManipulatedObjectPlaneTransformation() const;

 private:
  KovPathElement_var _path;
  KovVar<KovI2DBoxManipulatable> _box;
};

// The base of the preview's visualisation extensions: Build2DRep draws the box's outline in its
// plane as a new 2D representation for the caller (null when the extended object is no preview).
#define KovDbc2DBoxManipAgentPreviewVisuExt_METHODS(X, C) X(C, VIRTUAL, Kov2DRep*, Build2DRep, ())

class KOVHOST_API KovDbc2DBoxManipAgentPreviewVisuExt : public KovExtIVisu {
  KOV_DECLARE_CLASS(KovDbc2DBoxManipAgentPreviewVisuExt)
 public:
  KOV_HOST_METHODS(KovDbc2DBoxManipAgentPreviewVisuExt)
  explicit KovDbc2DBoxManipAgentPreviewVisuExt(const IID& iid = IID_KovI2DGeoVisu);
  ~KovDbc2DBoxManipAgentPreviewVisuExt() override;
  KovRep* BuildRep() override;
};
