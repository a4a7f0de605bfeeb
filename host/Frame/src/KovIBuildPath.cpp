// Paths of model objects below a father path, through their owner chain.
#include "KovIBuildPath.h"

#include <vector>

#include "KovBuildPathByOwner.h"
#include "KovModelObject.h"

namespace kovhost {

KovPathElement* BuildPathBelow(ModelObject* object, const KovPathElement* father) {
  if (!object || !father || father->GetSize() == 0) return nullptr;
  // What ends the father path below its last model object (the drafting plane under which a
  // dimension agent lays its handles) stays in the path; the owners go on below that object.
  KovBaseUnknown* top = father->GetLeaf();
  for (int i = father->GetSize() - 1; i > 0 && !dynamic_cast<ModelObject*>(top); --i)
    top = (*father)[i - 1];
  std::vector<ModelObject*> chain;
  // An instance at the leaf of the father path stands for the object it places: the path goes
  // on below the instance, as the model's paths through instances do.
  auto* topObject = dynamic_cast<ModelObject*>(top);
  ModelObject* placed = topObject ? topObject->PlacedObject() : nullptr;
  for (ModelObject* o = object; o; o = o->Owner()) {
    if (KovComCmp(o, top) || (placed && o == placed)) {
      auto* path = new KovPathElement(*father);
      if (!path) return nullptr;
      for (auto it = chain.rbegin(); it != chain.rend(); ++it) path->AddChildElement(*it);
      return path;
    }
    chain.push_back(o);
  }
  return nullptr;
}

namespace {
HRESULT Build(KovBaseUnknown* self, KovPathElement* father, KovPathElement** path) {
  if (!path) return E_INVALIDARG;
  *path = BuildPathBelow(dynamic_cast<ModelObject*>(self), father);
  return *path ? S_OK : E_FAIL;
}
}  // namespace

HRESULT BuildPathByOwner::Host_ExtractPathElement(KovPathElement* father, KovPathElement** path) {
  return Build(this, father, path);
}
HRESULT BuildPathByOwner::Host_BuildPath(KovPathElement* father, KovPathElement** path) {
  return Build(this, father, path);
}

}  // namespace kovhost
