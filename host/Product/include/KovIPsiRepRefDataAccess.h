// The data of a representation reference: GetDocument answers the document that holds the
// representation's data (a KovDocument), with a reference the caller releases.
#pragma once

#include "KovHostInterface.h"

#define KovIPsiRepRefDataAccess_OPS(X) X(HRESULT, GetDocument, (KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovIPsiRepRefDataAccess, KovBaseUnknown)
