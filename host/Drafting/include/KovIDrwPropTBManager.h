// The editor's properties-toolbar manager: the style types a running command follows and the
// toolbar's current style.
#pragma once

#include "KovHostInterface.h"
#include "KovListValKovUnicodeString.h"
#include "KovUnicodeString.h"

#define KovIDrwPropTBManager_OPS(X)                                                            \
  X(HRESULT, SetStyleTypes, (const KovListValKovUnicodeString&, const KovUnicodeString&, int)) \
  X(HRESULT, GetCurrentStyle, (KovUnicodeString&, KovUnicodeString&))
KOV_HOST_INTERFACE_BASE(KovIDrwPropTBManager, KovBaseUnknown)
