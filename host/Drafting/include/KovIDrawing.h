// A drawing document's root: the object a designer works in when a drawing is UI-active. The
// library only asks whether the UI-active object is one.
#pragma once

#include "KovHostInterface.h"

#define KovIDrawing_OPS(X)
KOV_HOST_INTERFACE(KovIDrawing, KovBaseUnknown)
