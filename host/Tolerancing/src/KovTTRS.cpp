// Toleranced surfaces, their reference geometric elements, and the links between them.
#include "KovTTRS.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "KovAnnotation.h"
#include "KovAxisSystem.h"
#include "KovBuildPathByOwner.h"
#include "KovDescribe.h"
#include "KovGeometry.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovPathElement.h"
#include "KovProduct.h"
#include "KovSketch.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(RGE, ModelObject)
KOV_IMPLEMENT_CLASS(TTRS, ModelObject)

// ---- users ------------------------------------------------------------------------------------

std::vector<TTRS*> TTRSComponent::Users() const {
  std::vector<TTRS*> users;
  for (const KovBaseUnknown_WR& user : _users)
    if (auto* ttrs = dynamic_cast<TTRS*>(user.Get())) users.push_back(ttrs);
  return users;
}

// A component shared by many TTRS (each pick of a curve makes one more over all the pieces so
// far) is taken and given back often: the dead users are swept once the list has doubled since
// the last sweep, not at every new user, and a user given back is looked for from the end, where
// the latest (the first an undo gives back) are.
void TTRSComponent::AddUser(TTRS* user) {
  if (_users.size() >= 2 * _usersAfterSweep) {
    std::erase_if(_users, [](const KovBaseUnknown_WR& u) { return u.IsNull(); });
    _usersAfterSweep = _users.size() + 1;
  }
  _users.emplace_back(static_cast<ModelObject*>(user));
}

void TTRSComponent::RemoveUser(TTRS* user) {
  KovBaseUnknown* identity = static_cast<ModelObject*>(user);
  auto it = std::find_if(_users.rbegin(), _users.rend(),
                         [identity](const KovBaseUnknown_WR& u) { return u.Get() == identity; });
  if (it != _users.rend()) _users.erase(std::next(it).base());
}

TTRSComponent* AsTTRSComponent(ModelObject* object) {
  return dynamic_cast<TTRSComponent*>(object);
}

// ---- reference geometric elements -------------------------------------------------------------

namespace {
// The top of an object's owners (the object itself when it has none).
ModelObject* RootOf(ModelObject* object) {
  ModelObject* top = object;
  while (top && top->Owner()) top = top->Owner();
  return top;
}
}  // namespace

RGE::RGE(const std::string& name, ModelObject* geometry)
    : ModelObject("rge", name), _geometry(geometry), _part(RootOf(geometry)) {}

ModelObject* RGE::Target() const {
  return dynamic_cast<ModelObject*>(_geometry.Get());
}

ModelObject* RGE::Geometry() const {
  ModelObject* geometry = Target();
  if (!geometry) return nullptr;
  // Taken out of its part (deleted, kept only by the undo log): the link is broken.
  ModelObject* part = dynamic_cast<ModelObject*>(_part.Get());
  return part && RootOf(geometry) == part ? geometry : nullptr;
}

HRESULT RGE::Host_GetGeometry(KovBaseUnknown** geometry) {
  if (!geometry) return E_INVALIDARG;
  *geometry = Geometry();
  if (!*geometry) return E_FAIL;
  (*geometry)->AddRef();
  return S_OK;
}

void RGE::SetContextPath(const KovPathElement& path) {
  _context.clear();
  for (int i = 0; i < path.GetSize(); ++i) _context.emplace_back(path[i]);
}

ModelObject* RGE::ContextInstance() const {
  for (auto it = _context.rbegin(); it != _context.rend(); ++it)
    if (auto* instance = dynamic_cast<ProductInstance*>(it->Get())) return instance;
  return nullptr;
}

