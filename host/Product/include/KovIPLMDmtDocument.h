// A PLM document (a component that carries a file).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIPLMDmtDocument_OPS(X) X(HRESULT, GetDocumentName, (KovUnicodeString&))
KOV_HOST_INTERFACE(KovIPLMDmtDocument, KovBaseUnknown)
