// The host's catalog services: the mode that brackets a change of a catalog (0 while it is being
// written, 1 again after). PLMEGetCatalogServices answers them with one reference for the caller.
#pragma once

#include "KovHostInterface.h"

#define PLMICLGCatalogServices_OPS(X) X(HRESULT, SetMode, (int))
KOV_HOST_INTERFACE(PLMICLGCatalogServices, KovBaseUnknown)

KOVHOST_API HRESULT PLMEGetCatalogServices(PLMICLGCatalogServices** services);
