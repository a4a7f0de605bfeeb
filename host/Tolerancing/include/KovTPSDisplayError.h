// The annotation error display: failures the designer must see during a creation.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovTypes.h"

class KovError;

#define KovTPSDisplayError_STATICS(X, C) X(C, HRESULT, Display, (KovError*, unsigned int), S_OK)

class KOVHOST_API KovTPSDisplayError {
 public:
  KOV_HOST_STATICS(KovTPSDisplayError)
};
