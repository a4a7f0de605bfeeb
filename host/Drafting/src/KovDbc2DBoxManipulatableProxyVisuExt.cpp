// The 2D drawing of a box proxy.
#include "KovDbc2DBoxManipulatableProxyVisuExt.h"

#include "KovDbc2DBoxManipulatableProxy.h"
#include "KovHostInterface.h"

// Draws a box proxy as a closed outline, built afresh from the proxy's current corners at each
// call. BuildRep and Build2DRep give the same drawing.
KOV_IMPLEMENT_CLASS(KovDbc2DBoxManipulatableProxyVisuExt, KovExtIVisu)
KOV_HOST_METHODS_DEFINE(KovDbc2DBoxManipulatableProxyVisuExt)

KovDbc2DBoxManipulatableProxyVisuExt::KovDbc2DBoxManipulatableProxyVisuExt(const IID& iid)
    : KovExtIVisu(iid) {}
KovDbc2DBoxManipulatableProxyVisuExt::~KovDbc2DBoxManipulatableProxyVisuExt() = default;

Kov2DRep* KovDbc2DBoxManipulatableProxyVisuExt::Host_Build2DRep() {
  auto* proxy = dynamic_cast<KovDbc2DBoxManipulatableProxy*>(GetExtendedObject());
  if (!proxy) return nullptr;
  KovMathPoint2D corners[4];
  // Without valid corners there is no drawing at all, rather than an outline of default points.
  if (FAILED(proxy->GetCorners(corners))) return nullptr;
  auto* rep = new Kov2DCustomRep();
  if (!rep) return nullptr;
  // Corners 3 and 2 are swapped because the proxy lists them row by row.
  rep->AddPrimitive("polygon", {corners[0], corners[1], corners[3], corners[2]});
  return rep;
}

KovRep* KovDbc2DBoxManipulatableProxyVisuExt::BuildRep() {
  return Build2DRep();
}
