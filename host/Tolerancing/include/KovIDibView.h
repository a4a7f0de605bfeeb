// The view side of an annotation view, as the drafting base finds it in a path: the element a
// path is cut after to give the path of an annotation's view.
#pragma once

#include "KovHostInterface.h"

#define KovIDibView_OPS(X)
KOV_HOST_INTERFACE(KovIDibView, KovBaseUnknown)
