// The visualisation base of 2D box proxies: Build2DRep draws the proxy's box (a closed polygon
// through its corners) as a new 2D representation for the caller; in the drafting viewer that is
// the proxy's representation. Extensions for other viewers place it themselves.
#pragma once

#include "Kov2DCustomRep.h"
#include "KovExtIVisu.h"
#include "KovI2DGeoVisu.h"

class KOVHOST_API KovDbc2DBoxManipulatableProxyVisuExt : public KovExtIVisu {
  KOV_DECLARE_CLASS(KovDbc2DBoxManipulatableProxyVisuExt)
 public:
  explicit KovDbc2DBoxManipulatableProxyVisuExt(const IID& iid = IID_KovI2DGeoVisu);
  ~KovDbc2DBoxManipulatableProxyVisuExt() override;

  // Null when the extended object is no proxy or has no box.
  virtual Kov2DRep* Build2DRep();
  KovRep* BuildRep() override;
};
