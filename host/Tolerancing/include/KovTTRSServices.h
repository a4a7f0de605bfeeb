// Services on the geometry behind toleranced surfaces. CreateCanonicalSurface answers the
// canonical form of a surface (one reference): a planar face is its own canonical plane, and so is
// any other surface the modeler gives no simpler form.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovSurface.h"

#define KovTTRSServices_STATICS(X, C) \
  X(C, HRESULT, CreateCanonicalSurface, (KovSurface*, KovSurface*&, void*))

class KOVHOST_API KovTTRSServices {
 public:
  KOV_HOST_STATICS(KovTTRSServices)
};
