// Selection propagation on the command base: the four toggles, shown for the canonical kind of the
// picked element, and their actions, which hand the elements of the same canonicity or pattern to
// the geometry pick agent so that it is valued again with the whole selection.
#include "KovTPSCmdCreationBaseForPropagationSel.h"

#include "KovFrmEditor.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIPyxPropagationServices.h"
#include "KovIPyxSet.h"
#include "KovITPSView.h"
#include "KovIndicationAgent.h"
#include "KovInstantiateComponent.h"
#include "KovMathPlane.h"
#include "KovPathElement.h"
#include "KovSktCheckAgent.h"
#include "KovTPSCheck.h"
#include "KovTPSTTRSAgent.h"

// A pick reaches DoAction, which keeps the picked path in _pickedPath; the canonical kind of that
// path then selects which toggles stand in the current editor's SDO. The toggles are created in
// BuildGraph, so that must run before one can be shown. Pressing one runs its action, which calls
// Propagate to fill _propagationSO and value _ttrsAgent with it, then resets the toggle and shows
// the set for the kind again. _pickedPath is a counted reference, released when it is replaced and
// in the destructor.
KOV_IMPLEMENT_CLASS(KovTPSCmdCreationBaseForPropagationSel, KovTPSCmdCreationBase)

namespace {

constexpr KovDlgEngBehavior kCommandBehavior = 0x20000000000000ull;
constexpr KovDlgEngBehavior kToggleBehavior = 0x10;
constexpr int kCanonicityMode = 1;
constexpr int kPatternMode = 2;

// The caller owns the returned reference and must release it; null means the component could not
// be instantiated.
KovIPyxPropagationServices* PropagationServices() {
  KovIPyxPropagationServices* services = nullptr;
  if (FAILED(KovPyxInstantiateComponent(KovPyxComponent_Propagation, IID_KovIPyxPropagationServices,
                                        reinterpret_cast<void**>(&services))))
    return nullptr;
  return services;
}

}  // namespace

KovTPSCmdCreationBaseForPropagationSel::KovTPSCmdCreationBaseForPropagationSel(
    KovTPSCmdModeUtilisation mode, KovCommandMode commandMode, unsigned int flags)
    : KovTPSCmdCreationBase(mode, commandMode, flags) {
  SetResourceID("KovTPSCmdCreationBaseForPropagationSel");
  SetBehavior(kCommandBehavior);
}

KovTPSCmdCreationBaseForPropagationSel::KovTPSCmdCreationBaseForPropagationSel(
    KovBaseUnknown* edited, KovCommandMode commandMode)
    : KovTPSCmdCreationBase(edited, commandMode) {
  SetResourceID("KovTPSCmdCreationBaseForPropagationSel");
  SetBehavior(kCommandBehavior);
}

KovTPSCmdCreationBaseForPropagationSel::~KovTPSCmdCreationBaseForPropagationSel() {
  // The toggles leave the display set before they are destroyed, so that the set is not left
  // pointing at dead agents.
  RemoveSDOAgents(nullptr);
  // The list holds the addresses of the members, not their values, so that each member itself is
  // nulled once its agent is gone.
  for (KovSktCheckAgent** toggle :
       {&_canonicityAgent, &_cylinderPatternAgent, &_spherePatternAgent, &_threadPatternAgent}) {
    if (*toggle) KovSktAgentFactory::DestroyAgent(*toggle);
    *toggle = nullptr;
  }
  if (_pickedPath) _pickedPath->Release();
  _pickedPath = nullptr;
  _propagationSO.Empty();
}

KOV_RESOURCE_NAMES(KovTPSCmdCreationBaseForPropagationSel)

