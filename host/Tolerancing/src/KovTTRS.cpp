// Toleranced surfaces and their reference geometric elements.
#include "KovTTRS.h"

#include "KovAxisSystem.h"
#include "KovBuildPathByOwner.h"
#include "KovDescribe.h"
#include "KovGeometry.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovPathElement.h"
#include "KovProduct.h"
#include "KovSketch.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(RGE, ModelObject)
KOV_IMPLEMENT_CLASS(TTRS, ModelObject)

RGE::RGE(const std::string& name, ModelObject* geometry)
    : ModelObject("rge", name), _geometry(geometry) {}

ModelObject* RGE::Geometry() const {
  return dynamic_cast<ModelObject*>(_geometry.Get());
}

HRESULT RGE::Host_GetGeometry(KovBaseUnknown** geometry) {
  if (!geometry) return E_INVALIDARG;
  *geometry = _geometry.Get();
  if (!*geometry) return E_FAIL;
  (*geometry)->AddRef();
  return S_OK;
}

void RGE::SetContextPath(const KovPathElement& path) {
  _context.clear();
  for (int i = 0; i < path.GetSize(); ++i) _context.emplace_back(path[i]);
}

HRESULT RGE::Host_BuildPath(KovPathElement* father, KovPathElement** path) {
  if (!path) return E_INVALIDARG;
  *path = nullptr;
  if (!father || father->GetSize() == 0) return E_FAIL;
  // The selected path answers under any head of it, while all it leads through lives.
  const auto size = static_cast<std::size_t>(father->GetSize());
  bool head = !_context.empty() && _context.size() >= size;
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
  *path = BuildPathBelow(Geometry(), father);
  return *path ? S_OK : E_FAIL;
}

HRESULT RGE::Host_ExtractPathElement(KovPathElement* father, KovPathElement** path) {
  return Host_BuildPath(father, path);
}

std::string RGE::DumpDetails() const {
  ModelObject* g = Geometry();
  return std::string(" geometry=") + (g ? Quote(g->Name()) : "none") + ModelObject::DumpDetails();
}

TTRS::TTRS(const std::string& name, int geometryType)
    : ModelObject("ttrs", name), _geometryType(geometryType) {}

HRESULT TTRS::Host_GetParentTTRS(KovITTRS** parent) {
  if (!parent) return E_INVALIDARG;
  *parent = _parent.Get();
  if (!*parent) return E_FAIL;
  (*parent)->AddRef();
  return S_OK;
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
  for (RGE* rge : GetRGEs()) rges->Append(static_cast<KovIRGE*>(rge));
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
  for (ModelObject* child : Children())
    if (auto* rge = dynamic_cast<RGE*>(child)) rges.push_back(rge);
  return rges;
}

std::string TTRS::DumpDetails() const {
  return " type=" + std::to_string(_geometryType) + (IsNull() ? " gone" : "") +
         ModelObject::DumpDetails();
}

TTRS* MakeTTRS(const std::string& name, const std::vector<ModelObject*>& geometry,
               int geometryType) {
  auto* ttrs = new TTRS(name, geometryType);
  if (!ttrs) return nullptr;
  int n = 0;
  for (ModelObject* g : geometry) {
    auto* rge = new RGE("RGE." + std::to_string(++n), g);
    if (!rge) continue;
    ttrs->AddChild(rge);
    rge->Release();
  }
  return ttrs;
}

}  // namespace kovhost
