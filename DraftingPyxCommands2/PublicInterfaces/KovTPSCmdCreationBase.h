// The common base of the library's annotation commands: a state command ("BaseCreation") that
// holds, for its whole life, the numbered host services, its pick agents and state graph, the
// annotation being created or edited with its toleranced surface, the annotation set receiving
// it, the anchor and placement data, the "ClickDansLeVide" indicator catching clicks in empty
// space, and the manipulation agent put on the annotation. Heirs supply the kind-specific steps
// through its virtual operations.
#pragma once

#include "DraftingPyxCommands2Export.h"
#include "KovListValKovUnicodeString.h"
#include "KovMathPoint.h"
#include "KovMathVector.h"
#include "KovStateCommand.h"

class KovDialogState;
class KovDialogTransition;
class KovDialogAgent;
class KovIndicationAgent;
class KovPathElementAgent;
class KovPathElementAgentForPyx;
class KovTPSTTRSAgent;
class KovTPSPrsModeFilter;
class KovTPSAnnotManipAgent;
class KovTPSUIResourcesServices;
class Kov3DIndicator;
class KovIndicator;
class KovIPyxSet;
class KovITTRS;
class KovITPS;
class KovITPSFactory;
class KovIAnnFactory;
class KovIDftAnnotation;
class KovIDftStandard;
class KovIPyxDrawable;
class KovIDrwMarkupable;
class KovIDrwDimDimension;
class KovITPSMarkupableContext;
class KovITPSTTRSServices;
class KovITPSCreationServices;
class KovIPyxSetServices;
class KovITPSAnnotationPlaneOperator;
class KovITPSUpdateServices;
class KovITPSContextServices;
class KovITPSLeaderBuilder;
class KovITPSPositionLinkServices;
class KovITPSEditorUIPyxInfraSettingAtt;
class KovITPSAssociativeVisu;
class KovHoxLeaderSnapPreview;
class KovDbcAnnotPositionMng;
class KovMathTransformation;
class KovMathLine;
class KovMathLine2D;
class KovMathPoint2D;
class KovMathVector2D;
class KovPathElement;
class KovIDrwAnnotationFactory;
class KovITPSView;
class KovFrmEditor;

// The utilisation modes of the command base.
enum KovTPSCmdModeUtilisation : int {
  KovTPSCmdModeCreateFromGeometry = 0,
  KovTPSCmdModeEdit = 1,
  KovTPSCmdModeCreateFromGiven = 2,
  KovTPSCmdModeCreateInEmptySpace = 3,
  KovTPSCmdModeAddLeader = 4,
  KovTPSCmdModeNoPick = 5,
  KovTPSCmdModeTested = 6
};

using KovTPSAnnotRefVectorType = int;
using KovAssProjectingMode = int;
using KovTPSDimensionType = int;
using KovTPSLinearDimensionSubType = int;

