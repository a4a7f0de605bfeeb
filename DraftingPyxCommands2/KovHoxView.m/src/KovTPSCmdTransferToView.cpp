// Transfer of the selected annotations into a picked view of their set: the selection gathers the
// annotations, the first one fixes the set both pickers keep to, and the view pick moves them all.
#include "KovTPSCmdTransferToView.h"

#include <algorithm>
#include <vector>

#include "KovError.h"
#include "KovFrmEditor.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIPyxSet.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSComponent.h"
#include "KovITPSModificationAccess.h"
#include "KovITPSPlacementServices.h"
#include "KovITPSSet.h"
#include "KovITPSView.h"
#include "KovITPSVisuUpdate.h"
#include "KovInstantiateComponent.h"
#include "KovPathElementAgent.h"
#include "KovPathElementAgentForPyx.h"
#include "KovSO.h"
#include "KovTPSCheck.h"
#include "KovTPSDisplayError.h"
#include "KovTPSLists.h"

// Moves annotations to a picked view in one state that has two agents. Each annotation pick loops
// back through AddAnnotationsToSelection, which puts the values into the current selection and
// fixes _annotationSet from the first annotation found. A view pick runs TransferAnnotations,
// which reads the annotations back from that selection, moves them in one service call and
// refreshes them. The first one moved stays in _firstTransferred, from which the two update
// getters answer, so they give nothing before a transfer has succeeded.
KOV_IMPLEMENT_CLASS(KovTPSCmdTransferToView, KovTPSCmdCreationBase)

KovBaseUnknown* fctCreateKovTPSCmdTransferToView(void*) {
  return new KovTPSCmdTransferToView();
}
KOV_COMMAND_ENTRY(CmdTransferToView, KovTPSCmdTransferToView);

using kovlib::DestroyAgent;
using kovlib::ReleaseAndClear;

namespace {
constexpr KovDlgEngBehavior kAnnotationsBehavior = 0x840800;
constexpr KovDlgEngBehavior kViewBehavior = 0x800800;
constexpr int kTransferMode = 2;
constexpr unsigned int kErrorDisplayStyle = 0x10000000;

// The annotation a path holds, or null.
KovVar<KovITPS> AnnotationOf(KovBaseUnknown* element) {
  // The cast gives null for a selected element that is not a path, and for a null element. Search
  // then looks along the path, so the annotation need not be its leaf.
  auto* path = dynamic_cast<KovPathElement*>(element);
  return path ? path->Search<KovITPS>() : KovVar<KovITPS>();
}

// The set of an annotation as the base compares it (KovIPyxSet), with one reference, or null.
KovIPyxSet* SetOf(KovITPS* annotation) {
  if (!annotation) return nullptr;
  KovITPSSet* set = nullptr;
  if (FAILED(annotation->GetSet(&set)) || !set) return nullptr;
  KovIPyxSet* pyx = nullptr;
  // The second interface brings its own reference, so the one from GetSet is released next. If the
  // query fails, pyx stays null and so does the result.
  set->QueryInterface(IID_KovIPyxSet, reinterpret_cast<void**>(&pyx));
  set->Release();
  return pyx;
}
}  // namespace

KovTPSCmdTransferToView::KovTPSCmdTransferToView()
    : KovTPSCmdCreationBase(KovTPSCmdModeCreateFromGeometry, KovCommandModeExclusive, 0) {
  SetResourceID("KovTPSCmdTransferToView");
}

KovTPSCmdTransferToView::~KovTPSCmdTransferToView() {
  // Gives back the reference TransferAnnotations took on the first moved annotation; null when
  // nothing was moved.
  ReleaseAndClear(_firstTransferred);
}

// Its own name, then the host's: the creation base lends it no resources.
KOV_RESOURCE_CHAIN(KovTPSCmdTransferToView)

