// 2D box proxies of drafting objects and of annotations.
#include "KovDbc2DBoxManipulatableProxy.h"

#include <cstring>

#include "KovDbcAnnot2DBoxManipulatableProxy.h"
#include "KovHostInterface.h"

// Presents an object as a 2D box that can be moved and turned. The base proxy answers a unit
// square and keeps a transformation and a flag that is set between begin and end. The annotation
// proxy passes corners, translation and rotation on to its annotation; without one it falls back
// on the unit square and accepts moves without effect.
KOV_IMPLEMENT_CLASS(KovDbc2DBoxManipulatableProxy, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovDbcAnnot2DBoxManipulatableProxy, KovDbc2DBoxManipulatableProxy)
KOV_HOST_METHODS_DEFINE(KovDbc2DBoxManipulatableProxy)

KovDbc2DBoxManipulatableProxy::KovDbc2DBoxManipulatableProxy() = default;
KovDbc2DBoxManipulatableProxy::~KovDbc2DBoxManipulatableProxy() = default;

void KovDbc2DBoxManipulatableProxy::Host_SetRootToManipulatedObjectPlaneTransformation(
    const KovMathTransformation& transformation) {
  _rootToPlane = transformation;
}

HRESULT KovDbc2DBoxManipulatableProxy::Host_GetCorners(KovMathPoint2D* corners) {
  if (!corners) return E_INVALIDARG;
  // The order is a contract with the code that draws the outline: corner 2 lies above 0 and corner
  // 3 above 1. The array must have room for four points.
  corners[0] = {0.0, 0.0};
  corners[1] = {1.0, 0.0};
  corners[2] = {0.0, 1.0};
  corners[3] = {1.0, 1.0};
  return S_OK;
}

HRESULT KovDbc2DBoxManipulatableProxy::Host_BeginManipulation() {
  _manipulating = 1;
  return S_OK;
}

HRESULT KovDbc2DBoxManipulatableProxy::Host_EndManipulation() {
  _manipulating = 0;
  return S_OK;
}

const char* KovDbc2DBoxManipulatableProxy::GetLateType() const {
  // A component of its own ("KovNull" or "Kovnull") is of the late type of its class.
  const char* type = KovBaseUnknown::GetLateType();
  if (!type || std::strcmp(type, "KovNull") == 0 || std::strcmp(type, "Kovnull") == 0) return IsA();
  return type;
}

KovDbcAnnot2DBoxManipulatableProxy::KovDbcAnnot2DBoxManipulatableProxy(
    KovPathElement* path, KovIDrwAnnotationComponent_var* annotation, unsigned char flag)
    : _path(path), _flag(flag) {
  // A null pointer leaves _annotation unset, a state the methods below check before using it.
  if (annotation) _annotation = *annotation;
}

KovDbcAnnot2DBoxManipulatableProxy::~KovDbcAnnot2DBoxManipulatableProxy() = default;

KovPathElement* KovDbcAnnot2DBoxManipulatableProxy::BuildAnnotationPath(
    KovPathElement* fatherPath) {
  if (!fatherPath || !_annotation) return nullptr;
  // The father's path is copied first, so adding the annotation leaves the caller's path as it
  // was. Each call returns a new path.
  auto* path = new KovPathElement(*fatherPath);
  if (path) path->AddChildElement(_annotation);
  return path;
}

HRESULT KovDbcAnnot2DBoxManipulatableProxy::Host_GetCorners(KovMathPoint2D* corners) {
  if (!corners) return E_INVALIDARG;
  if (!_annotation) return KovDbc2DBoxManipulatableProxy::Host_GetCorners(corners);
  return _annotation->GetBoxCorners(corners[0], corners[1], corners[2], corners[3]);
}

HRESULT KovDbcAnnot2DBoxManipulatableProxy::Host_Translate(const KovMathVector2D& vector) {
  return _annotation ? _annotation->Translate(vector) : S_OK;
}

HRESULT KovDbcAnnot2DBoxManipulatableProxy::Host_Rotate(double degrees) {
  if (!_annotation) return S_OK;
  double angle = 0.0;
  _annotation->GetAngle(angle);
  // SetAngle takes the whole angle, not a step, so the current one is read first: 30 turned by 15
  // sets 45.
  return _annotation->SetAngle(angle + degrees);
}
