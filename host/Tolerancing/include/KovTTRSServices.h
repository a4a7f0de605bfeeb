// Services on the geometry behind toleranced surfaces. CreateCanonicalSurface answers the
// canonical form of a surface (one reference): a planar face is its own canonical plane, and so is
// any other surface the modeler gives no simpler form.
#pragma once

#include "KovHostExport.h"
#include "KovSurface.h"

class KOVHOST_API KovTTRSServices {
 public:
  static HRESULT CreateCanonicalSurface(KovSurface* surface, KovSurface*& canonical, void* options);
};
