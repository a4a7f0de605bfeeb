// Copies a 2D annotation into a view. Duplicate (2D annotation, copy out, 0), asked of the view's
// type access (a drafting view's factory), answers a new 2D annotation of the same content,
// properties, position and leaders made for that view (one reference for the caller), not yet
// given to any annotation; the annotation that takes it (KovIPyxDrawable::SetDftAnnotation) moves
// into the view with it.
#pragma once

#include "KovHostInterface.h"

#define KovIDftAnnotDuplicator_OPS(X) \
  X(HRESULT, Duplicate, (KovBaseUnknown*, KovBaseUnknown**, int), E_FAIL)
KOV_HOST_INTERFACE(KovIDftAnnotDuplicator, KovBaseUnknown)
