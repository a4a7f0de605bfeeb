// Services of the classic toolkit. GetFileExtensionName answers the extension of a file path:
// what follows the last dot of its last component, without the dot; empty when that component
// has no dot (or ends with one).
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovDlgServices_STATICS(X, C) \
  X(C, KovUnicodeString, GetFileExtensionName, (const KovUnicodeString&))

class KOVHOST_API KovDlgServices {
 public:
  KOV_HOST_STATICS(KovDlgServices)
};
