// The TTRS graph as a tree: built from the model's components, copied and destroyed, and read for
// what a change of a node reaches (its RGE nodes and geometries, the TTRS and annotations it
// impacts, whether it must replace its model object).
#include <algorithm>

#include "KovGraphArc.h"
#include "KovHoxLists.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "KovTPSTTRSGraphNode.h"

namespace {

// How deep a tree may go before the build takes it for a corrupt model.
constexpr std::size_t kDeepestTree = 256;

// The list's count, or 0.
int CountOf(KovITTRSList* list) {
  int count = 0;
  if (!list || FAILED(list->GetCount(&count))) return 0;
  return count;
}

}  // namespace

// Returns a snapshot, so callers may unlink or destroy children while they loop over it. Graph
// children of another class are left out.
std::vector<KovTPSTTRSGraphNode*> KovTPSTTRSGraphNode::GetChildNodes() const {
  std::vector<KovTPSTTRSGraphNode*> children;
  for (int i = 0; i < GetChildCount(); ++i)
    if (auto* child = dynamic_cast<KovTPSTTRSGraphNode*>(GetChildNode(i)))
      children.push_back(child);
  return children;
}

// Takes charge of the child: if the arc cannot be made, the child's whole subtree is destroyed, so
// a caller must not touch or destroy it again after a failure.
HRESULT KovTPSTTRSGraphNode::LinkChild(KovTPSTTRSGraphNode* child) {
  if (!child) return E_FAIL;
  // The arc belongs to the structure: it goes with either node.
  if (!new KovGraphArc(this, child)) {
    child->DestroySubTree();
    return E_FAIL;
  }
  return S_OK;
}

HRESULT KovTPSTTRSGraphNode::BuildSubTree(KovTPSTTRSGraphNode*& root) {
  std::vector<const void*> path;
  return BuildSubTreeBelow(root, path);
}

HRESULT KovTPSTTRSGraphNode::BuildSubTreeBelow(KovTPSTTRSGraphNode*& root,
                                               std::vector<const void*>& path) {
  // Set before anything can fail, so the caller can reach a partly built tree and destroy it.
  root = this;
  if (_kind == KindRGE || !_object) return S_OK;
  KovITTRS_var ttrs(_object.Get());
  if (!ttrs) return S_OK;
  // A TTRS met again below itself: the model is corrupt, and the build stops there.
  const void* identity = _object->IdentityObject();
  // The path holds only the TTRS above this one, so the same TTRS may appear in two separate
  // branches without failing. With 256 of them above, the size test fails. RGE nodes and objects
  // that are no TTRS have returned before this check.
  if (!KOV_CHECK_D(
          std::find(path.begin(), path.end(), identity) == path.end() && path.size() < kDeepestTree,
          "a cycle among the components"))
    return E_FAIL;
  KovVar<KovIUnknownList> listed;
  if (!KOV_CHECK(SUCCEEDED(ttrs->GetRGEList(listed.Out())))) return E_FAIL;
  KovListValKovBaseUnknown_var components;
  for (KovVar<IUnknown> item : kovlib::Items(listed))
    components.Append(KovBaseUnknown_var(dynamic_cast<KovBaseUnknown*>(item.Get())));
  path.push_back(identity);
  HRESULT result = S_OK;
  int made = 0;
  for (const KovBaseUnknown_var& component : components) {
    if (!component) continue;
    // Counts the components that are really there; null entries do not count, so a list of nulls
    // alone leads to the placeholders below.
    ++made;
    auto* child = new KovTPSTTRSGraphNode();
    if (!KOV_CHECK_PTR(child)) {
      result = E_FAIL;
      break;
    }
    child->SetObject(component.Get());
    KovTPSTTRSGraphNode* below = nullptr;
    const HRESULT built = child->BuildSubTreeBelow(below, path);
    // The child is linked even when its own build failed, so that its partial subtree hangs on
    // this tree and goes with it instead of being lost.
    if (FAILED(LinkChild(child)) || FAILED(built)) {
      result = E_FAIL;
      break;
    }
  }
  // Reached after a break as well, so the path is again what the caller passed in.
  path.pop_back();
  if (made > 0 || FAILED(result)) return result;
  // A TTRS that lost every element: placeholders the designer connects to geometry.
  SetModified(true);
  auto* rge = new KovTPSTTRSGraphNode();
  if (!KOV_CHECK_PTR(rge)) return E_FAIL;
  rge->_kind = KindRGE;
  rge->SetCreated(true);
  // A single TTRS gets one created RGE. A multiple one gets two branches of the same shape, each a
  // created TTRS over one created RGE: the second is made by CopySubTree before the first is
  // linked.
  if (!ttrs->IsMultiple()) return LinkChild(rge);
  auto* support = new KovTPSTTRSGraphNode();
  if (!KOV_CHECK_PTR(support)) {
    rge->DestroySubTree();
    return E_FAIL;
  }
  support->_kind = KindTTRS;
  support->SetCreated(true);
  if (FAILED(support->LinkChild(rge))) {
    support->DestroySubTree();
    return E_FAIL;
  }
  KovTPSTTRSGraphNode* copy = nullptr;
  if (FAILED(support->CopySubTree(copy)) || !copy) {
    support->DestroySubTree();
    return E_FAIL;
  }
  // LinkChild has already destroyed support on failure; the copy is not linked to anything yet and
  // has to be destroyed on its own.
  if (FAILED(LinkChild(support))) {
    copy->DestroySubTree();
    return E_FAIL;
  }
  return LinkChild(copy);
}

