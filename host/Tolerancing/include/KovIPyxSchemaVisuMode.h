// The display flag of a schema: set while its part is shown in a preview, then restored.
#pragma once

#include "KovHostInterface.h"

#define KovIPyxSchemaVisuMode_OPS(X) \
  X(HRESULT, GetMode, (int&))        \
  X(HRESULT, SetMode, (int))
KOV_HOST_INTERFACE(KovIPyxSchemaVisuMode, KovBaseUnknown)
