// The drafting base's quick dimension command and selection engine: the graph, the run's records
// and dimensions with their undo, and the defaults of the hooks an annotation library overrides.
#include "KovQuickDimCmdExtNew.h"

#include <algorithm>
#include <cmath>

#include "KovAgentSet.h"
#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovCurve.h"
#include "KovDimAgentExt.h"
#include "KovFrmEditor.h"
#include "KovGeometry.h"
#include "KovGraphicElementIntersection.h"
#include "KovITTRS.h"
#include "KovMathVector.h"
#include "KovSO.h"
#include "KovSettingRepository.h"
#include "KovTPSServices.h"
#include "KovTTRS.h"
#include "KovView.h"

// Turns picks in the viewer into drafting dimensions that can be dragged, placed, undone and
// redone. The selection engine's graph takes picks and clicks; a pick becomes a record handed to
// the command, which reads the geometry behind it, chooses a dimension type, has DimensionFactory
// make the dimension and swaps it for the pending one. A click goes to PlaceAt, which closes that
// dimension. The state of these steps sits in _run, so SaveRun has to come before a change that
// undo must take back. The base factory makes no dimension, so a derived class has to supply one.
int Default_LastSelectedSwitch = 0;

KOV_IMPLEMENT_CLASS(KovHox3PtsAmbiguityAgent, KovAcquisitionAgent)
KOV_IMPLEMENT_CLASS(KovQuickDimSelectionEngineExt, KovStateCommand)
KOV_IMPLEMENT_CLASS(KovQuickDimCmdExtNew, KovStateCommand)
KOV_HOST_METHODS_DEFINE(KovDbcLineUpEngine)

void KovDimensionDefinition::SetDimLineOrientation(KovDrwDimMeasuringMode measuring,
                                                   int representation, KovBaseUnknown* element,
                                                   double angle) {
  _measuring = measuring;
  _representation = representation;
  _orientation = element;
  _angle = angle;
}

KovHox3PtsAmbiguityAgent::KovHox3PtsAmbiguityAgent(const KovString& name, int mode)
    : KovAcquisitionAgent(name), _mode(mode) {}

KovHox3PtsAmbiguityAgent::~KovHox3PtsAmbiguityAgent() = default;

namespace {

// The model object behind an interface pointer (a facet's owner).
kovhost::ModelObject* QuickDimModelOf(KovBaseUnknown* object) {
  // Ends in null both when no object is found and when the object is not a model object, so
  // callers test one result for both.
  KovBaseUnknown* found = kovhost::AsObject(object);
  if (found && found->ExtendedObject()) found = found->ExtendedObject();
  return dynamic_cast<kovhost::ModelObject*>(found);
}

kovhost::DraftingAnnotation* DraftingOf(KovBaseUnknown* dimension) {
  auto* annotation = dynamic_cast<kovhost::Annotation*>(QuickDimModelOf(dimension));
  return annotation ? annotation->Drafting() : nullptr;
}

// The geometry a record's element (a TTRS) stands for.
void GeometryOf(KovBaseUnknown* element, std::vector<KovBaseUnknown*>& geometry) {
  // An element that is not a TTRS adds nothing, which leaves the list short and in the end gives
  // TypesFor no type to offer.
  auto* ttrs = dynamic_cast<kovhost::TTRS*>(QuickDimModelOf(element));
  if (!ttrs) return;
  // A curve's TTRS stands for the curve, whatever it was extended by.
  if (kovhost::Curve* curve = kovhost::CurveOf(ttrs)) {
    geometry.push_back(static_cast<kovhost::ModelObject*>(curve));
    return;
  }
  // A component is either a leaf holding geometry or another TTRS, which is walked in turn. One
  // record can therefore add several entries, in component order.
  for (const KovVar<kovhost::ModelObject>& component : ttrs->Components()) {
    if (auto* rge = dynamic_cast<kovhost::RGE*>(component.Get())) {
      if (rge->Geometry()) geometry.push_back(rge->Geometry());
    } else if (component) {
      GeometryOf(component.Get(), geometry);
    }
  }
}

// The direction of a line-like element (an edge, an axis, a sketch line), or of a plane's normal.
bool DirectionOf(KovBaseUnknown* object, KovMathVector& direction, bool& planar) {
  // The direction is not normalised: a line segment gives its full end-to-start difference, so a
  // caller has to scale any tolerance by the lengths. The planar flag tells a normal from a
  // direction that runs along the element.
  planar = false;
  if (auto* face = dynamic_cast<kovhost::Face*>(object)) {
    if (face->IsPlanar()) {
      planar = true;
      direction = KovMathVector(face->GetSurface().plane.GetNormal());
      return true;
    }
    // A face that is not planar is represented by the axis of its surface and counts as line-like.
    direction = KovMathVector(face->GetSurface().axis.GetDirection());
    return true;
  }
  if (auto* segment = dynamic_cast<kovhost::LineSegment*>(object)) {
    direction = segment->GetEnd() - segment->GetStart();
    return true;
  }
  if (auto* axis = dynamic_cast<kovhost::Axis*>(object)) {
    direction = KovMathVector(axis->GetLine().GetDirection());
    return true;
  }
  return false;
}

bool IsLength(KovBaseUnknown* object) {
  return dynamic_cast<kovhost::LineSegment*>(object) != nullptr;
}

bool IsHole(KovBaseUnknown* object) {
  // The test is only that the face is not planar; TypesFor offers a diameter for such a face.
  auto* face = dynamic_cast<kovhost::Face*>(object);
  return face && !face->IsPlanar();
}

}  // namespace