HRESULT RGE::Host_BuildPath(KovPathElement* father, KovPathElement** path) {
  if (!path) return E_INVALIDARG;
  *path = nullptr;
  ModelObject* geometry = Geometry();
  if (!geometry) return E_FAIL;
  if (!father || father->GetSize() == 0) {
    std::vector<ModelObject*> chain;
    for (ModelObject* o = geometry; o; o = o->Owner()) chain.insert(chain.begin(), o);
    *path = Model::NewPath(chain);
    return *path ? S_OK : E_FAIL;
  }
  // The selected path answers under any head of it, while all it leads through lives and it still
  // ends at the geometry (a retargeted RGE leaves it behind).
  const auto size = static_cast<std::size_t>(father->GetSize());
  bool head = !_context.empty() && _context.size() >= size &&
              KovComCmp(_context.back().Get(), static_cast<KovBaseUnknown*>(geometry));
  for (std::size_t i = 0; head && i < _context.size(); ++i)
    head = _context[i].Get() &&
           (i >= size || KovComCmp((*father)[static_cast<int>(i)], _context[i].Get()));
  if (head) {
    auto* selected = new KovPathElement();
    if (!selected) return E_OUTOFMEMORY;
    for (const KovBaseUnknown_WR& element : _context) selected->AddChildElement(element.Get());
    *path = selected;
    return S_OK;
  }
  *path = BuildPathBelow(geometry, father);
  return *path ? S_OK : E_FAIL;
}

HRESULT RGE::Host_ExtractPathElement(KovPathElement* father, KovPathElement** path) {
  return Host_BuildPath(father, path);
}

void RGE::Point(KovBaseUnknown* geometry, KovBaseUnknown* part) {
  _geometry = geometry;
  _part = part;
  Changed();
}

void RGE::Retarget(ModelObject* geometry) {
  KovVar<RGE> self(this);
  KovBaseUnknown_WR beforeGeometry = _geometry, beforePart = _part;
  KovBaseUnknown_WR afterGeometry(geometry), afterPart(RootOf(geometry));
  Point(afterGeometry.Get(), afterPart.Get());
  RecordChange(
      {"retarget " + Name(),
       [self, beforeGeometry, beforePart] { self->Point(beforeGeometry.Get(), beforePart.Get()); },
       [self, afterGeometry, afterPart] { self->Point(afterGeometry.Get(), afterPart.Get()); }});
}

std::string RGE::DumpDetails() const {
  ModelObject* g = Geometry();
  return std::string(" geometry=") + (g ? Quote(g->Name()) : "none") + ModelObject::DumpDetails();
}

// ---- toleranced surfaces ----------------------------------------------------------------------

TTRS::TTRS(const std::string& name, int geometryType)
    : ModelObject("ttrs", name), _geometryType(geometryType) {}

TTRS::~TTRS() {
  for (auto& component : _components)
    if (TTRSComponent* c = AsTTRSComponent(component.Get())) c->RemoveUser(this);
}

HRESULT TTRS::Host_GetParentTTRS(KovITTRS** parent) {
  if (!parent) return E_INVALIDARG;
  TTRS* found = _parent.Get();
  if (!found) {
    std::vector<TTRS*> users = Users();
    if (!users.empty()) found = users.front();
  }
  return HandOut(static_cast<KovITTRS*>(found), parent);
}

void TTRS::Replace(std::vector<KovVar<ModelObject>> components) {
  for (auto& component : _components)
    if (TTRSComponent* c = AsTTRSComponent(component.Get())) c->RemoveUser(this);
  _components = std::move(components);
  for (auto& component : _components)
    if (TTRSComponent* c = AsTTRSComponent(component.Get())) c->AddUser(this);
  Changed();
}

void TTRS::SetComponents(std::vector<KovVar<ModelObject>> components) {
  if (components == _components) return;
  KovVar<TTRS> self(this);
  std::vector<KovVar<ModelObject>> before = _components;
  Replace(components);
  RecordChange({"components of " + Name(), [self, before] { self->Replace(before); },
                [self, components] { self->Replace(components); }});
}

HRESULT TTRS::Host_AddTTRS(KovITTRS* ttrs) {
  auto* added = ttrs ? dynamic_cast<TTRS*>(AsObject(ttrs)) : nullptr;
  if (!added || added == this) return E_INVALIDARG;
  AddComponent(added);
  return S_OK;
}

