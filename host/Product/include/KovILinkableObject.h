// An object a PLM hyperlink can point at, or whose PLM component can be asked for: PLM
// components and annotations answer it.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovILinkableObject_OPS(X) X(HRESULT, GetIdentifier, (KovUnicodeString&))
KOV_HOST_INTERFACE(KovILinkableObject, KovBaseUnknown)
