// The model of the open host instance: the roots the current fixture made (a part, or a product
// with the parts it places) and the lookup of paths, names joined with "/" from the root down
// ("Bracket/Face.Top", "Bracket Assembly/Bracket.2/Face.Top").
#pragma once

#include <string>
#include <vector>

#include "KovHostInstance.h"
#include "KovModelObject.h"
#include "KovVar.h"

class KovPathElement;

namespace kovhost {

struct KOVHOST_API PathLookup {
  std::vector<ModelObject*> chain;  // from the root to the named object
  std::string error;                // why the path names nothing
  bool Found() const { return error.empty() && !chain.empty(); }
  ModelObject* Leaf() const { return chain.empty() ? nullptr : chain.back(); }
};

class KOVHOST_API Model : public InstanceState {
 public:
  // The model of the open instance (an instance must be open).
  static Model& Current();

  // Replaces the model; the old roots are released.
  void SetRoots(std::vector<KovVar<ModelObject>> roots);
  void Clear() { _roots.clear(); }
  const std::vector<KovVar<ModelObject>>& Roots() const { return _roots; }
  ModelObject* Root() const { return _roots.empty() ? nullptr : _roots.front().Get(); }
  ModelObject* FindRoot(const std::string& name) const;

  PathLookup Lookup(const std::string& path) const;
  // The path of an object as Lookup reads it.
  static std::string PathOf(const std::vector<ModelObject*>& chain);
  // The frame's path of a chain (one reference for the caller). The model also answers the
  // designer's paths given as text with it.
  static KovPathElement* NewPath(const std::vector<ModelObject*>& chain);

  // The model goes after everything that may point into it.
  int TeardownOrder() const override { return -100; }
  void Shutdown() override { Clear(); }

 private:
  std::vector<KovVar<ModelObject>> _roots;
};

}  // namespace kovhost