void KovTPSCmdCreationBaseForPropagationSel::BuildGraph() {
  if (IsAbandoned()) return;
  KovTPSCmdCreationBase::BuildGraph();
  // This command keeps the behaviour its constructor set.
  SetBehavior(kCommandBehavior);

  if (_indicationAgent) {
    // The plane of the active view as the view gives it, without the context transformation.
    KovMathPlane plane;
    KovITPSView* view = nullptr;
    // Without an active view the default-constructed plane is what the indication agent receives.
    if (_annotationSet && SUCCEEDED(_annotationSet->GetActiveView(&view)) && view)
      view->GetPlane(plane);
    if (view) view->Release();
    _indicationAgent->SetMathPlane(plane);
  }

  // In other modes no toggle is created, which is why the display code tests each pointer before
  // using it.
  const bool geometryAgents = _modeUtilisation == KovTPSCmdModeCreateFromGeometry ||
                              _modeUtilisation == KovTPSCmdModeAddLeader;
  if (!geometryAgents || !_initialState) return;
  struct Toggle {
    KovSktCheckAgent** agent;
    const char* name;
    unsigned char (KovTPSCmdCreationBaseForPropagationSel::*action)(void*);
  };
  const Toggle toggles[] = {
      {&_canonicityAgent, "CanonicityPropagationAgentResource",
       &KovTPSCmdCreationBaseForPropagationSel::OnCanonicityPropagationSelected},
      {&_cylinderPatternAgent, "PatternCylinderPropagationAgentResource",
       &KovTPSCmdCreationBaseForPropagationSel::OnPatternPropagationSelected},
      {&_spherePatternAgent, "PatternSpherePropagationAgentResource",
       &KovTPSCmdCreationBaseForPropagationSel::OnPatternPropagationSelected},
      {&_threadPatternAgent, "PatternCGThreadPropagationAgentResource",
       &KovTPSCmdCreationBaseForPropagationSel::OnPatternPropagationSelected}};
  for (const Toggle& toggle : toggles) {
    *toggle.agent = new KovSktCheckAgent(toggle.name, kToggleBehavior, 0);
    if (!KOV_CHECK_PTR(*toggle.agent)) continue;
    _initialState->AddDialogAgent(*toggle.agent);
    // The transition loops on the initial state, so pressing a toggle runs its action without
    // moving the command on.
    AddTransition(_initialState, _initialState, IsOutputSetCondition(*toggle.agent),
                  Action(toggle.action));
  }
}

unsigned char KovTPSCmdCreationBaseForPropagationSel::DoAction(void* data) {
  KovSO* values = _ttrsAgent ? _ttrsAgent->GetListOfValues() : nullptr;
  if (values && values->GetSize() >= 1) {
    KovPathElement* old = _ttrsAgent->GetTheOldPath();
    // The new path is referenced before the stored one is released: if both are the same object,
    // the reverse order could destroy it in between. With no old path, _pickedPath becomes null,
    // the kind is 0 and the toggles disappear.
    if (old) old->AddRef();
    if (_pickedPath) _pickedPath->Release();
    _pickedPath = old;
    RefreshForKind(KindOfPickedPath());
  }
  return KovTPSCmdCreationBase::DoAction(data);
}

// Returns 0 when there is no path or no service, which RefreshForKind takes as a request to show
// nothing.
int KovTPSCmdCreationBaseForPropagationSel::KindOfPickedPath() {
  int kind = 0;
  if (!_pickedPath) return kind;
  if (KovIPyxPropagationServices* services = PropagationServices()) {
    services->GetCanonicalKind(_pickedPath, kind);
    services->Release();
  }
  return kind;
}

void KovTPSCmdCreationBaseForPropagationSel::RefreshForKind(int kind) {
  switch (kind) {
    case 0:
      RemoveSDOAgents(nullptr);
      break;
    case 1:
      RefreshSDOAgentsCylinderCanonicity();
      break;
    case 2:
      RefreshSDOAgentsSphereCanonicity();
      break;
    case 6:
      RefreshSDOAgentsCGThreadCanonicity();
      break;
    // Kinds without a case of their own, 3 for example, get the canonicity toggle alone, while
    // kind 6 gets the thread toggle without it.
    default:
      RefreshSDOAgentsAllCanonicity();
      break;
  }
}

void KovTPSCmdCreationBaseForPropagationSel::ShowToggles(
    std::initializer_list<KovSktCheckAgent*> toggles) {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovSO* sdo = editor ? editor->GetSDO() : nullptr;
  if (!sdo) return;
  // The toggles of the previous kind go first: passing from kind 1 to kind 2 must drop the
  // cylinder toggle before the sphere one is added.
  RemoveSDOAgents(sdo);
  for (KovSktCheckAgent* toggle : toggles)
    if (toggle) sdo->AddElement(toggle, 1);
}