// ---- the line-up engine
// ----------------------------------------------------------------------------

KovDbcLineUpEngine::KovDbcLineUpEngine() = default;
KovDbcLineUpEngine::~KovDbcLineUpEngine() = default;

void KovDbcLineUpEngine::Host_SetLineUpMode(int mode) {
  _mode = mode;
}

void KovDbcLineUpEngine::Host_SetOffsetLength(double length) {
  _offset = length;
}

void KovDbcLineUpEngine::Host_SetOffsetAngle(double angle) {
  _angle = angle;
}

void KovDbcLineUpEngine::Host_AppendDimToAlign(KovIDrwDimDimension* dimension) {
  // The first dimension added is the reference that the others line up with, and the order of the
  // calls sets the order of stacking. Null is dropped here.
  if (dimension) _dimensions.emplace_back(dimension);
}

// Stacked lines lie one offset apart from the first; others keep the first's line.
HRESULT KovDbcLineUpEngine::Host_AlignDim() {
  // Without a first dimension whose line can be read there is nothing to align to, so the call
  // fails before anything has moved.
  if (_dimensions.empty()) return E_FAIL;
  kovhost::DraftingAnnotation* first = DraftingOf(_dimensions.front());
  KovMathPoint2D a, b, c;
  if (!first || !first->GetDimensionLine(a, b, c)) return E_FAIL;
  // Stacking needs both the bit of value 4 in the mode and a positive offset; otherwise every line
  // goes to the first one's height.
  const bool stacked = (_mode & 4) != 0 && _offset > 0.0;
  for (std::size_t i = 1; i < _dimensions.size(); ++i) {
    // A dimension whose line or extension origins cannot be read is passed over but still uses up
    // its place, since the height comes from the index.
    kovhost::DraftingAnnotation* drafting = DraftingOf(_dimensions[i]);
    KovMathPoint2D p, q, v, e1, e2;
    if (!drafting || !drafting->GetDimensionLine(p, q, v) || !drafting->GetExtensionOrigins(e1, e2))
      continue;
    // With the first line at y = 20 and an offset of 8, the second goes to 28 and the third to 36.
    // Only y changes; each point keeps its own x, and the extension origins are written back as
    // they were read.
    const double y = a.GetY() + (stacked ? _offset * static_cast<double>(i) : 0.0);
    drafting->SetDimensionLines(KovMathPoint2D(p.GetX(), y), KovMathPoint2D(q.GetX(), y),
                                KovMathPoint2D(v.GetX(), y), e1, e2);
  }
  return S_OK;
}

// ---- the selection engine
// --------------------------------------------------------------------------

KovQuickDimSelectionEngineExt::KovQuickDimSelectionEngineExt(KovCommand* father,
                                                             const KovString& name,
                                                             unsigned long style)
    : KovStateCommand(name, KovCommandModeShared), _style(style) {
  SetFather(father);
  // Made here and not in BuildGraph, because RefreshWorkingView sets the plane on it and
  // BuildGraph uses it without a test.
  _indicationAgent = new KovIndicationAgent("QDimIndicationAgent");
}

KovQuickDimSelectionEngineExt::~KovQuickDimSelectionEngineExt() {
  if (_indicationAgent) _indicationAgent->RequestDelayedDestruction();
  if (_pathAgent) _pathAgent->RequestDelayedDestruction();
  if (_agentSet) _agentSet->RequestDelayedDestruction();
}

KovQuickDimCmdExtNew* KovQuickDimSelectionEngineExt::Father() const {
  return dynamic_cast<KovQuickDimCmdExtNew*>(GetFather());
}

// Asks the command to look for a view only when it has none, and keeps the earlier working view
// when the command still finds nothing.
void KovQuickDimSelectionEngineExt::RefreshWorkingView() {
  if (KovQuickDimCmdExtNew* father = Father()) {
    if (!father->GetView()) father->FindView();
    if (father->GetView()) _workingView = father->GetView();
  }
  KovIViewSupport_var support;
  KovMathPlane plane;
  // The plane is changed only while the agent holds no output, so a click already taken keeps the
  // plane it was taken on.
  if (_workingView && _indicationAgent && !_indicationAgent->IsOutputSet()) {
    kovhost::CallScope hostOnly;
    if (SUCCEEDED(_workingView->GetSupport(support.Out())) && support &&
        SUCCEEDED(support->GetPlane(plane)))
      _indicationAgent->SetMathPlane(plane);
  }
}

