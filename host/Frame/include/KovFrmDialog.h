// A dialog of the application frame: a window of the classic toolkit that also has a close
// button of its own, which sends its close notification to the window's father (as the window's
// close box sends its window-close notification). Like every window it does not close itself:
// its owner hides or destroys it.
#pragma once

#include "KovDlgDialog.h"
#include "KovNotification.h"

class KOVHOST_API KovDlgDiaCLOSENotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgDiaCLOSENotification)
};

class KOVHOST_API KovFrmDialog : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovFrmDialog)
 public:
  KovFrmDialog(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);
  ~KovFrmDialog() override;

  // One object for the dialog's life.
  KovNotification* GetDiaCLOSENotification();

  // ---- for the host ----------------------------------------------------------------------
  // The designer's close button: false when the dialog is not open.
  bool HostPushClose();

 private:
  KovVar<KovNotification> _closeButtonNotification;
};
