// The drafting base's quick dimension command and its selection engine. The command runs the
// engine nested as its selection dialogue; the engine takes picks and clicks, the command turns
// the picks into dimensions through the hooks an annotation library fills, in this order:
//
//   pick accepted by the engine    CreateAndStoreSelection (the record joins the command's list),
//                                  then, when the picks make a dimension, DimensionFactory (its
//                                  location the pick's projection in the working view when the
//                                  pick had a point), ManipAgent_Create, and DestroyDimension of
//                                  the one-pick dimension it replaces; then SelectionProcessed
//   mouse move                     the engine's 2D point in the sheet follows it; Action_ApplyMove
//                                  carries the pending dimension's line through it
//   click in empty space           the pending dimension is placed there (its line through the
//                                  point), lined up with the earlier ones in stacked or cumulated
//                                  mode (AlignOldStackedDimension, AlignOldCumulatedDimension)
//                                  and put into the CSO (PutElemIntoCSO); with nothing pending
//                                  the run ends
//
// The type of a dimension follows its picks: one edge or line, its length (1); one hole, its
// diameter (5); two elements, their distance (0) or, when they meet at an angle, the angle (4);
// the TTRS of a curve, a distance (0) or its length along it (3). The engine's supplementary
// agents go into an agent set ("QDimAgentSet") that joins its state after them. When the
// command's selection agent ("QDimSelectionAgent", GetSelectionAgent) is accepted, the current
// dimension is rebuilt (RebuildDimension) on the records as they are now, then SelectionProcessed.
// A second pick on a one-pick dimension makes a two-pick dimension of both, which replaces it; the
// next pick after a placed (or two-pick) dimension starts the next one. Each pick and each
// placement is one undo step of the run: undo takes back the last one (the engine's
// BeforeUndoCleanSelection, BeforeRedoRestoreSelection), redo restores it. A non-zero answer of
// Activate ends the command.
#pragma once

#include <utility>
#include <vector>

#include "KovAnn3D2DSelection.h"
#include "KovHostInterface.h"
#include "KovIDrwDimDimension.h"
#include "KovIView.h"
#include "KovIndicationAgent.h"
#include "KovMathPoint.h"
#include "KovMathPoint2D.h"
#include "KovPathElementAgent.h"
#include "KovRawCollint.h"
#include "KovStateCommand.h"
#include "KovVar.h"

class KovAgentSet;
class KovDimAgentExt;
class KovSO;
class KovITPS;
class KovQuickDimCmdExtNew;

// The drafting types of the dimension model. 4 (and 21) make an angular dimension (dimension
// type 2), 5 to 8 have no half dimension, 3 and 22 are measured along a curve.
typedef int KovDrwDimType;
inline constexpr KovDrwDimType KovDrwDimType_Distance = 0;
inline constexpr KovDrwDimType KovDrwDimType_Length = 1;
inline constexpr KovDrwDimType KovDrwDimType_CurveLength = 3;
inline constexpr KovDrwDimType KovDrwDimType_Angle = 4;
inline constexpr KovDrwDimType KovDrwDimType_Diameter = 5;

// How the dimensions of a run stand together: 0 each alone, 1 cumulated, 4 stacked.
typedef int KovDrwDimMode;
inline constexpr KovDrwDimMode KovDrwDimMode_Cumulated = 1;
inline constexpr KovDrwDimMode KovDrwDimMode_Stacked = 4;

typedef int KovDrwDimMeasuringMode;

// The measuring switch the designer chose last (process-wide, as the host's toolbar keeps it).
extern KOVHOST_API int Default_LastSelectedSwitch;

// What orients a dimension's line: for a view, the element the line follows (one reference for
// the caller, or null) and an angle.
#define KovIDrwDimOrientationReference_OPS(X) \
  X(HRESULT, GetOrientation, (KovIView*, KovBaseUnknown**, double&), E_FAIL)
KOV_HOST_INTERFACE(KovIDrwDimOrientationReference, KovBaseUnknown)

// A system of dimensions (stacked or cumulated ones held together).
#define KovIDrwDimSystem_OPS(X)
KOV_HOST_INTERFACE(KovIDrwDimSystem, KovBaseUnknown)

