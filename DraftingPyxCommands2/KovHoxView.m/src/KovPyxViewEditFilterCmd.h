// The one-shot command that makes a capture, seen under the part the designer works in, the
// editor's UI-active path: the editor then filters what it shows by that capture. It has no graph,
// no panel and no undo step; it ends as soon as it is activated.
#pragma once

#include "KovCommand.h"

class KovIPyxCapture;

class KovPyxViewEditFilterCmd : public KovCommand {
  KOV_DECLARE_CLASS(KovPyxViewEditFilterCmd)
 public:
  // `capture`: the object the command works on; null, or an object that is no capture, leaves the
  // command without one (a check is logged).
  explicit KovPyxViewEditFilterCmd(KovBaseUnknown* capture);
  ~KovPyxViewEditFilterCmd() override;

  // 0 once the capture's path is the UI-active path, 1 after any failed check.
  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;

 private:
  KovIPyxCapture* _capture = nullptr;
};
