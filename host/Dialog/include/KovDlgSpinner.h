// A spinner: a number within a range, moved by steps; the designer's entry is kept within the
// range and sends the modify notification.
#pragma once

#include "KovDialog.h"
#include "KovNotification.h"

class KOVHOST_API KovDlgSpinnerModifyNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgSpinnerModifyNotification)
};

class KOVHOST_API KovDlgSpinner : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgSpinner)
 public:
  KovDlgSpinner(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  // The range and the number of steps across it (0 for free values).
  void SetRange(double minimum, double maximum, int steps);
  void SetValue(double value, int notify = 0);
  double GetValue() const { return _value; }
  double GetMinimum() const { return _minimum; }
  double GetMaximum() const { return _maximum; }
  // The unit the value is shown in (the host's unit code; the value itself is in meters).
  void SetUnit(int unit);
  int GetUnit() const { return _unit; }
  void SetVisibleTextWidth(int characters);
  KovNotification* GetSpinnerModifyNotification();

  // ---- for the host ----------------------------------------------------------------------
  bool HostEnter(double value);
  const char* HostKind() const override { return "spinner"; }
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  double Clamp(double value) const;
  double _minimum = -1e30;
  double _maximum = 1e30;
  int _steps = 0;
  double _value = 0.0;
  int _unit = 0;
  int _width = 0;
  KovVar<KovNotification> _notification;
};
