// A check button: checked or not; the designer's change sends the modify notification, and so
// does a change the program makes with notification.
#pragma once

#include "KovDialog.h"
#include "KovDlgRadioButton.h"
#include "KovNotification.h"

class KOVHOST_API KovDlgCheckButtonModifyNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgCheckButtonModifyNotification)
};

// SetState takes KovDlgCheck or KovDlgUncheck; with `notify` the modify notification is sent.
#define KovDlgCheckButton_METHODS(X, C) X(C, PLAIN, void, SetState, (int, int))

class KOVHOST_API KovDlgCheckButton : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgCheckButton)
 public:
  KOV_HOST_METHODS(KovDlgCheckButton)
  KovDlgCheckButton(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  void SetState(int state) { SetState(state, 0); }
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
