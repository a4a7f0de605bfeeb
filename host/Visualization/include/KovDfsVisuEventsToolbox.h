// Tells the visualisation that an object's representation must be rebuilt.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovTypes.h"

class KovBaseUnknown;

#define KovDfsVisuEventsToolbox_STATICS(X, C) X(C, HRESULT, DispatchModify, (KovBaseUnknown*), S_OK)

class KOVHOST_API KovDfsVisuEventsToolbox {
 public:
  KOV_HOST_STATICS(KovDfsVisuEventsToolbox)
};