// What a new dimension is to be: its drafting type, half-dimension and cumulate modes, the
// orientation of its line and its location in the view (plane coordinates).
class KOVHOST_API KovDimensionDefinition {
 public:
  explicit KovDimensionDefinition(KovDrwDimType type = 0) : _type(type) {}
  KovDrwDimType GetDimensionType() const { return _type; }
  int GetHalfDimMode() const { return _halfDim; }
  void SetHalfDimMode(int mode) { _halfDim = mode; }
  int GetCumulateMode() const { return _cumulate; }
  void SetCumulateMode(int mode) { _cumulate = mode; }
  void SetDimLineOrientation(KovDrwDimMeasuringMode measuring, int representation,
                             KovBaseUnknown* element, double angle);
  KovDrwDimMeasuringMode GetMeasuringMode() const { return _measuring; }
  int GetRepresentationMode() const { return _representation; }
  KovBaseUnknown* GetOrientationElement() const { return _orientation.Get(); }
  double GetOrientationAngle() const { return _angle; }
  void SetLocationPoint(const KovMathPoint2D& point) {
    _location = point;
    _hasLocation = true;
  }
  bool HasLocation() const { return _hasLocation; }
  const KovMathPoint2D& GetLocationPoint() const { return _location; }

 private:
  KovDrwDimType _type;
  int _halfDim = 0;
  int _cumulate = 0;
  KovDrwDimMeasuringMode _measuring = 0;
  int _representation = 0;
  KovBaseUnknown_var _orientation;
  double _angle = 0.0;
  KovMathPoint2D _location;
  bool _hasLocation = false;
};

// The line-up of stacked or cumulated dimensions: the mode (3 aligned, 7 stacked by values, 11
// cumulated by values, +16 funnelled), the offset between stacked lines, and the dimensions to
// align. AlignDim lays the appended dimensions' lines one offset apart (in order, from the first).
#define KovDbcLineUpEngine_METHODS(X, C)                      \
  X(C, PLAIN, void, SetLineUpMode, (int))                     \
  X(C, PLAIN, void, SetOffsetLength, (double))                \
  X(C, PLAIN, void, SetOffsetAngle, (double))                 \
  X(C, PLAIN, void, AppendDimToAlign, (KovIDrwDimDimension*)) \
  X(C, PLAIN, HRESULT, AlignDim, ())

class KOVHOST_API KovDbcLineUpEngine {
 public:
  KOV_HOST_METHODS(KovDbcLineUpEngine)
  KovDbcLineUpEngine();
  ~KovDbcLineUpEngine();
  KovDbcLineUpEngine(const KovDbcLineUpEngine&) = delete;
  KovDbcLineUpEngine& operator=(const KovDbcLineUpEngine&) = delete;
  int GetLineUpMode() const { return _mode; }
  double GetOffsetLength() const { return _offset; }

 private:
  int _mode = 3;
  double _offset = 0.0;
  double _angle = 0.0;
  std::vector<KovIDrwDimDimension_var> _dimensions;
};

// The host's ambiguity agent of three-point dimensions (the command holds it, never values it).
class KOVHOST_API KovHox3PtsAmbiguityAgent : public KovAcquisitionAgent {
  KOV_DECLARE_CLASS(KovHox3PtsAmbiguityAgent)
 public:
  KovHox3PtsAmbiguityAgent(const KovString& name, int mode);
  ~KovHox3PtsAmbiguityAgent() override;
  int GetMode() const { return _mode; }

 private:
  int _mode;
};

// The selection engine. Its graph: one state with the pick agent (CreatePathElementAgent), the
// supplementary agents (AddSupplementaryAgentsAndTransitions) and the indication agent that
// follows the mouse in the working view's plane. A pick reaching the pick agent passes
// FilterSelection; its path, ending with the point's intersection when the pick had one, goes to
// FindViewAndElementPath, then its leaf to CreateAndStoreSelection (info 0, the 2D point in the
// sheet); a record answered joins the command's list.
class KOVHOST_API KovQuickDimSelectionEngineExt : public KovStateCommand {
  KOV_DECLARE_CLASS(KovQuickDimSelectionEngineExt)
 public:
  KovQuickDimSelectionEngineExt(KovCommand* father, const KovString& name, unsigned long style);
  ~KovQuickDimSelectionEngineExt() override;
  KovQuickDimSelectionEngineExt(const KovQuickDimSelectionEngineExt&) = delete;
  KovQuickDimSelectionEngineExt& operator=(const KovQuickDimSelectionEngineExt&) = delete;

