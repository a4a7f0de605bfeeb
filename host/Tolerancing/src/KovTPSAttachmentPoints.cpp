// The attachment-points builder (numbered component 5): the points of an annotation are its 2D
// position and the anchors of its leaders, placed in 3D in the annotation's plane; their
// representation is an empty bag.
#include "Kov3DBagRep.h"
#include "KovAnnotation.h"
#include "KovITPSAttachmentPointsBuilder.h"
#include "KovInstantiateComponent.h"
#include "KovMathPlane.h"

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
  HRESULT Host_Compute() override {
    _points.clear();
    _computed = false;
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
  KovITPS_var _tps;
  KovBaseUnknown_var _rge;
  std::vector<KovMathPoint> _points;
  bool _computed = false;
};

KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_AttachmentPointsBuilder, AttachmentPointsBuilder)

}  // namespace
}  // namespace kovhost