void KovQuickDimSelectionEngineExt::BuildGraph() {
  RefreshWorkingView();
  KovDialogState* state = GetInitialState("QDimSelectionState");
  _pathAgent = CreatePathElementAgent("QDimPathAgent");
  // CreatePathElementAgent can return null; the graph then has no pick transition and still
  // handles clicks.
  if (_pathAgent) {
    _pathAgent->SetFilter(Filter(&KovQuickDimSelectionEngineExt::FilterPick));
    state->AddDialogAgent(_pathAgent);
  }
  // The set joins the state once filled: the state adopts the agents it holds then.
  _agentSet = new KovAgentSet("QDimAgentSet");
  AddSupplementaryAgentsAndTransitions(_agentSet, state);
  if (_agentSet) state->AddDialogAgent(_agentSet);
  _indicationAgent->SetFilter(Filter(&KovQuickDimSelectionEngineExt::FilterIndication));
  state->AddDialogAgent(_indicationAgent);
  // The undo and redo methods given with the action work on the command's saved steps, so TakePick
  // must save exactly the state that UndoStep is to bring back.
  if (_pathAgent)
    AddTransition(
        state, state, IsOutputSetCondition(_pathAgent),
        Action(&KovQuickDimSelectionEngineExt::TakePick, &KovQuickDimSelectionEngineExt::UndoStep,
               &KovQuickDimSelectionEngineExt::RedoStep));
  // This placement transition has to stand before the closing one below. The closing condition
  // does not test for a pending dimension, so both conditions hold when there is one, and order
  // alone tells them apart.
  AddTransition(
      state, state,
      AndCondition(AndCondition(IsOutputSetCondition(_indicationAgent),
                                Condition(&KovQuickDimSelectionEngineExt::IndicationCond)),
                   Condition(&KovQuickDimSelectionEngineExt::HasPending)),
      Action(&KovQuickDimSelectionEngineExt::TakePlacement,
             &KovQuickDimSelectionEngineExt::UndoStep, &KovQuickDimSelectionEngineExt::RedoStep));
  // A click with nothing pending ends the run.
  AddTransition(state, nullptr,
                AndCondition(IsOutputSetCondition(_indicationAgent),
                             Condition(&KovQuickDimSelectionEngineExt::IndicationCond)));
}

unsigned char KovQuickDimSelectionEngineExt::IndicationCond(void*) {
  return 1;
}

void* KovQuickDimSelectionEngineExt::SendCommandSpecificObject(const char* key, KovNotification*) {
  // Hands out the address of the member itself, so the receiver reads the current point and must
  // not free it or keep it beyond the engine's life.
  if (key && std::string(key) == "KovMathPoint2DInSheet") return &_point2DInSheet;
  return nullptr;
}

unsigned char KovQuickDimSelectionEngineExt::FilterPick(KovDialogAgent* agent, void* data) {
  return FilterSelection(agent, data);
}

// A move carries the pending dimension; a click is taken.
unsigned char KovQuickDimSelectionEngineExt::FilterIndication(KovDialogAgent*, void*) {
  // Returning 0 for a move keeps the agent from taking a value, so no transition fires. The point
  // is stored all the same, and a later pick uses it as its position in the sheet.
  if (_indicationAgent->GetCurrentNotification()) return 1;
  _point2DInSheet = _indicationAgent->GetValue();
  if (KovQuickDimCmdExtNew* father = Father(); father && father->HasPendingDimension())
    father->MoveTo(_point2DInSheet);
  return 0;
}

unsigned char KovQuickDimSelectionEngineExt::HasPending(void*) {
  KovQuickDimCmdExtNew* father = Father();
  return father && father->HasPendingDimension() ? 1 : 0;
}

// Clears the values of both agents so that the next event starts fresh. Callers read what they
// need from the agents first.
void KovQuickDimSelectionEngineExt::Rearm() {
  if (_pathAgent) _pathAgent->InitializeAcquisition();
  _indicationAgent->InitializeAcquisition();
}

unsigned char KovQuickDimSelectionEngineExt::TakePick(void*) {
  KovQuickDimCmdExtNew* father = Father();
  // The path is held in a smart pointer before Rearm resets the agent that supplied it.
  KovPathElement_var picked(_pathAgent->GetValue());
  RefreshWorkingView();
  if (!father || !picked) {
    Rearm();
    return 0;
  }
  // Saved before the record is stored, so undo returns to the run without this pick.
  father->SaveRun();
  // The pick's point rides at the end of the path, as the viewer hands it over.
  const kovhost::PickDetails& details = kovhost::LatestPickDetails();
  KovPathElement_var path;
  // The intersection point is added to a copy, which leaves the agent's own path as it was picked.
  path.Attach(new KovPathElement(*picked));
  if (path && details.hasPoint) {
    KovVar<KovGraphicElementIntersection> hit;
    hit.Attach(new KovGraphicElementIntersection(details.point));
    if (hit) path->AddChildElement(hit.Get());
  }
  KovVar<KovSO> selection;
  selection.Attach(new KovSO());
  if (selection && path) selection->AddElement(path.Get());
  KovPathElement* elementPath = nullptr;
  // The returned view is not used here, but an override gets the full selection at this moment,
  // before the record is made. A path it hands back comes with a reference that is released at
  // once.
  FindViewAndElementPath(selection.Get(), &elementPath);
  if (elementPath) elementPath->Release();
  // A click held by the indication agent gives the exact point; otherwise the last point from a
  // move stays in force.
  if (_indicationAgent->IsOutputSet()) _point2DInSheet = _indicationAgent->GetValue();
  KovBaseUnknown_var element(picked->GetLeaf());
  KovMathPoint2D point = _point2DInSheet;
  KovAnn3D2DSelection* record = CreateAndStoreSelection(element, &point, 0);
  Rearm();
  // No record means no dimension and no step in _recordIndex, and the 0 tells the dialog that the
  // action did not succeed.
  if (!record) return 0;
  ++_recordIndex;
  father->StoreSelection(record, details.hasPoint);
  return 1;
}

