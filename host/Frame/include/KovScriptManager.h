// The script manager: whether the designer's actions are being recorded as a script. Commands
// journal their creations only while it records. Off unless a test or scenario switches it on.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"

#define KovScriptManager_METHODS(X, C) X(C, CONST, int, IsRecording, ())

class KOVHOST_API KovScriptManager : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovScriptManager)
 public:
  KOV_HOST_METHODS(KovScriptManager)
  void SetRecording(int on);
  KovScriptManager();

 private:
  int _recording = 0;
};

// The instance's script manager.
KOVHOST_API KovScriptManager* GetScriptManager();
