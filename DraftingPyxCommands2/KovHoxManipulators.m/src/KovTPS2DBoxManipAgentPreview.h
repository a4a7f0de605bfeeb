// The preview of an annotation's 2D box while its box agent drags it, of its own late type so
// that its 3D drawing (the base's 2D preview laid on the annotation plane) is declared on it.
#pragma once

#include "KovDbc2DBoxManipAgent.h"

class KovTPS2DBoxManipAgentPreview : public KovDbc2DBoxManipAgentPreview {
  KOV_DECLARE_CLASS(KovTPS2DBoxManipAgentPreview)
 public:
  KovTPS2DBoxManipAgentPreview(KovPathElement* path, KovI2DBoxManipulatable* box);
  ~KovTPS2DBoxManipAgentPreview() override;
};

// The preview drawn in 3D: the base extension's 2D preview on the plane the preview's
// root-to-plane transformation gives.
class KovEDbc2DBoxManipAgentPreview3DGeoVisu : public KovDbc2DBoxManipAgentPreviewVisuExt {
  KOV_DECLARE_CLASS(KovEDbc2DBoxManipAgentPreview3DGeoVisu)
 public:
  KovEDbc2DBoxManipAgentPreview3DGeoVisu();
  ~KovEDbc2DBoxManipAgentPreview3DGeoVisu() override;
  // An empty 2D-to-3D representation without a 2D preview or a preview to extend.
  KovRep* BuildRep() override;
};
