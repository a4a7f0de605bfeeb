// The geometry pick agent: the TTRS of a pick is made here, one per picked element.
#include "KovTPSTTRSAgent.h"

#include <map>

#include "KovGeometry.h"
#include "KovHostInstance.h"
#include "KovHostInterface.h"
#include "KovTTRS.h"

// Turns a picked path into one that ends in a TTRS before the base agent sees it as a candidate.
// Both candidate setters go through WithTTRS, which works out a geometry type for the leaf, gets
// the leaf's TTRS from SurfaceOf and appends it to a copy of the path. The TTRS objects are shared
// through a table in the host instance's state, not in the agent, so several agents can meet the
// same one. Separately, the selection kind decides which element types a lookup in a path accepts.
KOV_IMPLEMENT_CLASS(KovTPSTTRSAgent, KovFeatureAgent)
KOV_HOST_STATICS_DEFINE(KovTPSTTRSAgent)
KOV_HOST_METHODS_DEFINE(KovTPSTTRSAgent)

HRESULT KovTPSTTRSAgent::Host_CreateTTRSAgent(KovTPSTTRSAgent*& agent, int type, void*) {
  agent = new KovTPSTTRSAgent(type);
  return agent ? S_OK : E_OUTOFMEMORY;
}

namespace {
constexpr const char* kGeometryTypes[] = {"Face",   "Edge",       "Axis",
                                          "Thread", "SketchLine", "AxisSystem"};
// What the kind 88 adds: features of the part and the occurrences of a product.
constexpr const char* kFeatureTypes[] = {"KovIMechanicalTool", "KovIGSMTool",
                                         "KovIPLMNavRepOccurrence"};
constexpr int kFeatureSelectionKind = 88;
}  // namespace

HRESULT KovTPSTTRSAgent::Host_ObtainOrderedTypeList(KovListValKovString& types) {
  for (const char* t : kGeometryTypes) types.Append(KovString(t));
  return S_OK;
}

KovTPSTTRSAgent::KovTPSTTRSAgent(int type) : KovFeatureAgent("TTRSAgent"), _type(type) {
  for (const char* t : kGeometryTypes) AddElementType(t);
  if (_type == kFeatureSelectionKind)
    for (const char* t : kFeatureTypes) AddElementType(t);
}

void KovTPSTTRSAgent::Host_SetSelectionKind(int kind) {
  // The list is rebuilt from the geometry types each time, so going from 88 to another kind drops
  // the three feature types again.
  _type = kind;
  std::vector<std::string> names(std::begin(kGeometryTypes), std::end(kGeometryTypes));
  if (kind == kFeatureSelectionKind)
    names.insert(names.end(), std::begin(kFeatureTypes), std::end(kFeatureTypes));
  SetElementTypes(std::move(names));
}

KovTPSTTRSAgent::~KovTPSTTRSAgent() = default;

void KovTPSTTRSAgent::Host_SetCreationMode(int mode) {
  _creationMode = mode;
}

HRESULT KovTPSTTRSAgent::Host_AddElementTypeList(const KovListValKovString& types) {
  std::vector<std::string> names;
  // Host lists count from 1, hence the start at 1 and the inclusive end.
  for (int i = 1; i <= types.Size(); ++i) names.emplace_back(types[i].CastToCharPtr());
  SetElementTypes(std::move(names));
  return S_OK;
}

