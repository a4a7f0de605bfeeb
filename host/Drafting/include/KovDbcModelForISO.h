// The drafting model of an ISO drawing shown in the 3D viewer: its 2D representation
// (KovI2DGeoVisu), a visualisation context whose bit 4 asks for a 3D view of it, and optionally
// the path of the object whose plane places it (its last elements answer KovIDbcPlane).
#pragma once

#include "KovBaseUnknown.h"
#include "KovI2DGeoVisu.h"
#include "KovPathElement.h"

// GetTransfoPath answers the placing path (kept by the model), or null.
#define KovDbcModelForISO_METHODS(X, C) \
  X(C, PLAIN, int, GetVisuContext, ())  \
  X(C, PLAIN, KovPathElement*, GetTransfoPath, ())

class KOVHOST_API KovDbcModelForISO : public kovhost::Host<KovI2DGeoVisu> {
  KOV_DECLARE_CLASS(KovDbcModelForISO)
 public:
  KOV_HOST_METHODS(KovDbcModelForISO)
  enum { VisuIn3D = 4 };
  KovDbcModelForISO();
  ~KovDbcModelForISO() override;

  // For tests.
  void SetVisuContext(int context) { _context = context; }
  void SetTransfoPath(KovPathElement* path) { _path = path; }

  // A 2D bag holding the model's sheet frame.
  KovRep* Host_BuildRep() override;

 private:
  int _context = 0;
  KovPathElement_var _path;
};
