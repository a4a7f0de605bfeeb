// The versioning services of toleranced surfaces: the version level of an annotation's TTRS data
// (the stand-in answers 63500, a script another). CreateKovITTRSVersionningServices makes the
// services, one reference for the caller.
#pragma once

#include "KovHostInterface.h"

class KovITPS;

#define KovITTRSVersioningServices_OPS(X) X(HRESULT, GetVersionLevel, (KovITPS*, int&))
KOV_HOST_INTERFACE(KovITTRSVersioningServices, KovBaseUnknown)

KOVHOST_API HRESULT CreateKovITTRSVersionningServices(KovITTRSVersioningServices** services);
