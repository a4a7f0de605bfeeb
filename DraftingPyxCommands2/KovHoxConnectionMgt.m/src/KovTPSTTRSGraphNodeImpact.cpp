// The impact model of a TTRS graph: one element per node, children first, written to the model
// through the host's factories; then the elements of what did not change and of the TTRS outside
// the tree that reference them, so that every TTRS using an element is updated after it; then the
// names the designer gave or the graph made.
#include "KovIAlias.h"
#include "KovTPSCheck.h"
#include "KovTPSTTRSGraphNode.h"

namespace {

// A new element with the given first argument, appended to the list (which holds it).
KovTPSImpactedTTRSAndRGE* AppendElement(KovTPSImpactedTTRSAndRGEList& list,
                                        IUnknown* object = nullptr) {
  auto* element = new KovTPSImpactedTTRSAndRGE(object, nullptr, nullptr, nullptr);
  if (!KOV_CHECK_PTR(element)) return nullptr;
  // Append gives the list its own reference, so the creation reference is dropped here. The
  // returned pointer is borrowed: it is good only while the list keeps the element.
  list.Append(element);
  element->Release();
  return element;
}

// Every element updated in order; the first failure stops the pass.
HRESULT UpdateAll(KovTPSImpactedTTRSAndRGEList& list, KovITTRSFactory* ttrsFactory,
                  KovIRGEFactory* rgeFactory, KovBaseUnknown* product,
                  const KovTPSImpactedAnnotationList& impacted, int final) {
  for (int i = 0; i < list.Size(); ++i) {
    HRESULT hr = list[i]->UpdateModel(ttrsFactory, rgeFactory, product, impacted, final);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

}  // namespace

// The steps build on one another: the build fills the list, the update pass works through it,
// RefreshActualObjects reads the resulting objects back into the nodes, and StoreNames writes on
// those objects. A failure in the build, the refresh or either update pass skips what follows, and
// the caller gets plain E_FAIL whatever the first error code was.
HRESULT KovTPSTTRSGraphNode::UpdateImpactModel(KovITTRSFactory* ttrsFactory,
                                               KovIRGEFactory* rgeFactory, KovBaseUnknown* product,
                                               const KovTPSImpactedAnnotationList& impacted,
                                               int final) {
  const KovTPSImpactedAnnotationList annotations = impacted;
  KovTPSImpactedTTRSAndRGEList elements;
  HRESULT hr = BuildImpactModel(ttrsFactory, rgeFactory, product, elements);
  if (SUCCEEDED(hr)) hr = UpdateAll(elements, ttrsFactory, rgeFactory, product, annotations, final);
  HRESULT result = E_FAIL;
  if (SUCCEEDED(hr) && SUCCEEDED(RefreshActualObjects(elements))) {
    KovTPSImpactedTTRSAndRGEList unchanged;
    CollectUnchangedImpacts(unchanged);
    // This second pass takes 0, not the caller's final value.
    hr = UpdateAll(unchanged, ttrsFactory, rgeFactory, product, annotations, 0);
    unchanged.RemoveAll();
    if (SUCCEEDED(hr)) result = StoreNames();
  }
  elements.RemoveAll();
  return result;
}

HRESULT KovTPSTTRSGraphNode::BuildImpactModel(KovITTRSFactory* ttrsFactory,
                                              KovIRGEFactory* rgeFactory, KovBaseUnknown* product,
                                              KovTPSImpactedTTRSAndRGEList& list) {
  // The flag lets a node be built once: while it is set, a further call returns S_OK and leaves
  // the list as it is.
  if (_flags & VisitedBuild) return S_OK;
  _flags |= VisitedBuild;
  if (!ttrsFactory || !rgeFactory) return E_FAIL;
  _actualObject = nullptr;
  std::vector<KovTPSTTRSGraphNode*> children = GetChildNodes();
  // Children come first because the parent looks up their elements below and UpdateAll walks the
  // list from the front. For a created TTRS over RGE nodes A and B the list becomes A, B, TTRS.
  for (KovTPSTTRSGraphNode* child : children)
    if (FAILED(child->BuildImpactModel(ttrsFactory, rgeFactory, product, list))) return E_FAIL;
  KovTPSImpactedTTRSAndRGE* element = _utility.SearchImpactedTTRSOrRGE(list, this);
  if (!element) element = AppendElement(list);
  if (!element) return E_FAIL;
  element->SetType(
      (_kind == KindTTRS ? KovTPSImpactedTTRSAndRGE::TTRSType : KovTPSImpactedTTRSAndRGE::RGEType) +
      (IsReplaced() ? KovTPSImpactedTTRSAndRGE::ReplacedType : 0));
  // The actual object is passed as null because it is not known before the update pass;
  // RefreshActualObjects fetches it afterwards. A created node may have no _object here, whereas
  // the unmodified case below fails without one.
  if (IsModified() || IsCreated()) {
    element->SetObjects(_object, nullptr, _geometry, this);
    for (KovTPSTTRSGraphNode* child : children)
      if (KovTPSImpactedTTRSAndRGE* below = _utility.SearchImpactedTTRSOrRGE(list, child))
        element->AddChildren(below);
    return S_OK;
  }
  if (!_object) return E_FAIL;
  // An unmodified node is its own result: its model object serves as the actual object too, and
  // the element counts as updated from the start.
  _actualObject = _object;
  element->SetObjects(_object, _actualObject, _geometry, this);
  element->SetUpdated(true);
  return S_OK;
}

// Meant for after the update pass, when the elements can name their actual objects. A node without
// an element ends the descent with S_OK. A failing child turns the result into E_FAIL, but its
// siblings are still refreshed.
HRESULT KovTPSTTRSGraphNode::RefreshActualObjects(KovTPSImpactedTTRSAndRGEList& list) {
  _actualObject = nullptr;
  KovTPSImpactedTTRSAndRGE* element = _utility.SearchImpactedTTRSOrRGE(list, this);
  if (!element) return S_OK;
  IUnknown* actual = nullptr;
  HRESULT hr = element->GetActualAssociatedObject(&actual);
  // Attached before hr is tested, so that a reference handed back along with a failure is owned
  // too.
  _actualObject.Attach(dynamic_cast<KovBaseUnknown*>(actual));
  if (FAILED(hr)) return hr;
  HRESULT result = S_OK;
  for (KovTPSTTRSGraphNode* child : GetChildNodes())
    if (FAILED(child->RefreshActualObjects(list))) result = E_FAIL;
  return result;
}

HRESULT KovTPSTTRSGraphNode::CollectUnchangedImpacts(KovTPSImpactedTTRSAndRGEList& list) {
  if (_flags & VisitedUnchanged) return S_OK;
  _flags |= VisitedUnchanged;
  // A created or replaced node ends the walk here, with its children left unvisited. The modified
  // mark is not tested, so a node that is only modified is still taken.
  if (IsCreated() || IsReplaced()) return S_OK;
  for (KovTPSTTRSGraphNode* child : GetChildNodes())
    if (FAILED(child->CollectUnchangedImpacts(list))) return S_OK;
  // The search is by model object, not by node as in BuildImpactModel: AddReferencingTTRS may
  // already have added an element for this object, and that one is reused.
  KovTPSImpactedTTRSAndRGE* element = _utility.SearchImpactedTTRSOrRGE(list, _object);
  if (!element) element = AppendElement(list);
  if (!element) return E_FAIL;
  element->SetObjects(_object, _actualObject, _geometry, nullptr);
  element->SetUpdated(true);
  return AddReferencingTTRS(element, list);
}

// Climbs from an element to the TTRS that reference it, then to those that reference these, and
// links each user to what it uses. The element must already have an actual object, or the call
// fails.
HRESULT KovTPSTTRSGraphNode::AddReferencingTTRS(KovTPSImpactedTTRSAndRGE* element,
                                                KovTPSImpactedTTRSAndRGEList& list) {
  if (!KOV_CHECK_PTR(element)) return E_FAIL;
  IUnknown* associated = nullptr;
  if (FAILED(element->GetActualAssociatedObject(&associated)) || !associated) return E_FAIL;
  KovBaseUnknown_var object;
  object.Attach(dynamic_cast<KovBaseUnknown*>(associated));
  KovListValKovBaseUnknown_var referencing;
  _utility.GetReferencingObjects(object, IID_KovITTRS, referencing);
  for (const KovBaseUnknown_var& ttrs : referencing) {
    KovTPSImpactedTTRSAndRGE* user = _utility.SearchImpactedTTRSOrRGE(list, ttrs);
    // Only a TTRS new to the list is climbed further; one already there just gets the link, which
    // ends the recursion where paths meet. If U and V reference E, and V also references U, V is
    // added once and ends up with both U and E as children.
    if (!user) {
      user = AppendElement(list, ttrs);
      if (!user || FAILED(AddReferencingTTRS(user, list))) return E_FAIL;
    }
    user->AddChildren(element);
  }
  return S_OK;
}

// Needs the actual objects set by RefreshActualObjects: a node without one fails and its children
// are skipped. Other failures are remembered while the walk goes on, so one node that takes no
// alias does not cost its siblings their names.
HRESULT KovTPSTTRSGraphNode::StoreNames() {
  if (!_actualObject) return E_FAIL;
  HRESULT result = S_OK;
  // A node with none of these marks keeps the alias it has in the model; its children are still
  // visited.
  if (_flags & (Modified | Created | Named)) {
    KovIAlias_var alias(_actualObject.Get());
    if (alias)
      alias->SetAlias(_label);
    else
      result = E_FAIL;
  }
  for (KovTPSTTRSGraphNode* child : GetChildNodes())
    if (FAILED(child->StoreNames())) result = E_FAIL;
  return result;
}
