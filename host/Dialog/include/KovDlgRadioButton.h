// A radio button, in a group with the radio buttons of the same parent: the designer's check
// switches it on and its siblings off, and sends the modify notification of the one switched on
// only. The program sets a state with or without notification.
#pragma once

#include "KovDialog.h"
#include "KovNotification.h"

// Button states.
enum { KovDlgCheck = 0x40000, KovDlgUncheck = 0x80000 };

class KOVHOST_API KovDlgRadioButtonModifyNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgRadioButtonModifyNotification)
};

// SetState takes KovDlgCheck or KovDlgUncheck; with `notify` the modify notification is sent.
#define KovDlgRadioButton_METHODS(X, C) X(C, PLAIN, void, SetState, (int, int))

class KOVHOST_API KovDlgRadioButton : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgRadioButton)
 public:
  KOV_HOST_METHODS(KovDlgRadioButton)
  KovDlgRadioButton(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  void SetState(int state) { SetState(state, 0); }
  int GetState() const { return _state; }
  KovNotification* GetRadBModifyNotification();

  // ---- for the host ----------------------------------------------------------------------
  bool HostCheck();
  const char* HostKind() const override { return "radio"; }
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  int _state = KovDlgUncheck;
  KovVar<KovNotification> _notification;
};
