// Creation of one annotation view from a pick or from the viewpoint.
#include "KovTPSCmdCreateView.h"

#include "KovDbcDisplayAreaToolbox.h"
#include "KovFrmEditor.h"
#include "KovGetEnv.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIBRepAccess.h"
#include "KovIDrwConnectorFeatureAccess.h"
#include "KovIMf3DAxisSystem.h"
#include "KovIPyxSetServices.h"
#include "KovIRGE.h"
#include "KovISketch.h"
#include "KovITPSContextServices.h"
#include "KovITPSEditorUIPyxInfraSettingAtt.h"
#include "KovITPSPlacementServices.h"
#include "KovITPSTTRSServices.h"
#include "KovITPSView.h"
#include "KovITTRS.h"
#include "KovInstantiateComponent.h"
#include "KovLine.h"
#include "KovListValKovString.h"
#include "KovMathTransformation.h"
#include "KovPathElementAgent.h"
#include "KovSurface.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "KovTPSPropTBToolbox.h"
#include "KovTPSPrsModeFilter.h"
#include "KovTPSTTRSAgent.h"
#include "KovTPSViewPlanes.h"
#include "KovTPSViewTypeTable.h"
#include "KovTPSViewpointAgent.h"
#include "KovTTRSServices.h"
#include "KovZuhEditorToolbox.h"
#include "KovZuhViewCreationToolbox.h"

// Makes one annotation view on a plane that comes either from picked geometry or, for the
// axonometric type, from a viewpoint agent. The stored view type, fixed at construction, decides
// which of the two agents BuildGraph puts into the only state. Both actions read their agent,
// reset it, find or create the set, and then go through CreateView, which keeps a reference to the
// result. That view and the set are what the two GetFeature and GetSet methods hand out, so these
// give nothing until an action has succeeded.
KOV_IMPLEMENT_CLASS(KovTPSCmdCreateView, KovTPSCmdCreationBase)

KovBaseUnknown* fctCreateKovTPSCmdCreateView(void* argument) {
  return new KovTPSCmdCreateView(static_cast<const KovString*>(argument));
}
KOV_COMMAND_ENTRY(CmdCreateView, KovTPSCmdCreateView);

using kovlib::DestroyAgent;
using kovlib::ReleaseAndClear;

namespace {
constexpr KovDlgEngBehavior kDModeBehavior = 0x800000;
constexpr KovDlgEngBehavior kPickBehavior = 0x800800;
constexpr KovDlgEngBehavior kOtherDocumentsBehavior = 0x200000;
constexpr int kGeometryAgentType = 24;
constexpr int kEdgeCellKind = 5;
}  // namespace

KovTPSCmdCreateView::KovTPSCmdCreateView(const KovString* argument)
    : KovTPSCmdCreationBase(KovTPSCmdModeCreateFromGeometry, KovCommandModeExclusive, 0),
      _viewType(kovlib::StoredTypeFromArgument(argument)) {
  SetResourceID("KovTPSCmdCreateView");
}

KovTPSCmdCreateView::KovTPSCmdCreateView(int storedType)
    : KovTPSCmdCreationBase(KovTPSCmdModeCreateFromGeometry, KovCommandModeExclusive, 0),
      _viewType(storedType) {}

KovTPSCmdCreateView::~KovTPSCmdCreateView() {
  ReleaseAndClear(_createdView);
  DestroyAgent(_geometryAgent);
  ReleaseAndClear(_ttrsList);
  DestroyAgent(_viewpointAgent);
  _set = nullptr;
}

KOV_RESOURCE_CHAIN(KovTPSCmdCreateView, "KovTPSCmdCreationBase")

