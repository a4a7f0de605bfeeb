// The connection engine's navigation over the model: parents, representations and users of
// toleranced surfaces, the annotations a change reaches and how, and the search of an impact
// model's element by its key.
#include "KovTPSConnectionUtility.h"

#include <set>
#include <sstream>

#include "KovAnnotation.h"
#include "KovIRGE.h"
#include "KovITPS.h"
#include "KovITTRS.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovTPSLists.h"
#include "KovTTRS.h"

// Answers, for a change to the model, which toleranced surfaces and annotations it reaches. The
// TTRS walks go breadth first over the parent or representing links and append to a caller's list,
// while the annotation methods grow a list of impacted annotations, each entry marked with the
// reason it was reached. Results are added to what the list already holds, and an object already
// there is not added again, so one list can be passed through several calls. The by-reference
// searches start from the entries present, so the list must be filled, for instance by geometry,
// before they are called.
KOV_HOST_METHODS_DEFINE(KovTPSConnectionUtility)

namespace {

kovhost::TTRS* TTRSOf(KovITTRS* ttrs) {
  return dynamic_cast<kovhost::TTRS*>(kovhost::AsObject(ttrs));
}

// Compares the underlying objects rather than the interface pointers, so a surface is recognised
// whichever pointer is given. GetItem hands out a reference, which is released before the result
// is used so that the early return leaks nothing.
bool Contains(KovITTRSList* list, KovITTRS* ttrs) {
  int count = 0;
  list->GetCount(&count);
  for (int i = 0; i < count; ++i) {
    KovITTRS* item = nullptr;
    if (FAILED(list->GetItem(i, &item)) || !item) continue;
    bool same = KovComCmp(kovhost::AsObject(item), kovhost::AsObject(ttrs));
    item->Release();
    if (same) return true;
  }
  return false;
}

// Appends when the TTRS is not there yet; true when it was appended.
bool Append(KovITTRSList* list, kovhost::TTRS* ttrs) {
  // A null list or surface counts as not appended. The count serves as the index, so the surface
  // goes to the end and the order of discovery is kept.
  if (!list || !ttrs || Contains(list, ttrs)) return false;
  int count = 0;
  list->GetCount(&count);
  return SUCCEEDED(list->Add(count, ttrs));
}

// The surfaces one step up: those using this one, plus its own parent. When the own parent is
// already among the users it keeps its place there and is not listed twice.
std::vector<kovhost::TTRS*> DirectParents(kovhost::TTRS* ttrs) {
  std::vector<kovhost::TTRS*> parents = ttrs->Users();
  KovITTRS* own = nullptr;
  // The parent of its own comes first when it has one beside the TTRS using it.
  if (SUCCEEDED(ttrs->Host_GetParentTTRS(&own)) && own) {
    kovhost::TTRS* first = TTRSOf(own);
    own->Release();
    if (first && std::find(parents.begin(), parents.end(), first) == parents.end())
      parents.insert(parents.begin(), first);
  }
  return parents;
}

// Matches whole items of a comma-separated list: in "A.1,A.10" the name "A.1" matches the first
// item only. Spaces are not trimmed, so "A, B" holds " B" and not "B".
bool Lists(const std::string& names, const std::string& name) {
  std::istringstream in(names);
  for (std::string item; std::getline(in, item, ',');)
    if (item == name) return true;
  return false;
}

// Looks for the annotation under whatever impact type it was entered. Entries that are null or
// hand out no annotation are passed over.
bool InList(const KovTPSImpactedAnnotationList& list, kovhost::Annotation* annotation) {
  for (const KovVar<KovTPSImpactedAnnotation>& entry : list) {
    KovITPS* held = nullptr;
    if (!entry || FAILED(entry->GetAnnotation(&held))) continue;
    bool same = KovComCmp(kovhost::AsObject(held), annotation);
    held->Release();
    if (same) return true;
  }
  return false;
}

// Appends, for every annotation of the list as it is now, the annotations that reference it (with
// a material condition when `materialCondition`) and are not in the list yet.
HRESULT ExtendByReference(KovTPSImpactedAnnotationList& list, bool materialCondition) {
  // The names are collected before anything is appended, so one call follows references one level
  // only. If B references A and C references B, a list holding A gains B, and C comes with the
  // next call, unless the model has C reference A too.
  std::vector<std::string> referenced;
  for (const KovVar<KovTPSImpactedAnnotation>& entry : list)
    if (entry && entry->GetObjectName()) referenced.emplace_back(entry->GetObjectName());
  if (referenced.empty()) return S_OK;
  const char* key =
      materialCondition ? kovhost::keys::MaterialCondition : kovhost::keys::DatumReferences;
  const KovTPSAnnotationImpactType type =
      materialCondition ? KovTPSImpactByMaterialCondition : KovTPSImpactByReference;
  std::vector<kovhost::Annotation*> annotations = kovhost::ModelAnnotations();
  for (const std::string& name : referenced)
    for (kovhost::Annotation* annotation : annotations) {
      const std::string* names = annotation->Find<std::string>(key);
      // An annotation referencing two entries is appended at the first and found by InList at the
      // second.
      if (!names || !Lists(*names, name) || InList(list, annotation)) continue;
      KovVar<KovTPSImpactedAnnotation> entry;
      entry.Attach(new KovTPSImpactedAnnotation(annotation, type));
      if (!entry) return E_OUTOFMEMORY;
      list.push_back(entry);
    }
  return S_OK;
}

}  // namespace

// Unlike Append, tells a duplicate (S_FALSE) from bad arguments and passes on the result of the
// insertion.
HRESULT KovTPSConnectionUtility::Host_AddTTRS(KovITTRSList* list, KovITTRS* ttrs) {
  if (!list || !ttrs) return E_INVALIDARG;
  if (Contains(list, ttrs)) return S_FALSE;
  int count = 0;
  list->GetCount(&count);
  return list->Add(count, ttrs);
}

