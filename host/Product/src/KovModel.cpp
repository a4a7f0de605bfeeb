// The instance's model and path lookup. A path goes through an instance into the part it
// places, so the chain of "Bracket Assembly/Bracket.2/Face.Top" is product, instance, face.
#include "KovModel.h"

#include "KovDescribe.h"
#include "KovDesigner.h"
#include "KovFrmEditor.h"
#include "KovJournal.h"
#include "KovPathElement.h"
#include "KovProduct.h"

namespace kovhost {

// Keeps the root objects of the loaded documents and turns text paths into chains of objects and
// back. The vectors _roots and _documentOf run in parallel: entry i of one gives the document
// number of root i in the other. SetRoots starts again with document 0, and AddDocument appends
// under the next number. Lookup walks from a root down one name at a time, and NewPath turns its
// chain into a path element. The model belongs to the current host instance, so there must be one
// before Current is called.
Model& Model::Current() {
  return HostInstance::Current()->State<Model>();
}

void Model::SetRoots(std::vector<KovVar<ModelObject>> roots) {
  _roots = std::move(roots);
  // All the roots given here form document 0, and the counter goes to 1, so the next AddDocument
  // returns 1.
  _documentOf.assign(_roots.size(), 0);
  _documents = 1;
  ResetDocuments();
}

int Model::AddDocument(std::vector<KovVar<ModelObject>> roots) {
  // Every root is checked before the first is moved, so a refusal with -1 leaves the model as it
  // was.
  for (auto& root : roots)
    if (!root || FindRoot(root->Name())) return -1;
  const int document = _documents++;
  for (auto& root : roots) {
    _roots.push_back(std::move(root));
    _documentOf.push_back(document);
  }
  return document;
}

// Gives -1 for an object that is not a root, a value no document has, since numbering starts at 0.
int Model::DocumentOf(const KovBaseUnknown* root) const {
  for (std::size_t i = 0; i < _roots.size(); ++i)
    if (KovComCmp(_roots[i].Get(), root)) return _documentOf[i];
  return -1;
}

// The pointers are borrowed from _roots, with no reference added for the caller.
std::vector<ModelObject*> Model::RootsOf(int document) const {
  std::vector<ModelObject*> roots;
  for (std::size_t i = 0; i < _roots.size(); ++i)
    if (_documentOf[i] == document) roots.push_back(_roots[i].Get());
  return roots;
}

ModelObject* Model::FindRoot(const std::string& name) const {
  for (auto& root : _roots)
    if (root->Name() == name) return root.Get();
  return nullptr;
}

namespace {
// The designer reads text paths through the model of the open instance.
[[maybe_unused]] const bool g_resolverInstalled = [] {
  Designer::SetPathResolver([](const std::string& text) -> KovPathElement* {
    if (!HostInstance::Current()) return nullptr;
    PathLookup lookup = Model::Current().Lookup(text);
    return lookup.Found() ? Model::NewPath(lookup.chain) : nullptr;
  });
  return true;
}();

ModelObject* ChildNamed(ModelObject* at, const std::string& name) {
  // An object's own children win over those of the object it places. The placed object gets no
  // entry in the chain.
  if (ModelObject* child = at->FindChild(name)) return child;
  if (ModelObject* placed = at->PlacedObject()) return placed->FindChild(name);
  return nullptr;
}
}  // namespace

PathLookup Model::Lookup(const std::string& path) const {
  PathLookup result;
  if (path.empty()) {
    result.error = "empty path";
    return result;
  }
  // For "A/B" the first pass takes "A" and sets start to 2; the second finds no slash, takes "B"
  // and returns. A path ending in a slash leads to a search for an empty name.
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    std::string name =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    ModelObject* next =
        result.chain.empty() ? FindRoot(name) : ChildNamed(result.chain.back(), name);
    if (!next) {
      if (result.chain.empty())
        result.error = _roots.empty()
                           ? "no part loaded for path " + Quote(path)
                           : "unknown element " + Quote(name) + " in path " + Quote(path);
      else
        result.error = "unknown element " + Quote(name) + " under " + Quote(PathOf(result.chain)) +
                       " in path " + Quote(path);
      // Cleared after the message is built, because the message names the part of the path that
      // was found.
      result.chain.clear();
      return result;
    }
    result.chain.push_back(next);
    if (slash == std::string::npos) return result;
    start = slash + 1;
  }
}

// Uses the slash that Lookup splits on, so a name containing one would not survive the round trip.
std::string Model::PathOf(const std::vector<ModelObject*>& chain) {
  std::string path;
  for (ModelObject* object : chain) path += (path.empty() ? "" : "/") + object->Name();
  return path;
}

// Elements are added from the root down, in the order of the chain.
KovPathElement* Model::NewPath(const std::vector<ModelObject*>& chain) {
  CallScope quiet;  // the host building a path for itself: not the library's call
  auto* path = new KovPathElement();
  if (!path) return nullptr;
  for (ModelObject* object : chain) path->AddChildElement(object);
  return path;
}

}  // namespace kovhost
