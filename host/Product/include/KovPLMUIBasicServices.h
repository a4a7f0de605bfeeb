// The PLM user-interface services: where the chooser factory comes from.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovIPLMChooserFactory.h"

// GetPLMChooserFactory answers the factory (one reference), or a failure and null when the
// service is missing.
#define KovPLMUIBasicServices_STATICS(X, C) \
  X(C, HRESULT, GetPLMChooserFactory, (KovIPLMChooserFactory**))
class KOVHOST_API KovPLMUIBasicServices {
 public:
  KOV_HOST_STATICS(KovPLMUIBasicServices)
};
