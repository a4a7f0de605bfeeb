// Snapping of 2D points to the grid of a drafting view. Each view has its own grid: a step
// (the view's "grid-step" property, else the "GridStep" setting of "KovDbcGridSettings", else
// 10) and an origin at the view plane's origin. Whether points snap is the "GridSnap" setting
// (1 by default); holding Shift during the designer's latest indication switches snapping off.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
#include "KovTypes.h"

class KovPathElement;

// SnapOnGridIfNeeded snaps `point` in place when the grid asks for it. `mode` 3 snaps both
// coordinates (1 only u, 2 only v); `flag` is recorded. The grid is the one of the first view in
// `path`, else the default grid. S_OK when the point snapped, S_FALSE when it was left alone.
// SnapOnGrid snaps whatever the settings say (a dimension being dragged): mode as above, the grid
// of the first view in `path`; E_INVALIDARG for a mode that snaps nothing.
#define KovDbcSnapToolbox_STATICS(X, C)                                           \
  X(C, HRESULT, SnapOnGridIfNeeded, (KovMathPoint2D&, int, int, KovPathElement*)) \
  X(C, HRESULT, SnapOnGrid, (int, KovMathPoint2D&, KovPathElement*))

class KOVHOST_API KovDbcSnapToolbox {
 public:
  KOV_HOST_STATICS(KovDbcSnapToolbox)
  // The grid step for a path (as SnapOnGridIfNeeded finds it).
  static double GridStep(KovPathElement* path);
};
