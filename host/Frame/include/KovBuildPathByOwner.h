// Paths of model objects through their owners: what the model answers for KovIBuildPath.
#pragma once

#include "KovIBuildPath.h"

namespace kovhost {
class ModelObject;
// The real answer for model objects: the father path followed by the owners of `object` that
// lie below the father path's leaf, down to the object; a leaf that is an instance of a product
// stands for the part it places ("Assembly/Cover.1" gives "Assembly/Cover.1/Annotation Set.1").
// Elements after the father path's last model object (a drafting plane) stay, the owners going
// on below that object. Fails (null) when that object is not an owner of the object, or the
// father path is null or empty.
KOVHOST_API KovPathElement* BuildPathBelow(ModelObject* object, const KovPathElement* father);

// A model object that answers KovIBuildPath through its owner chain (derive from it beside
// ModelObject).
class KOVHOST_API BuildPathByOwner : public Host<KovIBuildPath> {
 public:
  HRESULT Host_ExtractPathElement(KovPathElement* father, KovPathElement** path) override;
  HRESULT Host_BuildPath(KovPathElement* father, KovPathElement** path) override;
};
}  // namespace kovhost
