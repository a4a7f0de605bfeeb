// The 3D visualisation of the annotation's 2D box proxy: the proxy's 2D box, drawn in the
// annotation plane that the proxy's root-to-plane transformation gives.
#pragma once

#include "KovDbc2DBoxManipulatableProxyVisuExt.h"

class KovEDbc2DBoxManipulatableProxy3DGeoVisu : public KovDbc2DBoxManipulatableProxyVisuExt {
  KOV_DECLARE_CLASS(KovEDbc2DBoxManipulatableProxy3DGeoVisu)
 public:
  KovEDbc2DBoxManipulatableProxy3DGeoVisu();
  ~KovEDbc2DBoxManipulatableProxy3DGeoVisu() override;

  // Never null while the host can make a representation: an empty one when there is no box.
  KovRep* BuildRep() override;
};