unsigned char KovQuickDimSelectionEngineExt::TakePlacement(void*) {
  KovQuickDimCmdExtNew* father = Father();
  // Read before Rearm, which resets the agent holding the point.
  const KovMathPoint2D point = _indicationAgent->GetValue();
  Rearm();
  if (!father) return 0;
  // Saved while the dimension is still pending, so one undo takes back the placement and a second
  // one the pick.
  father->SaveRun();
  _point2DInSheet = point;
  father->PlaceAt(point);
  return 1;
}

void KovQuickDimSelectionEngineExt::UndoStep(void*) {
  // The hook runs first, so an override still sees the run as it was before the step back.
  BeforeUndoCleanSelection(nullptr);
  if (KovQuickDimCmdExtNew* father = Father()) father->UndoRun();
}

void KovQuickDimSelectionEngineExt::RedoStep(void*) {
  BeforeRedoRestoreSelection(nullptr);
  if (KovQuickDimCmdExtNew* father = Father()) father->RedoRun();
}

unsigned char KovQuickDimSelectionEngineExt::BeforeUndoCleanSelection(void*) {
  return 1;
}

unsigned char KovQuickDimSelectionEngineExt::BeforeRedoRestoreSelection(void*) {
  return 1;
}

void KovQuickDimSelectionEngineExt::RestoreHighlightForSelectedElement() {}

KovDialogAgent* KovQuickDimSelectionEngineExt::CreateIntersectionAgent(const KovString&) {
  return nullptr;
}

KovPathElementAgent* KovQuickDimSelectionEngineExt::CreatePathElementAgent(KovString name) {
  auto* agent = new KovPathElementAgent(name);
  if (!agent) return nullptr;
  // These four types are what the viewer may offer as a pick; FilterSelection then decides on each
  // candidate.
  for (const char* type : {"Face", "Edge", "Axis", "SketchLine"}) agent->AddElementType(type);
  return agent;
}

unsigned char KovQuickDimSelectionEngineExt::FilterSelection(KovDialogAgent*, void*) {
  return _selectionFlag;
}

KovIView_var KovQuickDimSelectionEngineExt::FindViewAndElementPath(KovSO*, KovPathElement** path) {
  // The output is cleared even though no path is produced, because TakePick releases whatever it
  // finds there.
  if (path) *path = nullptr;
  return _workingView;
}

KovBaseUnknown_var KovQuickDimSelectionEngineExt::CreateIntersection() {
  return KovBaseUnknown_var();
}

KovAnn3D2DSelection* KovQuickDimSelectionEngineExt::CreateAndStoreSelection(
    const KovBaseUnknown_var& element, KovMathPoint2D* point, KovAnnInfo info) {
  // Only creates the record. The command takes ownership when TakePick passes it to
  // StoreSelection.
  if (!element) return nullptr;
  return new KovAnn3D2DSelection(element.Get(), nullptr, point, info);
}

KovString KovQuickDimSelectionEngineExt::GetRepositoryName() {
  return "KovDbcDrawingSettings";
}

void KovQuickDimSelectionEngineExt::AddSupplementaryAgentsAndTransitions(KovAgentSet*,
                                                                         KovDialogState*) {}

unsigned char KovQuickDimSelectionEngineExt::Condition_WarningDlgBox(void*) {
  return 0;
}

unsigned char KovQuickDimSelectionEngineExt::Action_CreateObjects(void*) {
  _objectsToCreate.clear();
  return 1;
}

HRESULT KovQuickDimSelectionEngineExt::ReadDimCircle(int&) {
  return S_OK;
}

void KovQuickDimSelectionEngineExt::SetSelectedPoint(const KovMathPoint&) {}

HRESULT KovQuickDimSelectionEngineExt::AnnotationOffset(double&, unsigned char& computed) {
  // Reports that no offset was computed and leaves the value untouched, so the caller must look at
  // the flag and not only at the result.
  computed = 0;
  return S_OK;
}

