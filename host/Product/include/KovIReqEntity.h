// A requirement of the requirements application: a PLM component that answers this interface.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIReqEntity_OPS(X) X(HRESULT, GetRequirementId, (KovUnicodeString&))
KOV_HOST_INTERFACE(KovIReqEntity, KovBaseUnknown)
