// The ditto services of the drafting base: a new ditto of a detail (unowned until something
// adopts it: a NOA takes it as its representation), and a ditto turned to another detail.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"

class KovISketch;
class KovI2DDetail;
class KovI2DDitto;

// CreateDitto answers the new ditto with one reference for the caller (null sketch or detail:
// E_INVALIDARG). ReplaceDetail's four integers are options the stand-in only records.
#define KovDfsDittoServices_STATICS(X, C)                                 \
  X(C, HRESULT, CreateDitto, (KovISketch*, KovI2DDetail*, KovI2DDitto**)) \
  X(C, HRESULT, ReplaceDetail, (KovI2DDitto*, KovI2DDetail*, int, int, int, int))

class KOVHOST_API KovDfsDittoServices {
 public:
  KOV_HOST_STATICS(KovDfsDittoServices)
};
