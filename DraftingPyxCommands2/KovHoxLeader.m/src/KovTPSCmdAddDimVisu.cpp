// A dimension visualisation at a leader's end: the annotation first, then the element the leader
// builder accepts as that end; a refusal is told to the designer and still ends the command.
#include "KovTPSCmdAddDimVisu.h"

#include "KovApplicationFrame.h"
#include "KovDlgNotify.h"
#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIDrwLeader.h"
#include "KovITPS.h"
#include "KovITPSContextServices.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITTRS.h"
#include "KovListValKovString.h"
#include "KovMsgCatalog.h"
#include "KovPathElement.h"
#include "KovPathElementAgent.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "KovTPSPrsModeFilter.h"
#include "KovTPSTTRSAgent.h"

// Runs a two-step dialog: the first pick stores an annotation, the second an element that the
// leader builder judges while the pick is still being filtered. The object that check hands back
// stays in _extremity, and the closing action builds from it without reading the agent again. The
// order therefore matters: an end is refused while no annotation is held, and the action can only
// use what the last filter call left.
KOV_IMPLEMENT_CLASS(KovTPSCmdAddDimVisu, KovTPSCmdCreationBase)

KovBaseUnknown* fctCreateKovTPSCmdAddDimVisu(void*) {
  return new KovTPSCmdAddDimVisu();
}
KOV_COMMAND_ENTRY(CmdAddDimVisu, KovTPSCmdAddDimVisu);

using kovlib::DestroyAgent;
using kovlib::DestroyAgents;
using kovlib::ReleaseAndClear;

namespace {
constexpr KovDlgEngBehavior kAnnotationBehavior = 0x800810;
constexpr KovDlgEngBehavior kExtremityBehavior = 0x801030;
constexpr KovDlgEngBehavior kDModeBehavior = 0x800000;
constexpr unsigned int kRefusalStyle = 0x8000200;
constexpr const char* kCatalog = "KovTPSCmdAddDimVisu";
}  // namespace

KovTPSCmdAddDimVisu::KovTPSCmdAddDimVisu()
    : KovTPSCmdCreationBase(KovTPSCmdModeNoPick, KovCommandModeExclusive, 0) {
  SetResourceID("KovTPSCmdAddDimVisu");
}

KovTPSCmdAddDimVisu::KovTPSCmdAddDimVisu(KovIDftLeader* leader, KovCommandMode mode)
    : KovTPSCmdCreationBase(KovTPSCmdModeNoPick, mode, 0) {
  SetResourceID("KovTPSCmdAddDimVisu");
  // The command takes its own reference on the leader, given back in the destructor. With the
  // default constructor the field is not set here, and creation passes it on as it stands.
  if (leader) {
    _menuLeader = leader;
    _menuLeader->AddRef();
  }
}

KovTPSCmdAddDimVisu::~KovTPSCmdAddDimVisu() {
  DestroyAgents(_tpsAgent, _extremityAgent);
  ReleaseAndClear(_pickedTPS);
  ReleaseAndClear(_menuLeader);
  ReleaseAndClear(_extremity);
  ReleaseAndClear(_prsModeFilter);
}

KOV_RESOURCE_CHAIN(KovTPSCmdAddDimVisu, "KovTPSCmdCreationBase")

void KovTPSCmdAddDimVisu::BuildGraph() {
  // The old agent goes before a new one is made, so building the graph again does not pile up
  // agents.
  DestroyAgent(_tpsAgent);
  _tpsAgent = new KovPathElementAgent("TPSSelectionAgent", "KovITPS", kAnnotationBehavior);
  if (!KOV_CHECK_PTR(_tpsAgent)) return;
  _tpsAgent->SetFilter(
      Filter(&KovTPSCmdAddDimVisu::FilterAnnotation, static_cast<KovDialogAgent*>(_tpsAgent)));
  AddCSOClient(_tpsAgent);

  DestroyAgent(_extremityAgent);
  _extremityAgent =
      new KovPathElementAgent("ExtremityAgent", "KovIDrwMarkupable", kExtremityBehavior);
  if (!KOV_CHECK_PTR(_extremityAgent)) return;
  KovListValKovString types;
  // The list counts from 1, so three types are read at 1, 2 and 3, and are added in the order
  // obtained. If the list cannot be had, the agent keeps just the type given to its constructor.
  if (SUCCEEDED(KovTPSTTRSAgent::ObtainOrderedTypeList(types)))
    for (int i = 1; i <= types.Size(); ++i)
      _extremityAgent->AddElementType(types[i].CastToCharPtr());

  DestroyAgent(_dModeAgent);
  _dModeAgent = new KovPathElementAgent("DModeAgent", "KovIPLMNavRepOccurrence", kDModeBehavior);
  ReleaseAndClear(_prsModeFilter);
  _prsModeFilter = new KovTPSPrsModeFilter(0);
  // This agent is optional: without it the graph is still built, whereas a missing annotation or
  // extremity agent stops the build.
  if (_dModeAgent && _prsModeFilter) _dModeAgent->SetFilter(_prsModeFilter);

  _extremityAgent->SetFilter(
      Filter(&KovTPSCmdAddDimVisu::FilterExtremity, static_cast<KovDialogAgent*>(_extremityAgent)));

  KovDialogState* initial = GetInitialState("InitialStateForAddDimVisu");
  if (!KOV_CHECK_PTR(initial)) return;
  initial->AddDialogAgent(_tpsAgent);
  // Despite its name, _initialState holds the second state, entered once an annotation is picked;
  // the local `initial` is the first.
  _initialState = AddDialogState("SecondStateForAddDimVisu");
  if (!KOV_CHECK_PTR(_initialState)) return;
  if (_dModeAgent) _initialState->AddDialogAgent(_dModeAgent);
  _initialState->AddDialogAgent(_extremityAgent);

  AddTransition(initial, _initialState, IsOutputSetCondition(_tpsAgent),
                Action(&KovTPSCmdAddDimVisu::TakeAnnotation));
  // The null target state ends the command after the action. No transition waits on _dModeAgent,
  // so its output alone does not move the dialog on.
  AddTransition(_initialState, nullptr, IsOutputSetCondition(_extremityAgent),
                Action(&KovTPSCmdAddDimVisu::CreateDimensionVisu));
  EnableExitByClickInEmptySpace(_initialState, 0);
}