  void BuildGraph() override;
  // "KovMathPoint2DInSheet": the 2D point in the sheet (the engine keeps it); else null.
  void* SendCommandSpecificObject(const char* key, KovNotification* notification) override;

  // ---- hooks, in the base's slot order ---------------------------------------------------
  virtual unsigned char BeforeUndoCleanSelection(void* data);
  virtual unsigned char BeforeRedoRestoreSelection(void* data);
  virtual void RestoreHighlightForSelectedElement();
  virtual KovDialogAgent* CreateIntersectionAgent(const KovString& name);
  // A plain agent of the part's geometry.
  virtual KovPathElementAgent* CreatePathElementAgent(KovString name);
  virtual unsigned char FilterSelection(KovDialogAgent* agent, void* data);
  virtual KovIView_var FindViewAndElementPath(KovSO* selection, KovPathElement** path);
  virtual KovBaseUnknown_var CreateIntersection();
  // A record of the host's class on the element.
  virtual KovAnn3D2DSelection* CreateAndStoreSelection(const KovBaseUnknown_var& element,
                                                       KovMathPoint2D* point, KovAnnInfo info);
  virtual KovString GetRepositoryName();
  virtual void AddSupplementaryAgentsAndTransitions(KovAgentSet* agents, KovDialogState* state);
  virtual unsigned char Condition_WarningDlgBox(void* data);
  virtual unsigned char Action_CreateObjects(void* data);
  virtual HRESULT ReadDimCircle(int& value);
  virtual void SetSelectedPoint(const KovMathPoint& point);
  virtual HRESULT AnnotationOffset(double& z, unsigned char& computed);
  virtual HRESULT GetDimensionnedElement(const KovBaseUnknown* element, KovBaseUnknown*& out);
  virtual int GetMinimumWorkingMode();
  // Whether a click of the indication agent is taken now (placing or ending); 1 here.
  virtual unsigned char IndicationCond(void* data);

  // ---- for tests and the command -----------------------------------------------------------
  KovIndicationAgent* GetIndicationAgent() const { return _indicationAgent; }
  KovPathElementAgent* GetPathAgent() const { return _pathAgent; }
  const KovIView_var& GetWorkingView() const { return _workingView; }
  void SetWorkingView(const KovIView_var& view) { _workingView = view; }
  int GetRecordIndex() const { return _recordIndex; }
  unsigned long GetStyle() const { return _style; }

 protected:
  KovIndicationAgent* _indicationAgent = nullptr;  // made by the constructor, owned
  KovIView_var _workingView;                       // the view the dimensions are made in
  KovMathPoint2D _point2DInSheet;                  // where the mouse is in the view's plane
  int _recordIndex = 0;                            // given to the next record
  unsigned char _selectionFlag = 1;                // what FilterSelection answers
  std::vector<KovBaseUnknown_var> _objectsToCreate;

 private:
  KovQuickDimCmdExtNew* Father() const;
  void RefreshWorkingView();
  unsigned char FilterPick(KovDialogAgent* agent, void* data);
  unsigned char FilterIndication(KovDialogAgent* agent, void* data);
  unsigned char TakePick(void*);
  unsigned char TakePlacement(void*);
  unsigned char HasPending(void*);
  void UndoStep(void*);
  void RedoStep(void*);
  void Rearm();
  KovPathElementAgent* _pathAgent = nullptr;  // owned once made
  KovAgentSet* _agentSet = nullptr;           // owned once made
  unsigned long _style;
};

// The quick dimension command (see the top of this file).
class KOVHOST_API KovQuickDimCmdExtNew : public KovStateCommand {
  KOV_DECLARE_CLASS(KovQuickDimCmdExtNew)
 public:
  // The mode is read at construction (null: 0).
  KovQuickDimCmdExtNew(const KovString& name, KovDrwDimMode* mode, KovCommandMode commandMode);
  ~KovQuickDimCmdExtNew() override;
  KovQuickDimCmdExtNew(const KovQuickDimCmdExtNew&) = delete;
  KovQuickDimCmdExtNew& operator=(const KovQuickDimCmdExtNew&) = delete;

