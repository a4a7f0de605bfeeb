// The toolbox the view commands tell that a view became the active one, so that the workbench
// shows it as such; the stand-in only journals the call.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"

#define KovTzvActivateAndDisplayToolbox_STATICS(X, C) X(C, void, ViewActivated, (), 0)

class KOVHOST_API KovTzvActivateAndDisplayToolbox {
 public:
  KOV_HOST_STATICS(KovTzvActivateAndDisplayToolbox)
};
