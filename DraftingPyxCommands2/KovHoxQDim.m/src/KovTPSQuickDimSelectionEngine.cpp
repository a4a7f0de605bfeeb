// The quick dimension commands' picking engine: TTRS picks with their undo and redo, the TTRS of
// the current dimension, the selection records made by the dimension services, the product agent
// that switches a visualised representation to design mode, and the depth of a 3D pick.
#include "KovTPSQuickDimSelectionEngine.h"

#include "KovAgentSet.h"
#include "KovError.h"
#include "KovFrmEditor.h"
#include "KovGetEnv.h"
#include "KovGraphicElementIntersection.h"
#include "KovHoxReferences.h"
#include "KovISpecObject.h"
#include "KovITPSContextServices.h"
#include "KovITPSDimensionSemantics.h"
#include "KovITPSEditorUIPyxSettingAtt.h"
#include "KovITTRS.h"
#include "KovITTRSFactory.h"
#include "KovInstantiateComponent.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovSO.h"
#include "KovTPSAnn3D2DSelection.h"
#include "KovTPSCheck.h"
#include "KovTPSPrsModeFilter.h"
#include "KovTPSTTRSAgent.h"

using kovlib::ReleaseAndClear;

namespace {
constexpr KovDlgEngBehavior kTTRSAgentBehavior = 0x800824;
constexpr KovDlgEngBehavior kProductAgentBehavior = 0x800000;
constexpr double kSectionOffsetLimit = 1e-06;
constexpr int kSectionView = 9;
constexpr int kSectionCutView = 10;

// Attach makes the returned holder the owner of the instantiated reference, so callers release
// nothing but must test the holder, which is null when the services could not be made.
KovVar<KovITPSContextServices> ContextServices() {
  KovVar<KovITPSContextServices> services;
  services.Attach(kovlib::Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices));
  return services;
}

// Updates a feature under the host's error handling: a host error is flushed, others go on.
void UpdateFeature(KovISpecObject* feature) {
  try {
    feature->Update(nullptr);
  } catch (KovError& error) {
    (void)error;
  }
}
}  // namespace

KovTPSQuickDimSelectionEngine::KovTPSQuickDimSelectionEngine(KovCommand* father,
                                                             const KovString& name,
                                                             unsigned long style,
                                                             const KovMathPoint* point)
    : KovQuickDimSelectionEngineExt(father, name, style) {
  KovTPSInstantiateComponent(KovTPSComponent_DimensionSemantics, IID_KovITPSDimensionSemantics,
                             reinterpret_cast<void**>(&_semantics));
  if (point) SetSelectedPoint(*point);
  // The working view's plane and the agents' geometry lie in different frames. This transformation
  // carries the plane to the indication agent, and its inverse brings picked points back. Without
  // the services it stays as its default constructor left it.
  _transformation = new KovMathTransformation();
  if (KovVar<KovITPSContextServices> services = ContextServices(); services && _transformation)
    services->GetTransformation(*_transformation);
}

// The transformation was made with plain new and is deleted, whereas the interface pointers are
// counted references that the engine holds and must give back.
KovTPSQuickDimSelectionEngine::~KovTPSQuickDimSelectionEngine() {
  delete _transformation;
  ReleaseAndClear(_semantics);
  ReleaseAndClear(_lastSelectedTTRS);
  ReleaseAndClear(_dimensionTTRS);
  ReleaseAndClear(_productFilter);
  kovlib::DestroyAgent(_productAgent);
}

// Ends the dimension by program: the indication agent receives the point (0, 0) of its plane and
// is then marked as valued. The value must be set first, as in SetSelectedPoint, so that whatever
// reacts to the valuation reads the new point.
void KovTPSQuickDimSelectionEngine::EndDimensionCmd() {
  if (!_indicationAgent) return;
  _indicationAgent->SetValue(KovMathPoint2D(0.0, 0.0));
  _indicationAgent->SetValuation();
}

