// The curvilinear dimension's picking engine: the classification of picks by the curve builder
// (cached for the element last judged), the two curve agents and their shared filter answer, the
// curve geometry made on the first piece and extended by the next ones, and the hand-over of each
// extension to the command as the dimension's new last selection.
#include "KovTPSCurvDimSelectionEngine.h"

#include "KovAgentSet.h"
#include "KovApplicationFrame.h"
#include "KovError.h"
#include "KovFrmEditor.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovIBuildPath.h"
#include "KovIPyxGeometry.h"
#include "KovIPyxGeometryServices.h"
#include "KovIPyxSetServices.h"
#include "KovIPyxTTRSServices.h"
#include "KovISpecObject.h"
#include "KovITPSContextServices.h"
#include "KovITPSCurveBuilder.h"
#include "KovITTRS.h"
#include "KovInstantiateComponent.h"
#include "KovListValKovString.h"
#include "KovSO.h"
#include "KovStateCommand.h"
#include "KovTPSAnn3D2DSelection.h"
#include "KovTPSCheck.h"
#include "KovTPSCurvDimCmd.h"
#include "KovTPSLists.h"
#include "KovTPSTTRSAgent.h"

using kovlib::ReleaseAndClear;

namespace {
constexpr KovDlgEngBehavior kCurveAgentBehavior = 0x800824;
constexpr KovDlgEngBehavior kFlexibleCurveBit = 1u << 2;
constexpr int kCurveGeometryType = 27;
constexpr int kAllRGEs = 1;
constexpr const char* kDefaultComponent = "KovTPSCreateCurveTest";
constexpr const char* kElectricalComponent = "KovElectricalTolerancingCurve";
constexpr const char* kFlexibleCurveType = "KovIFlexCurveBuild";

void ShowBusy() {
  if (KovApplicationFrame* frame = KovApplicationFrame::GetFrame()) frame->SetBusyCursor();
}

// A feature's update under the host's error handling: a host error is flushed, others go on.
void UpdateFeature(KovBaseUnknown* object) {
  KovVar<KovISpecObject> feature(object);
  if (!feature) return;
  try {
    feature->Update(nullptr);
  } catch (KovError& error) {
    (void)error;
  }
}

// The first path of an agent's value, or null.
KovPathElement* FirstPathOf(KovDialogAgent* agent) {
  // The result is borrowed from the agent's value list: no reference is added, so it is good only
  // while the agent keeps that value. Agents of another kind, or without values, give null.
  auto* pathAgent = dynamic_cast<KovPathElementAgent*>(agent);
  KovSO* values = pathAgent ? pathAgent->GetListOfValues() : nullptr;
  if (!values || values->GetSize() == 0) return nullptr;
  return dynamic_cast<KovPathElement*>((*values)[0]);
}
}  // namespace

KovTPSCurvDimSelectionEngine::KovTPSCurvDimSelectionEngine(KovCommand* father,
                                                           const KovString& name,
                                                           unsigned long style,
                                                           const char* componentName,
                                                           const KovMathPoint* point)
    : KovTPSQuickDimSelectionEngine(father, name, style, point),
      _componentName(componentName ? componentName : kDefaultComponent) {
  // The results of these service requests are not tested here; the methods that use a service test
  // its pointer first. The curve builder is different: without it no pick can be classified, so
  // curve mode is switched off and the filters leave the decision to the quick dimension's engine.
  KovPyxInstantiateComponent(KovPyxComponent_GeometryServices, IID_KovIPyxGeometryServices,
                             reinterpret_cast<void**>(&_geometryServices));
  KovPyxInstantiateComponent(KovPyxComponent_TTRSServices, IID_KovIPyxTTRSServices,
                             reinterpret_cast<void**>(&_ttrsServices));
  KovTPSInstantiateComponent(KovTPSComponent_ContextServices, IID_KovITPSContextServices,
                             reinterpret_cast<void**>(&_contextServices));
  KovPyxInstantiateComponent(KovPyxComponent_SetServices, IID_KovIPyxSetServices,
                             reinterpret_cast<void**>(&_setServices));
  if (FAILED(KovInstantiateComponent(_componentName.CastToCharPtr(), IID_KovITPSCurveBuilder,
                                     reinterpret_cast<void**>(&_builder))) ||
      !_builder)
    _curveMode = 0;
}

