// The manipulation agent of a 3D annotation being created, edited or moved by the compass: the
// drafting manipulation agent placed in the annotation plane. It decides which handles the
// annotation gets, places them in 3D, adds the "RepTranslator" translation handle, keeps the
// associative visualisation in step with the 2D edits, and follows the annotation's changes.
#pragma once

#include <vector>

#include "KovExtAnnotManipAgent.h"
#include "KovIPyxDrawable.h"
#include "KovITPSAssociativeVisu.h"
#include "KovMathPlane.h"
#include "KovMathTransformation.h"
#include "KovRawCollPV.h"
#include "KovRep.h"

class KovTPSUIResourcesServices;
class KovMathSetOfPoints;
class KovIUnknownList;
class KovTPSHandle;

class KovTPSAnnotManipAgent : public KovExtAnnotManipAgent {
  KOV_DECLARE_CLASS(KovTPSAnnotManipAgent)
 public:
  KovTPSAnnotManipAgent(KovPathElement* path, KovBaseUnknown* annotation, ManipulationMode mode,
                        UndoMode undo, ManipulationContext context);
  ~KovTPSAnnotManipAgent() override;

  // The cursor callbacks and the handles go before the delayed destruction.
  void RequestDelayedDestruction() override;
  HRESULT RemoveAnnotationCallback() override;
  void TranslateManipulate(KovMathTransformation& transformation, KovCommand* command,
                           KovNotification* notification, void* client) override;
  void ComputeAnnotationPosition3D() override;
  HRESULT EndManipulateModel() override;
  void OnTransformationNotification(KovCommand* handle, KovNotification* notification) override;
  HRESULT AddTranslationManipulator(KovCommand* manipulator) override;
  HRESULT RemoveTranslationManipulator(KovCommand* manipulator) override;
  void ComputeLeaderPointPosition3D() override;
  HRESULT Create2DBoxManipulatable(unsigned char flag) override;
  void SetRootToManipulatedObjectPlaneTransformation() override;
  void InitializeManipulation(KovCommand* handle, KovBaseUnknown* object) override;
  void Scale_BeginDragCB(KovCommand* handle, KovNotification* event) override;
  void Scale_DragCB(KovCommand* handle, KovNotification* event) override;
  void Scale_EndDragCB(KovCommand* handle, KovNotification* event) override;
  void AnalyseLeaderHandle(KovCommand* handle) override;
  void Leader_BeginDragCB(KovCommand* handle, KovNotification* event) override;
  void Leader_DragCB(KovCommand* handle, KovNotification* event) override;
  void Leader_EndDragCB(KovCommand* handle, KovNotification* event) override;
  void MoveWithLeaderHandle(KovCommand* handle, KovNotification* notification) override;
  void MoveToNearestLeaderAnchor(KovCommand* handle, KovNotification* notification) override;
  HRESULT ApplyLeaderModification(double x, double y, KovMathPoint2D* point) override;
  KovIDbcContextSpecific_var GetContextSpecific() override;
  double GetAnnotationScale() override;
  double GetViewScale() override;
  double ConvertFromViewScale(double& length) override;
  double ConvertToViewScale(double& length) override;
  void SetHandleModelPosition(KovCommand* handle, const KovMathPoint2D& point) override;
  void SetHandleVisuPosition(KovCommand* handle, const KovMathAxis2D& axis) override;
  KovCommand* CreateMenuHandle(KovDlgContextualMenu* menu, const KovIDrwLeader_var& leader,
                               int index) override;
  void On2DBoxManipAgentNotification(KovCommand* command, KovNotification* notification,
                                     void* data) override;
  void UpdateAllManipulators() override;
  HRESULT ComputePointOnAnnotationPlane(KovCommand* command, KovNotification* notification,
                                        KovMathPoint2D& point) override;
  KovPathElement* GetAnnotationPath() override;
  KovPathElement* GetManipulatedPath() override;
  KovPathElement* GetPlaneTransfoPath(KovPathElement* path) override;
  KovDbcLeaderSnapPreview* CreateLeaderSnapPreview() override;
  HRESULT UpdatePSO(KovFrmEditor* editor, KovPathElement* path, int first, int second) override;
  void AddLeaderManipulators() override;

