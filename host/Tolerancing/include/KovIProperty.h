// Named properties an annotation carries for its display (a short integer each).
#pragma once

#include "KovHostInterface.h"

#define KovIProperty_OPS(X)                      \
  X(HRESULT, SetValue, (const char*, short))     \
  X(HRESULT, GetValue, (const char*, short&))
KOV_HOST_INTERFACE(KovIProperty, KovBaseUnknown)
