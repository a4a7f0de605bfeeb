// The annotation's 2D box proxy.
#include "KovTPSAnnot2DBoxManipulatableProxy.h"

#include "KovIBuildPath.h"
#include "KovTPSCheck.h"

// Supplies a box proxy whose annotation path is built by the annotation's own KovIBuildPath,
// starting from the father path it is given.
KOV_IMPLEMENT_CLASS(KovTPSAnnot2DBoxManipulatableProxy, KovDbcAnnot2DBoxManipulatableProxy)

KovTPSAnnot2DBoxManipulatableProxy::KovTPSAnnot2DBoxManipulatableProxy(
    KovPathElement* path, KovIDrwAnnotationComponent_var* annotation, unsigned char flag)
    : KovDbcAnnot2DBoxManipulatableProxy(path, annotation, flag) {}

KovTPSAnnot2DBoxManipulatableProxy::~KovTPSAnnot2DBoxManipulatableProxy() = default;

KovPathElement* KovTPSAnnot2DBoxManipulatableProxy::BuildAnnotationPath(
    KovPathElement* fatherPath) {
  if (!KOV_CHECK_PTR(fatherPath)) return nullptr;
  KovIBuildPath_var builder(GetAnnotation().Get());
  if (!KOV_CHECK_PTR(builder.Get())) return nullptr;
  KovPathElement* path = nullptr;
  if (FAILED(builder->ExtractPathElement(fatherPath, &path))) {
    // A failed call may still have filled in a path, which is released so that the caller sees
    // only null.
    if (path) path->Release();
    return nullptr;
  }
  return path;
}
