// Named properties an annotation carries: short integers for its display, and named values such
// as the extension-line length ("TPSExtLineLength", a double).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIProperty_OPS(X)                                     \
  X(HRESULT, SetValue, (const char*, short))                    \
  X(HRESULT, GetValue, (const char*, short&))                   \
  X(HRESULT, SetDoubleValue, (const KovUnicodeString&, double)) \
  X(HRESULT, GetDoubleValue, (const KovUnicodeString&, double&), E_FAIL)
KOV_HOST_INTERFACE(KovIProperty, KovBaseUnknown)
