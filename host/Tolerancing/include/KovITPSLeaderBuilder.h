// Leaders of annotations (numbered component 27).
#pragma once

#include "KovHostInterface.h"
class KovIPyxDrawable;

#define KovITPSLeaderBuilder_OPS(X) \
  X(HRESULT, UpdateAfterChange, (KovIPyxDrawable*, int)) \
  X(HRESULT, DetachAnnotation, (KovIPyxDrawable*))
KOV_HOST_INTERFACE(KovITPSLeaderBuilder, KovBaseUnknown)