class ExportedByDraftingPyxCommands2 KovTPSCmdCreationBase : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdCreationBase)
 public:
  enum HotPointBehavior { HotPointDefault = 0, HotPointOnAttachmentPoints = 1 };

  KovTPSCmdCreationBase(KovTPSCmdModeUtilisation mode, KovCommandMode commandMode,
                        unsigned int flags);
  ~KovTPSCmdCreationBase() override;
  // Nothing copies a command: a member-wise copy would share references without adding them.
  KovTPSCmdCreationBase(const KovTPSCmdCreationBase&) = delete;
  KovTPSCmdCreationBase& operator=(const KovTPSCmdCreationBase&) = delete;

  // ---- overrides of the state command ------------------------------------------------------
  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;
  KovStatusChangeRC Cancel(KovCommand* command, KovNotification* notification) override;
  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  // ---- the base's own virtual operations, in slot order --------------------------------------
  virtual unsigned char ActShowPanel(void* data);
  virtual unsigned char ActHidePanel(void* data);
  virtual HRESULT GetProjectModFromSel(KovPathElement* path, KovAssProjectingMode& mode,
                                       const int& index);
  virtual HotPointBehavior GetHotPointBehavior();
  virtual unsigned char IsDeltaModificationAllowed();
  virtual unsigned char IsOrientBodyModificationAllowed();
  virtual unsigned char IsSnapOnReferenceAllowed();
  virtual KovITPS* CreateTPS(KovITPSFactory* factory);
  virtual KovIDftAnnotation* CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D& anchor,
                                            KovMathPoint2D& position);
  virtual HRESULT CreatePanel();
  virtual HRESULT DeletePanel();
  virtual HRESULT OverloadToolbar();
  virtual HRESULT SetTPSNotUpToDate();
  virtual HRESULT CheckTPSForInput();
  virtual void GetFeatureToUpdate(IUnknown** feature);
  virtual void GetSetOfFeatureToUpdate(KovIPyxSet** set);
  virtual HRESULT CreateDimVisuWitDimUI(KovIPyxSet* set, IUnknown* feature,
                                        KovTPSDimensionType type,
                                        KovTPSLinearDimensionSubType subType, KovITPS** dimension);
  virtual HRESULT GetStyleType(KovListValKovUnicodeString& styles);
  virtual unsigned char FilterTPS(KovDialogAgent* agent, void* data);
  virtual HRESULT AnalyseTPSSelectedForOffset();
  virtual HRESULT PositionAnnotationWithLeader(KovMathPoint2D& point, int modifiers);
  virtual HRESULT FinishPositionAnnotationWithLeader();

  // ---- public operations ---------------------------------------------------------------------
  // Adds the ending transition of a click in empty space to a state; a second call replaces the
  // first agent and its transition. A non-zero `keepLine` keeps the clicked line.
  void EnableExitByClickInEmptySpace(KovDialogState* state, unsigned char keepLine);
  // Undo and redo hooks of the creation actions.
  unsigned char AfterUndoAction(void* data);
  unsigned char AfterRedoAction(void* data);
  // Where the base places the annotation (used by the schema instantiation).
  void SetPointAndVector(const KovMathPoint& point, const KovTPSAnnotRefVectorType& type,
                         const KovMathVector& vector);

  // The creation actions of the graph (each built in its own module). DoAction is virtual so that
  // the graph's pick transition runs a heir's geometry action.
  virtual unsigned char DoAction(void* data);
  unsigned char DoActionWithTPS(void* data);
  unsigned char DoActionTransferToDestinationView(void* data);
  unsigned char MouseTrackingAction(KovDialogAgent* agent, void* data);
  unsigned char Condition_PositionAnnotationBody(void* data);
  unsigned char Action_FinishPositionAnnotationBody(void* data);
  // Gives the annotation (`tps`, or the one being created) the toleranced surface now picked and,
  // for a creation from geometry, links the annotation to it. The second argument has no effect.
  HRESULT ValuateTPSWithTTRS(KovITPS* tps, int ignored);

  // ---- creation on a picked annotation -----------------------------------------------------
  // Places the new annotation against the picked one: through the host's position manager when
  // the pick carries associativity information, else by the geometric rule (its top-left corner
  // on the picked bottom-left, `distance` lower). `notPositioned` comes back 0 when the manager
  // placed it.
  void PositionAnnotToAnnot(KovITPS* newAnnotation, KovITPS* pickedAnnotation,
                            KovBaseUnknown* associativityInfo, double distance,
                            unsigned char& notPositioned);
  // Links the first leader of an annotation made on a picked dimension and places it along the
  // dimension line; S_OK when the leader was linked.
  HRESULT CreateAssocOrientLeaderForGDT(unsigned char leaderOnly);
  // A datum, target or tolerance made on a picked roughness is linked to the surface instead.
  HRESULT CreateAssoIfRoughnessSelected();
  // The picked annotation's group gives the new one its master and the tracking plane.
  HRESULT FoundRootMaster(KovITPS* picked);

 protected:
  // The edit form used by the heirs' edit constructors; a locked annotation makes the command
  // ask for its own delayed destruction at once.
  KovTPSCmdCreationBase(KovBaseUnknown* edited, KovCommandMode commandMode);

  void InitializeTPSSelectionAgentAndTransition();
  void OnClickInEmptySpace(KovCommand* from, KovNotification* notification, void* data);
  void RestoreManipViewer(const char*, void*, KovNotification*, void*, int);
  void CancelInCloseWorbenchContext(const char*, void*, KovNotification* notification, void*, int);
  unsigned char FilterSameTPSSet(KovDialogAgent* agent, void* data);
  unsigned char FilterUIActiveObject(KovDialogAgent* agent, void* data);
  unsigned char FilterDefAnnotAuto(KovDialogAgent* agent, void* data);
  unsigned char FilterModifiable(KovDialogAgent* agent, void* data);
  unsigned char Filter_BodySelection(KovDialogAgent* agent, void* data);

  void AddAnnotManipAgent();
  void RemoveAnnotManipAgent();
  void UpdateManagement();
  void GenerateAnnotationAndUpdateVisu();
  HRESULT GetStandard(KovIDftStandard*& standard);
  void HideSnapLeaderPreview();

  // Links the annotation's last leader to the picked annotation, the given context or the
  // surface; the anchor is given up once there is a leader.
  void CreateAssociativeLeader(KovIPyxDrawable* drawable, KovIDrwMarkupable* markupable,
                               KovITPSMarkupableContext* context);
  // E_FAIL when a datum, target or tolerance is being made on a picked roughness.
  HRESULT ModifyAssoIfRoughnessSelected();
  // The dimension visualisation the annotation asks for, and the link back of a picked datum.
  HRESULT CreateDimVisu();
  HRESULT ReconnectAfterUpGrade();
  // The projecting mode a picked dimension gives, from where the pick hit it.
  HRESULT AnalyseDrwDimensionForProjMode(KovAssProjectingMode& mode);
  // Offsets the annotation from a picked dimension through the leader builder.
  HRESULT OffsetTPSSelectedDim(KovIDrwDimDimension* dimension, KovMathPoint2D& point, double* a,
                               double* b);
  // Tells the position-link services where the new annotation sits in its group's order.
  HRESULT ManageOrderGroup();
  HRESULT InsertTTRSInHSOForEditContext();
  void SetMathPlaneMouseTracking(KovITPS* annotation);
  void PostDoActionForAnnotationWithLeader();
  HRESULT UpdateTTRSDataFromAgent();
  void SetTPSAssocVisuForClash();
  HRESULT CreateDimVisuWithoutAnnotation(KovIPyxSet* set, IUnknown* feature, KovITPS** dimVisu);
  // Puts the annotation into a view whose plane contains the direction of the toleranced surface.
  HRESULT TransfertAnnotToDirectionPlaneView(KovITTRS* ttrs);

  // True once the command asked for its own destruction before it started (a locked edit
  // target): the host still builds and activates it, and it does nothing.
  bool IsAbandoned() const { return _abandoned; }

  // ---- data, in declaration order ----------------------------------------------------------
  KovMathTransformation* _invTransformation = nullptr;
  KovIPyxSet* _annotationSet = nullptr;
  int _annotationSetFlag = 0;
  KovTPSCmdModeUtilisation _modeUtilisation;
  KovDialogState* _initialState = nullptr;
  KovDialogTransition* _clickInEmptySpaceTransition = nullptr;
  KovTPSTTRSAgent* _ttrsAgent = nullptr;
  KovPathElementAgentForPyx* _selectTPSAgent = nullptr;
  KovPathElementAgent* _selectViewAgent = nullptr;
  KovPathElementAgent* _dModeAgent = nullptr;
  KovTPSPrsModeFilter* _prsModeFilter = nullptr;
  KovITTRS* _ttrs = nullptr;
  KovITTRS* _givenTTRS = nullptr;
  KovITPS* _tps = nullptr;
  KovITPS* _undoneTPS = nullptr;
  KovITPSTTRSServices* _ttrsServices = nullptr;
  KovITPSCreationServices* _creationService15 = nullptr;
  KovIPyxSetServices* _setServices = nullptr;
  KovTPSUIResourcesServices* _editorUIServices = nullptr;
  KovITPSAnnotationPlaneOperator* _annotPlaneOperator = nullptr;
  KovITPSUpdateServices* _updateServices = nullptr;
  KovITPSContextServices* _contextServices = nullptr;
  KovITPSLeaderBuilder* _leaderBuilder = nullptr;
  KovITPSPositionLinkServices* _positionLinkServices = nullptr;
  bool _positionedByMaster = false;
  bool _panelCancelled = false;
  HotPointBehavior _hotPointBehavior = HotPointOnAttachmentPoints;
  Kov3DIndicator* _clickIndicator = nullptr;
  KovIndicator* _previousIndicator = nullptr;
  KovDialogAgent* _clickInEmptySpaceAgent = nullptr;
  bool _keepClickLine = false;
  KovMathLine* _clickLine = nullptr;
  KovIndicationAgent* _indicationAgent = nullptr;
  KovCallback _windowDeactivatedCB = 0;
  KovCallback _workbenchCloseCB = 0;
  KovBaseUnknown* _leader = nullptr;
  KovMathPoint2D* _anchor2D = nullptr;
  KovMathPoint _anchorPoint;
  KovTPSAnnotRefVectorType _refVectorType = -1;
  KovMathVector _refVector;
  KovITPS* _selectedTPS = nullptr;
  KovITPS* _referenceTPS = nullptr;
  KovITPS* _rootMasterTPS = nullptr;
  bool _dimOffsetPending = true;
  KovMathPoint _pickPoint;
  bool _pickInsideAnnot = false;
  bool _assocLeaderDone = false;
  bool _assocPositionDone = false;
  bool _onGivenTTRS = false;
  // Set by heirs whose leader is not to be linked to the picked annotation.
  bool _markupableDisabled = false;
  KovITPSEditorUIPyxInfraSettingAtt* _infraSettings = nullptr;
  KovITPSAssociativeVisu* _clashVisu = nullptr;
  KovITPSAssociativeVisu* _assocVisu = nullptr;
  unsigned int _flags = 0;
  bool _mouseTrackingOn = false;
  unsigned char _mouseTrackingModifier = 0;
  KovBaseUnknown* _dimVisu = nullptr;
  KovPathElementAgentForPyx* _selectBodyAgent = nullptr;
  KovDbcAnnotPositionMng* _positionManager = nullptr;
  KovTPSAnnotManipAgent* _annotManipAgent = nullptr;
  bool _pickModeChanged = false;
  KovMathLine2D* _snapLine = nullptr;
  KovHoxLeaderSnapPreview* _snapPreview = nullptr;
  bool _snapOnOrientation = false;
  double _annotDistance = 0.0;

 private:
  HRESULT InitCommand(KovTPSCmdModeUtilisation mode, unsigned int flags);
  // The host's plane operator chooses or creates the view of `tps`; a view it created is
  // activated, given its capture, and its one current capture receives the annotation.
  HRESULT RunAnnotPlaneOperator(const KovITPS* tps, const KovMathPoint& anchor,
                                KovTPSAnnotRefVectorType& refType, const KovMathVector& refVector,
                                unsigned char flag, KovIDrwAnnotationFactory** factory,
                                double& zOffset, KovMathVector2D& direction,
                                KovMathPoint2D& anchor2D, int& status, KovITPSView*& view);
  // Whether the indication plane is seen other than edge-on.
  HRESULT AnalysePlane(unsigned char& visible);
  HRESULT DeleteTTRSIntoDefAnnot(KovITPS* tps);
  // The pick point in the picked annotation's plane; false when it cannot be computed.
  bool PickPoint2D(KovMathPoint2D& point);
  // Whether the pick hit inside the picked annotation's box (corners c1 and c4), and the anchor
  // from the pick.
  void EvaluateOffsetSelected(KovMathPoint2D& c1, KovMathPoint2D& c2, KovMathPoint2D& c3,
                              KovMathPoint2D& c4);
  // The projecting mode and anchor of a roughness made on a picked dimension.
  void EvaluateOffsetSelectedForRoughness(KovIDrwDimDimension* dimension, KovMathPoint2D& c1,
                                          KovMathPoint2D& c2, KovMathPoint2D& c3,
                                          KovMathPoint2D& c4, KovAssProjectingMode& mode);
  // The two ways of PositionAnnotToAnnot with associativity information: true when done.
  bool PositionLeaderOnAnnot(KovITPS* newAnnotation, KovITPS* pickedAnnotation,
                             KovBaseUnknown* info, KovBaseUnknown* leader, int projectingMode,
                             unsigned char& notPositioned);
  bool PositionBodyOnAnnot(KovITPS* newAnnotation, KovITPS* pickedAnnotation, KovBaseUnknown* info,
                           int projectingMode, unsigned char& notPositioned);
  void PositionAnnotByRule(KovITPS* newAnnotation, KovITPS* pickedAnnotation, double distance);
  // The creation steps of DoAction: 1 created, 0 failed, 2 failed before anything may be re-armed.
  int CreateFromPick(KovFrmEditor* editor, KovBaseUnknown*& context);
  void InstallClickIndicator();
  void FinalizeAnnotation();
  // Whether an annotation still lies in an annotation set (its creation was not undone).
  static bool IsInASet(KovITPS* annotation);
  bool _abandoned = false;
  KovITPS* _undoneSelectedTPS = nullptr;
  KovCallback _endManipulateCB = 0;
};