void KovTPSCmdCreateView::BuildGraph() {
  _dModeAgent = new KovPathElementAgent("DModeAgent", "KovIPLMNavRepOccurrence", kDModeBehavior);
  _prsModeFilter = new KovTPSPrsModeFilter(0);
  // Agent and filter are optional here: if either allocation fails, the graph is still built
  // without them.
  if (_dModeAgent && _prsModeFilter) _dModeAgent->SetFilter(_prsModeFilter);

  KovDialogState* state = GetInitialState("SelectGeometryView");
  if (!KOV_CHECK_PTR(state)) return;

  // This type takes its plane from the viewpoint, so no geometry agent is made and _geometryAgent
  // stays null.
  if (_viewType == kovlib::kStoredAxonometricView) {
    _viewpointAgent = new KovTPSViewpointAgent();
    if (!KOV_CHECK_PTR(_viewpointAgent)) return;
    if (_dModeAgent) state->AddDialogAgent(_dModeAgent);
    state->AddDialogAgent(_viewpointAgent);
    AddTransition(state, nullptr, IsOutputSetCondition(_viewpointAgent),
                  Action(&KovTPSCmdCreateView::CreateViewFromViewpoint));
    return;
  }

  if (!CreateGeometryAgent()) return;
  if (_dModeAgent) state->AddDialogAgent(_dModeAgent);
  state->AddDialogAgent(_geometryAgent);
  AddTransition(state, nullptr, IsOutputSetCondition(_geometryAgent),
                Action(&KovTPSCmdCreateView::CreateViewFromGeometry));
}

bool KovTPSCmdCreateView::CreateGeometryAgent() {
  KovTPSTTRSAgent::CreateTTRSAgent(_geometryAgent, kGeometryAgentType, nullptr);
  if (!_geometryAgent) return false;
  AddCSOClient(_geometryAgent);
  _geometryAgent->SetBehavior(kPickBehavior);
  _geometryAgent->SetFilter(Filter(&KovTPSCmdCreateView::FilterGeometry));
  KovListValKovString types;
  // Wider than what is finally accepted: lines and surfaces are let in by type here and narrowed
  // down by FilterGeometry.
  for (const char* type :
       {"KovIMfPlane", "KovPlane", "KovIMf3DAxisSystem", "KovLine", "KovITPSPlane", "KovSurface"})
    types.Append(type);
  _geometryAgent->AddElementTypeList(types);
  _geometryAgent->SetBehavior(kOtherDocumentsBehavior);
  return true;
}

// The caller receives its own reference. Without a created view the output is left as it was, so
// it should be set to null before the call.
void KovTPSCmdCreateView::GetFeatureToUpdate(IUnknown** feature) {
  if (!feature || !_createdView) return;
  *feature = _createdView;
  _createdView->AddRef();
}

void KovTPSCmdCreateView::GetSetOfFeatureToUpdate(KovIPyxSet** set) {
  if (!set || !_set) return;
  _set->QueryInterface(IID_KovIPyxSet, reinterpret_cast<void**>(set));
}

namespace {

// Whether the modeler calls the surface a plane; an error of the query counts as no.
bool ModelerSaysPlane(KovSurface* surface) {
  try {
    return surface->IsATypeOf(KovPlaneTypeId) != 0;
  } catch (...) {
    // False does not refuse the pick by itself; FilterGeometry then goes on to test the canonical
    // form.
    return false;
  }
}

}  // namespace

unsigned char KovTPSCmdCreateView::FilterGeometry(KovDialogAgent*, void*) {
  if (!_geometryAgent) return 0;
  KovPathElement* path = _geometryAgent->GetValue();
  KovSO* values = _geometryAgent->GetListOfValues();
  // Nothing has been acquired yet, so there is nothing to refuse.
  if (!path || !values || values->GetSize() == 0) return 1;

  // A line passes only if it is carried by an edge cell whose support feature is a sketch. A line
  // of a sketch is accepted, while an edge supported by another kind of feature is refused.
  if (KovLine_var line = path->Search<KovLine>()) {
    KovIBRepAccess_var cell(line);
    if (!cell || !cell->TestKind(kEdgeCellKind)) return 0;
    KovBaseUnknown_var support;
    cell->GetSupportFeature(support.Out());
    return KovISketch_var(support) ? 1 : 0;
  }
  if (KovSurface_var surface = path->Search<KovSurface>()) {
    if (ModelerSaysPlane(surface.Get())) return 1;
    // A surface can be flat without being typed as a plane, such as a flat spline surface. Its
    // canonical form then is a plane, and the pick is accepted.
    KovSurface* canonical = nullptr;
    KovTTRSServices::CreateCanonicalSurface(surface.Get(), canonical, nullptr);
    KovVar<KovSurface> held;
    held.Attach(canonical);
    return KovPlane_var(held) ? 1 : 0;
  }
  // The other listed types, such as planes and axis systems, need no further test.
  return 1;
}