void TTRS::AddComponent(ModelObject* component) {
  if (!component) return;
  std::vector<KovVar<ModelObject>> components = _components;
  components.emplace_back(component);
  SetComponents(std::move(components));
}

std::vector<TTRS*> TTRS::Representing() const {
  std::vector<TTRS*> found;
  for (const KovBaseUnknown_WR& r : _representing)
    if (auto* ttrs = dynamic_cast<TTRS*>(r.Get())) found.push_back(ttrs);
  return found;
}

void TTRS::AddRepresenting(TTRS* representing) {
  if (representing) _representing.emplace_back(static_cast<ModelObject*>(representing));
}

HRESULT TTRS::Host_GetGeometryType(int& type) {
  type = _geometryType;
  return S_OK;
}

namespace {
class ReferenceGeometry : public virtual KovBaseUnknown, public Host<KovITTRSReferenceGeometry> {
 public:
  ReferenceGeometry(const KovMathPoint& origin, const KovMathVector& direction)
      : _origin(origin), _direction(direction) {}
  HRESULT Host_GetOriginAndDirection(KovMathPoint& origin, KovMathVector& direction) override {
    origin = _origin;
    direction = _direction;
    return S_OK;
  }
  HRESULT Host_GetPlane(KovMathPlane& plane) override {
    if (!_planar) return E_FAIL;
    plane = _plane;
    return S_OK;
  }
  void SetPlane(const KovMathPlane& plane) {
    _plane = plane;
    _planar = true;
  }

 private:
  KovMathPlane _plane;
  bool _planar = false;
  KovMathPoint _origin;
  KovMathVector _direction;
};
}  // namespace

HRESULT TTRS::Host_GetReferenceGeometry(KovBaseUnknown** geometry) {
  if (!geometry) return E_INVALIDARG;
  *geometry = nullptr;
  std::vector<RGE*> rges = GetRGEs();
  ModelObject* element = rges.empty() ? nullptr : rges.front()->Geometry();
  KovMathPoint origin;
  KovMathVector direction;
  if (auto* face = dynamic_cast<Face*>(element)) {
    const Surface& surface = face->GetSurface();
    origin = face->IsPlanar() ? surface.plane.GetOrigin() : surface.axis.GetOrigin();
    direction = face->IsPlanar() ? KovMathVector(surface.plane.GetNormal())
                                 : KovMathVector(surface.axis.GetDirection());
  } else if (auto* edge = dynamic_cast<Edge*>(element)) {
    origin = edge->GetStart();
    direction = edge->GetEnd() - edge->GetStart();
  } else if (auto* axis = dynamic_cast<Axis*>(element)) {
    origin = axis->GetLine().GetOrigin();
    direction = axis->GetLine().GetDirection();
  } else if (auto* line = dynamic_cast<SketchLine*>(element)) {
    origin = line->GetStart();
    direction = line->GetEnd() - line->GetStart();
  } else if (auto* axes = dynamic_cast<AxisSystem*>(element)) {
    origin = axes->GetAxis().GetOrigin();
    direction = axes->GetAxis().GetThirdDirection();
  } else {
    return E_FAIL;
  }
  direction.Normalize();
  auto* made = new ReferenceGeometry(origin, direction);
  if (!made) return E_OUTOFMEMORY;
  if (auto* face = dynamic_cast<Face*>(element); face && face->IsPlanar()) {
    made->SetPlane(face->GetSurface().plane);
  } else if (auto* axes = dynamic_cast<AxisSystem*>(element)) {
    const KovMathAxis& axis = axes->GetAxis();
    made->SetPlane(
        KovMathPlane(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection()));
  } else if (auto* line = dynamic_cast<SketchLine*>(element)) {
    // The plane holding the line and the sketch's normal: the section plane the line draws.
    KovMathPlane plane;
    auto* sketch = dynamic_cast<Sketch*>(line->Owner());
    if (sketch && plane.SetDirections(line->GetEnd() - line->GetStart(),
                                      sketch->GetPlane().GetNormal()) == S_OK) {
      plane.SetOrigin(line->GetStart());
      made->SetPlane(plane);
    }
  }
  *geometry = made;
  return S_OK;
}

