// Toleranced surfaces and their reference geometric elements.
#include "KovTTRS.h"

#include "KovAxisSystem.h"
#include "KovDescribe.h"
#include "KovGeometry.h"
#include "KovSketch.h"

KovTPSReferenceGeometry::~KovTPSReferenceGeometry() = default;

HRESULT KovTPSReferenceGeometry::GetPlane(KovMathPlane& plane) const {
  if (!_planar) return E_FAIL;
  plane = _plane;
  return S_OK;
}

namespace kovhost {

KOV_IMPLEMENT_CLASS(RGE, ModelObject)
KOV_IMPLEMENT_CLASS(TTRS, ModelObject)

RGE::RGE(const std::string& name, ModelObject* geometry) : ModelObject("rge", name), _geometry(geometry) {}

ModelObject* RGE::Geometry() const { return dynamic_cast<ModelObject*>(_geometry.Get()); }

HRESULT RGE::Host_GetGeometry(KovBaseUnknown** geometry) {
  if (!geometry) return E_INVALIDARG;
  *geometry = _geometry.Get();
  if (!*geometry) return E_FAIL;
  (*geometry)->AddRef();
  return S_OK;
}

std::string RGE::DumpDetails() const {
  ModelObject* g = Geometry();
  return std::string(" geometry=") + (g ? Quote(g->Name()) : "none") + ModelObject::DumpDetails();
}

TTRS::TTRS(const std::string& name, int geometryType) : ModelObject("ttrs", name), _geometryType(geometryType) {}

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

HRESULT TTRS::Host_GetReferenceGeometry(KovTPSReferenceGeometry** geometry) {
  if (!geometry) return E_INVALIDARG;
  *geometry = nullptr;
  std::vector<RGE*> rges = GetRGEs();
  ModelObject* g = rges.empty() ? nullptr : rges.front()->Geometry();
  if (!g) return E_FAIL;
  if (auto* face = dynamic_cast<Face*>(g); face && face->IsPlanar()) {
    *geometry = new KovTPSReferenceGeometry(face->GetSurface().plane);
  } else if (auto* line = dynamic_cast<SketchLine*>(g)) {
    auto* sketch = dynamic_cast<Sketch*>(line->Owner());
    KovMathVector along = line->GetEnd() - line->GetStart();
    KovMathPlane plane;
    if (sketch && plane.SetDirections(along, sketch->GetPlane().GetNormal()) == S_OK) {
      plane.SetOrigin(line->GetStart());
      *geometry = new KovTPSReferenceGeometry(plane);
    } else {
      *geometry = new KovTPSReferenceGeometry();
    }
  } else if (auto* axes = dynamic_cast<AxisSystem*>(g)) {
    const KovMathAxis& axis = axes->GetAxis();
    *geometry = new KovTPSReferenceGeometry(
        KovMathPlane(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection()));
  } else {
    *geometry = new KovTPSReferenceGeometry();
  }
  return *geometry ? S_OK : E_OUTOFMEMORY;
}

std::vector<RGE*> TTRS::GetRGEs() const {
  std::vector<RGE*> rges;
  for (ModelObject* child : Children())
    if (auto* rge = dynamic_cast<RGE*>(child)) rges.push_back(rge);
  return rges;
}

std::string TTRS::DumpDetails() const {
  return " type=" + std::to_string(_geometryType) + (IsNull() ? " gone" : "") + ModelObject::DumpDetails();
}

TTRS* MakeTTRS(const std::string& name, const std::vector<ModelObject*>& geometry, int geometryType) {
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
