// Leaders of annotations (numbered component 27). RemoveLeaderLink unties a leader's end from
// what it was linked to.
#pragma once

#include "KovHostInterface.h"
class KovIPyxDrawable;

#define KovITPSLeaderBuilder_OPS(X) \
  X(HRESULT, UpdateAfterChange, (KovIPyxDrawable*, int)) \
  X(HRESULT, DetachAnnotation, (KovIPyxDrawable*)) \
  X(HRESULT, RemoveLeaderLink, (KovBaseUnknown*))
KOV_HOST_INTERFACE(KovITPSLeaderBuilder, KovBaseUnknown)
