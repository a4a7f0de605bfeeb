// A check button: checked or not; the designer's change sends the modify notification, and so
// does a change the program makes with notification.
#pragma once

#include "KovDialog.h"
#include "KovDlgRadioButton.h"
#include "KovNotification.h"

class KOVHOST_API KovDlgCheckButtonModifyNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgCheckButtonModifyNotification)
};

class KOVHOST_API KovDlgCheckButton : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgCheckButton)
 public:
  KovDlgCheckButton(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  // KovDlgCheck or KovDlgUncheck.
  void SetState(int state, int notify = 0);
  int GetState() const { return _state; }
  KovNotification* GetChkBModifyNotification();

  // ---- for the host ----------------------------------------------------------------------
  // The designer sets the state; a change sends the notification.
  bool HostSetState(int state);
  const char* HostKind() const override { return "check"; }
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  int _state = KovDlgUncheck;
  KovVar<KovNotification> _notification;
};
