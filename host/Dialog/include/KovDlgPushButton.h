// A push button: the designer's click sends its activate notification. A button inside an icon
// box selects its position in the box instead.
#pragma once

#include "KovDialog.h"
#include "KovNotification.h"

class KOVHOST_API KovDlgButtonActivateNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgButtonActivateNotification)
};

class KOVHOST_API KovDlgPushButton : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgPushButton)
 public:
  KovDlgPushButton(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);
  KovNotification* GetPushBActivateNotification();

  // ---- for the host ----------------------------------------------------------------------
  // The designer's click: false when the button cannot be reached.
  bool HostClick();
  const char* HostKind() const override { return "button"; }
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  KovVar<KovNotification> _activate;
};
