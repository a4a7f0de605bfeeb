// The annotation error display: failures the designer must see during a creation.
#pragma once

#include "KovHostExport.h"
#include "KovTypes.h"

class KovError;

class KOVHOST_API KovTPSDisplayError {
 public:
  static HRESULT Display(KovError* error, unsigned int flags);
};
