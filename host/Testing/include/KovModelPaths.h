// Paths of the part model as the designer and the editor see them: a chain of model objects from
// the root down, as a KovPathElement. Loading a fixture makes its root the editor's UI-active
// object, and the designer reads "Bracket/Face.Top" through the model's lookup.
#pragma once

#include <string>
#include <vector>

#include "KovHostExport.h"
#include "KovPathElement.h"

namespace kovhost {
class ModelObject;
// A new path of the chain (the caller releases it).
KOVHOST_API KovPathElement* MakePath(const std::vector<ModelObject*>& chain);
// A new path of the named object, or null for an unknown path.
KOVHOST_API KovPathElement* ResolvePath(const std::string& text);
// Makes the model's root the current editor's UI-active object.
KOVHOST_API void ActivateModelRoot();
}  // namespace kovhost