HRESULT KovTPSCmdCreateView::BuildTTRSList() {
  if (!_geometryAgent) return E_FAIL;
  KovSO* values = _geometryAgent->GetListOfValues();
  KovPathElement* path = _geometryAgent->GetValue();
  if (!values || values->GetSize() == 0 || !path) return E_FAIL;
  KovITTRS_var ttrs = path->Search<KovITTRS>();
  if (!ttrs) return E_FAIL;
  // The former list is dropped only once a new reference has been found, so a failed call leaves
  // it untouched.
  ReleaseAndClear(_ttrsList);
  if (FAILED(KovCreateKovITTRSList(nullptr, &_ttrsList)) || !_ttrsList) return E_FAIL;
  _ttrsList->Add(0, ttrs.Get());
  return S_OK;
}

// Reports two things: the return value tells whether a plane was found, and fromGeometry whether
// the caller may still adjust it. An axis system gives true and false, reference geometry gives
// true and true, and a failure gives false twice with the plane unchanged.
bool KovTPSCmdCreateView::PlaneFromPick(KovMathPlane& plane, bool& fromGeometry) {
  fromGeometry = false;
  if (FAILED(BuildTTRSList())) return false;
  KovITTRS* item = nullptr;
  if (FAILED(_ttrsList->GetItem(0, &item)) || !item) return false;
  KovVar<KovITTRS> ttrs;
  ttrs.Attach(item);

  // An axis system gives its own plane: final as it is, neither adjusted nor moved.
  if (kovlib::AxisSystemPlaneOfTTRS(_ttrsServices, ttrs.Get(), plane)) return true;
  // The reference geometry is the caller's to release.
  KovBaseUnknown_var reference;
  ttrs->GetReferenceGeometry(reference.Out());
  if (KovITTRSReferenceGeometry_var geometry{reference}) {
    KovMathPlane found;
    if (SUCCEEDED(geometry->GetPlane(found))) {
      plane = found;
      fromGeometry = true;
    }
  }
  return fromGeometry;
}

unsigned char KovTPSCmdCreateView::CreateViewFromGeometry(void*) {
  KovMathPlane plane;
  bool fromGeometry = false;
  PlaneFromPick(plane, fromGeometry);
  // Reset only after PlaneFromPick, which reads the path and the values from this agent.
  if (_geometryAgent) _geometryAgent->InitializeAcquisition();

  // Only planes from reference geometry are adjusted to the viewpoint. Setting the environment
  // variable, whatever its value, turns this off.
  if (fromGeometry && !KovGetEnv("TPS_ViewPlaneWithoutPointOfView")) {
    KovITPSViewGeometryServices* geometry = nullptr;
    if (SUCCEEDED(KovTPSInstantiateComponent(KovTPSComponent_ViewGeometry,
                                             IID_KovITPSViewGeometryServices,
                                             reinterpret_cast<void**>(&geometry))) &&
        KOV_CHECK_PTR(geometry)) {
      geometry->AdjustPlaneToViewpoint(plane, KovMathTransformation());
      geometry->Release();
    }
  }
  // Moves the origin within the plane to the point nearest the model's origin, so it does not
  // depend on where the geometry lies. For the plane z = 5 with its origin at (30, 40, 5), the new
  // origin is (0, 0, 5).
  if (fromGeometry) plane.SetOrigin(plane.Project(KovMathPoint(0.0, 0.0, 0.0)));

  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovBaseUnknown* context = nullptr;
  // Used only to learn whether a set is possible here; the object returned is released on both
  // paths, and the set itself is fetched below.
  if (!_setServices || FAILED(_setServices->GetCurrentSet(&context, editor))) {
    // No context for a set: the command ends with nothing made; the base's update finds nothing.
    if (context) context->Release();
    return 1;
  }
  if (context) context->Release();

  unsigned char created = 0;
  const HRESULT setFound = KovZuhEditorToolbox::RetrieveOrCreateSet(editor, _set, &created);
  if (!KOV_CHECK_PTR(SUCCEEDED(setFound) ? _set.Get() : nullptr)) return 0;

  // The default is to keep the references, which also holds when the settings cannot be reached.
  unsigned char keep = 1;
  KovITPSEditorUIPyxInfraSettingAtt* settings = nullptr;
  if (SUCCEEDED(KovInstantiateComponent("KovTPSEditorUIPyxInfraSettingCtrl",
                                        IID_KovITPSEditorUIPyxInfraSettingAtt,
                                        reinterpret_cast<void**>(&settings))) &&
      settings) {
    settings->GetKeepTTRSList(keep);
    settings->Release();
  }
  if (!keep && _ttrsList) {
    // Counted whether or not the services are there to release them.
    const auto surfaces = kovlib::Items(_ttrsList);
    if (_ttrsServices)
      for (KovVar<KovITTRS> ttrs : surfaces)
        if (ttrs) _ttrsServices->ReleaseTTRS(ttrs);
    // With the list gone, CreateView passes null to the toolbox and the view is made without
    // references.
    ReleaseAndClear(_ttrsList);
  }
  // A failed creation is logged, but the command still ends, as 1 is returned either way.
  KOV_CHECK(SUCCEEDED(CreateView(plane, created)));
  return 1;
}

