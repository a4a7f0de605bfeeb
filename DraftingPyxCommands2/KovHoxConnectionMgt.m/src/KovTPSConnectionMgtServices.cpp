// Broken links and the TTRS the connection command works on.
#include "KovTPSConnectionMgtServices.h"

#include <cstdint>

#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovIDrwDimDimension.h"
#include "KovIPyxGeometry.h"
#include "KovITPS.h"
#include "KovITPSSemanticStatus.h"
#include "KovITPSTTRSServices.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"

namespace {

// The two kinds of the host's annotation model whose TTRS is one component of a larger one.
constexpr IID kRelatedKinds[] = {
    {0x75A60F7F, 0x4006, 0x11D3, {0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B}},
    {0x75A60F95, 0x4006, 0x11D3, {0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B}},
};

// All four words compared.
bool SameKind(const IID& a, const IID& b) {
  const auto* x = reinterpret_cast<const std::uint32_t*>(&a);
  const auto* y = reinterpret_cast<const std::uint32_t*>(&b);
  return x[0] == y[0] && x[1] == y[1] && x[2] == y[2] && x[3] == y[3];
}

}  // namespace

// The result is a plain number carried in an HRESULT: both 0 and 1 pass SUCCEEDED, so a caller has
// to compare with 1 to learn that the link is broken. A null RGE is the one case that comes back
// as a failure code.
HRESULT KovTPSConnectionMgtServices::IsRGELinkBroken(const KovIRGE_var& rge,
                                                     KovBaseUnknown_var& geometry) {
  if (!KOV_CHECK_PTR(rge.Get())) return E_UNEXPECTED;
  if (SUCCEEDED(rge->GetGeometry(geometry.Out()))) return 0;
  KovBaseUnknown_var first, second, third;
  if (FAILED(rge->GetGeometryCandidates(first.Out(), second.Out(), third.Out()))) return 1;
  // The first non-null candidate wins, in the order given: null, B, C yields B and 0, while three
  // nulls leave the geometry null and yield 1.
  geometry = first ? first : second ? second : third;
  return geometry ? 0 : 1;
}

HRESULT KovTPSConnectionMgtServices::GetRGEsWithBrokenLink(const KovBaseUnknown_var& object,
                                                           KovListValKovBaseUnknown_var& rges) {
  if (!KOV_CHECK_PTR(object.Get())) return E_UNEXPECTED;
  // An object that is itself a TTRS is used directly; otherwise it is taken as an annotation and
  // its first TTRS is looked up.
  KovITTRS_var ttrs(object.Get());
  if (!ttrs) {
    if (!KOV_CHECK(SUCCEEDED(GetTTRSOfTPS(object, ttrs)))) return E_UNEXPECTED;
    if (!KOV_CHECK_PTR(ttrs.Get())) return E_UNEXPECTED;
  }
  KovIUnknownList* list = nullptr;
  {
    KovITPSTTRSServices* services =
        kovlib::Instantiate<KovITPSTTRSServices>(KovTPSComponent_TTRSServices);
    if (!KOV_CHECK_PTR(services)) return E_UNEXPECTED;
    HRESULT hr = services->GetRGEsOfTTRS(ttrs, 3, &list, 0);
    // The service is needed for this single call, so it is released before the result is examined
    // and no later return has to deal with it.
    services->Release();
    if (!KOV_CHECK(SUCCEEDED(hr)) || !KOV_CHECK_PTR(list)) {
      // A list may have been handed out even though the call failed, so this path releases it too.
      if (list) list->Release();
      return E_UNEXPECTED;
    }
  }
  int count = 0;
  // A failing count or an empty list skips the loop, but control still reaches the release below,
  // and the result then depends on what the caller's list already held.
  if (KOV_CHECK(SUCCEEDED(list->GetCount(&count))) && KOV_CHECK(count > 0)) {
    for (int i = 0; i < count; ++i) {
      IUnknown* item = nullptr;
      HRESULT hr = list->GetItem(i, &item);
      KovBaseUnknown_var element;
      element.Attach(dynamic_cast<KovBaseUnknown*>(item));
      // A bad element is skipped rather than ending the search, so the remaining RGEs are still
      // examined.
      if (!KOV_CHECK(SUCCEEDED(hr)) || !KOV_CHECK_PTR(element.Get())) continue;
      KovIRGE_var rge(element.Get());
      if (!KOV_CHECK_PTR(rge.Get())) continue;
      KovBaseUnknown_var geometry;
      HRESULT broken = IsRGELinkBroken(rge, geometry);
      if (!KOV_CHECK(SUCCEEDED(broken))) continue;
      if (broken == 1) rges.Append(KovBaseUnknown_var(rge.Get()));
    }
  }
  list->Release();
  return rges.Size() > 0 ? S_OK : S_FALSE;
}