KovTPSCurvDimSelectionEngine::~KovTPSCurvDimSelectionEngine() {
  ReleaseAndClear(_geometryServices);
  ReleaseAndClear(_ttrsServices);
  ReleaseAndClear(_contextServices);
  ReleaseAndClear(_builder);
  ReleaseAndClear(_setServices);
  ReleaseAndClear(_curve);
  ReleaseAndClear(_curveTTRS);
  ReleaseAndClear(_cachedElement);
  kovlib::DestroyAgents(_curveAgent, _secondCurveAgent);
}

// A cancel of the designer also takes back the curve the picks built.
KovStatusChangeRC KovTPSCurvDimSelectionEngine::Cancel(KovCommand* from,
                                                       KovNotification* notification) {
  // The base handles the cancel first. The undo is then asked for only when a curve exists and the
  // notification is a state cancel of type 1.
  const KovStatusChangeRC answer = KovTPSQuickDimSelectionEngine::Cancel(from, notification);
  auto* stateCancel = dynamic_cast<KovStateCancelNotification*>(notification);
  if (_curve && stateCancel && stateCancel->GetType() == 1) ExecuteUndoAtEnd();
  return answer;
}

void* KovTPSCurvDimSelectionEngine::SendCommandSpecificObject(const char* key,
                                                              KovNotification* notification) {
  if (!key) return nullptr;
  if (std::string(key) == "KovITTRS") {
    // The curve's TTRS is handed out without an added reference. It is converted to KovBaseUnknown
    // before becoming a void pointer, so the receiver must cast it back to that same type.
    if (_curveTTRS) return static_cast<KovBaseUnknown*>(_curveTTRS);
    // The dimension is made on the picks themselves: no curve any more in this run.
    _curveMode = 0;
  }
  return KovTPSQuickDimSelectionEngine::SendCommandSpecificObject(key, notification);
}

// The flexible curve type is put ahead of the agent's usual types, whose own order is kept. The
// list counts from 1, hence the loop bounds. The added behavior bit is 4; the curve agents'
// 0x800824 already contains it, so the OR only makes a difference for agents coming from
// CreatePathElementAgent.
void KovTPSCurvDimSelectionEngine::AddFlexibleCurveTypes(KovTPSTTRSAgent* agent) {
  if (!agent) return;
  KovListValKovString types;
  KovTPSTTRSAgent::ObtainOrderedTypeList(types);
  KovListValKovString ordered;
  ordered.Append(KovString(kFlexibleCurveType));
  for (int i = 1; i <= types.Size(); ++i) ordered.Append(types[i]);
  agent->AddElementTypeList(ordered);
  agent->SetBehavior(agent->GetBehavior() | kFlexibleCurveBit);
}

KovPathElementAgent* KovTPSCurvDimSelectionEngine::CreatePathElementAgent(KovString name) {
  KovPathElementAgent* agent = KovTPSQuickDimSelectionEngine::CreatePathElementAgent(name);
  // Only the electrical builder widens the ordinary pick agent to flexible curves, while the
  // engine's own curve agents get them with any builder. The class test must precede the static
  // cast.
  if (agent && _componentName == kElectricalComponent && agent->IsAKindOf("KovTPSTTRSAgent"))
    AddFlexibleCurveTypes(static_cast<KovTPSTTRSAgent*>(agent));
  return agent;
}

// Asks the builder what the pick would give together with the pieces already taken: 0 if it cannot
// be built or judged, 1 if it builds with the flag unset, 2 if it builds with the flag set. The
// filters give these numbers their meaning, according to whether a curve exists.
int KovTPSCurvDimSelectionEngine::ClassifyPick(KovDialogAgent* agent) {
  KovPathElement* path = FirstPathOf(agent);
  KovBaseUnknown* element = path ? path->GetLeaf() : nullptr;
  if (!element || !_builder) return 0;
  // Filters can ask about the same element repeatedly, so the last verdict is reused, a 0
  // included. It holds only for the present list of pieces, which is why AddTTRSToCurve empties
  // the cache.
  if (_cachedElement && _cachedElement->IsEqual(element)) return _cachedClass;
  KovVar<KovSO> selection;
  selection.Attach(new KovSO());
  if (!selection) return 0;
  // The known pieces go in first and the candidate last, so the builder judges the whole chain and
  // not the pick alone.
  for (const KovBaseUnknown_var& known : _curvePaths) selection->AddElement(known.Get());
  selection->AddElement(path);
  unsigned char flag = 0;
  KovBaseUnknown* further = nullptr;
  const HRESULT built = _builder->BuildCurve(selection.Get(), flag, &further, 1);
  ReleaseAndClear(further);
  const int found = SUCCEEDED(built) ? (flag ? 2 : 1) : 0;
  // The reference is taken before the old one is dropped, and it keeps the element alive for the
  // next IsEqual.
  element->AddRef();
  ReleaseAndClear(_cachedElement);
  _cachedElement = element;
  _cachedClass = found;
  return found;
}