// An annotation the designer may change and that is no automatic default annotation.
unsigned char KovTPSCmdAddDimVisu::FilterAnnotation(KovDialogAgent* agent, void* data) {
  // The tests stop at the first failure: a modifiable annotation that is an automatic default
  // passes the first two and still gives 0.
  return FilterUIActiveObject(agent, data) && FilterModifiable(agent, data) &&
                 !FilterDefAnnotAuto(agent, data)
             ? 1
             : 0;
}

unsigned char KovTPSCmdAddDimVisu::FilterExtremity(KovDialogAgent* agent, void* data) {
  // What an earlier hover or refused pick found never stands for this pick.
  ReleaseAndClear(_extremity);
  if (!_extremityAgent || !_leaderBuilder) return 0;
  if (!FilterUIActiveObject(agent, data)) return 0;
  KovPathElement* path = _extremityAgent->GetValue();
  if (!path) return 1;
  // The leader builder judges an end for an annotation: without one there is nothing to judge.
  if (!_pickedTPS) return 0;
  KovBaseUnknown* object = nullptr;
  const HRESULT hr = _leaderBuilder->CanCreateDimensionVisu(path, _pickedTPS, 0, &object);
  // No AddRef here: the reference handed out passes to _extremity, and ReleaseAndClear ends it. It
  // is stored even when the check fails, and the next filter call drops it.
  _extremity = object;
  return SUCCEEDED(hr) ? 1 : 0;
}

unsigned char KovTPSCmdAddDimVisu::TakeAnnotation(void*) {
  if (!_tpsAgent) return 0;
  KovPathElement* path = _tpsAgent->GetValue();
  if (!path) return 1;
  // Clearing first means a path without a KovITPS leaves _pickedTPS null, and FilterExtremity then
  // refuses each end picked.
  ReleaseAndClear(_pickedTPS);
  KovBaseUnknown* element = path->Search(IID_KovITPS);
  if (element) {
    // The query gives _pickedTPS a reference of its own, so the one from the search can be
    // released.
    element->QueryInterface(IID_KovITPS, reinterpret_cast<void**>(&_pickedTPS));
    element->Release();
  }
  return 1;
}

unsigned char KovTPSCmdAddDimVisu::CreateDimensionVisu(void*) {
  if (!_extremity || !_contextServices) return 0;
  KovIUnknownList* elements = nullptr;
  KovBaseUnknown* feature = nullptr;
  KovITTRS_var ttrs(_extremity);
  // Turns true only if the elements are obtained, a builder exists and the creation succeeds. If
  // GetDimensionElements fails, for example, it stays false, the refusal is shown and the method
  // still returns 1.
  bool created = false;
  if (SUCCEEDED(_contextServices->GetDimensionElements(
          ttrs.Get(), &elements, KovFrmEditor::GetCurrentEditor(), &feature)) &&
      _leaderBuilder) {
    KovBaseUnknown* visualisation = nullptr;
    created = SUCCEEDED(_leaderBuilder->CreateDimensionVisu(_pickedTPS, feature, elements,
                                                            &visualisation, _menuLeader));
    ReleaseAndClear(visualisation);
  }
  // Released outside the success branch, so that outputs filled before a failure are given back
  // too.
  ReleaseAndClear(feature);
  ReleaseAndClear(elements);
  if (!created) ShowRefusal();
  return 1;
}

void KovTPSCmdAddDimVisu::ShowRefusal() {
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  // Without a frame there is no parent window, so the refusal goes unshown.
  if (!frame) return;
  auto* notice = new KovDlgNotify(frame->GetMainWindow(), "NoDimVisuCreation", kRefusalStyle);
  if (!KOV_CHECK_PTR(notice)) return;
  notice->DisplayBlocked(KovMsgCatalog::BuildMessage(kCatalog, "NoDimVisuCreationMessage"),
                         KovMsgCatalog::BuildMessage(kCatalog, "NoDimVisuCreationTitle"));
  // The dialog is not deleted here directly; it is asked to go later, once this call is over.
  notice->RequestDelayedDestruction();
}
