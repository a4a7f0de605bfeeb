// Tells the visualisation that an object's representation must be rebuilt.
#pragma once

#include "KovHostExport.h"
#include "KovTypes.h"

class KovBaseUnknown;

class KOVHOST_API KovDfsVisuEventsToolbox {
 public:
  static HRESULT DispatchModify(KovBaseUnknown* object);
};
