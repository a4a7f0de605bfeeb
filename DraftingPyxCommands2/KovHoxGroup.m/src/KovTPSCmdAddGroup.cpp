// The automatic and the manual group commands. The automatic one hands the selection to the
// host's grouping service and records what it made as one undo step; the manual one drives the
// group window pick after pick, each addition against the annotation added before it.
#include "KovTPSCmdAddGroup.h"

#include "KovDftModelToolbox.h"
#include "KovDlgDialog.h"
#include "KovFrmEditor.h"
#include "KovHoxAssociativity.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIDftAnnotDuplicator.h"
#include "KovIDrwAnnotation.h"
#include "KovIDrwDimDimension.h"
#include "KovIPyxAutoGrouping.h"
#include "KovIPyxDrawable.h"
#include "KovITPS.h"
#include "KovITPSView.h"
#include "KovITTRS.h"
#include "KovInstantiateComponent.h"
#include "KovPathElement.h"
#include "KovPathElementAgent.h"
#include "KovSO.h"
#include "KovTPSAnnotGroupWnd.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "KovUndo.h"

// Runs the two group commands, one in a single pass and one as a dialogue. The automatic command
// does all its work in Activate: it collects the annotations, has the service compute and create
// the group, and requests its own destruction. The manual command is a graph of two states: the
// first takes the reference, the second loops over further annotations until the window is closed.
// Its loop passes _reference from pick to pick, while _referenceView and _referenceTTRS stay those
// of the first reference and hold all later picks to the same view and surface.
KOV_IMPLEMENT_CLASS(KovTPSCmdAddAutoGroupTPS, KovCommand)
KOV_IMPLEMENT_CLASS(KovTPSCmdAddManuGroupTPS, KovTPSCmdCreationBase)

KovBaseUnknown* fctCreateKovTPSCmdAddAutoGroupTPS(void*) {
  return new KovTPSCmdAddAutoGroupTPS();
}
KovBaseUnknown* fctCreateKovTPSCmdAddManuGroupTPS(void*) {
  return new KovTPSCmdAddManuGroupTPS();
}
KOV_COMMAND_ENTRY(CmdAddAutoGroup, KovTPSCmdAddAutoGroupTPS);
KOV_COMMAND_ENTRY(CmdAddManuGroup, KovTPSCmdAddManuGroupTPS);

namespace {
using kovlib::FirstTTRS;
using kovlib::SameObject;
constexpr KovDlgEngBehavior kReferenceBehavior = 0x800810;
constexpr KovDlgEngBehavior kAnnotationBehavior = 0x801030;

}  // namespace

// ---- the automatic group -------------------------------------------------------------------

KovTPSCmdAddAutoGroupTPS::KovTPSCmdAddAutoGroupTPS()
    : KovCommand("KovTPSCmdAddAutoGroupTPS", KovCommandModeExclusive) {
  // The pointer is not tested here; the uses below test it, so without the service the command
  // creates nothing and still ends normally.
  KovPyxInstantiateComponent(KovPyxComponent_AutomaticGrouping, IID_KovIPyxAutoGrouping,
                             reinterpret_cast<void**>(&_grouping));
}

KovTPSCmdAddAutoGroupTPS::~KovTPSCmdAddAutoGroupTPS() {
  _undoCommand = nullptr;
  kovlib::ReleaseAndClear(_grouping);
}

KovStatusChangeRC KovTPSCmdAddAutoGroupTPS::Activate(KovCommand*, KovNotification*) {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (cso) {
    // 1.
    KovITPSList* list = nullptr;
    cso->InitElementList();
    while (KovBaseUnknown* element = cso->NextElement()) {
      // A selected element is either a path, in which the annotation is searched, or the
      // annotation itself. Whatever yields no annotation ends up as an empty tps and is skipped.
      auto* path = dynamic_cast<KovPathElement*>(element);
      KovVar<KovIDrwAnnotation> annotation =
          path ? path->FindElement<KovIDrwAnnotation>() : KovVar<KovIDrwAnnotation>(element);
      KovITPS_var tps(annotation.Get());
      // The list starts null and is passed by address, so the service can supply it. If it is
      // still null after the loop, nothing was collected and no group is attempted.
      if (_grouping && tps) _grouping->AddTPS(tps.Get(), &list, 0);
    }
    // 2.
    if (list) {
      KovITPSList* group = nullptr;
      if (_grouping && SUCCEEDED(_grouping->ComputeGroup(list, &group)) && group)
        _grouping->ApplyGroup(group);
      // Called even when no group was computed: CreateGroup refuses null itself.
      CreateGroup(group);
      kovlib::ReleaseAndClear(group);
      kovlib::ReleaseAndClear(list);
    }
  }
  // 3.
  RequestDelayedDestruction();
  return 0;
}