// The first piece must be of class 1, and once the curve exists a further piece must be of class
// 2: a pick of class 1 is accepted to start a curve but refused as an extension. The answer is
// stored only over a zero, so a yes left by FilterSelection is not overwritten by a no from here.
unsigned char KovTPSCurvDimSelectionEngine::CurveFilter(KovDialogAgent* agent, void*) {
  unsigned char answer = 0;
  if (_curveMode) {
    const int found = ClassifyPick(agent);
    answer = (_curve ? found == 2 : found == 1) ? 1 : 0;
  }
  // Handed to the second agent's filter, which answers it once.
  if (!_filterAnswer) _filterAnswer = answer;
  return answer;
}

unsigned char KovTPSCurvDimSelectionEngine::SecondCurveFilter(KovDialogAgent*, void*) {
  // Reading the answer also clears it, so one yes serves one question and cannot leak into the
  // next pick.
  const unsigned char answer = _filterAnswer;
  _filterAnswer = 0;
  return answer;
}

// Shares the picks with the curve agents. While no piece is taken, an element of class 0 is an
// ordinary pick and the base decides; one of class 1 is refused here because CurveFilter accepts
// it as the start of a curve. Class 2 passes if the base agrees. Once the curve exists the answer
// is always 0, leaving extensions to the curve agents.
unsigned char KovTPSCurvDimSelectionEngine::FilterSelection(KovDialogAgent* agent, void* data) {
  if (!_curveMode) return KovTPSQuickDimSelectionEngine::FilterSelection(agent, data);
  const int found = ClassifyPick(agent);
  unsigned char answer = 0;
  if (_curvePaths.empty() && found == 0)
    answer = KovTPSQuickDimSelectionEngine::FilterSelection(agent, data);
  else if (!_curve)
    answer = KovTPSQuickDimSelectionEngine::FilterSelection(agent, data) && found == 2 ? 1 : 0;
  _filterAnswer = answer;
  return answer;
}

unsigned char KovTPSCurvDimSelectionEngine::IndicationCond(void* data) {
  if (_curveMode && !_curveAgent) return 1;
  const unsigned char answer = KovTPSQuickDimSelectionEngine::IndicationCond(data);
  // An indication does not count while the curve agent holds a pick, so that pick is left to the
  // transition that runs CurveAction.
  if (_curveMode) return answer && !_curveAgent->IsOutputSet() ? 1 : 0;
  return answer;
}

KovTPSTTRSAgent* KovTPSCurvDimSelectionEngine::CreateCurveAgent(
    unsigned char (KovTPSCurvDimSelectionEngine::*filter)(KovDialogAgent*, void*)) {
  KovTPSTTRSAgent* agent = nullptr;
  KovTPSTTRSAgent::CreateTTRSAgent(agent, 1, nullptr);
  if (!agent) return nullptr;
  // The behavior is set before AddFlexibleCurveTypes, which reads it back and adds its bit to it.
  agent->SetBehavior(kCurveAgentBehavior);
  agent->SetFilter(Filter(filter));
  AddFlexibleCurveTypes(agent);
  return agent;
}

void KovTPSCurvDimSelectionEngine::AddSupplementaryAgentsAndTransitions(KovAgentSet* agents,
                                                                        KovDialogState* state) {
  if (!_curveMode || !agents || !state) return;
  KovTPSQuickDimSelectionEngine::AddSupplementaryAgentsAndTransitions(agents, state);
  _curveAgent = CreateCurveAgent(&KovTPSCurvDimSelectionEngine::CurveFilter);
  if (!KOV_CHECK_PTR(_curveAgent)) return;
  agents->AddDialogAgent(_curveAgent);
  // The transition returns to the same state, so pieces can be picked one after the other. Only
  // the first agent triggers it; the second joins the set with its own filter and no transition.
  AddTransition(state, state, IsOutputSetCondition(_curveAgent),
                Action(&KovTPSCurvDimSelectionEngine::CurveAction));
  _secondCurveAgent = CreateCurveAgent(&KovTPSCurvDimSelectionEngine::SecondCurveFilter);
  if (KOV_CHECK_PTR(_secondCurveAgent)) agents->AddDialogAgent(_secondCurveAgent);
}