void* KovTPSQuickDimSelectionEngine::SendCommandSpecificObject(const char* key,
                                                               KovNotification* notification) {
  // The test must come before the string is built, because constructing a std::string from a null
  // pointer is undefined.
  if (!KOV_CHECK_PTR_D(key, "")) return nullptr;
  const std::string asked(key);
  if (asked == "KovITTRS") {
    // The index counts from 1, so equality with the size means the dimension's first pick is also
    // the latest one and its TTRS serves as it is. With a later pick present, a combined TTRS is
    // built. Both pointers are cast to KovBaseUnknown before becoming void*, the type a receiver
    // must cast back to. They stay owned by the engine, so a receiver that keeps one needs its own
    // reference.
    if (_firstSelectionIndex == static_cast<int>(_selectedElements.size()))
      return static_cast<KovBaseUnknown*>(_lastSelectedTTRS);
    return static_cast<KovBaseUnknown*>(CreateTTRSFromTTRSs());
  }
  if (asked == "KovMathPoint2DInSheet") return &_point2DInSheet;
  // Both point answers are addresses of members, valid only while the engine lives. This one is
  // null until SetSelectedPoint has run.
  if (asked == "SelectingPoint") return _pointSet ? &_selectedPoint : nullptr;
  return KovQuickDimSelectionEngineExt::SendCommandSpecificObject(key, notification);
}

KovITTRS* KovTPSQuickDimSelectionEngine::CreateTTRSFromTTRSs() {
  // The previous combined TTRS is released on each call, even when no new one can be made, so a
  // pointer obtained from an earlier call must not be used afterwards without a reference of its
  // own.
  ReleaseAndClear(_dimensionTTRS);
  const int count = static_cast<int>(_selectedElements.size());
  if (_firstSelectionIndex < 1 || _firstSelectionIndex > count) return nullptr;
  std::vector<KovBaseUnknown_var> list;
  auto take = [&](const KovBaseUnknown_var& element) {
    if (KovVar<KovITTRS>(element.Get())) list.push_back(element);
  };
  // Only the first pick of the dimension and the latest one are combined. With three elements and
  // index 1, entries 0 and 2 are taken and entry 1 is skipped; with index 3, entry 2 is taken
  // alone. Elements that are not a TTRS are dropped, and an empty list makes CreateTTRS fail.
  take(_selectedElements[static_cast<std::size_t>(_firstSelectionIndex - 1)]);
  if (count > _firstSelectionIndex) take(_selectedElements.back());
  KovITTRS* made = nullptr;
  if (FAILED(CreateTTRS(list, &made))) {
    // A TTRS handed out with a failure is not kept, and not leaked either.
    ReleaseAndClear(made);
    return nullptr;
  }
  _dimensionTTRS = made;
  return _dimensionTTRS;
}

HRESULT KovTPSQuickDimSelectionEngine::CreateTTRS(const std::vector<KovBaseUnknown_var>& list,
                                                  KovITTRS** ttrs) {
  // Cleared before any test, so that after a failure the caller finds either null or a TTRS it
  // must release.
  if (ttrs) *ttrs = nullptr;
  KovVar<KovITPSContextServices> services = ContextServices();
  if (list.empty() || !services || !ttrs) return E_FAIL;
  KovITTRSFactory* factory = nullptr;
  KovIRGEFactory* rgeFactory = nullptr;
  KovBaseUnknown* product = nullptr;
  int flag = 1;
  HRESULT hr = E_FAIL;
  if (SUCCEEDED(services->GetTTRSFactory(KovFrmEditor::GetCurrentEditor(), 0, &factory, &rgeFactory,
                                         &product, flag)) &&
      factory) {
    KovListValKovBaseUnknown_var components;
    for (const KovBaseUnknown_var& element : list) components.Append(element);
    if (SUCCEEDED(factory->CreateTTRSFromList(components, ttrs, 0)) && *ttrs) {
      // A TTRS that is not also a KovISpecObject leaves the result at E_FAIL although the pointer
      // is already set; the caller then has to release it.
      if (KovVar<KovISpecObject> feature(*ttrs); feature) {
        // A KovError raised by the update is absorbed, so S_OK tells that the TTRS exists, not
        // that its update succeeded.
        UpdateFeature(feature.Get());
        hr = S_OK;
      }
    }
  }
  ReleaseAndClear(factory);
  ReleaseAndClear(rgeFactory);
  ReleaseAndClear(product);
  return hr;
}