HRESULT KovTPSCmdAddAutoGroupTPS::CreateGroup(KovITPSList* group) {
  // 1.
  int count = 0;
  // One annotation alone makes no group, so a count of 0 or 1 fails before any transaction is
  // opened.
  if (!group || !_grouping || FAILED(group->GetCount(&count)) || count < 2) return E_FAIL;
  // 2.
  const unsigned int transaction = KovAfrNewTransaction("KovTPSCmdAddAutoGroupTPS");
  // The commit below follows whether or not the creation succeeded, so a failure does not leave
  // the transaction open. The service's result is kept and returned at the end.
  const HRESULT result = _grouping->CreateGroup(group);
  KovAfrCommitTransaction(transaction);
  // 3.
  if (KovAfrIsEmptyTransaction(transaction)) {
    KovUndoCommand* undo =
        KovUndoCommand::Create("NoUndoTitle", nullptr, OmbUndoRedoContext(), true);
    if (undo) {
      undo->SetExclusive(0);
      undo->AddTransaction(transaction);
      _undoCommand = undo;
    }
  }
  return result;
}

// ---- the manual group ----------------------------------------------------------------------

KovTPSCmdAddManuGroupTPS::KovTPSCmdAddManuGroupTPS()
    : KovTPSCmdCreationBase(KovTPSCmdModeCreateFromGeometry, KovCommandModeExclusive, 0) {
  SetResourceID("KovTPSCmdAddManuGroupTPS");
}

KovTPSCmdAddManuGroupTPS::~KovTPSCmdAddManuGroupTPS() {
  kovlib::DestroyAgents(_referenceAgent, _annotationAgent);
  // The window is hidden before it is destroyed. It exists only if an annotation was picked after
  // the reference, since CreatePanel is called from that action.
  if (_window) {
    _window->SetVisibility(KovDlgHide);
    kovlib::DestroyAgent(_window);
  }
  kovlib::DestroyAgents(_panelAgent);
  kovlib::ReleaseAndClear(_reference);
  kovlib::ReleaseAndClear(_referenceView);
  kovlib::ReleaseAndClear(_referenceTTRS);
}

KOV_RESOURCE_CHAIN(KovTPSCmdAddManuGroupTPS, "KovTPSCmdCreationBase")

void KovTPSCmdAddManuGroupTPS::BuildGraph() {
  // 1.
  _referenceAgent = new KovPathElementAgent("TPSSelectionAgent", "KovITPS", kReferenceBehavior);
  if (!KOV_CHECK_PTR(_referenceAgent)) return;
  AddCSOClient(_referenceAgent);
  // 2.
  _annotationAgent =
      new KovPathElementAgent("ExtremityAgent", "KovITPSDrawable", kAnnotationBehavior);
  if (!KOV_CHECK_PTR(_annotationAgent)) return;
  _annotationAgent->SetFilter(Filter(&KovTPSCmdAddManuGroupTPS::FilterAnnotation, nullptr));
  // 3. and 4.
  KovDialogState* initial = GetInitialState("InitialStateForAddGroup");
  // Despite its name this member holds the second state, in which annotations are added. The state
  // the command starts in is the local `initial`.
  _initialState = AddDialogState("SecondStateForAddGroup");
  if (!KOV_CHECK_PTR(initial) || !KOV_CHECK_PTR(_initialState)) return;
  initial->AddDialogAgent(_referenceAgent);
  _initialState->AddDialogAgent(_annotationAgent);
  // This agent is not fed by a pick: OnPanelClosed accepts it, which fires the last transition
  // below and so turns the closing of the window into an event of the graph.
  _panelAgent = new KovDialogAgent("AgentPanel", 0, KovCommandModeUndefined);
  if (!KOV_CHECK_PTR(_panelAgent)) return;
  _initialState->AddDialogAgent(_panelAgent);
  EnableExitByClickInEmptySpace(_initialState, 0);
  // 5.
  AddTransition(initial, _initialState, IsOutputSetCondition(_referenceAgent),
                Action(&KovTPSCmdAddManuGroupTPS::ActionSelectReference));
  // The state leads back to itself, so any number of annotations can be added. The action re-arms
  // the agent at its end; otherwise its old value would still satisfy the condition.
  AddTransition(_initialState, _initialState, IsOutputSetCondition(_annotationAgent),
                Action(&KovTPSCmdAddManuGroupTPS::ActionAddAnnotationToGroup));
  AddTransition(_initialState, nullptr, IsOutputSetCondition(_panelAgent));
}

