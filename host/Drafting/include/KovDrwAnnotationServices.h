// Services of the drafting base on 2D annotations.
#pragma once

#include "KovHostExport.h"

class KovIAnnLockAccess;
class KovBaseUnknown;

class KOVHOST_API KovDrwAnnotationServices {
 public:
  // True when the annotation is locked (a test locks one with kovhost::SetAnnotationLocked).
  static bool IsAnnotationLocked(KovIAnnLockAccess* annotation);
};

namespace kovhost {
KOVHOST_API void SetAnnotationLocked(KovBaseUnknown* annotation, bool locked = true);
}
