// The attachment-points builder (numbered component 5): the points of an annotation are its 2D
// position and the anchors of its leaders, placed in 3D in the annotation's plane; their
// representation is an empty bag. Without an annotation, the point of a geometry (an RGE's, a
// TTRS's first RGE's, or the geometry itself) seen on a reference plane: a planar face's origin,
// a cylinder's or an axis's origin, a segment's middle, projected on that plane.
#include "Kov3DBagRep.h"
#include "KovAnnotation.h"
#include "KovBodies.h"
#include "KovGeometry.h"
#include "KovITPSAttachmentPointsBuilder.h"
#include "KovInstantiateComponent.h"
#include "KovMathPlane.h"
#include "KovTTRS.h"

namespace kovhost {
namespace {

class AttachmentPointsBuilder : public virtual KovBaseUnknown,
                                public Host<KovITPSAttachmentPointsBuilder> {
 public:
  HRESULT Host_SetTPS(KovITPS* tps) override {
    _tps = tps;
    _computed = false;
    return tps ? S_OK : E_INVALIDARG;
  }
  HRESULT Host_SetRGE(KovBaseUnknown* rge) override {
    _rge = rge;
    return S_OK;
  }
  HRESULT Host_SetReference(KovMathPlane* plane) override {
    _hasReference = plane != nullptr;
    if (plane) _reference = *plane;
    return plane ? S_OK : E_INVALIDARG;
  }
  HRESULT Host_Compute() override {
    _points.clear();
    _computed = false;
    if (!_tps) return ComputeOnGeometry();
    auto* annotation = dynamic_cast<Annotation*>(AsObject(_tps.Get()));
    DraftingAnnotation* drafting = annotation ? annotation->Drafting() : nullptr;
    if (!drafting) return E_FAIL;
    KovMathPlane* plane = nullptr;
    if (FAILED(annotation->Host_GetPlane(&plane)) || !plane) return E_FAIL;
    double x = 0.0, y = 0.0;
    drafting->Host_GetPosition(x, y);
    _points.push_back(plane->EvalPoint(x, y));
    for (DraftingLeader* leader : drafting->Leaders()) {
      KovMathPoint2D anchor;
      leader->Host_GetAnchorPoint(anchor);
      _points.push_back(plane->EvalPoint(anchor));
    }
    delete plane;
    _computed = true;
    return S_OK;
  }
  HRESULT Host_GetPoints(KovMathSetOfPoints** points) override {
    if (!points) return E_INVALIDARG;
    *points = nullptr;
    if (!_computed) return E_FAIL;
    auto* set = new KovMathSetOfPoints();
    for (const KovMathPoint& point : _points) set->AddPoint(point);
    *points = set;
    return S_OK;
  }
  HRESULT Host_GetPointsRep(KovRep** rep) override {
    if (!rep) return E_INVALIDARG;
    *rep = nullptr;
    if (!_computed) return E_FAIL;
    *rep = new Kov3DBagRep();
    return *rep ? S_OK : E_OUTOFMEMORY;
  }

 private:
  HRESULT ComputeOnGeometry() {
    if (!_hasReference) return E_FAIL;
    KovBaseUnknown* object = AsObject(_rge.Get());
    if (auto* ttrs = dynamic_cast<TTRS*>(object)) {
      const std::vector<RGE*> rges = ttrs->AllRGEs();
      object = rges.empty() ? nullptr : rges.front();
    }
    if (auto* rge = dynamic_cast<RGE*>(object)) object = rge->Geometry();
    KovMathPoint point;
    if (auto* face = dynamic_cast<Face*>(object)) {
      point = face->IsPlanar() ? face->GetSurface().plane.GetOrigin()
                               : face->GetSurface().axis.GetOrigin();
    } else if (auto* segment = dynamic_cast<LineSegment*>(object)) {
      const KovMathPoint& a = segment->GetStart();
      const KovMathPoint& b = segment->GetEnd();
      point = KovMathPoint((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2,
                           (a.GetZ() + b.GetZ()) / 2);
    } else if (auto* axis = dynamic_cast<Axis*>(object)) {
      point = axis->GetLine().GetOrigin();
    } else if (auto* plane = dynamic_cast<ReferencePlane*>(object)) {
      point = plane->GetPlane().GetOrigin();
    } else {
      return E_FAIL;
    }
    _points.push_back(_reference.Project(point));
    _computed = true;
    return S_OK;
  }

  KovITPS_var _tps;
  KovMathPlane _reference;
  bool _hasReference = false;
  KovBaseUnknown_var _rge;
  std::vector<KovMathPoint> _points;
  bool _computed = false;
};

KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_AttachmentPointsBuilder, AttachmentPointsBuilder)

}  // namespace
}  // namespace kovhost
