// The display area of a drafting view: the region of its plane the viewer reframes onto. The
// stand-in keeps it as the view's "reframe" property (two corners); 0 is success.
#pragma once

#include "KovBaseUnknown.h"
#include "KovVar.h"
#include "KovHostExport.h"
#include "KovMathPoint.h"

class KOVHOST_API KovDbcDisplayAreaToolbox {
 public:
  static int SetReframeAreaFromTwoPoints(const KovBaseUnknown_var& view, const KovMathPoint& corner1,
                                         const KovMathPoint& corner2);
};
