// The visualisation base of 2D box proxies: Build2DRep draws the proxy's box (a closed polygon
// through its corners) as a new 2D representation for the caller; in the drafting viewer that is
// the proxy's representation. Extensions for other viewers place it themselves.
#pragma once

#include "Kov2DCustomRep.h"
#include "KovExtIVisu.h"
#include "KovI2DGeoVisu.h"

// Build2DRep answers null when the extended object is no proxy or has no box.
#define KovDbc2DBoxManipulatableProxyVisuExt_METHODS(X, C) X(C, VIRTUAL, Kov2DRep*, Build2DRep, ())

class KOVHOST_API KovDbc2DBoxManipulatableProxyVisuExt : public KovExtIVisu {
  KOV_DECLARE_CLASS(KovDbc2DBoxManipulatableProxyVisuExt)
 public:
  KOV_HOST_METHODS(KovDbc2DBoxManipulatableProxyVisuExt)
  explicit KovDbc2DBoxManipulatableProxyVisuExt(const IID& iid = IID_KovI2DGeoVisu);
  ~KovDbc2DBoxManipulatableProxyVisuExt() override;

  KovRep* BuildRep() override;
};