void KovTPSCmdTransferToView::BuildGraph() {
  // An agent left from an earlier build is destroyed first, so a repeated call does not lose it.
  DestroyAgent(_selectTPSAgent);
  _selectTPSAgent = new KovPathElementAgentForPyx("TPSAgent", "KovITPS", 0, kAnnotationsBehavior);
  if (!KOV_CHECK_PTR(_selectTPSAgent)) return;
  // Both filters must accept a pick: the annotation allows a transfer, and it fits the set already
  // fixed. The agent is cast to KovDialogAgent before it is passed as untyped data, because a void
  // pointer can be turned back only into the type it was made from.
  _selectTPSAgent->SetFilter(
      _selectTPSAgent->AndFilter(Filter(&KovTPSCmdTransferToView::FilterTransferable,
                                        static_cast<KovDialogAgent*>(_selectTPSAgent)),
                                 Filter(&KovTPSCmdTransferToView::FilterSameTPSSet,
                                        static_cast<KovDialogAgent*>(_selectTPSAgent))));
  // The annotation agent is made a client of the current selection and the view agent is not, so
  // the destination has to be picked.
  AddCSOClient(_selectTPSAgent);

  DestroyAgent(_selectViewAgent);
  _selectViewAgent = new KovPathElementAgent("TPSViewAgent", "KovITPSView", kViewBehavior);
  if (!KOV_CHECK_PTR(_selectViewAgent)) return;
  _selectViewAgent->SetFilter(Filter(&KovTPSCmdTransferToView::FilterSameTPSSet,
                                     static_cast<KovDialogAgent*>(_selectViewAgent)));

  KovDialogState* state = GetInitialState("TransferState");
  if (!KOV_CHECK_PTR(state)) return;
  state->AddDialogAgent(_selectTPSAgent);
  state->AddDialogAgent(_selectViewAgent);
  // Looping back to the same state lets the designer add further annotations. The command leaves
  // through the view pick below.
  AddTransition(state, state, IsOutputSetCondition(_selectTPSAgent),
                Action(&KovTPSCmdTransferToView::AddAnnotationsToSelection));
  AddTransition(state, nullptr, IsOutputSetCondition(_selectViewAgent),
                Action(&KovTPSCmdTransferToView::TransferAnnotations));
}

// The caller receives its own reference. Before a transfer the output is left untouched, so the
// caller must have set it beforehand.
void KovTPSCmdTransferToView::GetFeatureToUpdate(IUnknown** feature) {
  if (!feature || !_firstTransferred) return;
  *feature = _firstTransferred;
  _firstTransferred->AddRef();
}

void KovTPSCmdTransferToView::GetSetOfFeatureToUpdate(KovIPyxSet** set) {
  if (!set || !_firstTransferred) return;
  // The held component is converted back to an annotation, and the reference SetOf returns passes
  // to the caller.
  KovITPS_var annotation(_firstTransferred);
  *set = SetOf(annotation.Get());
}

unsigned char KovTPSCmdTransferToView::FilterTransferable(KovDialogAgent*, void*) {
  if (!_selectTPSAgent) return 0;
  KovPathElement* path = _selectTPSAgent->GetValue();
  if (!path) {
    // With no single value, as with a multiple selection, the first path of the list is the one
    // tested.
    KovSO* values = _selectTPSAgent->GetListOfValues();
    path = values && values->GetSize() > 0 ? dynamic_cast<KovPathElement*>((*values)[0]) : nullptr;
  }
  if (!path || path->GetSize() == 0) return 0;
  // The leaf must offer the modification access and allow the transfer; an element without that
  // interface is refused.
  KovITPSModificationAccess_var access(path->GetLeaf());
  return access && access->IsTransferAllowed() ? 1 : 0;
}

