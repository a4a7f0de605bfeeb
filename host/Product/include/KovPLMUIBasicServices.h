// The PLM user-interface services: where the chooser factory comes from.
#pragma once

#include "KovHostExport.h"
#include "KovIPLMChooserFactory.h"

class KOVHOST_API KovPLMUIBasicServices {
 public:
  // The factory (one reference), or a failure and null when the service is missing.
  static HRESULT GetPLMChooserFactory(KovIPLMChooserFactory** factory);
};