// The mode is two bits: 1 lists the direct representing surfaces, 2 goes on to those behind them.
// With A represented by B and B by C, mode 1 gives B, mode 2 gives C, mode 3 gives B and C, and
// mode 0 gives nothing.
HRESULT KovTPSConnectionUtility::Host_RetrieveRepresentingTTRS(KovITTRS* ttrs, int mode,
                                                               KovITTRSList* list) {
  kovhost::TTRS* start = TTRSOf(ttrs);
  if (!start || !list) return E_INVALIDARG;
  // Starting with the surface itself in the set ends the walk on cyclic links and keeps the
  // surface out of its own result.
  std::set<kovhost::TTRS*> seen{start};
  std::vector<kovhost::TTRS*> pending{start};
  while (!pending.empty()) {
    kovhost::TTRS* next = pending.front();
    pending.erase(pending.begin());
    for (kovhost::TTRS* representing : next->Representing()) {
      if (!seen.insert(representing).second) continue;
      if (mode & 1 || next != start) Append(list, representing);
      if (mode & 2) pending.push_back(representing);
    }
  }
  return S_OK;
}

// Here the mode is a plain value, not bits as for the representing surfaces: 1 climbs to all
// ancestors, nearest first, and any other value stops at the direct parents.
HRESULT KovTPSConnectionUtility::Host_RetrieveParentTTRS(KovITTRS* ttrs, int mode,
                                                         KovITTRSList* list) {
  kovhost::TTRS* start = TTRSOf(ttrs);
  if (!start || !list) return E_INVALIDARG;
  std::set<kovhost::TTRS*> seen{start};
  std::vector<kovhost::TTRS*> pending{start};
  while (!pending.empty()) {
    kovhost::TTRS* next = pending.front();
    pending.erase(pending.begin());
    for (kovhost::TTRS* parent : DirectParents(next)) {
      if (!seen.insert(parent).second) continue;
      Append(list, parent);
      if (mode == 1) pending.push_back(parent);
    }
  }
  return S_OK;
}

HRESULT KovTPSConnectionUtility::Host_GetPointingTTRS(KovIRGE* rge, KovITTRSList* list) {
  auto* element = dynamic_cast<kovhost::RGE*>(kovhost::AsObject(rge));
  if (!element || !list) return E_INVALIDARG;
  for (kovhost::TTRS* user : element->Users()) Append(list, user);
  return S_OK;
}

HRESULT KovTPSConnectionUtility::Host_GetAnnotationsPointingTTRS(
    KovITTRS* ttrs, KovTPSImpactedAnnotationList& list) {
  kovhost::TTRS* used = TTRSOf(ttrs);
  if (!used) return E_INVALIDARG;
  for (kovhost::Annotation* annotation : kovhost::AnnotationsUsing(used)) {
    // An annotation already listed keeps its entry and the impact type it was first given.
    if (InList(list, annotation)) continue;
    KovVar<KovTPSImpactedAnnotation> entry;
    entry.Attach(new KovTPSImpactedAnnotation(annotation, KovTPSImpactByGeometry));
    if (!entry) return E_OUTOFMEMORY;
    list.push_back(entry);
  }
  return S_OK;
}

HRESULT KovTPSConnectionUtility::Host_GetImpactedAnnotationsByMaterialCondition(
    KovTPSImpactedAnnotationList& list) {
  return ExtendByReference(list, true);
}

HRESULT KovTPSConnectionUtility::Host_GetImpactedAnnotationsByReference(
    KovTPSImpactedAnnotationList& list) {
  return ExtendByReference(list, false);
}

KovTPSImpactedTTRSAndRGE* KovTPSConnectionUtility::Host_SearchImpactedTTRSOrRGE(
    const KovTPSImpactedTTRSAndRGEList& list, KovBaseUnknown* key) {
  return list.Find(key);
}

// Lists the users of a TTRS or RGE that answer the interface, and for a TTRS also the annotations
// using it. An object that is no such component, or an interface that is not registered, is
// refused.
HRESULT KovTPSConnectionUtility::Host_GetReferencingObjects(KovBaseUnknown* object, const IID& iid,
                                                            KovListValKovBaseUnknown_var& list) {
  auto* element = dynamic_cast<kovhost::ModelObject*>(
      object ? const_cast<KovBaseUnknown*>(object->IdentityObject()) : nullptr);
  kovhost::TTRSComponent* component = kovhost::AsTTRSComponent(element);
  if (!component) return E_INVALIDARG;
  const kovhost::InterfaceInfo* info = kovhost::FindInterface(iid);
  if (!info) return E_INVALIDARG;
  auto take = [&](kovhost::ModelObject* referencing) {
    void* answered = nullptr;
    if (FAILED(referencing->QueryInterface(iid, &answered)) || !answered) return;
    // The query only tests for the interface. Its pointer is untyped, so the interface's
    // description turns it back into an object to release the reference, and the list then holds
    // the object by its own handle.
    info->toObject(answered)->Release();
    KovBaseUnknown_var handle(static_cast<KovBaseUnknown*>(referencing));
    // Keeps an object reached by more than one path from being listed twice.
    if (!list.Locate(handle)) list.Append(handle);
  };
  for (kovhost::TTRS* user : component->Users()) take(user);
  // No annotation answers KovITTRS: the walk of the model's annotations is for other interfaces.
  if (auto* ttrs = dynamic_cast<kovhost::TTRS*>(element); ttrs && iid != IID_KovITTRS)
    for (kovhost::Annotation* annotation : kovhost::AnnotationsUsing(ttrs)) take(annotation);
  return S_OK;
}
