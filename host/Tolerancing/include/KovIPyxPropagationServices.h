// The propagation services (numbered Pyx component 55). GetCanonicalKind answers the canonical
// kind of the picked element of a path: 0 none, 1 cylinder, 2 sphere, 3 plane, 6 thread.
// ListSimilarElements adds to a selection the paths of the part's elements similar to the picked
// one: mode 1 the same canonicity (faces of the same kind and size: planes parallel to it,
// cylinders of the same radius), mode 2 the same pattern (the holes of its pattern; a thread only
// the threads of that pattern). IsSameElement compares the picked elements of two paths.
#pragma once

#include "KovHostInterface.h"
class KovPathElement;
class KovSO;

#define KovIPyxPropagationServices_OPS(X)                         \
  X(HRESULT, GetCanonicalKind, (KovPathElement*, int&))           \
  X(HRESULT, ListSimilarElements, (KovPathElement*, int, KovSO*)) \
  X(HRESULT, IsSameElement, (KovBaseUnknown*, KovBaseUnknown*, unsigned char&))
KOV_HOST_INTERFACE(KovIPyxPropagationServices, KovBaseUnknown)
