// Whether an annotation set may be made into a tolerancing schema (numbered component 46): 1 when
// its annotations lie on the faces of one user feature whose faces carry their identifiers.
#pragma once

#include "KovHostInterface.h"

#define KovIPyxSchemaFilter_OPS(X) X(HRESULT, GetStatus, (KovBaseUnknown*, int&))
KOV_HOST_INTERFACE(KovIPyxSchemaFilter, KovBaseUnknown)