// Sets the reference together with the view and the first TTRS that belong to it. The new drawable
// is counted before the old one is released, so setting the same one again does no harm. The
// action that adds annotations bypasses this method on purpose, as it must leave the view and the
// TTRS unchanged.
void KovTPSCmdAddManuGroupTPS::SetReferenceAnnotation(KovIPyxDrawable* drawable) {
  if (drawable) drawable->AddRef();
  kovlib::ReleaseAndClear(_reference);
  _reference = drawable;
  kovlib::ReleaseAndClear(_referenceView);
  if (drawable) drawable->GetView(&_referenceView);
  kovlib::ReleaseAndClear(_referenceTTRS);
  KovVar<KovITTRS> first = FirstTTRS(drawable);
  if (first) {
    // The smart pointer gives up its reference at the end of the method, so the member needs one
    // of its own.
    _referenceTTRS = first.Get();
    _referenceTTRS->AddRef();
  }
}

// Returns 0 when the pick leads to no drawable, and the former reference is then left untouched.
unsigned char KovTPSCmdAddManuGroupTPS::ActionSelectReference(void*) {
  KovPathElement* path = _referenceAgent ? _referenceAgent->GetValue() : nullptr;
  KovVar<KovIPyxDrawable> drawable = path ? path->Search<KovIPyxDrawable>() : nullptr;
  if (!drawable) return 0;
  SetReferenceAnnotation(drawable.Get());
  return 1;
}

// Returns 1 to let a pick through and 0 to refuse it. Refused are the current reference itself and
// an annotation whose first TTRS is not that of the first reference. A pick without a drawable
// passes, but the action then finds nothing to add and just waits for the next one.
unsigned char KovTPSCmdAddManuGroupTPS::FilterAnnotation(KovDialogAgent*, void*) {
  if (!_reference || !_annotationAgent) return 0;
  KovPathElement* path = _annotationAgent->GetValue();
  KovVar<KovIPyxDrawable> drawable = path ? path->Search<KovIPyxDrawable>() : nullptr;
  if (!drawable) return 1;
  if (SameObject(drawable.Get(), _reference)) return 0;
  KovITPS_var tps(drawable.Get());
  KovITTRSList* list = nullptr;
  if (!tps || FAILED(tps->GetTTRS(&list)) || !list) return 1;
  KovVar<KovITTRSList> held;
  held.Attach(list);
  KovVar<KovITTRS> first = kovlib::FirstItem(list);
  // Two annotations that both lack a TTRS have no surface to disagree on, so they may be grouped.
  if (!first && !_referenceTTRS) return 1;
  return SameObject(first.Get(), _referenceTTRS) ? 1 : 0;
}

// Replaces a window that is still there, and its list of references goes with it. The adding
// action calls this only while there is no window, so one window and one list serve all the picks
// of a command.
HRESULT KovTPSCmdAddManuGroupTPS::CreatePanel() {
  if (!_reference) return E_FAIL;
  if (_window) {
    _window->SetVisibility(KovDlgHide);
    kovlib::DestroyAgent(_window);
  }
  _window = new KovTPSAnnotGroupWnd();
  if (!KOV_CHECK_PTR(_window)) return E_FAIL;
  _window->SetFather(this);
  _window->Build();
  _window->SetVisibility(KovDlgShow);
  // OK, Cancel and the window's close button share one handler, which tells them apart by the
  // notification it receives.
  AddAnalyseNotificationCB(_window, _window->GetDiaOKNotification()->IsA(),
                           &KovTPSCmdAddManuGroupTPS::OnPanelClosed);
  AddAnalyseNotificationCB(_window, _window->GetDiaCANCELNotification()->IsA(),
                           &KovTPSCmdAddManuGroupTPS::OnPanelClosed);
  AddAnalyseNotificationCB(_window, _window->GetWindCloseNotification()->IsA(),
                           &KovTPSCmdAddManuGroupTPS::OnPanelClosed);
  return S_OK;
}