HRESULT KovTPSCmdCreateView::CreateView(const KovMathPlane& plane, unsigned char created) {
  KOV_CHECK_D(!_createdView, "a view was already created");
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovITPSView_var view;
  // The stored type and the type the toolbox expects are numbered differently, so the value has to
  // be converted and not passed on as it is.
  const int creationType = kovlib::CreationTypeFromStored(_viewType);
  if (FAILED(
          KovZuhViewCreationToolbox::CreateView(editor, plane, creationType, 1, _ttrsList, view)))
    return E_UNEXPECTED;
  if (!view) return E_UNEXPECTED;
  // The command needs a reference of its own, because the smart pointer gives up its own on
  // return. The earlier view is released only when the new one is in hand.
  KovITPSView* kept = nullptr;
  if (FAILED(view->QueryInterface(IID_KovITPSView, reinterpret_cast<void**>(&kept))) || !kept)
    return E_UNEXPECTED;
  ReleaseAndClear(_createdView);
  _createdView = kept;
  if (created) KovTPSPropTBToolbox::UpdateTBDescriptions(editor);
  return S_OK;
}

unsigned char KovTPSCmdCreateView::CreateViewFromViewpoint(void*) {
  if (!_viewpointAgent) return 1;
  KovMathPlane plane;
  KovMathPoint eye(0.0, 0.0, 0.0), corner1(0.0, 0.0, 0.0), corner2(0.0, 0.0, 0.0);
  KovString name;
  // Everything is copied out of the agent before the reset on the next line. The two corners are
  // needed again after the view has been made.
  _viewpointAgent->RetrieveViewpointData(plane, eye, name, corner1, corner2);
  _viewpointAgent->InitializeAcquisition();

  unsigned char created = 0;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  const HRESULT setFound = KovZuhEditorToolbox::RetrieveOrCreateSet(editor, _set, &created);
  if (!KOV_CHECK_PTR(SUCCEEDED(setFound) ? _set.Get() : nullptr)) return 0;
  ReleaseAndClear(_ttrsList);  // an axonometric view has no reference
  KOV_CHECK(SUCCEEDED(CreateView(plane, created)));
  KovBaseUnknown_var view(_createdView);
  // Gives the view the display area spanned by the two corners, so this has to follow the
  // creation.
  KOV_CHECK(KovDbcDisplayAreaToolbox::SetReframeAreaFromTwoPoints(view, corner1, corner2) == 0);
  // Tested because CreateView may have failed, which the check above only logs.
  if (_createdView && _contextServices) _contextServices->HighlightObject(_createdView, 0);
  return 1;
}
