// The path of a model object below a given path: how an annotation, a view or a capture tells
// where it sits, given the path of the document (or of an object above it).
#pragma once

#include "KovHostInterface.h"
#include "KovPathElement.h"

// ExtractPathElement(father path, new path out) and BuildPath(father path, new path out): both
// answer a new path (the caller releases it) that extends the father path down to this object.
#define KovIBuildPath_OPS(X)                                          \
  X(HRESULT, ExtractPathElement, (KovPathElement*, KovPathElement**), E_FAIL) \
  X(HRESULT, BuildPath, (KovPathElement*, KovPathElement**), E_FAIL)
KOV_HOST_INTERFACE(KovIBuildPath, KovBaseUnknown)

namespace kovhost {
class ModelObject;
// The real answer for model objects: the father path followed by the owners of `object` that
// lie below the father path's leaf, down to the object. Fails (null) when the father path's leaf
// is not an owner of the object, or the father path is null or empty.
KOVHOST_API KovPathElement* BuildPathBelow(ModelObject* object, const KovPathElement* father);

// A model object that answers KovIBuildPath through its owner chain (derive from it beside
// ModelObject).
class KOVHOST_API BuildPathByOwner : public Host<KovIBuildPath> {
 public:
  HRESULT Host_ExtractPathElement(KovPathElement* father, KovPathElement** path) override;
  HRESULT Host_BuildPath(KovPathElement* father, KovPathElement** path) override;
};
}  // namespace kovhost
