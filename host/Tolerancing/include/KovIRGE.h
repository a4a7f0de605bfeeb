// A reference geometric element: points to a piece of the part's geometry. GetGeometry answers the
// element (one reference) while the link holds, and fails (E_FAIL, null) once the geometry is
// destroyed or no longer in its part. GetGeometryCandidates proposes up to three successors of a
// lost geometry (one reference each, null where there is none); a deleted face has none, so it
// fails unless a script answers it.
#pragma once

#include "KovHostInterface.h"

#define KovIRGE_OPS(X)                        \
  X(HRESULT, GetGeometry, (KovBaseUnknown**)) \
  X(HRESULT, GetGeometryCandidates, (KovBaseUnknown**, KovBaseUnknown**, KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovIRGE, KovBaseUnknown)
