// What the PLM catalog framework asks of an object stored in a catalog: the usages it offers
// (identifiers and their descriptions) and the use of one on a chosen reference (the last
// argument comes back 0 when the object handled it). PLMICatalogIntegration only marks an object
// that may be stored.
#pragma once

#include "KovHostInterface.h"
#include "KovListValKovString.h"
#include "KovListValKovUnicodeString.h"

#define PLMICatalogUsage_OPS(X)                                              \
  X(HRESULT, Instantiate, (const KovString&, KovBaseUnknown*, int&), E_FAIL) \
  X(HRESULT, GetUsages, (KovListValKovString&, KovListValKovUnicodeString&)) \
  X(HRESULT, GetUsageIcon, (const KovString&, KovString&))
KOV_HOST_INTERFACE(PLMICatalogUsage, KovBaseUnknown)

#define PLMICatalogIntegration_OPS(X)
KOV_HOST_INTERFACE(PLMICatalogIntegration, KovBaseUnknown)