void KovTPSQuickDimSelectionEngine::BuildGraph() {
  KovQuickDimSelectionEngineExt::BuildGraph();
  if (!_indicationAgent) return;
  KovMathPlane plane;
  // Without a plane the agent keeps the one it had.
  if (FAILED(GetPlaneOfWorkingView(_workingView.Get(), plane))) return;
  _indicationAgent->SetMathPlane(_transformation ? *_transformation * plane : plane);
}

// Undo and redo work as two stacks. After picks A and B, an undo moves B to _undone and leaves A;
// a redo moves B back to the end. The order matters, since CreateTTRSFromTTRSs reads the last
// element as the latest pick. The base method runs even when nothing was moved.
unsigned char KovTPSQuickDimSelectionEngine::BeforeUndoCleanSelection(void* data) {
  if (!_selectedElements.empty() && _selectedElements.back()) {
    _undone.push_back(_selectedElements.back());
    _selectedElements.pop_back();
  }
  return KovQuickDimSelectionEngineExt::BeforeUndoCleanSelection(data);
}

unsigned char KovTPSQuickDimSelectionEngine::BeforeRedoRestoreSelection(void* data) {
  if (!_undone.empty() && _undone.back()) {
    _selectedElements.push_back(_undone.back());
    _undone.pop_back();
  }
  return KovQuickDimSelectionEngineExt::BeforeRedoRestoreSelection(data);
}

void KovTPSQuickDimSelectionEngine::RestoreHighlightForSelectedElement() {
  KovQuickDimSelectionEngineExt::RestoreHighlightForSelectedElement();
  KovVar<KovITPSContextServices> services = ContextServices();
  if (!services) return;
  for (const KovBaseUnknown_var& element : _selectedElements)
    if (KovVar<KovITTRS> ttrs(element.Get()); ttrs) services->HighlightTTRS(ttrs.Get(), nullptr);
}

// Neither this method nor CreateIntersection yields anything, so the engine itself offers no
// picking of intersections.
KovDialogAgent* KovTPSQuickDimSelectionEngine::CreateIntersectionAgent(const KovString&) {
  return nullptr;
}

// The name is used only by the fallback agent; the TTRS agent is created without it.
KovPathElementAgent* KovTPSQuickDimSelectionEngine::CreatePathElementAgent(KovString name) {
  KovTPSTTRSAgent* agent = nullptr;
  KovTPSTTRSAgent::CreateTTRSAgent(agent, 1, nullptr);
  if (agent) {
    AddCSOClient(agent);
    agent->SetBehavior(kTTRSAgentBehavior);
    return agent;
  }
  // Nothing can be picked without the TTRS agent.
  auto* none = new KovPathElementAgent(name);
  if (none) none->AddElementType("KovTPSNoObject");
  return none;
}

unsigned char KovTPSQuickDimSelectionEngine::FilterSelection(KovDialogAgent*, void*) {
  return _selectionFlag;
}

KovIView_var KovTPSQuickDimSelectionEngine::FindViewAndElementPath(KovSO* selection,
                                                                   KovPathElement** path) {
  if (!KOV_CHECK_PTR_D(selection, "") || !KOV_CHECK_PTR_D(path, "") ||
      !KOV_CHECK_PTR_D(_semantics, ""))
    return KovIView_var();
  KovIView_var view;
  if (FAILED(_semantics->GetWorkingView(view.Out())) || !KOV_CHECK_PTR(view.Get()))
    return KovIView_var();
  KovPathElement* first =
      selection->GetSize() > 0 ? dynamic_cast<KovPathElement*>((*selection)[0]) : nullptr;
  // When the first selected object is not a path, the view is still returned and *path is left
  // untouched, so the caller must set it to null beforehand.
  if (!KOV_CHECK_PTR_D(first, "")) return view;
  // The caller receives its own reference to the path and has to release it.
  first->AddRef();
  *path = first;
  // The first graphic intersection found along the path gives the depth of the pick; later ones
  // are ignored.
  for (int i = 0; i < first->GetSize(); ++i) {
    auto* hit = dynamic_cast<KovGraphicElementIntersection*>((*first)[i]);
    if (!hit) continue;
    KovMathPoint point = hit->GetPoint();
    // The hit is brought back to the frame of the working view. If the transformation is a pure
    // shift of 100 along x, a hit at x = 130 becomes x = 30.
    if (_transformation) point = _transformation->Inverse() * point;
    SetSelectedPoint(point);
    break;
  }
  return view;
}