// Adds one annotation per call. With A as the first reference and B and C picked next, B is placed
// against A, then C against B. Returns 1 even when nothing was added, and the agent is made ready
// for another pick in that case too.
unsigned char KovTPSCmdAddManuGroupTPS::ActionAddAnnotationToGroup(void*) {
  // 1.
  if (!_annotationAgent || !_reference || !_referenceAgent) return 1;
  KovPathElement* path = _annotationAgent->GetValue();
  KovVar<KovIPyxDrawable> drawable = path ? path->Search<KovIPyxDrawable>() : nullptr;
  KovITPS_var picked(drawable.Get());
  KovITPS_var reference(_reference);
  if (picked && reference) {
    // 2.
    if (!_window) CreatePanel();
    if (_window) {
      // 3.
      _window->SetAnnotation(picked.Get());
      // Must come before SetReference, because it may exchange the annotation's drafting
      // representation, and the placement and the link have to work on the new one.
      MoveToReferenceView(picked.Get());
      // 4.
      KovBaseUnknown* dft = nullptr;
      if (SUCCEEDED(_reference->GetDftAnnotation(&dft)) && dft) {
        if (KovIDrwDimDimension_var(dft))
          _window->CheckPickInReferenceBox(reference.Get(), _referenceAgent->GetValue());
        dft->Release();
      }
      // 5. The added annotation is the next one's reference; the view and surface stay the
      // first reference's.
      _window->SetReference(reference.Get());
      // The drawable is counted for the member before the local pointer gives up its own
      // reference, and the old reference is released only after SetReference has finished with it.
      drawable->AddRef();
      kovlib::ReleaseAndClear(_reference);
      _reference = drawable.Get();
    }
  }
  // 6.
  _annotationAgent->InitializeAcquisition();
  return 1;
}

// Brings the annotation into the first reference's view by duplicating its representation there
// and exchanging the two. Failures before the exchange leave the annotation with its old
// representation. The action does not test the result, so the annotation is then placed from the
// view it is in.
HRESULT KovTPSCmdAddManuGroupTPS::MoveToReferenceView(KovITPS* annotation) {
  KovIPyxDrawable_var drawable(annotation);
  if (!annotation || !drawable || !_referenceView) return E_FAIL;
  KovITPSView* view = nullptr;
  drawable->GetView(&view);
  KovVar<KovITPSView> heldView;
  heldView.Attach(view);
  // Already in that view: a copy would only replace the representation by an equal one.
  if (SameObject(view, _referenceView)) return S_OK;
  KovBaseUnknown* old = nullptr;
  if (FAILED(drawable->GetDftAnnotation(&old)) || !old) return E_FAIL;
  KovBaseUnknown_var heldOld;
  heldOld.Attach(old);
  KovBaseUnknown* access = nullptr;
  if (FAILED(_referenceView->GetViewTypeAccess(&access)) || !access) return E_FAIL;
  KovBaseUnknown_var heldAccess;
  heldAccess.Attach(access);
  KovIDftAnnotDuplicator_var duplicator(access);
  KovBaseUnknown* made = nullptr;
  if (!duplicator || FAILED(duplicator->Duplicate(old, &made, 0)) || !made) return E_FAIL;
  KovBaseUnknown_var copy;
  copy.Attach(made);
  // The old representation goes only once the new one is the annotation's.
  if (FAILED(drawable->SetDftAnnotation(copy.Get()))) {
    // The copy belongs to no annotation at this point, so it is deleted here and would otherwise
    // stay behind in the view.
    KovDftModelToolbox::DeleteSpec(copy.Get());
    return E_FAIL;
  }
  KovDftModelToolbox::DeleteSpec(old);
  return S_OK;
}

void KovTPSCmdAddManuGroupTPS::OnPanelClosed(KovCommand*, KovNotification* notification,
                                             KovCommandClientData) {
  // Everything but OK counts as cancelled, a missing notification included. The agent is accepted
  // in both cases, so the command leaves its loop either way and the flag alone keeps the
  // difference.
  if (!notification || !notification->IsAKindOf("KovDlgDiaOKNotification")) _panelCancelled = true;
  if (_panelAgent) _panelAgent->Accept();
}