HRESULT KovQuickDimSelectionEngineExt::GetDimensionnedElement(const KovBaseUnknown* element,
                                                              KovBaseUnknown*& out) {
  out = const_cast<KovBaseUnknown*>(element);
  if (!out) return E_FAIL;
  // The output carries a reference of its own, which the caller has to release. For a null element
  // the output is null and the call fails.
  out->AddRef();
  return S_OK;
}

int KovQuickDimSelectionEngineExt::GetMinimumWorkingMode() {
  return 0;
}

// ---- the command
// -----------------------------------------------------------------------------------

KovQuickDimCmdExtNew::KovQuickDimCmdExtNew(const KovString& name, KovDrwDimMode* mode,
                                           KovCommandMode commandMode)
    : KovStateCommand(name, commandMode), _mode(mode ? *mode : 0), _startMode(commandMode) {
  // Within a constructor this call reaches this class's version even if a derived class overrides
  // it, so the modes start as Default_LastSelectedSwitch and 3.
  Virtual_InitMeasuringMode(_measuringMode, _secondMeasuringMode);
  // The switch is the drawing settings' (off when they do not say); the host reads it itself.
  kovhost::CallScope hostOnly;
  if (KovSettingRepository* settings =
          KovSettingRepository::GetRepository("KovDbcDrawingSettings")) {
    int lineic = 0;
    // Anything but one value read leaves the switch at its initial setting, and a non-zero value
    // is reduced to 1.
    if (settings->ReadSetting("LineicProperties", &lineic, 1) == 1)
      _lineicPropertiesSwitch = lineic != 0 ? 1 : 0;
  }
}

KovQuickDimCmdExtNew::~KovQuickDimCmdExtNew() {
  // The agents are asked to go later and not deleted on the spot, since they are dialog objects.
  // The records are plain objects owned through _records, which holds each one once, even those
  // that undo has taken out of the run.
  EndManipulation();
  if (_selectionEngine) _selectionEngine->RequestDelayedDestruction();
  if (_lineUpAgent) _lineUpAgent->RequestDelayedDestruction();
  if (_selectionAgent) _selectionAgent->RequestDelayedDestruction();
  for (KovAnn3D2DSelection* record : _records) delete record;
}

void KovQuickDimCmdExtNew::BuildGraph() {
  unsigned long style = 0;
  Virtual_SelEngineStyle(style);
  // The engine comes first because it is the state's main agent: its output, once its own graph
  // has ended, is what ends this command.
  _selectionEngine = CreateSelectionEngine(this, "QDimSelectionEngine", style);
  _lineUpAgent = Create3PtsAmbiguityAgent();
  FillBodyList();
  KovDialogState* state = GetInitialState("QDimState");
  if (!_selectionEngine) return;
  state->AddDialogAgent(_selectionEngine);
  AddTransition(state, nullptr, IsOutputSetCondition(_selectionEngine));
  _selectionAgent = new KovAcquisitionAgent("QDimSelectionAgent");
  if (!_selectionAgent) return;
  state->AddDialogAgent(_selectionAgent);
  AddTransition(state, state, IsOutputSetCondition(_selectionAgent),
                Action(&KovQuickDimCmdExtNew::GoOnWithSelection));
}

// The last record changed under the current dimension: it is rebuilt on it.
unsigned char KovQuickDimCmdExtNew::GoOnWithSelection(void*) {
  if (_selectionAgent) _selectionAgent->InitializeAcquisition();
  if (!_run.current) return 0;
  // The dimension is rebuilt in place: no new one is made and no step is saved, so this does not
  // add to the undo list.
  RebuildDimension(_run.current);
  SelectionProcessed();
  return 1;
}

KovStatusChangeRC KovQuickDimCmdExtNew::Activate(KovCommand*, KovNotification*) {
  FindView();
  return 0;
}

void KovQuickDimCmdExtNew::FindView() {
  // The active view is looked up afresh each time, and _view becomes empty when there is no set or
  // no active view. MakeDimension relies on that to try again later.
  kovhost::AnnotationSet* set =
      kovhost::FindOrCreateAnnotationSet(kovhost::EditorContextObject(nullptr), false);
  kovhost::View* view = set ? set->GetActiveView() : nullptr;
  _view = view ? KovIView_var(static_cast<KovIView*>(view)) : KovIView_var();
}

KovStatusChangeRC KovQuickDimCmdExtNew::Cancel(KovCommand*, KovNotification*) {
  EndManipulation();
  return 0;
}

