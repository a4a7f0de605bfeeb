// An icon box: push buttons at positions 0, 1, 2... in the order they were created in it. A
// click on one selects its position and sends the box's select notification.
#pragma once

#include "KovDialog.h"
#include "KovNotification.h"

class KovDlgPushButton;

class KOVHOST_API KovDlgIconBoxSelectNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgIconBoxSelectNotification)
};

// SetSelect selects a position (-1 for none); with `notify` as the designer's click does.
#define KovDlgIconBox_METHODS(X, C) X(C, PLAIN, void, SetSelect, (int, int))

class KOVHOST_API KovDlgIconBox : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgIconBox)
 public:
  KOV_HOST_METHODS(KovDlgIconBox)
  KovDlgIconBox(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  void SetSelect(int position) { SetSelect(position, 0); }
  int GetSelect() const { return _selected; }
  KovNotification* GetIconBoxSelectNotification();
  // The button at a position, or null.
  KovDlgPushButton* GetButton(int position) const;
  int GetButtonCount() const;

  // ---- for the host ----------------------------------------------------------------------
  bool HostSelect(int position);
  const char* HostKind() const override { return "iconbox"; }
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  int _selected = -1;
  KovVar<KovNotification> _notification;
};