KovBaseUnknown_var KovTPSQuickDimSelectionEngine::CreateIntersection() {
  return KovBaseUnknown_var();
}

KovAnn3D2DSelection* KovTPSQuickDimSelectionEngine::CreateAndStoreSelection(
    const KovBaseUnknown_var& element, KovMathPoint2D* point, KovAnnInfo info) {
  ReleaseAndClear(_lastSelectedTTRS);
  KovVar<KovITTRS> ttrs(element.Get());
  if (!ttrs) return nullptr;
  // Detach hands the holder's reference to the member, so no further AddRef is needed and the next
  // ReleaseAndClear balances it.
  _lastSelectedTTRS = ttrs.Detach();
  // The element is stored before its record is made, so a null result does not mean the list is
  // unchanged. An element that is not a TTRS never gets this far, but the last TTRS has already
  // been cleared.
  _selectedElements.push_back(element);
  return CreateSelection(element, point, info, _recordIndex);
}

KovAnn3D2DSelection* KovTPSQuickDimSelectionEngine::CreateSelection(
    const KovBaseUnknown_var& element, KovMathPoint2D* point, KovAnnInfo info, int index) {
  if (!element || !point || !_semantics || !_workingView) return nullptr;
  KovMathPlane plane;
  GetPlaneOfWorkingView(_workingView.Get(), plane);
  KovBaseUnknown* dimensioned = nullptr;
  // GetDimensionnedElement adds a reference, which is given back once the record has been
  // requested.
  if (FAILED(GetDimensionnedElement(element.Get(), dimensioned)) || !dimensioned) return nullptr;
  KovAnn3D2DSelection* record = nullptr;
  _semantics->CreateSelectionRecord(dimensioned, index, point, _workingView.Get(), plane, info,
                                    &record, _recordOption);
  dimensioned->Release();
  return record;
}

// A null view stands for the current working view, asked of the semantics. The semantics are
// required even when a view is given. Callers should use the plane only after S_OK.
HRESULT KovTPSQuickDimSelectionEngine::GetPlaneOfWorkingView(KovIView* view, KovMathPlane& plane) {
  if (!KOV_CHECK_PTR_D(_semantics, "")) return E_UNEXPECTED;
  KovIView_var used(view);
  if (!used && FAILED(_semantics->GetWorkingView(used.Out()))) return E_FAIL;
  KovIViewSupport_var support;
  if (!used || FAILED(used->GetSupport(support.Out())) || !support) return E_FAIL;
  return SUCCEEDED(support->GetPlane(plane)) ? S_OK : E_FAIL;
}

KovString KovTPSQuickDimSelectionEngine::GetRepositoryName() {
  return "KovTPSEditor";
}

void KovTPSQuickDimSelectionEngine::AddSupplementaryAgentsAndTransitions(KovAgentSet*,
                                                                         KovDialogState* state) {
  if (!state) return;
  _productAgent =
      new KovPathElementAgent("DModeAgent", "KovIPLMNavRepOccurrence", kProductAgentBehavior);
  if (!KOV_CHECK_PTR(_productAgent)) return;
  // The filter takes its mode from GetMinimumWorkingMode at this moment, and is attached before
  // the agent joins the state.
  _productFilter = new KovTPSPrsModeFilter(GetMinimumWorkingMode());
  if (_productFilter) _productAgent->SetFilter(_productFilter);
  state->AddDialogAgent(_productAgent);
  AddCSOClient(_productAgent);
}