// An empty result means that no dimension fits, and MakeDimension then leaves the pending one
// alone. The order matters too, because the first type is the default choice.
KovRawCollint KovQuickDimCmdExtNew::TypesFor(const std::vector<KovBaseUnknown*>& geometry) {
  KovRawCollint types;
  if (geometry.size() == 1) {
    if (dynamic_cast<kovhost::Curve*>(geometry[0])) {
      types.Append(KovDrwDimType_Distance);
      types.Append(KovDrwDimType_CurveLength);
      return types;
    }
    if (IsLength(geometry[0])) types.Append(KovDrwDimType_Length);
    if (IsHole(geometry[0])) types.Append(KovDrwDimType_Diameter);
    return types;
  }
  // One or two pieces of geometry are supported; none, or three and more, give no type.
  if (geometry.size() != 2) return types;
  KovMathVector a, b;
  bool planarA = false, planarB = false;
  if (!DirectionOf(geometry[0], a, planarA) || !DirectionOf(geometry[1], b, planarB)) return types;
  // The length of a cross product is |a||b| times the sine of the angle, so scaling the limit by
  // both lengths makes the test independent of size. Opposite directions such as (0,0,1) and
  // (0,0,-1) give zero and count as parallel.
  const bool parallel =
      a.Norm() > 0.0 && b.Norm() > 0.0 && (a ^ b).Norm() < 1e-9 * a.Norm() * b.Norm();
  if (parallel) {
    types.Append(KovDrwDimType_Distance);
  } else if (planarA == planarB) {
    // Two lines at right angles, or two planes whose normals cross, get an angle; both directions
    // must be of the same kind.
    types.Append(KovDrwDimType_Angle);
  }
  return types;
}

KovQuickDimCmdExtNew::Step KovQuickDimCmdExtNew::Keep() const {
  // A step holds only the tail indices of the two chains, not the lists, so saving one costs
  // little however long the run gets.
  return {_run.selectionsTail, _run.createdTail, _run.first, _run.second,
          _run.firstIndex,     _run.current,     _run.placed};
}

namespace {
// The values of a chain from its first link to `tail`.
template <class T, class L>
std::vector<T> Unchain(const std::vector<L>& links, int tail) {
  std::vector<T> values;
  // Each link names the one before it and -1 ends the chain, so the values come out last first and
  // are reversed afterwards.
  for (int at = tail; at >= 0; at = links[static_cast<std::size_t>(at)].before)
    values.push_back(links[static_cast<std::size_t>(at)].value);
  std::reverse(values.begin(), values.end());
  return values;
}
}  // namespace

void KovQuickDimCmdExtNew::Restore(const Step& step) {
  // The lists are rebuilt from the links, which are only ever appended to; an index saved in a
  // step therefore stays valid.
  _run.selections = Unchain<KovAnn3D2DSelection*>(_selectionLinks, step.selectionsTail);
  _run.created = Unchain<KovIDrwDimDimension_var>(_createdLinks, step.createdTail);
  _run.selectionsTail = step.selectionsTail;
  _run.createdTail = step.createdTail;
  _run.first = step.first;
  _run.second = step.second;
  _run.firstIndex = step.firstIndex;
  _run.current = step.current;
  _run.placed = step.placed;
}

void KovQuickDimCmdExtNew::AddSelection(KovAnn3D2DSelection* record) {
  // After picks A and B, undoing B sets the tail back to 0. A new pick C is then stored at index 2
  // with 0 before it, giving the chain A, C while B stays in the array unused.
  _selectionLinks.push_back({record, _run.selectionsTail});
  _run.selectionsTail = static_cast<int>(_selectionLinks.size()) - 1;
  _run.selections.push_back(record);
}

void KovQuickDimCmdExtNew::AddCreated(const KovIDrwDimDimension_var& dimension) {
  _createdLinks.push_back({dimension, _run.createdTail});
  _run.createdTail = static_cast<int>(_createdLinks.size()) - 1;
  _run.created.push_back(dimension);
}

void KovQuickDimCmdExtNew::RemoveCreated(const KovIDrwDimDimension_var& dimension) {
  const std::size_t before = _run.created.size();
  std::erase_if(_run.created, [&](const KovIDrwDimDimension_var& d) { return d == dimension; });
  // Nothing was removed, so the chain is left as it is.
  if (_run.created.size() == before) return;
  // The pending dimension, the last one made, is the one replaced: its link's predecessor is the
  // chain without it. Anything else starts a chain of its own.
  if (_run.created.size() + 1 == before && _run.createdTail >= 0 &&
      _createdLinks[static_cast<std::size_t>(_run.createdTail)].value == dimension) {
    // With D1, D2 and D2 removed, the tail goes back to D1's link. The link of D2 stays in place,
    // so a saved step that ends there still restores both.
    _run.createdTail = _createdLinks[static_cast<std::size_t>(_run.createdTail)].before;
    return;
  }
  std::vector<KovIDrwDimDimension_var> kept = std::move(_run.created);
  _run.created.clear();
  _run.createdTail = -1;
  // The kept dimensions get new links instead of edits to the old ones, because saved steps may
  // still pass through those.
  for (const KovIDrwDimDimension_var& d : kept) AddCreated(d);
}

void KovQuickDimCmdExtNew::SaveRun() {
  _done.push_back(Keep());
  // A new action starts another branch, so the steps that were undone can no longer be redone.
  _undone.clear();
}

void KovQuickDimCmdExtNew::UndoRun() {
  StepBetween(_done, _undone);
}

void KovQuickDimCmdExtNew::RedoRun() {
  StepBetween(_undone, _done);
}