// Copies the shape and the kinds, not the model objects or geometries, so the copy stands for
// nothing in the model yet. It ends up created, modified and not replaced, which makes
// BuildImpactModel treat it as an object still to be made. On failure the part already made is
// destroyed and copy stays null.
HRESULT KovTPSTTRSGraphNode::CopySubTree(KovTPSTTRSGraphNode*& copy) {
  copy = nullptr;
  auto* made = new KovTPSTTRSGraphNode();
  if (!KOV_CHECK_PTR(made)) return E_FAIL;
  made->_kind = _kind;
  made->SetModified(false);
  made->SetReplaced(false);
  made->SetCreated(true);
  made->SetModified(true);
  made->_index = 0;
  for (KovTPSTTRSGraphNode* child : GetChildNodes()) {
    KovTPSTTRSGraphNode* childCopy = nullptr;
    if (FAILED(child->CopySubTree(childCopy)) || FAILED(made->LinkChild(childCopy))) {
      made->DestroySubTree();
      return E_FAIL;
    }
  }
  // Done once the children are linked, so the label and mask are computed on the complete copy.
  made->UpdateLabelAndMask();
  copy = made;
  return S_OK;
}

HRESULT KovTPSTTRSGraphNode::DestroySubTree() {
  // Keeps this node alive until the function returns, since removing the arc and calling Destroy
  // may drop the other references to it.
  KovVar<KovTPSTTRSGraphNode> self(this);
  for (KovTPSTTRSGraphNode* child : GetChildNodes()) child->DestroySubTree();
  if (KovGraphArc* arc = GetParentArc()) arc->Destroy();
  Destroy(0);
  return S_OK;
}

HRESULT KovTPSTTRSGraphNode::CollectRGENodes(std::vector<KovTPSTTRSGraphNode*>& nodes) {
  if (_kind == KindRGE) nodes.push_back(this);
  for (KovTPSTTRSGraphNode* child : GetChildNodes()) child->CollectRGENodes(nodes);
  return S_OK;
}

// An RGE without geometry fails, but a TTRS succeeds as soon as one child delivers. With two RGE
// nodes of which one has geometry, the list gains one entry and the result is S_OK.
HRESULT KovTPSTTRSGraphNode::CollectGeometries(KovListValKovBaseUnknown_var& geometries) {
  if (_kind == KindRGE) {
    if (!_geometry) return E_FAIL;
    geometries.Append(_geometry);
    return S_OK;
  }
  bool collected = false;
  for (KovTPSTTRSGraphNode* child : GetChildNodes())
    if (SUCCEEDED(child->CollectGeometries(geometries))) collected = true;
  return collected ? S_OK : E_FAIL;
}

