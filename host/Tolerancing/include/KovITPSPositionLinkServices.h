// Associative positions, orientation links, groups and masters (numbered component 28).
// CreateAssociativePosition takes (annotation, projecting mode, reference kind, 0, 2D reference or none,
// 3D reference or none, link kind in and out (1 position, 0 orientation), a second flag in and out, true).
#pragma once

#include "KovHostInterface.h"
class KovITPS;
class KovIDrwMarkupable;
class KovITPSMarkupableContext;

#define KovITPSPositionLinkServices_OPS(X) \
  X(HRESULT, CreateAssociativePosition, (KovITPS*, int, int, int, KovIDrwMarkupable*, KovITPSMarkupableContext*, int&, int&, unsigned char)) \
  X(HRESULT, SetMaster, (KovITPS*))
KOV_HOST_INTERFACE(KovITPSPositionLinkServices, KovBaseUnknown)