// The run goes back to the last step of `from`, and the run as it was joins `to`.
void KovQuickDimCmdExtNew::StepBetween(std::vector<Step>& from, std::vector<Step>& to) {
  // With nothing to step to, the run and the manipulator stay as they are.
  if (from.empty()) return;
  EndManipulation();
  // The present run is kept before Restore overwrites it; this is what lets the opposite command
  // come back here.
  to.push_back(Keep());
  Restore(from.back());
  from.pop_back();
}

void KovQuickDimCmdExtNew::EndManipulation() {
  if (_manipAgent) _manipAgent->RequestDelayedDestruction();
  // Cleared after the request so that a second call does nothing, which matters because several
  // paths end the manipulation more than once.
  _manipAgent = nullptr;
}

void KovQuickDimCmdExtNew::StoreSelection(KovAnn3D2DSelection* record, bool hadPoint) {
  if (!record) return;
  // Ownership is taken here, whatever becomes of the record in the run.
  _records.push_back(record);
  AddSelection(record);
  const int count = static_cast<int>(_run.selections.size());
  // A two-pick dimension stays where it is; the pick starts the next one.
  if (count - _run.firstIndex + 1 > 2) {
    EndManipulation();
    _run.current = KovIDrwDimDimension_var();
    _run.placed = false;
    _run.firstIndex = count;
  }
  MakeDimension(hadPoint);
  SelectionProcessed();
}

void KovQuickDimCmdExtNew::MakeDimension(bool hadPoint) {
  const int count = static_cast<int>(_run.selections.size());
  const int n = count - _run.firstIndex + 1;
  std::vector<KovBaseUnknown*> geometry;
  // The two lists run in parallel: picks A and B give first = A, A and second = A, B.
  _run.first.clear();
  _run.second.clear();
  for (int k = 0; k < n; ++k) {
    KovAnn3D2DSelection* record =
        _run.selections[static_cast<std::size_t>(_run.firstIndex - 1 + k)];
    _run.first.push_back(_run.selections[static_cast<std::size_t>(_run.firstIndex - 1)]);
    _run.second.push_back(record);
    GeometryOf(record->GetElement(), geometry);
  }
  KovRawCollint types = TypesFor(geometry);
  int choice = 1;
  Virtual_FilterDimensionDefinition(types, choice);
  if (types.Size() == 0) return;
  // The hook may shorten the list or return a choice outside it; the choice counts from 1 and
  // falls back to the first type.
  if (choice < 1 || choice > types.Size()) choice = 1;
  // The view the library made when the set had none.
  if (!_view) FindView();
  KovMathPoint2D at = _run.selections.back()->GetPoint();
  double location[2] = {at.GetX(), at.GetY()};
  // With one pick already turned into a pending dimension, the second pick replaces it by one
  // built on both records.
  KovIDrwDimDimension_var replaced =
      HasPendingDimension() ? _run.current : KovIDrwDimDimension_var();
  KovIDrwDimDimension_var made = DimensionFactory(hadPoint ? location : nullptr, types[choice]);
  // The new dimension is made before the old one is destroyed, so a failed creation leaves the
  // pending one in place.
  if (!made) return;
  EndManipulation();
  if (replaced) {
    // Removed from the run before the new one is added, so the new link follows the predecessor
    // and not the dimension just destroyed.
    DestroyDimension(replaced);
    RemoveCreated(replaced);
  }
  _run.current = made;
  _run.placed = false;
  AddCreated(made);
  unsigned long long style = 0;
  Virtual_ManipAgentStyle(style);
  _manipAgent = ManipAgent_Create(made, style);
  if (_manipAgent) _manipAgent->Build();
}

void KovQuickDimCmdExtNew::MoveTo(const KovMathPoint2D& point) {
  KovMathPoint2D copy = point;
  Action_ApplyMove(&copy);
}

void KovQuickDimCmdExtNew::PlaceAt(const KovMathPoint2D& point) {
  if (!HasPendingDimension()) return;
  MoveTo(point);
  _run.placed = true;
  EndManipulation();
  std::vector<KovIDrwDimDimension_var> placed;
  // The alignment hooks get a copy that includes the dimension just placed, in order of creation.
  // A single dimension has nothing to line up with.
  for (const KovIDrwDimDimension_var& d : _run.created) placed.push_back(d);
  if (placed.size() > 1) {
    AlignOldStackedDimension(_mode, placed);
    AlignOldCumulatedDimension(_mode, placed);
  }
  // Must come before current is cleared, as it passes on the placed dimension.
  PutElemIntoCSO(_run.current.Get());
  // The next pick starts the next dimension.
  _run.current = KovIDrwDimDimension_var();
  _run.placed = false;
  // One past the last pick: after two picks it is 3, so the next pick gives 3 - 3 + 1 = 1 and
  // stands alone.
  _run.firstIndex = static_cast<int>(_run.selections.size()) + 1;
}

// ---- the hooks' defaults
// -------------------------------------------------------------------------

KovQuickDimSelectionEngineExt* KovQuickDimCmdExtNew::CreateSelectionEngine(KovCommand* father,
                                                                           const KovString& name,
                                                                           unsigned long style) {
  return new KovQuickDimSelectionEngineExt(father, name, style);
}

