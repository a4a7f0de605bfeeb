// The invert-normal command: the selected views that may be inverted, each turned over by the
// view geometry services and handed to the editor's update management.
#include "KovTPSCmdInvertNormal.h"

#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIFwlChangeViewSupport.h"
#include "KovIPyxSet.h"
#include "KovITPSPlacementServices.h"
#include "KovITPSSet.h"
#include "KovITPSView.h"
#include "KovITPSViewModelServices.h"
#include "KovInstantiateComponent.h"
#include "KovPathElementAgent.h"
#include "KovTPSCheck.h"
#include "KovTPSUIResourcesServices.h"
#include "KovTzvToolbox.h"

// The path agent is fed from the current selection and its filter lets the selection through as
// soon as one view can be inverted. The single transition then runs InvertNormals, which puts each
// view through the same IsViewInvertible test again, because an accepted selection may still hold
// views that must be skipped. The transition leads to no further state, so one accepted selection
// is one run of the command.
KOV_IMPLEMENT_CLASS(KovTPSCmdInvertNormal, KovStateCommand)

KovBaseUnknown* fctCreateKovTPSCmdInvertNormal(void*) {
  return new KovTPSCmdInvertNormal();
}
KOV_COMMAND_ENTRY(CmdInvertNormal, KovTPSCmdInvertNormal);

namespace {
constexpr KovDlgEngBehavior kViewsBehavior = 0x840800;

// The view at the leaf of a value of the agent, or null.
KovBaseUnknown* LeafOf(KovBaseUnknown* value) {
  auto* path = dynamic_cast<KovPathElement*>(value);
  return path && path->GetSize() > 0 ? path->GetLeaf() : nullptr;
}
}  // namespace

KovTPSCmdInvertNormal::KovTPSCmdInvertNormal()
    : KovStateCommand("InvertNormal", KovCommandModeExclusive) {}

KovTPSCmdInvertNormal::~KovTPSCmdInvertNormal() {
  kovlib::DestroyAgent(_viewAgent);
}

KOV_RESOURCE_CHAIN(KovTPSCmdInvertNormal)

void KovTPSCmdInvertNormal::BuildGraph() {
  // A graph built a second time would otherwise lose the agent still held from the first.
  kovlib::DestroyAgent(_viewAgent);
  _viewAgent = new KovPathElementAgent("TPSViewAgent", "KovITPSView", kViewsBehavior);
  if (!KOV_CHECK_PTR(_viewAgent)) return;
  AddCSOClient(_viewAgent);
  _viewAgent->SetFilter(Filter(&KovTPSCmdInvertNormal::FilterInvertibleViews));
  KovDialogState* state = GetInitialState("SelectionState");
  if (!KOV_CHECK_PTR(state)) return;
  state->AddDialogAgent(_viewAgent);
  AddTransition(state, nullptr, IsOutputSetCondition(_viewAgent),
                Action(&KovTPSCmdInvertNormal::InvertNormals));
}

bool KovTPSCmdInvertNormal::IsViewInvertible(KovBaseUnknown* view) {
  if (!view) return false;
  if (!KovTzvToolbox::IsPyxContextValid(KovFrmEditor::GetCurrentEditor(), view)) return false;
  // A view without the adapter counts as modifiable.
  if (KovIFwlChangeViewSupport_var support{view}) {
    // Starts at zero, so an adapter that writes no answer makes the view count as not modifiable.
    unsigned char modifiable = 0;
    support->IsModifiable(&modifiable);
    if (!modifiable) return false;
  }
  KovITPSViewModelServices* models = nullptr;
  if (FAILED(KovInstantiateComponent("KovTPSViewModelServices", IID_KovITPSViewModelServices,
                                     reinterpret_cast<void**>(&models))) ||
      !models)
    return false;
  // A lock answer that writes nothing counts as locked.
  unsigned char locked = 1;
  models->IsViewLocked(KovITPSView_var(view), locked);
  // Given back before the answer is returned; the failed instantiation has already left above.
  models->Release();
  return !locked;
}

// One invertible view is enough: with two locked views followed by a free one, the loop passes
// over the first two and returns 1 at the third. Values that are not paths are skipped.
unsigned char KovTPSCmdInvertNormal::FilterInvertibleViews(KovDialogAgent*, void*) {
  if (!KOV_CHECK_PTR(_viewAgent)) return 0;
  KovSO* values = _viewAgent->GetListOfValues();
  if (!KOV_CHECK_PTR(values)) return 0;
  for (int i = 0; i < values->GetSize(); ++i) {
    KovBaseUnknown* value = (*values)[i];
    if (!KOV_CHECK_PTR_D(dynamic_cast<KovPathElement*>(value), "a value that is no path")) continue;
    if (IsViewInvertible(LeafOf(value))) return 1;
  }
  return 0;
}

unsigned char KovTPSCmdInvertNormal::InvertNormals(void*) {
  if (!KOV_CHECK_PTR(_viewAgent)) return 0;
  KovSO* values = _viewAgent->GetListOfValues();
  if (!KOV_CHECK_PTR(values)) return 0;
  KovITPSViewGeometryServices* geometry =
      kovlib::Instantiate<KovITPSViewGeometryServices>(KovTPSComponent_ViewGeometry);
  KOV_CHECK_PTR(geometry);
  KovTPSUIResourcesServices* ui = KovTPSUIResourcesServices::GetEditorUIServices();
  KOV_CHECK_PTR(ui);
  // Both services are needed before any view is touched, so no view is inverted without the means
  // to manage its update.
  if (geometry && ui) {
    for (int i = 0; i < values->GetSize(); ++i) {
      KovBaseUnknown* value = (*values)[i];
      if (!KOV_CHECK_PTR_D(dynamic_cast<KovPathElement*>(value), "a value that is no path"))
        continue;
      KovITPSView_var view(LeafOf(value));
      if (!KOV_CHECK_PTR_D(view.Get(), "a value that is no view")) continue;
      // The filter vouches for one view of the selection, not for this one.
      if (!IsViewInvertible(view)) continue;
      // The inversion comes before the set is looked up: a view whose set cannot be had is still
      // turned over, and misses just the update management.
      geometry->InvertViewNormal(view);
      KovVar<KovITPSSet> owning;
      if (!KOV_CHECK(SUCCEEDED(view->GetSet(owning.Out())))) continue;
      KovIPyxSet_var set(owning.Get());
      // Without a set there is nothing to manage the update in.
      if (!KOV_CHECK_PTR_D(set.Get(), "a view without set")) continue;
      KovTPSUIResourcesServices::UpdateManagement(ui, view, set);
    }
  }
  // Tested one by one, since either service may have been obtained without the other.
  if (geometry) geometry->Release();
  if (ui) KovTPSUIResourcesServices::FreeEditorUIServices(ui);
  // Done after the loop, which reads its values from the agent.
  _viewAgent->InitializeAcquisition();
  return 1;
}
