// The annotation and its toleranced surface (TTRS) kept together: the surface read from the pick
// agent, given to the annotation and linked to it, taken away from the set's default annotations
// of the same kind, and highlighted when an annotation is edited.
#include "KovFrmEditor.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovITPS.h"
#include "KovITPSComponent.h"
#include "KovITPSContextServices.h"
#include "KovITPSDefaultAnnotation.h"
#include "KovITPSMarkupableContext.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSemanticStatus.h"
#include "KovITPSSet.h"
#include "KovITTRS.h"
#include "KovPathElement.h"
#include "KovSO.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdCreationBase.h"
#include "KovTPSLists.h"
#include "KovTPSTTRSAgent.h"
#include "KovTPSUIResourcesServices.h"

using kovlib::ReleaseAndClear;

namespace {

bool SameIdentifier(const IID* a, const IID* b) {
  if (!a || !b) return a == b;
  const auto* x = reinterpret_cast<const unsigned int*>(a);
  const auto* y = reinterpret_cast<const unsigned int*>(b);
  return x[0] == y[0] && x[1] == y[1] && x[2] == y[2] && x[3] == y[3];
}

}  // namespace

HRESULT KovTPSCmdCreationBase::UpdateTTRSDataFromAgent() {
  if (!_editorUIServices) return E_FAIL;
  if (_modeUtilisation != KovTPSCmdModeCreateFromGeometry &&
      _modeUtilisation != KovTPSCmdModeAddLeader)
    return S_OK;
  if (_ttrs && !_selectedTPS) ReleaseAndClear(_ttrs);
  KovSO* values = _ttrsAgent ? _ttrsAgent->GetListOfValues() : nullptr;
  if (!values) return E_FAIL;
  // The newest entry first; entries whose surface is gone leave the agent.
  bool examined = false;
  for (int i = values->GetSize() - 1; i >= 0; --i) {
    auto* path = dynamic_cast<KovPathElement*>((*values)[i]);
    if (!path) continue;
    examined = true;
    ReleaseAndClear(_ttrs);
    KovBaseUnknown_var found;
    found.Attach(path->Search(IID_KovITTRS));
    KovITTRS_var ttrs(found.Get());
    if (ttrs) {
      KovBaseUnknown* impl = ttrs->GetImpl(0);
      if (impl && !impl->IsNull()) {
        _ttrs = ttrs;
        _ttrs->AddRef();
        return S_OK;
      }
    }
    values->RemoveElement(path);
  }
  // No living surface among the entries: none is kept, so that a dead one never replaces the
  // annotation's. An agent holding nothing leaves the surface of a picked support annotation.
  if (examined) ReleaseAndClear(_ttrs);
  return E_FAIL;
}

HRESULT KovTPSCmdCreationBase::ValuateTPSWithTTRS(KovITPS* tps, int) {
  if (!_tps) return E_FAIL;
  HRESULT hr = UpdateTTRSDataFromAgent();
  // Without a living surface the annotation keeps the surfaces it has.
  if (!_ttrs) return FAILED(hr) ? hr : E_FAIL;
  KovITTRSList* list = nullptr;
  if (SUCCEEDED(KovCreateKovITTRSList(nullptr, &list)) && list) {
    hr = list->Add(0, _ttrs);
    if (SUCCEEDED(hr)) hr = (tps ? tps : _tps)->SetTTRS(list);
    KovITPSMarkupableContext_var reference(_ttrs);
    if (SUCCEEDED(hr) && !_selectedTPS && _positionLinkServices && reference) {
      _positionLinkServices->CreateLinkToReference(_tps, _anchor2D, 0, nullptr, reference, nullptr,
                                                   0, 1);
      const int mode = KovITPSRoughness_var(_tps) ? 0 : 1;
      int one = 1, zero = 0;
      if (SUCCEEDED(_positionLinkServices->CreateAssociativePosition(_tps, mode, 0, 0, nullptr,
                                                                     reference, one, zero, 1)))
        _assocPositionDone = true;
      _assocLeaderDone = true;
      if (_positionedByMaster) SetTPSAssocVisuForClash();
    }
  }
  ReleaseAndClear(list);
  DeleteTTRSIntoDefAnnot(tps);
  return hr;
}

HRESULT KovTPSCmdCreationBase::DeleteTTRSIntoDefAnnot(KovITPS* tps) {
  if (!_ttrs) return E_FAIL;
  KovITPS* annotation = tps ? tps : _tps;
  if (!annotation) return E_FAIL;
  KovITPSSet* set = nullptr;
  KovITPSSemanticStatus_var status(annotation);
  const IID* typeId = nullptr;
  const IID* subTypeId = nullptr;
  KovITPSList* components = nullptr;
  if (FAILED(annotation->GetSet(&set)) || !set || !status || FAILED(status->GetTypeId(&typeId)) ||
      FAILED(status->GetSubTypeId(&subTypeId)) || FAILED(set->GetComponents(&components)) ||
      !components) {
    ReleaseAndClear(set);
    ReleaseAndClear(components);
    return E_FAIL;
  }
  for (KovVar<KovITPS> item : kovlib::Items(components)) {
    if (!item) continue;
    KovITPSDefaultAnnotation_var defaultAnnotation(item);
    int mode = -1;
    if (defaultAnnotation) defaultAnnotation->GetMode(mode);
    // Only a default annotation is asked its kind.
    KovITPSSemanticStatus_var itemStatus(mode == 0 ? item : nullptr);
    const IID* itemType = nullptr;
    const IID* itemSubType = nullptr;
    // The annotation itself is no default annotation of its own kind.
    if (mode == 0 && itemStatus && !KovComCmp(item, annotation) &&
        SUCCEEDED(itemStatus->GetTypeId(&itemType)) &&
        SUCCEEDED(itemStatus->GetSubTypeId(&itemSubType)) && SameIdentifier(itemType, typeId) &&
        SameIdentifier(itemSubType, subTypeId)) {
      KovITTRSList* surfaces = nullptr;
      if (SUCCEEDED(item->GetTTRS(&surfaces)) && surfaces) {
        for (KovVar<KovITTRS> surface : kovlib::Items(surfaces)) {
          if (!surface || !KovComCmp(surface, _ttrs)) continue;
          surfaces->Remove(_ttrs);
          item->SetTTRS(surfaces);
          break;
        }
        surfaces->Release();
      }
    }
  }
  components->Release();
  set->Release();
  return S_OK;
}

HRESULT KovTPSCmdCreationBase::InsertTTRSInHSOForEditContext() {
  if (!_tps) return E_FAIL;
  KovITTRSList* list = nullptr;
  KovVar<KovITTRS> ttrs;
  if (SUCCEEDED(_tps->GetTTRS(&list)) && list) {
    ttrs = kovlib::FirstItem(list);
    list->Release();
  }
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (editor) {
    editor->GetHSO()->Empty();
    if (_contextServices && ttrs) {
      _contextServices->HighlightTTRS(ttrs, editor);
      KovITTRS* parent = nullptr;
      if (SUCCEEDED(ttrs->GetParentTTRS(&parent)) && parent)
        _contextServices->HighlightTTRS(parent, editor);
      ReleaseAndClear(parent);
    }
  }
  return S_OK;
}