KovDialogAgent* KovQuickDimCmdExtNew::Create3PtsAmbiguityAgent() {
  return new KovHox3PtsAmbiguityAgent("_lineUpAgent", 0);
}

void KovQuickDimCmdExtNew::FillBodyList() {}

// Returns no dimension, in which case MakeDimension stops without touching the run's current one.
KovIDrwDimDimension_var KovQuickDimCmdExtNew::DimensionFactory(double*, KovDrwDimType) {
  return KovIDrwDimDimension_var();
}

KovDimAgentExt* KovQuickDimCmdExtNew::ManipAgent_Create(KovIDrwDimDimension_var,
                                                        unsigned long long) {
  return nullptr;
}

KovDimAgentExt* KovQuickDimCmdExtNew::ManipAgentSystem_Create(KovIDrwDimSystem_var) {
  return nullptr;
}

void KovQuickDimCmdExtNew::RebuildDimension(KovIDrwDimDimension_var) {}

void KovQuickDimCmdExtNew::DestroyDimension(KovIDrwDimDimension_var) {}

int KovQuickDimCmdExtNew::SelectionProcessed() {
  return 0;
}

void KovQuickDimCmdExtNew::PutElemIntoCSO(KovBaseUnknown*) {}

KovString KovQuickDimCmdExtNew::GetPreferenceName() {
  return "KovDbcDrawingSettings";
}

KovString KovQuickDimCmdExtNew::GetRepositoryName() {
  return "KovDbcDrawingSettings";
}

// Like the other Read methods here, it reports success without writing the output, so the caller
// has to initialise the value to the default it wants.
HRESULT KovQuickDimCmdExtNew::ReadAlignAutoFunnel(int&) {
  return S_OK;
}

HRESULT KovQuickDimCmdExtNew::ReadAlignCumulValues(int&) {
  return S_OK;
}

HRESULT KovQuickDimCmdExtNew::ReadAlignStackValues(int&) {
  return S_OK;
}

HRESULT KovQuickDimCmdExtNew::ReadDimLinePosAssoc(int&) {
  return S_OK;
}

HRESULT KovQuickDimCmdExtNew::ReadDimLinePosDist(double&) {
  return S_OK;
}

HRESULT KovQuickDimCmdExtNew::ReadLineUpEnds(int&) {
  return S_OK;
}

HRESULT KovQuickDimCmdExtNew::ReadSketcherMode(int&) {
  return S_OK;
}

HRESULT KovQuickDimCmdExtNew::AlignOldStackedDimension(
    KovDrwDimMode, const std::vector<KovIDrwDimDimension_var>&) {
  return S_OK;
}

HRESULT KovQuickDimCmdExtNew::AlignOldCumulatedDimension(
    KovDrwDimMode, const std::vector<KovIDrwDimDimension_var>&) {
  return S_OK;
}

void KovQuickDimCmdExtNew::Virtual_ManipAgentStyle(unsigned long long&) {}

void KovQuickDimCmdExtNew::Virtual_SelEngineStyle(unsigned long&) {}

void KovQuickDimCmdExtNew::Virtual_InitMeasuringMode(KovDrwDimMeasuringMode& mode,
                                                     KovDrwDimMeasuringMode& second) {
  mode = Default_LastSelectedSwitch;
  second = 3;
}

void KovQuickDimCmdExtNew::Virtual_FilterDimensionDefinition(KovRawCollint&, int&) {}

double KovQuickDimCmdExtNew::GetViewRatio() {
  return 1.0;
}

int KovQuickDimCmdExtNew::GetSettingsLocation() {
  return 0;
}

// The line moves across itself to pass through the point, the value slides along it to the point.
unsigned char KovQuickDimCmdExtNew::Action_ApplyMove(void* data) {
  auto* point = static_cast<KovMathPoint2D*>(data);
  kovhost::DraftingAnnotation* drafting = DraftingOf(_run.current.Get());
  KovMathPoint2D a, b, v, e1, e2;
  if (!point || !drafting || !drafting->GetDimensionLine(a, b, v) ||
      !drafting->GetExtensionOrigins(e1, e2))
    return 0;
  KovMathVector2D along = b - a;
  // A line of zero length has no direction to normalise, so the move is refused.
  if (along.SquareNorm() <= 0.0) return 0;
  along.Normalize();
  const KovMathVector2D across(-along.GetY(), along.GetX());
  // For a line from (0,0) to (10,0) and the point (4,5), the part across is (0,5). The line
  // becomes (0,5) to (10,5) and the value lands at (4,5); a point beyond an end puts the value
  // outside the line.
  const KovMathVector2D shift = across * ((*point - a) * across);
  const KovMathPoint2D na = a + shift, nb = b + shift;
  const KovMathPoint2D value = na + along * ((*point - na) * along);
  // The extension origins are passed back unchanged, so the dimension stays attached where it was
  // while its line moves.
  drafting->SetDimensionLines(na, nb, value, e1, e2);
  return 1;
}
