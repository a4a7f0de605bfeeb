// Associative positions, orientation links, groups and masters (numbered component 28).
// CreateLinkToReference takes (annotation, 2D anchor or none, mode, 2D reference, 3D reference,
// leader or none, count, true); ApplyPositionOffset moves an annotation by a 2D offset kept with
// its position link. CreateAssociativePosition takes (annotation, projecting mode, reference kind,
// 0, 2D reference or none, 3D reference or none, link kind in and out (1 position, 0 orientation),
// a second flag in and out, true).
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
class KovITPS;
class KovIDrwMarkupable;
class KovITPSMarkupableContext;

#define KovITPSPositionLinkServices_OPS(X)                                               \
  X(HRESULT, CreateAssociativePosition,                                                  \
    (KovITPS*, int, int, int, KovIDrwMarkupable*, KovITPSMarkupableContext*, int&, int&, \
     unsigned char))                                                                     \
  X(HRESULT, CreateLinkToReference,                                                      \
    (KovITPS*, KovMathPoint2D*, int, KovIDrwMarkupable*, KovITPSMarkupableContext*,      \
     KovBaseUnknown*, int, unsigned char))                                               \
  X(HRESULT, ApplyPositionOffset, (KovITPS*, KovMathPoint2D*))                           \
  X(HRESULT, SetMaster, (KovITPS*))
KOV_HOST_INTERFACE(KovITPSPositionLinkServices, KovBaseUnknown)
