// Bodies, geometrical sets and reference planes, and the search of geometry by name under them.
#include "KovBodies.h"

#include "KovDescribe.h"
#include "KovDescribeMath.h"
#include "KovGeometry.h"

namespace kovhost {

// A search that starts at a body looks through the whole part owning it and accepts geometry kinds
// only; one that starts at another container accepts a child of whatever kind. Both walk depth
// first, so the first match in child order wins, and both answer a borrowed pointer or null.
KOV_IMPLEMENT_CLASS(Body, ModelObject)
KOV_IMPLEMENT_CLASS(GeometricalSet, ModelObject)
KOV_IMPLEMENT_CLASS(ReferencePlane, ModelObject)

HRESULT ReferencePlane::Host_GetPlane(KovMathPlane& plane) {
  plane = _plane;
  return S_OK;
}

std::string ReferencePlane::DumpDetails() const {
  return " origin=" + KovDescribeValue(_plane.GetOrigin()) +
         " normal=" + KovDescribeValue(static_cast<const KovMathVector&>(_plane.GetNormal())) +
         ModelObject::DumpDetails();
}

namespace {

bool IsGeometry(const ModelObject* object) {
  const std::string& kind = object->Kind();
  return kind == "face" || kind == "edge" || kind == "axis" || kind == "plane" || kind == "line";
}

ModelObject* FindUnder(ModelObject* container, const std::string& name, bool geometryOnly) {
  for (ModelObject* child : container->Children()) {
    // Skipping a child skips everything below it too: geometry nested under an object of another
    // kind is not found in this mode.
    if (geometryOnly && !IsGeometry(child)) continue;
    if (child->Name() == name) return child;
    if (ModelObject* deeper = FindUnder(child, name, geometryOnly)) return deeper;
  }
  return nullptr;
}

}  // namespace

ModelObject* FindGeometry(ModelObject* container, const std::string& name) {
  if (!container) return nullptr;
  if (dynamic_cast<Body*>(container)) {
    ModelObject* part = container->Owner();
    return part ? FindUnder(part, name, true) : nullptr;
  }
  return FindUnder(container, name, false);
}

}  // namespace kovhost