namespace {
// One toleranced surface per picked element while it is in use: annotations made on the same
// face share its TTRS, as the surface they are on is the same.
struct PickedSurfaces : kovhost::InstanceState {
  // The keys are plain addresses and keep no element alive, so SurfaceOf checks an entry before it
  // trusts it.
  std::map<const kovhost::ModelObject*, KovBaseUnknown_WR> surfaces;
  void Shutdown() override { surfaces.clear(); }
};

kovhost::TTRS* SurfaceOf(kovhost::ModelObject* leaf, int geometryType) {
  auto* instance = kovhost::HostInstance::Current();
  // With no current instance there is no table to share through, and each call makes a new TTRS.
  if (!instance) return kovhost::MakeTTRS("TTRS:" + leaf->Name(), {leaf}, geometryType);
  KovBaseUnknown_WR& slot = instance->State<PickedSurfaces>().surfaces[leaf];
  if (auto* known = dynamic_cast<kovhost::TTRS*>(slot.Get())) {
    const auto& components = known->Components();
    auto* rge = components.size() == 1 ? dynamic_cast<kovhost::RGE*>(components[0].Get()) : nullptr;
    // Finding the key is not enough: the single component must still refer to this leaf, and type
    // and name must match. A leaf renamed since then gets a new TTRS, which takes over the slot.
    if (rge && rge->Geometry() == leaf && known->GetGeometryType() == geometryType &&
        known->Name() == "TTRS:" + leaf->Name()) {
      // The caller attaches the result without adding a reference, so a reused TTRS needs one of
      // its own here, just as a new one brings its own.
      known->AddRef();
      return known;
    }
  }
  kovhost::TTRS* made = kovhost::MakeTTRS("TTRS:" + leaf->Name(), {leaf}, geometryType);
  slot = static_cast<kovhost::ModelObject*>(made);
  return made;
}
}  // namespace

KovBaseUnknown* KovTPSTTRSAgent::Host_GetElementFromPath(KovPathElement* path, int,
                                                         KovBaseUnknown* father) {
  if (!path || path->GetSize() == 0) return nullptr;
  auto seen = [this](KovBaseUnknown* element) {
    if (!element) return false;
    for (const std::string& type : GetElementTypes())
      if (kovhost::ElementIsOfType(element, type.c_str())) return true;
    return false;
  };
  // The leaf wins over the father, which is tried only when the leaf has no accepted type. A
  // non-null result carries a reference that the caller must release.
  KovBaseUnknown* element = seen(path->GetLeaf()) ? path->GetLeaf() : nullptr;
  if (!element && seen(father)) element = father;
  if (element) element->AddRef();
  return element;
}

KovPathElement_var KovTPSTTRSAgent::WithTTRS(KovPathElement* path, bool first) {
  if (!path || path->GetSize() == 0) return KovPathElement_var(path);
  auto* leaf = dynamic_cast<kovhost::ModelObject*>(path->GetLeaf());
  // A path already ending in a TTRS comes back unchanged, so passing an extended path in again
  // does not append a second one.
  if (!leaf || dynamic_cast<kovhost::TTRS*>(leaf)) return KovPathElement_var(path);
  int geometryType = 6;
  if (auto* face = dynamic_cast<kovhost::Face*>(leaf); face && face->IsPlanar()) geometryType = 2;
  // Tested last, so it overrides the earlier values: a planar face gives 2, an edge or axis 1, and
  // any other leaf, such as a curved face, stays at 6.
  if (dynamic_cast<kovhost::Edge*>(leaf) || dynamic_cast<kovhost::Axis*>(leaf)) geometryType = 1;
  KovVar<kovhost::TTRS> ttrs;
  ttrs.Attach(SurfaceOf(leaf, geometryType));
  KovPathElement_var extended;
  // The child goes onto a copy because the caller's path, kept in _oldPath, must stay without the
  // TTRS.
  extended.Attach(new KovPathElement(*path));
  if (ttrs && extended) extended->AddChildElement(static_cast<KovITTRS*>(ttrs.Get()));
  if (first) _oldPath = path;
  return extended;
}

void KovTPSTTRSAgent::SetCandidate(KovPathElement* path) {
  KovPathElementAgent::SetCandidate(WithTTRS(path));
}

void KovTPSTTRSAgent::SetCandidates(const std::vector<KovPathElement_var>& paths) {
  std::vector<KovPathElement_var> extended;
  // The result list is empty only for the first path, so later ones never replace _oldPath.
  for (auto& p : paths) extended.push_back(WithTTRS(p, extended.empty()));
  KovPathElementAgent::SetCandidates(extended);
}

KovPathElement* KovTPSTTRSAgent::Host_GetOriginalPath() {
  // No reference is added here, unlike in Host_GetElementFromPath, so the caller must not release
  // the path.
  return _oldPath.Get();
}
