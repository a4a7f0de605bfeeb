// The model of the open host instance: the roots the current fixture made (a part, or a product
// with the parts it places) and the lookup of paths, names joined with "/" from the root down
// ("Bracket/Face.Top", "Bracket Assembly/Bracket.2/Face.Top"). The roots belong to documents,
// each shown in a window of its own: one document unless the fixture opens more; root names are
// unique across them, so that a path names one object whatever the document.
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

  // Replaces the model by one document of these roots; the old roots are released and the other
  // documents closed.
  void SetRoots(std::vector<KovVar<ModelObject>> roots);
  // Opens one more document of these roots and answers its number (counted from 0), or -1 when
  // a root's name is taken already (nothing is added then).
  int AddDocument(std::vector<KovVar<ModelObject>> roots);
  void Clear() {
    _roots.clear();
    _documentOf.clear();
    _documents = 1;
  }
  // Every root, document by document.
  const std::vector<KovVar<ModelObject>>& Roots() const { return _roots; }
  int DocumentCount() const { return _documents; }
  // The document of a root, or -1 for an object that is no root.
  int DocumentOf(const KovBaseUnknown* root) const;
  std::vector<ModelObject*> RootsOf(int document) const;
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
  std::vector<int> _documentOf;  // beside each root
  int _documents = 1;
};

}  // namespace kovhost
