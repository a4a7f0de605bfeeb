// The extraction-view services (component 45 of the tolerancing product). CheckSketch says whether
// a sketch can carry an extraction view of a family (0 aligned: one line at least; 1 offset: two
// at least), the sketch usable (KovISketch::GetState 0); the flag (1 for a pick, 0 after an edit
// of the sketch) is recorded and changes nothing here. DeleteExtractionView takes the extraction
// view and its first view out of their set. PrepareSketch readies a new sketch made on a support.
#pragma once

#include "KovHostInterface.h"
#include "KovISketch.h"
#include "KovITPSExtractionView.h"

#define KovITPSExtractionViewServices_OPS(X)                       \
  X(HRESULT, CheckSketch, (KovISketch*, unsigned char&, int, int)) \
  X(HRESULT, DeleteExtractionView, (KovITPSExtractionView*))       \
  X(HRESULT, PrepareSketch, (KovBaseUnknown*, KovISketch*), S_OK)
KOV_HOST_INTERFACE(KovITPSExtractionViewServices, KovBaseUnknown)
