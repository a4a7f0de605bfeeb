// The features under a feature: CollectFeatures appends them to the list it is handed, which it
// allocates (for the caller to delete) when the pointer is null.
#pragma once

#include "KovHostInterface.h"
#include "KovListValKovBaseUnknown_var.h"

#define KovISpecScan_OPS(X) X(HRESULT, CollectFeatures, (KovListValKovBaseUnknown_var**), E_FAIL)
KOV_HOST_INTERFACE(KovISpecScan, KovBaseUnknown)