HRESULT TTRS::Host_GetRGEList(KovIUnknownList** list) {
  if (!list) return E_INVALIDARG;
  auto* rges = new UnknownList();
  *list = rges;
  if (!rges) return E_OUTOFMEMORY;
  // The components in order: component TTRS of a composite TTRS, RGEs of an elementary one.
  for (auto& component : _components) rges->Append(component.Get());
  return S_OK;
}

bool ViewPlaneOf(TTRS* ttrs, KovMathPlane& plane) {
  if (!ttrs) return false;
  std::vector<RGE*> rges = ttrs->GetRGEs();
  if (!rges.empty())
    if (auto* axes = dynamic_cast<AxisSystem*>(rges.front()->Geometry())) {
      const KovMathAxis& axis = axes->GetAxis();
      plane = KovMathPlane(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection());
      return true;
    }
  KovBaseUnknown* made = nullptr;
  if (FAILED(ttrs->Host_GetReferenceGeometry(&made)) || !made) return false;
  KovVar<KovBaseUnknown> geometry;
  geometry.Attach(made);
  auto* reference = dynamic_cast<Host<KovITTRSReferenceGeometry>*>(made);
  KovMathPlane found;
  if (!reference || FAILED(reference->Host_GetPlane(found))) return false;
  found.SetOrigin(found.Project(KovMathPoint(0.0, 0.0, 0.0)));
  plane = found;
  return true;
}

int TTRS::Host_IsMultiple() {
  return Bool(keys::Multiple) ? 1 : 0;
}

std::vector<RGE*> TTRS::GetRGEs() const {
  std::vector<RGE*> rges;
  for (auto& component : _components)
    if (auto* rge = dynamic_cast<RGE*>(component.Get())) rges.push_back(rge);
  return rges;
}

namespace {
// The RGEs below a TTRS, depth first, each TTRS walked once, handed to the visitor until it
// answers false. Every RGE is of kind "rge" and every TTRS of kind "ttrs" (their constructors say
// so): the kinds spare a cast per component, which a composite of many components would feel.
template <class Visit>
void WalkRGEs(const TTRS* top, Visit&& visit) {
  std::unordered_set<const TTRS*> walked;
  static const std::string rgeKind = "rge", ttrsKind = "ttrs";
  auto walk = [&](auto& self, const TTRS* ttrs) -> bool {
    if (!walked.insert(ttrs).second) return true;
    for (auto& component : ttrs->Components()) {
      ModelObject* object = component.Get();
      if (!object) continue;
      if (object->Kind() == rgeKind) {
        if (!visit(static_cast<RGE*>(object))) return false;
      } else if (object->Kind() == ttrsKind && !self(self, static_cast<TTRS*>(object))) {
        return false;
      }
    }
    return true;
  };
  walk(walk, top);
}
}  // namespace

std::vector<RGE*> TTRS::AllRGEs() const {
  std::vector<RGE*> rges;
  WalkRGEs(this, [&](RGE* rge) {
    rges.push_back(rge);
    return true;
  });
  return rges;
}

RGE* TTRS::FirstRGE() const {
  RGE* first = nullptr;
  WalkRGEs(this, [&](RGE* rge) {
    first = rge;
    return false;
  });
  return first;
}

std::string TTRS::DumpDetails() const {
  std::string out = " type=" + std::to_string(_geometryType) + (IsNull() ? " gone" : "");
  if (!_components.empty()) {
    out += " components=[";
    for (std::size_t i = 0; i < _components.size(); ++i)
      out += (i ? "," : "") + _components[i]->Name();
    out += "]";
  }
  return out + ModelObject::DumpDetails();
}

