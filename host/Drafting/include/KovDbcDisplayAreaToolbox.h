// The display area of a drafting view: the region of its plane the viewer reframes onto. The
// stand-in keeps it as the view's "reframe" property (two corners); 0 is success.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovMathPoint.h"
#include "KovVar.h"

#define KovDbcDisplayAreaToolbox_STATICS(X, C) \
  X(C, int, SetReframeAreaFromTwoPoints,       \
    (const KovBaseUnknown_var&, const KovMathPoint&, const KovMathPoint&))

class KOVHOST_API KovDbcDisplayAreaToolbox {
 public:
  KOV_HOST_STATICS(KovDbcDisplayAreaToolbox)
};
