// The TTRS factory services other libraries configure through the library's TTRS factory:
// CreateKovITTRSFactoryServices answers them with one reference (null and E_FAIL when scripted
// missing: it creates the named component "KovTTRSFactoryServices"). Their first operation takes
// the caller's untyped argument; what it does with it is the host's.
#pragma once

#include "KovHostInterface.h"

#define KovITTRSFactoryServices_OPS(X) X(HRESULT, SetFactoryArgument, (void*))
KOV_HOST_INTERFACE(KovITTRSFactoryServices, KovBaseUnknown)

KOVHOST_API HRESULT CreateKovITTRSFactoryServices(KovITTRSFactoryServices** services);
