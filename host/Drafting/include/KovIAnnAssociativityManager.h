// What a leader of a 2D annotation offers to tie its end to a reference element: an associative
// orientation (position, reference, the link's type, the new link, 0) or an associative position
// (position, reference, a flag, 0, projecting mode, the link's type, the new link). The new link
// (one reference for the caller) answers the type asked for and the tolerancing product's
// subscription; the leader's end carries it from then on.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"

#define KovIAnnAssociativityManager_OPS(X)                                        \
  X(HRESULT, CreateAssociativeOrientation,                                        \
    (const KovMathPoint2D&, KovBaseUnknown*, const IID&, KovBaseUnknown**, int))  \
  X(HRESULT, CreateAssociativePosition,                                           \
    (const KovMathPoint2D&, KovBaseUnknown*, unsigned char, int, int, const IID&, \
     KovBaseUnknown**))
KOV_HOST_INTERFACE(KovIAnnAssociativityManager, KovBaseUnknown)