unsigned char KovTPSCurvDimSelectionEngine::CurveAction(void*) {
  KovPathElement_var path(FirstPathOf(_curveAgent));
  // This must be read before AddTTRSToCurve, which creates the curve on the first piece: read
  // afterwards, the first piece would pass for an extension and no dimension would be started.
  const bool extended = _curve != nullptr;
  HRESULT added = E_FAIL;
  KovVar<KovITTRS> ttrs;
  if (path) ttrs = KovVar<KovITTRS>(path->GetLeaf());
  if (ttrs) added = AddTTRSToCurve(ttrs.Get());
  if (extended && SUCCEEDED(added) && _curveTTRS) {
    // An extension gets a record of the whole curve's TTRS, but with the point and info saved from
    // an earlier pick. The command copies the record into its last selection, so it is deleted
    // here whether or not it was accepted.
    KovAnn3D2DSelection* record = CreateSelection(
        KovBaseUnknown_var(static_cast<KovBaseUnknown*>(_curveTTRS)), &_savedPoint, _savedInfo, 0);
    if (auto* command = dynamic_cast<KovTPSCurvDimCmd*>(GetFather());
        command && record && record->IsAKindOf(KovTPSAnn3D2DSelection::ClassName()))
      command->AcceptCurveSelection(static_cast<KovTPSAnn3D2DSelection*>(record));
    delete record;
  } else if (!extended && SUCCEEDED(added) && _curveTTRS) {
    StartDimensionOnCurve(ttrs.Get());
  }
  // The agent is made ready for the next piece even when this one could not be added. The action
  // reports 1 as soon as a path was picked, whatever became of it.
  if (_curveAgent) _curveAgent->InitializeAcquisition();
  return path ? 1 : 0;
}

// No dimension exists before the curve does, and an extension goes on with the current one: the
// first piece starts it, as an ordinary pick of the curve's TTRS would.
void KovTPSCurvDimSelectionEngine::StartDimensionOnCurve(KovITTRS* ttrs) {
  auto* father = dynamic_cast<KovQuickDimCmdExtNew*>(GetFather());
  if (!father || !ttrs) return;
  father->SaveRun();
  // The point is kept because later extensions reuse it for their records.
  _savedPoint = _point2DInSheet;
  _savedInfo = 0;
  KovMathPoint2D point = _savedPoint;
  // The base version is called by name on purpose: this class's override would call AddTTRSToCurve
  // again and put the first piece into the curve twice.
  KovAnn3D2DSelection* record = KovTPSQuickDimSelectionEngine::CreateAndStoreSelection(
      KovBaseUnknown_var(static_cast<KovBaseUnknown*>(ttrs)), &point, 0);
  if (!record) return;
  ++_recordIndex;
  father->StoreSelection(record, false);
}

// Adds a piece in three steps: its TTRS joins the list, the paths of its geometry join those
// ClassifyPick shows the builder, and one TTRS is made over the whole list and passed to
// BuildCurve. After pieces A and B, the second call thus works on a TTRS of A and B, not of B
// alone.
HRESULT KovTPSCurvDimSelectionEngine::AddTTRSToCurve(KovITTRS* ttrs) {
  if (!ttrs || !_ttrsServices) return E_FAIL;
  ShowBusy();
  if (_contextServices) _contextServices->HighlightTTRS(ttrs, nullptr);
  _curveTTRSList.emplace_back(static_cast<KovBaseUnknown*>(ttrs));
  // The cached class was judged against the shorter chain and no longer holds: an element of class
  // 1 before the curve began may be of class 2 now.
  ReleaseAndClear(_cachedElement);
  _cachedClass = 0;
  KovIUnknownList* rges = nullptr;
  if (SUCCEEDED(_ttrsServices->GetRGEsOfTTRS(ttrs, kAllRGEs, &rges)) && rges) {
    KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
    // Paths are built relative to the active object, or to null when there is no current editor.
    KovPathElement* active = editor ? &editor->GetUIActiveObject() : nullptr;
    for (KovVar<IUnknown> item : kovlib::Items(rges)) {
      KovIBuildPath* build = nullptr;
      if (item) item->QueryInterface(IID_KovIBuildPath, reinterpret_cast<void**>(&build));
      KovPathElement* built = nullptr;
      if (build && SUCCEEDED(build->BuildPath(active, &built)) && built) {
        _curvePaths.emplace_back(static_cast<KovBaseUnknown*>(built));
        // The list entry holds its own reference, so the one received from BuildPath is dropped.
        built->Release();
      }
      ReleaseAndClear(build);
    }
    rges->Release();
  }
  KovITTRS* whole = nullptr;
  HRESULT hr = CreateTTRS(_curveTTRSList, &whole);
  if (SUCCEEDED(hr) && whole) hr = BuildCurve(whole);
  ReleaseAndClear(whole);
  return hr;
}

