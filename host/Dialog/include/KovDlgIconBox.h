// An icon box: push buttons at positions 0, 1, 2... in the order they were created in it. A
// click on one selects its position and sends the box's select notification.
#pragma once

#include "KovDialog.h"
#include "KovNotification.h"

class KovDlgPushButton;

class KOVHOST_API KovDlgIconBoxSelectNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgIconBoxSelectNotification)
};

class KOVHOST_API KovDlgIconBox : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgIconBox)
 public:
  KovDlgIconBox(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  // Selects a position (-1 for none); with `notify` as the designer's click does.
  void SetSelect(int position, int notify = 0);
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