  void BuildGraph() override;
  // Finds the view the dimensions are made in: the active view of the current set.
  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;
  KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification) override;

  // ---- hooks, in the base's slot order ---------------------------------------------------
  virtual KovQuickDimSelectionEngineExt* CreateSelectionEngine(KovCommand* father,
                                                               const KovString& name,
                                                               unsigned long style);
  virtual KovDialogAgent* Create3PtsAmbiguityAgent();
  virtual void FillBodyList();
  virtual KovIDrwDimDimension_var DimensionFactory(double* location, KovDrwDimType type);
  virtual KovDimAgentExt* ManipAgent_Create(KovIDrwDimDimension_var dimension,
                                            unsigned long long style);
  virtual KovDimAgentExt* ManipAgentSystem_Create(KovIDrwDimSystem_var system);
  virtual void RebuildDimension(KovIDrwDimDimension_var dimension);
  virtual void DestroyDimension(KovIDrwDimDimension_var dimension);
  virtual int SelectionProcessed();
  virtual void PutElemIntoCSO(KovBaseUnknown* element);
  virtual KovString GetPreferenceName();
  virtual KovString GetRepositoryName();
  virtual HRESULT ReadAlignAutoFunnel(int& value);
  virtual HRESULT ReadAlignCumulValues(int& value);
  virtual HRESULT ReadAlignStackValues(int& value);
  virtual HRESULT ReadDimLinePosAssoc(int& value);
  virtual HRESULT ReadDimLinePosDist(double& value);
  virtual HRESULT ReadLineUpEnds(int& value);
  virtual HRESULT ReadSketcherMode(int& value);
  virtual HRESULT AlignOldStackedDimension(KovDrwDimMode mode,
                                           const std::vector<KovIDrwDimDimension_var>& list);
  virtual HRESULT AlignOldCumulatedDimension(KovDrwDimMode mode,
                                             const std::vector<KovIDrwDimDimension_var>& list);
  virtual void Virtual_ManipAgentStyle(unsigned long long& style);
  virtual void Virtual_SelEngineStyle(unsigned long& style);
  virtual void Virtual_InitMeasuringMode(KovDrwDimMeasuringMode& mode,
                                         KovDrwDimMeasuringMode& second);
  virtual void Virtual_FilterDimensionDefinition(KovRawCollint& types, int& choice);
  virtual double GetViewRatio();
  virtual int GetSettingsLocation();
  // Carries the pending dimension's line through the point (a KovMathPoint2D*).
  virtual unsigned char Action_ApplyMove(void* data);

  // ---- what the hooks read ------------------------------------------------------------------
  // The 1-based position, among the run's picks, of the current dimension's first pick.
  int DimensionFirstSelIndex(int = 0) const { return _run.firstIndex; }
  KovQuickDimSelectionEngineExt* GetSelectionEngine() const { return _selectionEngine; }
  KovDialogAgent* GetSelectionAgent() const { return _selectionAgent; }
  const std::vector<KovAnn3D2DSelection*>& GetSelections() const { return _run.selections; }
  const std::vector<KovAnn3D2DSelection*>& GetFirstDimSelections() const { return _run.first; }
  const std::vector<KovAnn3D2DSelection*>& GetSecondDimSelections() const { return _run.second; }
  const std::vector<KovIDrwDimDimension_var>& GetCreatedDimensions() const { return _run.created; }
  KovIDrwDimDimension_var GetCurrentDimension() const { return _run.current; }
  const KovIView_var& GetView() const { return _view; }
  KovDrwDimMode GetMode() const { return _mode; }
  KovCommandMode GetStartMode() const { return _startMode; }
  // Whether an upgraded dimension's lines are drawn as a whole: the drawing settings'
  // "LineicProperties" when the command is made ("KovDbcDrawingSettings"; off without it).
  int GetLineicPropertiesSwitch() const { return _lineicPropertiesSwitch; }
  // The types a selection of these geometric kinds offers (first the one chosen).
  static KovRawCollint TypesFor(const std::vector<KovBaseUnknown*>& geometry);
  // For tests: what the hooks read of the host.
  void SetOrientationReference(KovIDrwDimOrientationReference* reference, KovBaseUnknown* element) {
    _orientationReference = reference;
    _currentElement = element;
  }
  void SetModes(int halfDim, int cumulate, KovDrwDimMeasuringMode measuring, int representation) {
    _halfDimMode = halfDim;
    _cumulateMode = cumulate;
    _measuringMode = measuring;
    _representationMode = representation;
  }
  void SetView(const KovIView_var& view) { _view = view; }
  // For tests: the two per-dimension lists as DimensionFactory reads them (records not owned).
  void SetDimSelections(std::vector<KovAnn3D2DSelection*> first,
                        std::vector<KovAnn3D2DSelection*> second) {
    _run.first = std::move(first);
    _run.second = std::move(second);
  }

  // ---- for the engine ------------------------------------------------------------------------
  void StoreSelection(KovAnn3D2DSelection* record, bool hadPoint);
  // The active view of the current set becomes the command's view.
  void FindView();
  bool HasPendingDimension() const { return _run.current && !_run.placed; }
  void PlaceAt(const KovMathPoint2D& point);
  void MoveTo(const KovMathPoint2D& point);
  void SaveRun();
  void UndoRun();
  void RedoRun();

 protected:
  KovQuickDimSelectionEngineExt* _selectionEngine = nullptr;
  KovBaseUnknown_var _currentElement;  // the element the dimension line is oriented on
  KovIDrwDimOrientationReference_var _orientationReference;  // null: none
  KovIView_var _view;
  int _halfDimMode = 0;
  int _cumulateMode = 0;
  KovDrwDimMeasuringMode _measuringMode = 0;
  KovDrwDimMeasuringMode _secondMeasuringMode = 0;
  int _representationMode = 0;
  int _lineicPropertiesSwitch = 0;
  KovDrwDimMode _mode = 0;
  KovCommandMode _startMode;

 private:
  struct Run {
    std::vector<KovAnn3D2DSelection*> selections;  // the run's records, in pick order
    std::vector<KovAnn3D2DSelection*> first;       // per dimension (see DimensionFactory's use)
    std::vector<KovAnn3D2DSelection*> second;
    int firstIndex = 1;
    KovIDrwDimDimension_var current;
    bool placed = false;
    std::vector<KovIDrwDimDimension_var> created;  // placed or pending, in order
    // The last link of `selections` and `created` in the command's chains (-1: empty).
    int selectionsTail = -1;
    int createdTail = -1;
  };
  // The run as a step's undo keeps it: its records and dimensions are the links of a chain
  // shared with the steps before it, so that keeping every step of a run of N dimensions costs
  // N links, not N copies of the run.
  struct Step {
    int selectionsTail = -1;
    int createdTail = -1;
    std::vector<KovAnn3D2DSelection*> first;
    std::vector<KovAnn3D2DSelection*> second;
    int firstIndex = 1;
    KovIDrwDimDimension_var current;
    bool placed = false;
  };
  template <class T>
  struct Link {
    T value;
    int before;  // -1: the first of its chain
  };
  Step Keep() const;
  void Restore(const Step& step);
  void StepBetween(std::vector<Step>& from, std::vector<Step>& to);
  void AddSelection(KovAnn3D2DSelection* record);
  void AddCreated(const KovIDrwDimDimension_var& dimension);
  void RemoveCreated(const KovIDrwDimDimension_var& dimension);
  void MakeDimension(bool hadPoint);
  void EndManipulation();
  unsigned char GoOnWithSelection(void*);
  KovDialogAgent* _selectionAgent = nullptr;
  KovDialogAgent* _lineUpAgent = nullptr;
  KovDimAgentExt* _manipAgent = nullptr;
  Run _run;
  std::vector<Step> _undone;
  std::vector<Step> _done;
  // Links are only added while the command lives: a step restored keeps pointing at its own.
  std::vector<Link<KovAnn3D2DSelection*>> _selectionLinks;
  std::vector<Link<KovIDrwDimDimension_var>> _createdLinks;
  std::vector<KovAnn3D2DSelection*> _records;  // owned
};
