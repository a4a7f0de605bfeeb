// The 3D visualisation of the host's ISO drafting model: its 2D representation in its plane,
// drawn only when the model's visualisation context asks for 3D.
#pragma once

#include "KovExtIVisu.h"

class KovEKovDbcModelForISO3DGeoVisu : public KovExtIVisu {
  KOV_DECLARE_CLASS(KovEKovDbcModelForISO3DGeoVisu)
 public:
  KovEKovDbcModelForISO3DGeoVisu();
  ~KovEKovDbcModelForISO3DGeoVisu() override;

  // A bag holding the model's 2D representation, placed by the plane of its transformation path;
  // null when the model is not drawn in 3D.
  KovRep* BuildRep() override;
  HRESULT ModifyRep(KovBaseUnknown* change) override;
};