  // Moves the annotation with its leaders inside the associative visualisation's bracket: the
  // moved object is one of its leaders, or the annotation itself with kind 0.
  HRESULT MoveWithLeaderAndAttachmentPoints(KovCommand* command, KovNotification* notification,
                                            const KovMathPoint2D& point, KovBaseUnknown* moved,
                                            int kind);
  // The NOA text handles: on a NOA shown as a ditto, one "EditText" handle per text of the ditto,
  // a frame around the text, lit while the pointer is over it; its edit gesture or its "Edit"
  // item opens the text edition. Built when hot points are on, redrawn with the agent,
  // dismantled last to first at its end.
  HRESULT AddNoaTextHandles();
  HRESULT CreateEditTextHandle(KovTPSHandle** handle, KovBaseUnknown* text);
  // 0 once drawn (a check per text skipped); E_INVALIDARG without NOA 2D object, E_FAIL when
  // the counts of texts and handles differ.
  HRESULT UpdateEditTextHandles();
  void RemoveEditTextHandle(KovTPSHandle* handle);
  void EditNoaText(KovBaseUnknown* text);
  void OnEditTextPreactivate(KovCommand* from, KovNotification* notification,
                             KovCommandClientData text);
  void OnEditTextEndPreactivate(KovCommand* from, KovNotification* notification,
                                KovCommandClientData text);
  void OnEditTextEdit(KovCommand* from, KovNotification* notification, KovCommandClientData text);
  void OnEditTextContext(KovCommand* from, KovNotification* notification,
                         KovCommandClientData text);
  void OnEditTextEndContext(KovCommand* from, KovNotification* notification,
                            KovCommandClientData text);
  void OnEditMenuItem(KovCommand* from, KovNotification* notification, KovCommandClientData text);
  // What the NOA text handles hold (tests).
  KovIUnknownList* GetNoaTextHandles() const { return _noaTextHandles; }
  const KovRawCollPV& GetNoaTexts() const { return _noaTexts; }

  // What the agent holds (tests).
  bool HasHandleWorkingMode() const { return _handleWorkingMode; }
  bool HasElementLink() const { return _elementLink; }
  int GetLeaderLinkKind() const { return _leaderLinkKind; }
  const KovMathTransformation& GetRootToPlane() const { return _rootToPlane; }
  KovRep* GetBaseSurfaceSymbol() const { return _baseSurfaceSymbol; }
  KovRep* GetAttachmentPointsRep() const { return _attachmentRep; }
  bool IsSubscribed() const { return _annotationCallback != 0; }

 private:
  void OnAnnotationNotification(KovCallbackEvent event, void* publisher,
                                KovNotification* notification, KovSubscriberData data,
                                KovCallback callback);
  KovEventSubscriber* FindSender();
  void SubscribeToAnnotation();
  void ShowBaseSurfaceSymbol();
  void AddTranslationHandle(bool hotPointsDisabled);
  void EnterHandleWorkingMode();
  void RecomputePlaneTransformations();
  void ComputeRootToPlane();
  // Empties the NOA text handles last to first, then lets the texts go, last to first.
  void DismantleNoaTextHandles();
  void SnapOnGrid(KovMathPoint2D& point, KovCommand* command, KovNotification* notification);
  void RefreshDraftingProperties();
  void DragLeaderEnd(KovMathPoint2D point, KovCommand* command, KovNotification* notification);
  void UpdateSemanticStatus();
  void ShowAttachmentPoints();
  void HideAttachmentPoints();
  void DestroyAttachmentPoints();
  void MoveElementLinkedAnnotation(const KovMathPoint2D& point);
  bool IsFirstLeaderOfCapture();
  KovMathPoint To3D(const KovMathPoint2D& point);

  KovTPSUIResourcesServices* _uiServices = nullptr;
  KovIPyxDrawable* _drawable = nullptr;
  KovITPSAssociativeVisu* _assocVisu = nullptr;
  KovBaseUnknown* _dftAnnotation = nullptr;
  KovMathPlane _plane;
  KovRep* _attachmentRep = nullptr;
  KovMathSetOfPoints* _attachmentPoints = nullptr;
  double _attachmentZ = 0.0;
  int _leaderLinkKind = 0;
  double _lastZ = 0.0;
  KovMathTransformation _contextTransformation;
  KovMathTransformation _inverseContextTransformation;
  KovMathTransformation _rootToPlane;
  bool _elementLink = false;
  KovRep* _baseSurfaceSymbol = nullptr;
  bool _handleWorkingMode = false;
  KovRawCollPV _noaTexts;
  KovIUnknownList* _noaTextHandles = nullptr;
  KovBaseUnknown* _noa2DObject = nullptr;
  KovBaseUnknown* _preactivatedText = nullptr;
  std::vector<std::pair<KovCommand*, KovCallback>> _cursorCallbacks;
  std::vector<std::pair<KovCommand*, KovCallback>> _editTextCallbacks;
};