void KovTPSCmdCreationBaseForPropagationSel::RefreshSDOAgentsAllCanonicity() {
  ShowToggles({_canonicityAgent});
}
void KovTPSCmdCreationBaseForPropagationSel::RefreshSDOAgentsCylinderCanonicity() {
  ShowToggles({_canonicityAgent, _cylinderPatternAgent});
}
void KovTPSCmdCreationBaseForPropagationSel::RefreshSDOAgentsSphereCanonicity() {
  ShowToggles({_canonicityAgent, _spherePatternAgent});
}
void KovTPSCmdCreationBaseForPropagationSel::RefreshSDOAgentsCGThreadCanonicity() {
  ShowToggles({_threadPatternAgent});
}

// A null argument means the display set of the current editor; without an editor nothing happens.
void KovTPSCmdCreationBaseForPropagationSel::RemoveSDOAgents(KovSO* sdo) {
  if (!sdo) {
    KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
    sdo = editor ? editor->GetSDO() : nullptr;
  }
  if (!sdo) return;
  for (KovSktCheckAgent* toggle :
       {_cylinderPatternAgent, _spherePatternAgent, _canonicityAgent, _threadPatternAgent})
    if (toggle && sdo->IsInSO(toggle)) sdo->RemoveElement(toggle, 1);
}

void KovTPSCmdCreationBaseForPropagationSel::Propagate(int mode) {
  KovIPyxPropagationServices* services = PropagationServices();
  if (!_ttrsAgent || !_pickedPath || !services) {
    // The service may have been obtained even though the agent or the path is absent, so this
    // early exit has to release it too.
    if (services) services->Release();
    return;
  }
  _propagationSO.Empty();
  KovSO* listed = new KovSO();
  if (listed) {
    services->ListSimilarElements(_pickedPath, mode, listed);
    for (int i = 0; i < listed->GetSize(); ++i) {
      KovBaseUnknown* element = (*listed)[i];
      // Duplicates are judged by the service, not by pointer: a list A, B, A leaves A, B in
      // _propagationSO.
      bool known = false;
      for (int j = 0; j < _propagationSO.GetSize() && !known; ++j) {
        unsigned char same = 0;
        services->IsSameElement(element, _propagationSO[j], same);
        known = same != 0;
      }
      if (!known) _propagationSO.AddElement(element, 1);
    }
    listed->Release();
  }
  // The picked element itself is the agent's own value already.
  for (int j = _propagationSO.GetSize() - 1; j >= 0; --j) {
    // Walking down from the end keeps the remaining indices valid after a removal: with three
    // elements and a match at 1, the next index is 0 and nothing is skipped.
    unsigned char same = 0;
    services->IsSameElement(_propagationSO[j], _pickedPath, same);
    if (same) _propagationSO.RemoveElement(_propagationSO[j]);
  }
  services->Release();
  // Creation mode is 0 only while the canonicity selection is handed over and valued, and is put
  // to 1 afterwards whatever it was before. Pattern propagation leaves it alone.
  if (mode == kCanonicityMode) _ttrsAgent->SetCreationMode(0);
  _ttrsAgent->SetListOfValuesToSelect(&_propagationSO);
  _ttrsAgent->SetValuation();
  if (mode == kCanonicityMode) _ttrsAgent->SetCreationMode(1);
}

unsigned char KovTPSCmdCreationBaseForPropagationSel::OnCanonicityPropagationSelected(void*) {
  if (!_ttrsAgent || !_pickedPath) return 1;
  Propagate(kCanonicityMode);
  if (_canonicityAgent) {
    // The toggle is cleared and made ready for a new acquisition, so that it can be pressed again
    // for the same or a later pick.
    _canonicityAgent->SetState(0);
    _canonicityAgent->InitializeAcquisition();
  }
  RefreshForKind(KindOfPickedPath());
  return 1;
}

unsigned char KovTPSCmdCreationBaseForPropagationSel::OnPatternPropagationSelected(void*) {
  if (!_ttrsAgent || !_pickedPath) return 1;
  Propagate(kPatternMode);
  // Three toggles share this action and it is not told which one was pressed, so it resets them
  // all.
  for (KovSktCheckAgent* toggle : {_cylinderPatternAgent, _spherePatternAgent, _threadPatternAgent})
    if (toggle) {
      toggle->SetState(0);
      toggle->InitializeAcquisition();
    }
  RefreshForKind(KindOfPickedPath());
  return 1;
}