unsigned char KovTPSCmdTransferToView::AddAnnotationsToSelection(void*) {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!_selectTPSAgent || !cso) return 1;
  // The values are copied into the selection before InitializeAcquisition resets the agent that
  // holds them.
  cso->AddSO(_selectTPSAgent->GetListOfValues(), 0);
  _selectTPSAgent->InitializeAcquisition();
  // The set is fixed once, and later picks leave it alone. If no set could be had from the first
  // annotation, the member is still null and the next pick tries again.
  if (_annotationSet) return 1;
  cso->InitElementList();
  while (KovBaseUnknown* element = cso->NextElement()) {
    KovVar<KovITPS> annotation = AnnotationOf(element);
    if (!annotation) continue;
    _annotationSet = SetOf(annotation.Get());
    break;
  }
  return 1;
}

unsigned char KovTPSCmdTransferToView::TransferAnnotations(void*) {
  if (!_selectViewAgent) return 1;
  KovBaseUnknown* element = _selectViewAgent->GetElementValue();
  if (!element) return 0;
  KovITPSList* list = nullptr;
  if (FAILED(KovCreateKovITPSList(nullptr, &list)) || !list) return 1;
  KovVar<KovITPSList> annotations;
  // Attach takes over the reference from the creation, so the list is released on each return
  // below.
  annotations.Attach(list);
  KovITPSView_var view(element);
  if (!view) return 1;

  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (KovCSO* cso = editor ? editor->GetCSO() : nullptr) {
    // A preselected annotation is in the selection twice once its agent added its values again:
    // it is moved and refreshed once.
    std::vector<const KovBaseUnknown*> listed;
    cso->InitElementList();
    while (KovBaseUnknown* selected = cso->NextElement()) {
      KovVar<KovITPS> annotation = AnnotationOf(selected);
      // Annotations without the component interface are left out of the move; the same interface
      // is queried later for _firstTransferred.
      KovVar<KovITPSComponent> component(annotation.Get());
      if (!component) continue;
      // Two interface pointers to one object may differ, so duplicates are recognised by the
      // identity object. An annotation selected twice gives the same identity both times, and the
      // second is skipped.
      const KovBaseUnknown* identity = annotation->IdentityObject();
      if (std::find(listed.begin(), listed.end(), identity) != listed.end()) continue;
      listed.push_back(identity);
      // Add takes a position counted from 0, so the current count appends: with two items listed,
      // the next goes to position 2.
      int count = 0;
      list->GetCount(&count);
      list->Add(count, annotation.Get());
    }
    // The selection is emptied after the loop has read it; from here on the list is the source.
    cso->Empty(1);
  }

  KovITPSViewGeometryServices* geometry = nullptr;
  if (FAILED(KovTPSInstantiateComponent(KovTPSComponent_ViewGeometry,
                                        IID_KovITPSViewGeometryServices,
                                        reinterpret_cast<void**>(&geometry))) ||
      !geometry)
    return 1;
  unsigned char failed = 0;
  const HRESULT hr =
      geometry->TransferAnnotationsToView(view.Get(), list, kTransferMode, failed, 0, 0.0);
  geometry->Release();
  // The service reports failure in two ways, and either is enough: a failed result code, or a
  // success code with the flag set. _firstTransferred is still unset then, so the getters report
  // nothing to update.
  if (FAILED(hr) || failed) {
    KovTPSDisplayError::Display(nullptr, kErrorDisplayStyle);
    ExecuteUndoAtEnd();
    return 0;
  }

  // Items are refreshed one by one after the move, and the try block is inside the loop so that
  // one failing item does not keep the rest from being refreshed.
  for (KovVar<KovITPS> item : kovlib::Items(list)) {
    if (!_firstTransferred && item)
      item->QueryInterface(IID_KovITPSComponent, reinterpret_cast<void**>(&_firstTransferred));
    KovISpecObject_var spec(item.Get());
    if (!spec) continue;
    spec->SetUpToDate(0);
    try {
      spec->RefreshSpec(KovBaseUnknown_var());
    } catch (...) {
      // A feature that cannot refresh now is refreshed by the next update; the move stands.
    }
  }
  // The view's display is refreshed last, when the moved features have had their own refresh.
  if (KovITPSVisuUpdate_var visu{view.Get()}) visu->RefreshVisu(1);
  return 1;
}
