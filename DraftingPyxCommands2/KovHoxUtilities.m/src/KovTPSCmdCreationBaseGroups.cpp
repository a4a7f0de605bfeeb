// The group of an annotation created on a picked annotation: where the new one sits in the
// group's order, the group's first member and root master (a dimension never stays root master
// when another member follows it), the master the position-link services move, and the plane
// mouse tracking follows.
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovIDrwDimDimension.h"
#include "KovITPS.h"
#include "KovITPSAnnotationGroup.h"
#include "KovITPSComponent.h"
#include "KovITPSPositionLinkServices.h"
#include "KovTPSCmdCreationBase.h"
#include "KovTPSLists.h"

using kovlib::ReleaseAndClear;

namespace {

// Holds `annotation` in `member` (a reference), giving up what it held.
void Hold(KovITPS*& member, KovITPS* annotation) {
  if (annotation) annotation->AddRef();
  ReleaseAndClear(member);
  member = annotation;
}

bool Same(KovITPS* a, KovITPS* b) {
  return a && b && a->IsEqual(b);
}

}  // namespace

HRESULT KovTPSCmdCreationBase::ManageOrderGroup() {
  // 1.
  if (!_tps || !_positionLinkServices) return E_FAIL;
  KovITPSAnnotationGroup_var group(_tps);
  KovVar<KovITPSList> members;
  if (!group || FAILED(group->GetMembers(members.Out(), 0)) || !members) return E_FAIL;

  // 2.
  KovVar<KovITPSList> links;
  if (FAILED(_positionLinkServices->GetGroupLinks(members, links.Out()))) links = nullptr;
  const auto memberItems = kovlib::Items(members.Get());
  const auto linkItems = kovlib::Items(links.Get());
  if (memberItems.size() <= 1 && linkItems.size() <= 1) return E_FAIL;

  // 3. to 6.
  if (KovVar<KovITPS> first = memberItems.size() > 0 ? memberItems.Item(0) : nullptr) {
    if (memberItems.size() > 1) {
      KovVar<KovITPS> second = memberItems.Item(1);
      if (!KovIDrwDimDimension_var(first)) {
        _positionLinkServices->SetGroupMaster(second, first);
        Hold(_rootMasterTPS, first);
      } else {
        // A dimension leads the group: the member after it is the root master.
        KovVar<KovITPS> third = memberItems.size() > 2 ? memberItems.Item(2) : nullptr;
        if (Same(_tps, second)) {
          int flag = 0;
          _positionLinkServices->InsertInGroup(first, second, flag, third, 0);
        }
        Hold(_rootMasterTPS, second);
      }
      _assocLeaderDone = true;
    }
    if (linkItems.size() > 0) {
      KovVar<KovITPS> linked = linkItems.Item(0);
      if (Same(linked, _tps)) {
        int flag = 1;
        _positionLinkServices->InsertInGroup(first, linked, flag, nullptr, 0);
      }
    }
    Hold(_referenceTPS, first);
  }

  // 7.
  const HRESULT hr = _positionLinkServices->UpdateGroupList(members);
  if (links) _positionLinkServices->UpdateGroupList(links);
  return hr;
}

HRESULT KovTPSCmdCreationBase::FoundRootMaster(KovITPS* picked) {
  // 1.
  if (!picked || !_positionLinkServices || !_tps) return E_FAIL;
  HRESULT result = E_FAIL;
  auto follow = [this](KovITPS* master) {
    if (SUCCEEDED(_positionLinkServices->SetMaster(master))) _positionedByMaster = true;
  };

  if (_referenceTPS && _rootMasterTPS) {
    // 2. The group's order already gave both.
    SetMathPlaneMouseTracking(_rootMasterTPS);
    _mouseTrackingOn = true;
    follow(_rootMasterTPS);
    result = S_OK;
  } else if (KovITPSAnnotationGroup_var group{picked}) {
    // 3.
    KovVar<KovITPSList> members;
    if (SUCCEEDED(group->GetMembers(members.Out(), 0)) && members) {
      const auto items = kovlib::Items(members.Get());
      if (items.size() == 0) {
        // 3.1. In no group, the picked annotation leads.
        Hold(_rootMasterTPS, picked);
        SetMathPlaneMouseTracking(picked);
        _mouseTrackingOn = true;
        follow(picked);
        result = S_OK;
      } else {
        // 3.2. 3.3.
        KovVar<KovITPS> first = items.Item(0);
        if (first) Hold(_referenceTPS, first);
        Hold(_rootMasterTPS, first);
        SetMathPlaneMouseTracking(first);
        _mouseTrackingOn = true;
        follow(first);
        result = S_OK;
        KovVar<KovITPS> second = items.size() > 1 ? items.Item(1) : nullptr;
        if (KovIDrwDimDimension_var(_referenceTPS) && second) {
          Hold(_rootMasterTPS, second);
          follow(second);
        }
      }
    }
  }

  // 4. A roughness keeps no reference or root master (the master set in the host stays).
  if (KovITPSRoughness_var(_tps)) {
    ReleaseAndClear(_rootMasterTPS);
    ReleaseAndClear(_referenceTPS);
  }
  return result;
}