// ---- the model's annotations and RGEs
// -------------------------------------------------------------

namespace {
template <class Fn>
void WalkModel(Fn&& visit) {
  if (!HostInstance::Current()) return;
  // 2D representations and leaders hold nothing of interest here. (Compared as strings, the
  // lengths tell most kinds apart before their characters are read.)
  static const std::string drafting = "drafting", leader = "leader";
  auto walk = [&](auto& self, ModelObject* object) -> void {
    visit(object);
    for (ModelObject* child : object->Children())
      if (child->Kind() != drafting && child->Kind() != leader) self(self, child);
  };
  for (auto& root : Model::Current().Roots()) walk(walk, root.Get());
}
}  // namespace

std::vector<Annotation*> ModelAnnotations() {
  std::vector<Annotation*> found;
  WalkModel([&](ModelObject* object) {
    if (Annotation* annotation = object->AsAnnotation()) found.push_back(annotation);
  });
  return found;
}

namespace {
// Whether the model walk reaches the object: it hangs below one of the open model's roots, and
// nothing between them is one of the kinds the walk does not enter.
bool ReachedByWalk(ModelObject* object) {
  if (!object || !HostInstance::Current()) return false;
  ModelObject* top = object;
  for (; top->Owner(); top = top->Owner())
    if (top->Kind() == "drafting" || top->Kind() == "leader") return false;
  for (auto& root : Model::Current().Roots())
    if (root.Get() == top) return true;
  return false;
}
}  // namespace

void TTRS::AddUser(Annotation* annotation) {
  if (std::find(_annotationUsers.begin(), _annotationUsers.end(), annotation) ==
      _annotationUsers.end())
    _annotationUsers.push_back(annotation);
}

void TTRS::ForgetUser(Annotation* annotation) {
  std::erase(_annotationUsers, annotation);
}

std::vector<Annotation*> AnnotationsUsing(const TTRS* ttrs) {
  std::vector<Annotation*> found;
  if (!ttrs) return found;
  // The connection window asks this for every TTRS of a tree after each change: the index of the
  // TTRS's users answers it without walking the model, unless several users make the model's
  // order matter.
  for (Annotation* annotation : ttrs->AnnotationUsers())
    if (ReachedByWalk(annotation)) found.push_back(annotation);
  if (found.size() <= 1) return found;
  found.clear();
  for (Annotation* annotation : ModelAnnotations())
    for (const KovVar<TTRS>& used : annotation->TTRSItems())
      if (used.Get() == ttrs) {
        found.push_back(annotation);
        break;
      }
  return found;
}

std::vector<RGE*> RGEsOn(const ModelObject* geometry) {
  std::vector<RGE*> found;
  if (!geometry) return found;
  std::set<const RGE*> seen;
  auto consider = [&](RGE* rge) {
    if (rge && rge->Geometry() == geometry && seen.insert(rge).second) found.push_back(rge);
  };
  std::vector<Annotation*> annotations;
  WalkModel([&](ModelObject* object) {
    if (auto* rge = dynamic_cast<RGE*>(object)) consider(rge);
    if (auto* annotation = dynamic_cast<Annotation*>(object)) annotations.push_back(annotation);
  });
  for (Annotation* annotation : annotations)
    for (const KovVar<TTRS>& used : annotation->TTRSItems())
      for (RGE* rge : used->AllRGEs()) consider(rge);
  return found;
}

TTRS* MakeTTRS(const std::string& name, const std::vector<ModelObject*>& geometry,
               int geometryType) {
  auto* ttrs = new TTRS(name, geometryType);
  if (!ttrs) return nullptr;
  std::vector<KovVar<ModelObject>> components;
  int n = 0;
  for (ModelObject* g : geometry) {
    KovVar<ModelObject> rge;
    rge.Attach(new RGE("RGE." + std::to_string(++n), g));
    if (rge) components.push_back(rge);
  }
  ttrs->SetComponents(std::move(components));
  return ttrs;
}

}  // namespace kovhost
