// An extraction view: an annotation view cut along a sketch, which refers to the first view made
// under it. The views it refers to answer it through their attribute access
// (KovISpecAttrAccess::ListPointingObjects with this interface's identifier).
#pragma once

#include "KovHostInterface.h"

#define KovITPSExtractionView_OPS(X)
KOV_HOST_INTERFACE(KovITPSExtractionView, KovBaseUnknown)
