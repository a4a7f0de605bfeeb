// The propagation services (Pyx component 55): the canonical kind of a picked element and the
// part's elements of the same canonicity or pattern, as paths beside the picked one.
#include <cmath>

#include "KovGeometry.h"
#include "KovIPyxPropagationServices.h"
#include "KovInstantiateComponent.h"
#include "KovPart.h"
#include "KovPathElement.h"
#include "KovSO.h"

namespace kovhost {
namespace {

enum Kind { None = 0, Cylinder = 1, Sphere = 2, Plane = 3, ThreadKind = 6 };

ModelObject* Leaf(KovPathElement* path) {
  return path && path->GetSize() > 0 ? dynamic_cast<ModelObject*>(path->GetLeaf()) : nullptr;
}

// Similar relies on these values: Plane and Cylinder are returned just for a Face and ThreadKind
// just for a Thread, so its casts after comparing kinds cannot give null.
int KindOf(ModelObject* element) {
  if (auto* face = dynamic_cast<Face*>(element)) return face->IsPlanar() ? Plane : Cylinder;
  if (dynamic_cast<Thread*>(element)) return ThreadKind;
  return None;
}

// Lists the descendants depth first, each parent before its children. The starting object itself
// is not in the list.
void Collect(ModelObject* object, std::vector<ModelObject*>& out) {
  for (ModelObject* child : object->Children()) {
    out.push_back(child);
    Collect(child, out);
  }
}

// Mode 1 asks for the same canonicity and mode 2 for the same pattern. Two elements of kind None
// pass the kind comparison but fall through to the final false.
bool Similar(ModelObject* picked, ModelObject* other, int mode) {
  const int kind = KindOf(picked);
  if (kind != KindOf(other)) return false;
  if (kind == Plane) {
    // Planes share a canonicity when parallel; they form no pattern.
    if (mode != 1) return false;
    return KovMathVector(dynamic_cast<Face*>(picked)->GetSurface().plane.GetNormal())
        .IsParallel(dynamic_cast<Face*>(other)->GetSurface().plane.GetNormal());
  }
  if (kind == Cylinder) {
    const Surface& a = dynamic_cast<Face*>(picked)->GetSurface();
    const Surface& b = dynamic_cast<Face*>(other)->GetSurface();
    if (std::abs(a.radius - b.radius) > 1e-9) return false;
    // Equal radii are enough in mode 1, while mode 2 also wants parallel axes. Two faces of radius
    // 5 with perpendicular axes are similar in mode 1 and not in mode 2.
    return mode == 1 || KovMathVector(a.axis.GetDirection()).IsParallel(b.axis.GetDirection());
  }
  // Threads compare by diameter and pitch, and the mode makes no difference to them.
  if (kind == ThreadKind) {
    auto* t = dynamic_cast<Thread*>(picked);
    auto* u = dynamic_cast<Thread*>(other);
    return std::abs(t->GetDiameter() - u->GetDiameter()) < 1e-9 &&
           std::abs(t->GetPitch() - u->GetPitch()) < 1e-9;
  }
  return false;
}

class PropagationServices : public virtual KovBaseUnknown, public Host<KovIPyxPropagationServices> {
 public:
  HRESULT Host_GetCanonicalKind(KovPathElement* path, int& kind) override {
    ModelObject* leaf = Leaf(path);
    if (!leaf) return E_INVALIDARG;
    kind = KindOf(leaf);
    return S_OK;
  }

  // Results are added to what the caller's set already holds, and the picked element is not
  // filtered out, as it is one of the part's descendants too.
  HRESULT Host_ListSimilarElements(KovPathElement* path, int mode, KovSO* out) override {
    ModelObject* leaf = Leaf(path);
    if (!leaf || !out || (mode != 1 && mode != 2)) return E_INVALIDARG;
    Part* part = nullptr;
    // Climbs from the picked element and stops at the nearest part above it, or at the element
    // itself if it is a part.
    for (ModelObject* o = leaf; o && !part; o = o->Owner()) part = dynamic_cast<Part*>(o);
    if (!part) return E_FAIL;
    // The part must also lie on the picked path, because its position there tells how much of the
    // path the results share.
    const int partAt = path->Locate(part);
    if (partAt < 0) return E_FAIL;
    std::vector<ModelObject*> elements;
    Collect(part, elements);
    for (ModelObject* element : elements) {
      if (!Similar(leaf, element, mode)) continue;
      // The path down to the part as picked, then the element's chain under the part.
      std::vector<ModelObject*> chain;
      // The chain stops short of the part, which the copied start of the path already contains.
      for (ModelObject* o = element; o && o != part; o = o->Owner()) chain.insert(chain.begin(), o);
      KovPathElement_var similar;
      similar.Attach(new KovPathElement());
      if (!similar) return E_OUTOFMEMORY;
      // The bound includes the part. For a picked path root, instance, part, face, partAt is 2 and
      // the first three elements are copied before the chain is added.
      for (int i = 0; i <= partAt; ++i) similar->AddChildElement((*path)[i]);
      for (ModelObject* o : chain) similar->AddChildElement(o);
      out->AddElement(similar.Get(), 1);
    }
    return S_OK;
  }

  HRESULT Host_IsSameElement(KovBaseUnknown* a, KovBaseUnknown* b, unsigned char& same) override {
    // A path stands for its leaf, so a path and a bare object can be compared with each other. An
    // empty path counts as no element.
    auto element = [](KovBaseUnknown* x) -> KovBaseUnknown* {
      if (auto* path = dynamic_cast<KovPathElement*>(x))
        return path->GetSize() ? path->GetLeaf() : nullptr;
      return x;
    };
    KovBaseUnknown* ea = element(a);
    KovBaseUnknown* eb = element(b);
    // Two absent elements are not the same element: both must exist before they are compared, and
    // the call still succeeds.
    same = ea && eb && KovComCmp(ea, eb) ? 1 : 0;
    return S_OK;
  }
};

KOV_NUMBERED_COMPONENT(Pyx, KovPyxComponent_Propagation, PropagationServices)

}  // namespace
}  // namespace kovhost