HRESULT KovTPSConnectionMgtServices::HasBrokenLinks(const KovBaseUnknown_var& object) {
  // The fresh list matters: the result is taken from the list's size, so elements left from
  // another object would read as broken links here.
  KovListValKovBaseUnknown_var rges;
  return GetRGEsWithBrokenLink(object, rges);
}

HRESULT KovTPSConnectionMgtServices::GetTTRSOfTPS(const KovBaseUnknown_var& annotation,
                                                  KovITTRS_var& ttrs) {
  if (!KOV_CHECK_PTR(annotation.Get())) return E_UNEXPECTED;
  KovITPS_var tps(annotation.Get());
  if (!KOV_CHECK_PTR(tps.Get())) return E_UNEXPECTED;
  KovVar<KovITTRSList> list;
  if (!KOV_CHECK(SUCCEEDED(tps->GetTTRS(list.Out()))) || !KOV_CHECK_PTR(list.Get()))
    return E_UNEXPECTED;
  KovVar<KovITTRS> first;
  // The caller's pointer is written after this check, so a failure leaves it as it was.
  if (!KOV_CHECK(SUCCEEDED(list->GetItem(0, first.Out()))) || !KOV_CHECK_PTR(first.Get()))
    return E_UNEXPECTED;
  ttrs = first;
  return S_OK;
}

HRESULT KovTPSConnectionMgtServices::GetRelatedTTRS(const KovBaseUnknown_var& annotation,
                                                    KovITTRS_var& ttrs) {
  if (!KOV_CHECK_PTR(annotation.Get())) return E_UNEXPECTED;
  KovITPSSemanticStatus_var semantic(annotation.Get());
  if (!KOV_CHECK_PTR(semantic.Get())) return E_UNEXPECTED;
  const IID* kind = nullptr;
  if (!KOV_CHECK(SUCCEEDED(semantic->GetTypeId(&kind)))) return E_UNEXPECTED;
  bool related = false;
  // A null kind matches neither candidate and so ends in S_FALSE, like a kind outside the table.
  for (const IID& candidate : kRelatedKinds)
    related = related || (kind && SameKind(*kind, candidate));
  if (!related) return S_FALSE;
  KovITTRS_var own;
  if (!KOV_CHECK(SUCCEEDED(GetTTRSOfTPS(annotation, own))) || !KOV_CHECK_PTR(own.Get()))
    return E_UNEXPECTED;
  KovVar<KovITTRS> parent;
  // A TTRS without a parent is a normal outcome, so it is tested without an internal check and
  // reported as not applicable.
  if (FAILED(own->GetParentTTRS(parent.Out())) || !parent) return S_FALSE;
  ttrs = parent;
  return S_OK;
}

HRESULT KovTPSConnectionMgtServices::GetDimensionTTRS(const KovBaseUnknown_var& annotation,
                                                      KovITTRS_var& ttrs) {
  if (!KOV_CHECK_PTR(annotation.Get())) return E_UNEXPECTED;
  KovIDrwDimDimension_var dimension(annotation.Get());
  if (!dimension || dimension->GetDimType() != 3) return S_FALSE;
  KovITTRS_var own;
  if (!KOV_CHECK(SUCCEEDED(GetTTRSOfTPS(annotation, own))) || !KOV_CHECK_PTR(own.Get()))
    return E_UNEXPECTED;
  if (own->IsMultiple()) return S_FALSE;
  KovVar<KovIUnknownList> components;
  if (!KOV_CHECK(SUCCEEDED(own->GetRGEList(components.Out())))) return E_UNEXPECTED;
  // The first component alone decides for the whole TTRS; the others are not examined.
  KovVar<IUnknown> first = kovlib::FirstItem(components);
  if (!KOV_CHECK_PTR(first.Get())) return E_UNEXPECTED;
  KovIRGE_var rge(dynamic_cast<KovBaseUnknown*>(first.Get()));
  KovBaseUnknown_var geometry;
  // GetGeometry is asked directly, without the candidates that IsRGELinkBroken falls back on, so
  // an RGE reachable through a candidate alone ends in E_UNEXPECTED here.
  if (!KOV_CHECK_PTR(rge.Get()) || !KOV_CHECK(SUCCEEDED(rge->GetGeometry(geometry.Out()))) ||
      !KOV_CHECK_PTR(geometry.Get()))
    return E_UNEXPECTED;
  if (!KovIPyxGeometry_var(geometry.Get())) return S_FALSE;
  ttrs = own;
  return S_OK;
}
