// A PLM component: a part's component, a document, a representation or a requirement. Hyperlinks
// point at them; the chooser offers them.
#pragma once

#include "KovHostInterface.h"
#include "KovString.h"
#include "KovUnicodeString.h"

#define KovIPLMComponent_OPS(X)        \
  X(HRESULT, GetPLMType, (KovString&)) \
  X(HRESULT, GetPLMName, (KovUnicodeString&))
KOV_HOST_INTERFACE(KovIPLMComponent, KovBaseUnknown)
