// The manipulation agent of a 3D dimension: the host's dimension agent with the dimension's
// annotation plane as its 2D world. Every handle is a drafting handle lying in that plane, 2D and
// 3D points are converted through it, dropped points snap to the grid of the dimension's drafting
// view, and the view the dimension lies in is the factory of its context-specific objects.
#pragma once

#include "DraftingPyxCommands2Export.h"
#include "KovDimAgentExt.h"
#include "KovMathPlane.h"
#include "KovMathTransformation.h"

class KovIModelEvents;
class KovIPyxDrawable;
class KovTPSUIResourcesServices;

class ExportedByDraftingPyxCommands2 KovTPSDimAgent : public KovDimAgentExt {
  KOV_DECLARE_CLASS(KovTPSDimAgent)
 public:
  KovTPSDimAgent(KovPathElement* path, KovIDrwDimDimension_var dimension, unsigned long long style,
                 ManipulationContext context);
  ~KovTPSDimAgent() override;
  static KovTPSDimAgent* CreateItself() { return nullptr; }

  KovRep* GetDimensionRep() override;
  // The "Move" multi-select handle on the representation, translating in the plane. Nothing
  // while both state flags are set (the dimension's lines are then hidden, unless flag is set),
  // or without any of the mask bits 0x101e7.
  KovCommand* CreateManipHandles(KovRep* rep, const unsigned char& flag) override;
  KovCommand* CreateMoveValueHandle() override;
  KovCommand* CreateMoveDimLineHandle() override;
  KovCommand* CreateMove2dPartHandle() override;
  KovCommand* CreateMoveLeaderHandle() override;
  KovCommand* CreateForeshortenedHandle() override;
  // A handle that does not move, named "DimMoveLeaderHandle".
  KovCommand* CreateSymbolHandles() override;
  // A handle named by the text, that does not move.
  KovCommand* CreateInsertTextHandles(KovUnicodeString& name) override;
  // "MoveLdr", then "1" for leader number 0 and "2" for 1: it moves along a direction.
  KovCommand* CreateAmbiguitySolvingHandles(KovExtensionLineSkeleton* skeleton) override;
  KovRep* GiveHandleRep(const KovCommand* handle) override;
  // "MoveOverRun" (or "MoveBlanking"), then "1" for leader number 0 and "2" for 1.
  KovCommand* CreateOverRunOrBlankingHandles(KovExtensionLineSkeleton* skeleton,
                                             TopAndBottomHandle* top) override;
  void SetManipulatorPositionAxis(KovCommand* handle, const KovMathPoint& point) override;
  KovMathPoint GetViewerCoord(const KovMathPoint2D& point) override;
  KovMathPoint2D GetViewCoord(const KovMathPoint& point) override;
  HRESULT GetViewerCoordinatesOnNotification(KovCommand* command, KovNotification* notification,
                                             KovMathPoint& point) override;
  // A drag's 3D transformation as a 2D one of the plane: a rotation about the plane point under
  // its axis (its angle reversed for an axis against the normal), else the translation in the
  // plane; the identity without a drafting handle or a transformation.
  KovMathTransformation2D GetTransformationInView(KovCommand* command,
                                                  KovNotification* notification) override;
  // The drafting handle size, scaled by the view's when the handle zoom setting is on.
  HRESULT ReadHandleRefSize(double& size) override;
  HRESULT ReadAutoSnapRotationValue(double& value) override;
  HRESULT SnapDimension(KovIDrwDimDimension* dimension, KovMathPoint2D& point) override;
  KovIDbcContextSpecific_var GetContextSpecific() override;
  // The representation (a 2D bag) replaces the drafting handle's, laid on the annotation plane.
  void SetNewHandleRepresentation(KovCommand* handle, KovRep* rep, int raise) override;
  // Handles slide along what the host's manipulator says: nothing to do here.
  void SetHandleTranslationDirection(KovCommand* handle, const KovMathVector2D& direction) override;
  // The drafting handle turns about the plane normal through the plane point.
  void SetHandleRotationPoint(KovCommand* handle, const KovMathPoint2D& point) override;
  // The manipulator's origin, converted for the handle in a drafting viewer.
  void GetManipulatorPositionAxis(KovCommand* handle, KovMathPoint& point) override;
  // The leader builder updates the dimension whose symbols were turned over; answers 0.
  int ProcessDimensionAfterInvertDimensionLineSymbol() override;
  // The dimension's path built from the plane-transformation path.
  HRESULT GetManipulatedPath(KovPathElement** path) override;
  void GetPlaneTransfoPath(KovPathElement* path, KovPathElement** result) override;
  // The drafting integer setting of that name at the agent's settings location.
  HRESULT ReadSetting(const char* name, int& value);
  // The object's 3D representation, asked for so that it is rebuilt.
  void RefreshSkeletonRep(KovBaseUnknown* object, KovRep* rep);
  // The dimension's changes are heard through its annotation set's model events: a modification
  // of the dimension itself (never its deletion, never another object) lays the plane and the
  // handles again. 0 when the dimension has no set with a dispatcher.
  unsigned long long AddDimensionModificationCB() override;
  void RemoveDimensionModificationCB() override;
  void RefreshOnDimensionModification(KovCallbackEvent name, void* publisher,
                                      KovNotification* notification, KovSubscriberData data,
                                      KovCallback callback);
  // After a change of the dimension: the oriented dimensions of the selection are evaluated
  // again by the expert, keeping their "DimensionType" and "LinearDimSubType" (those of
  // sub-type 3 are not evaluated), and updated; annotations that refresh are refreshed.
  void SendModify() override;

  // The path under which the handles lie in the plane: the path cut below its annotation set,
  // with the dimension's plane appended. Null after a failed check when the path holds no
  // drawable with a plane or no annotation set (the given path is left as it is).
  KovPathElement* GetPlaneTransfoPath(KovPathElement* path) {
    KovPathElement* result = nullptr;
    GetPlaneTransfoPath(path, &result);
    return result;
  }
  const KovMathPlane& GetAnnotationPlane() const { return _plane; }

 private:
  KovCommand* PlaneHandle(const char* name);
  HRESULT GiveTPSEventDispatcher();
  void UpdateHandlesAndManipulators();
  KovTPSUIResourcesServices* _uiServices = nullptr;
  KovIPyxDrawable* _drawable = nullptr;
  KovIModelEvents* _modelEvents = nullptr;
  KovMathPlane _plane;
  KovMathTransformation _contextTransformation;
};
