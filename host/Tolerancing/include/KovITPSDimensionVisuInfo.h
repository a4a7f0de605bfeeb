// Whether an annotation asks to be shown as a dimension: wanted (1: asked), the dimension type and
// the linear subtype the visualisation is to have. Every annotation answers; the stand-in reads
// "dimension-visu", "dimension-visu-type" and "dimension-visu-subtype" (not asked by default).
#pragma once

#include "KovHostInterface.h"

#define KovITPSDimensionVisuInfo_OPS(X) \
  X(HRESULT, GetDimensionVisuInfo, (unsigned char&, int&, int&))
KOV_HOST_INTERFACE(KovITPSDimensionVisuInfo, KovBaseUnknown)