// Makes the list if the caller has none, and does so before the node is tested: the caller owns it
// even when the call fails. Only a modified, not created node with a model object contributes.
HRESULT KovTPSTTRSGraphNode::CollectTTRS(int mode, KovITTRSList*& list) {
  if (!list && (FAILED(KovCreateKovITTRSList(nullptr, &list)) || !list)) return E_FAIL;
  if (!_object || !IsModified() || IsCreated()) return E_FAIL;
  const int before = CountOf(list);
  KovITTRS_var ttrs(_object.Get());
  if (_kind == KindTTRS && ttrs) {
    list->Add(CountOf(list), ttrs);
    if (mode & AddParentsAndRepresenting) _utility.RetrieveRepresentingTTRS(ttrs, 3, list);
  }
  // The children share the list, and their results are ignored: a child that adds nothing is no
  // error here.
  if (mode & WalkModifiedChildren)
    for (KovTPSTTRSGraphNode* child : GetChildNodes())
      if (child->IsModified() && !child->IsCreated()) child->CollectTTRS(mode, list);
  if (mode & AddParentsAndRepresenting) {
    // The parents of the TTRS (for an RGE, of every TTRS pointing to it), then those
    // representing the parents.
    std::vector<KovITTRS_var> starts;
    if (_kind == KindTTRS && ttrs) starts.push_back(ttrs);
    if (KovIRGE_var rge(_object.Get()); _kind == KindRGE && rge) {
      KovVar<KovITTRSList> pointing;
      if (SUCCEEDED(KovCreateKovITTRSList(nullptr, pointing.Out())) && pointing &&
          SUCCEEDED(_utility.GetPointingTTRS(rge, pointing)))
        for (KovVar<KovITTRS> item : kovlib::Items(pointing)) starts.emplace_back(item.Get());
    }
    // A start whose parents cannot be read is passed over; the others still count. The parents go
    // in first, then a second loop adds what represents them.
    for (const KovITTRS_var& start : starts) {
      KovVar<KovITTRSList> parents;
      if (FAILED(KovCreateKovITTRSList(nullptr, parents.Out())) || !parents ||
          FAILED(_utility.RetrieveParentTTRS(start, 0, parents)))
        continue;
      for (KovVar<KovITTRS> parent : kovlib::Items(parents)) _utility.AddTTRS(list, parent);
      for (KovVar<KovITTRS> parent : kovlib::Items(parents))
        _utility.RetrieveRepresentingTTRS(parent, 3, list);
    }
  }
  // Success means that the list grew during this call, children included: from 2 entries to 3
  // gives S_OK, still 2 gives E_FAIL.
  return CountOf(list) > before ? S_OK : E_FAIL;
}

HRESULT KovTPSTTRSGraphNode::GetImpactedAnnotationsOfNode(int mode,
                                                          KovTPSImpactedAnnotationList& list) {
  KovITTRSList* collected = nullptr;
  HRESULT hr = CollectTTRS(mode, collected);
  KovVar<KovITTRSList> held;
  // Attached before hr is tested, because CollectTTRS may have made the list and still failed.
  held.Attach(collected);
  if (FAILED(hr)) return E_FAIL;
  for (KovVar<KovITTRS> ttrs : kovlib::Items(held))
    if (ttrs) _utility.GetAnnotationsPointingTTRS(ttrs, list);
  return S_OK;
}

// Scope 2 takes in the modified children, the parents and the representing TTRS; any other scope
// stays with the node's own TTRS, so an RGE node then finds nothing and fails.
HRESULT KovTPSTTRSGraphNode::GetImpactedAnnotations(int scope, KovTPSImpactedAnnotationList& list) {
  return GetImpactedAnnotationsOfNode(
      scope == 2 ? WalkModifiedChildren | AddParentsAndRepresenting : 0, list);
}

// The node must replace its object when it impacts an annotation that the window list does not
// show. If it impacts A and B and the window lists only A, B sets the mark; if the window lists A,
// B and C, the mark is cleared. It is also cleared when no impacted TTRS is found.
HRESULT KovTPSTTRSGraphNode::UpdateReplacedMark(const KovTPSImpactedAnnotationList& windowList) {
  KovTPSImpactedAnnotationList own;
  bool replaced = false;
  if (SUCCEEDED(GetImpactedAnnotationsOfNode(AddParentsAndRepresenting, own))) {
    // These two calls extend the node's own list before the comparison, so annotations reached by
    // reference or by material condition can set the mark too.
    _utility.GetImpactedAnnotationsByReference(own);
    _utility.GetImpactedAnnotationsByMaterialCondition(own);
    for (const KovVar<KovTPSImpactedAnnotation>& entry : own) {
      bool listed = false;
      for (const KovVar<KovTPSImpactedAnnotation>& shown : windowList)
        if (shown && entry->IsSame(shown)) {
          listed = true;
          break;
        }
      if (!listed) {
        replaced = true;
        break;
      }
    }
  }
  own.clear();
  SetReplaced(replaced);
  return S_OK;
}