unsigned char KovTPSQuickDimSelectionEngine::Condition_WarningDlgBox(void*) {
  return 0;
}

unsigned char KovTPSQuickDimSelectionEngine::Action_CreateObjects(void*) {
  _objectsToCreate.clear();
  return 1;
}

// S_OK is returned even without settings, and value is then left as it was, so the caller must
// give it a default. Otherwise the setting is inverted: 1 gives 0, and anything else gives 1.
HRESULT KovTPSQuickDimSelectionEngine::ReadDimCircle(int& value) {
  KovVar<KovITPSEditorUIPyxSettingAtt> settings;
  if (FAILED(KovInstantiateComponent("KovTPSEditorUIPyxSettingCtrl",
                                     IID_KovITPSEditorUIPyxSettingAtt,
                                     reinterpret_cast<void**>(settings.Out()))) ||
      !settings)
    return S_OK;
  int circle = 1;
  settings->GetDimCircle(circle);
  value = circle == 1 ? 0 : 1;
  return S_OK;
}

void KovTPSQuickDimSelectionEngine::SetSelectedPoint(const KovMathPoint& point) {
  _selectedPoint = point;
  // Must be set before AnnotationOffset is called, which otherwise takes its z argument as a given
  // offset instead of measuring the point.
  _pointSet = 1;
  unsigned char computed = 0;
  AnnotationOffset(_planeOffset, computed);
  KovMathPlane plane;
  if (FAILED(GetPlaneOfWorkingView(_workingView.Get(), plane)) || !_indicationAgent) return;
  // The plane through the point, parallel to the working view: the pick is an indication there.
  plane.SetOrigin(plane.GetOrigin() + KovMathVector(plane.GetNormal()) * _planeOffset);
  _indicationAgent->SetMathPlane(_transformation ? *_transformation * plane : plane);
  // The parameters are computed on the untransformed plane, in the frame of the point, while the
  // agent receives the transformed plane.
  _indicationAgent->SetValue(plane.GetParams(plane.Project(point)));
  _indicationAgent->SetValuation();
}

HRESULT KovTPSQuickDimSelectionEngine::AnnotationOffset(double& z, unsigned char& computed) {
  KovMathPlane plane;
  if (FAILED(GetPlaneOfWorkingView(_workingView.Get(), plane))) return E_FAIL;
  // Without a point, z is an input: it is stored as the offset and computed is not touched.
  // Callers therefore set computed to 0 first to tell the two cases apart.
  if (!_pointSet) {
    _planeOffset = z;
    return S_OK;
  }
  computed = 1;
  // The signed distance along a unit normal. For origin (0, 0, 10), normal (0, 0, 1) and point (3,
  // 4, 15), the difference (3, 4, 5) gives z = 5; a point below the plane gives a negative z.
  z = (_selectedPoint - plane.GetOrigin()) * KovMathVector(plane.GetNormal());
  if (!KOV_CHECK_PTR_D(_semantics, "")) return S_OK;
  KovIView_var working;
  int type = 0;
  if (!KOV_CHECK_D(SUCCEEDED(_semantics->GetWorkingView(working.Out())) && working &&
                       SUCCEEDED(working->GetViewType(type)),
                   ""))
    return S_OK;
  const bool keep = type == kSectionCutView || (type == kSectionView && z > kSectionOffsetLimit) ||
                    KovGetEnv("Wox_Disable_Set_Dim_Z") != nullptr;
  if (!keep) _planeOffset = z;
  return S_OK;
}

// The dimensioned element is the picked element itself, returned with an added reference that the
// caller releases. A null element gives E_FAIL and a null out.
HRESULT KovTPSQuickDimSelectionEngine::GetDimensionnedElement(const KovBaseUnknown* element,
                                                              KovBaseUnknown*& out) {
  out = const_cast<KovBaseUnknown*>(element);
  if (!out) return E_FAIL;
  out->AddRef();
  return S_OK;
}

int KovTPSQuickDimSelectionEngine::GetMinimumWorkingMode() {
  return 1;
}