// Creates the curve on the first call and extends it on later ones. In both cases the TTRS must
// first pass the check for this builder, and a count of 0 is refused just like a failed check.
HRESULT KovTPSCurvDimSelectionEngine::BuildCurve(KovITTRS* ttrs) {
  if (!ttrs || !_geometryServices || !_ttrsServices || !_contextServices || !_setServices)
    return E_FAIL;
  ShowBusy();
  int count = 0;
  KovBaseUnknown* further = nullptr;
  const HRESULT checked =
      _ttrsServices->CheckCurveElement(ttrs, _componentName.CastToCharPtr(), count, &further, 1);
  ReleaseAndClear(further);
  if (FAILED(checked) || count == 0) return E_FAIL;
  if (!_curve) {
    KovBaseUnknown* context = nullptr;
    if (FAILED(_setServices->GetCurrentSet(&context, nullptr)) || !context) return E_FAIL;
    KovBaseUnknown* geometry = nullptr;
    HRESULT hr = E_FAIL;
    _geometryServices->CreateGeometry(kCurveGeometryType, ttrs, context,
                                      _componentName.CastToCharPtr(), &geometry);
    // CreateGeometry's return code is not read; what counts is whether the result offers the
    // geometry interface. Success further needs a TTRS for the new geometry, which is then
    // attached to the TTRS of the pieces.
    if (KovVar<KovIPyxGeometry> curve(geometry); curve) {
      ReleaseAndClear(_curveTTRS);
      if (SUCCEEDED(_geometryServices->GetGeometryTTRS(geometry, context, &_curveTTRS)) &&
          _curveTTRS) {
        _contextServices->AttachCurveTTRS(geometry, _curveTTRS, ttrs);
        hr = S_OK;
      }
      // The reference moves into _curve. Clearing the local pointer turns the release below into a
      // no-op; that release serves the case where the object was not usable geometry.
      _curve = geometry;
      geometry = nullptr;
    }
    ReleaseAndClear(geometry);
    context->Release();
    return hr;
  }
  KovVar<KovIPyxGeometry> curve(_curve);
  KovITTRSList* list = nullptr;
  if (!curve || !_curveTTRS || FAILED(KovCreateKovITTRSList(nullptr, &list)) || !list)
    return E_FAIL;
  // The geometry is given its new support and updated before the curve's TTRS is extended and
  // updated in turn. The objects themselves stay the same, so a dimension already made on
  // _curveTTRS keeps its element.
  list->Add(0, ttrs);
  curve->SetTTRS(list);
  list->Release();
  UpdateFeature(_curve);
  _curveTTRS->AddTTRS(ttrs);
  UpdateFeature(_curveTTRS);
  return S_OK;
}

// An ordinary pick in curve mode is also tried as a piece of the curve. Its point and info are
// remembered only if that worked, for the records of later extensions. The base stores the
// selection either way, so an element without a TTRS still counts as a normal pick.
KovAnn3D2DSelection* KovTPSCurvDimSelectionEngine::CreateAndStoreSelection(
    const KovBaseUnknown_var& element, KovMathPoint2D* point, KovAnnInfo info) {
  if (_curveMode) {
    KovVar<KovITTRS> ttrs(element.Get());
    if (SUCCEEDED(AddTTRSToCurve(ttrs.Get())) && point) {
      _savedPoint = *point;
      _savedInfo = info;
    }
  }
  return KovTPSQuickDimSelectionEngine::CreateAndStoreSelection(element, point, info);
}

// Once the curve has a TTRS it is the dimensioned element whichever pick is asked about, so the
// dimension measures the whole curve and not a single piece. The caller gets its own reference to
// release.
HRESULT KovTPSCurvDimSelectionEngine::GetDimensionnedElement(const KovBaseUnknown* element,
                                                             KovBaseUnknown*& out) {
  if (!_curveTTRS) return KovTPSQuickDimSelectionEngine::GetDimensionnedElement(element, out);
  out = static_cast<KovBaseUnknown*>(_curveTTRS);
  out->AddRef();
  return S_OK;
}
