// A spinner: a number within a range, moved by steps; the designer's entry is kept within the
// range and sends the modify notification. A spinner given a length unit (SetUnit with a code the
// host knows) keeps its value in meters and shows, and takes when typed, the number in that unit.
#pragma once

#include "KovDialog.h"
#include "KovNotification.h"

class KOVHOST_API KovDlgSpinnerModifyNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgSpinnerModifyNotification)
};

// SetRange gives the range and the number of steps across it (0 for free values); SetValue keeps
// the value within it (with `notify` as the designer's entry does). SetUnit gives the unit the
// value is shown in (the host's unit code; the value itself is in meters).
#define KovDlgSpinner_METHODS(X, C)                  \
  X(C, PLAIN, void, SetRange, (double, double, int)) \
  X(C, PLAIN, void, SetValue, (double, int))         \
  X(C, PLAIN, void, SetUnit, (int))                  \
  X(C, PLAIN, void, SetVisibleTextWidth, (int))

class KOVHOST_API KovDlgSpinner : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgSpinner)
 public:
  KOV_HOST_METHODS(KovDlgSpinner)
  KovDlgSpinner(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  void SetValue(double value) { SetValue(value, 0); }
  double GetValue() const { return _value; }
  double GetMinimum() const { return _minimum; }
  double GetMaximum() const { return _maximum; }
  int GetUnit() const { return _unit; }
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
