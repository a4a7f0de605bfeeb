// The part: the root of a part's model, owning its geometry (faces, edges, axes, threads), its
// sketches and axis systems, and its annotation set. Paths name objects from the part down.
#pragma once

#include "KovIPrtPart.h"
#include "KovModelObject.h"

namespace kovhost {

class KOVHOST_API Part : public ModelObject, public Host<KovIPrtPart> {
  KOV_DECLARE_CLASS(Part)
 public:
  explicit Part(const std::string& name) : ModelObject("part", name) {}
};

// Makes a model object, hands it to its owner and answers it (the owner holds the reference).
template <class T, class... A>
T* AddNew(ModelObject* owner, A&&... args) {
  T* object = new T(std::forward<A>(args)...);
  if (!object) return nullptr;
  owner->AddChild(object);
  object->Release();
  return object;
}

}  // namespace kovhost
