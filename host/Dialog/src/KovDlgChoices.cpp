// The widgets that hold a choice or a value: icon boxes, combos, spinners, radio and check
// buttons.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "KovDescribe.h"
#include "KovDlgCheckButton.h"
#include "KovDlgCombo.h"
#include "KovDlgIconBox.h"
#include "KovDlgPushButton.h"
#include "KovDlgRadioButton.h"
#include "KovDlgSpinner.h"
#include "KovHostInterface.h"
#include "KovParmDictionary.h"

// Each of these widgets can be changed along two paths. The program's setters drop values out of
// range, store the rest, and notify only when asked. The designer's path starts in HostPerform,
// which checks the action's text and passes it to HostSelect, HostEnter, HostCheck or
// HostSetState; these first require the widget to be reachable, then store and notify. Both paths
// store the new value before they notify, and both send the widget's single notification object,
// created on first request. Actions a widget does not know go on to KovDialog.
KOV_IMPLEMENT_CLASS(KovDlgIconBoxSelectNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgIconBox, KovDialog)
KOV_HOST_METHODS_DEFINE(KovDlgIconBox)
KOV_IMPLEMENT_CLASS(KovDlgComboSelectNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgCombo, KovDialog)
KOV_HOST_METHODS_DEFINE(KovDlgCombo)
KOV_IMPLEMENT_CLASS(KovDlgSpinnerModifyNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgSpinner, KovDialog)
KOV_HOST_METHODS_DEFINE(KovDlgSpinner)
KOV_IMPLEMENT_CLASS(KovDlgRadioButtonModifyNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgRadioButton, KovDialog)
KOV_HOST_METHODS_DEFINE(KovDlgRadioButton)
KOV_IMPLEMENT_CLASS(KovDlgCheckButtonModifyNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgCheckButton, KovDialog)
KOV_HOST_METHODS_DEFINE(KovDlgCheckButton)

namespace {
// Answers an empty text on success and the error message otherwise; `value` is written only on
// success.
std::string OneInteger(const std::string& verb, const std::vector<std::string>& args, int& value) {
  if (args.size() != 1 || !kovhost::UiInteger(args[0], value))
    return verb + ": expected one number";
  return "";
}
std::string NoArguments(const std::string& verb, const std::vector<std::string>& args) {
  return args.empty() ? "" : verb + ": no arguments expected";
}
}  // namespace

// ---- icon boxes ------------------------------------------------------------------------------

KovDlgIconBox::KovDlgIconBox(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgIconBox", static_cast<KovBaseUnknown*>(parent), name,
                               style);
}

// With three buttons, -1 (none) to 2 are accepted; anything else leaves the selection as it was
// and sends nothing, even with `notify`.
void KovDlgIconBox::Host_SetSelect(int position, int notify) {
  if (position < -1 || position >= GetButtonCount()) return;
  _selected = position;
  if (notify) HostNotify(GetIconBoxSelectNotification());
}

// Created on the first call and kept, so that a listener registered early and a later send refer
// to the same object. The other notification getters here work the same way.
KovNotification* KovDlgIconBox::GetIconBoxSelectNotification() {
  if (!_notification) _notification.Attach(new KovDlgIconBoxSelectNotification);
  return _notification.Get();
}

// Positions count push buttons only, in child order. With the children separator, A, B, position 1
// is B, because the separator does not advance `at`. A negative position or one past the last
// button answers null.
KovDlgPushButton* KovDlgIconBox::GetButton(int position) const {
  int at = 0;
  for (int i = 0; i < GetChildCount(); ++i)
    if (auto* button = dynamic_cast<KovDlgPushButton*>(GetChild(i)))
      if (at++ == position) return button;
  return nullptr;
}

// Must count by the same test as GetButton, since SetSelect uses this count as the limit for its
// positions.
int KovDlgIconBox::GetButtonCount() const {
  int count = 0;
  for (int i = 0; i < GetChildCount(); ++i)
    if (dynamic_cast<KovDlgPushButton*>(GetChild(i))) ++count;
  return count;
}

// Both the box and the button must be reachable. Unlike SetSelect, -1 is refused here, as no
// button has that position, so the designer cannot clear the selection.
bool KovDlgIconBox::HostSelect(int position) {
  KovDlgPushButton* button = GetButton(position);
  if (!HostReachable() || !button || !button->HostReachable()) return false;
  _selected = position;
  HostNotify(GetIconBoxSelectNotification());
  return true;
}

std::string KovDlgIconBox::HostState() {
  return " selected " + std::to_string(_selected) + KovDialog::HostState();
}

// "select" and "click" do the same, and both take the position in the box. The answer covers the
// arguments only; the result of HostSelect is not passed on.
std::string KovDlgIconBox::HostPerform(const std::string& action,
                                       const std::vector<std::string>& args) {
  if (action != "select" && action != "click") return KovDialog::HostPerform(action, args);
  int position = 0;
  std::string error = OneInteger(action, args, position);
  if (error.empty()) HostSelect(position);
  return error;
}

// ---- combos ----------------------------------------------------------------------------------

KovDlgCombo::KovDlgCombo(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgCombo", static_cast<KovBaseUnknown*>(parent), name,
                               style);
}

// Adding inserts before `line`, and appends when `line` is negative or past the end. Any other
// modifier replaces the line, or appends when there is no such line.
void KovDlgCombo::Host_SetLine(const KovUnicodeString& text, int line, int modifier) {
  int size = GetLineCount();
  if (modifier == KovDlgDataAdd) {
    int at = line < 0 || line > size ? size : line;
    _lines.insert(_lines.begin() + at, text);
    // Keeps the selection on the same text: with A, B, C and B selected (1), inserting X at 1
    // gives A, X, B, C and the selection becomes 2. With nothing selected, -1 is below every
    // insertion point and stays.
    if (_selected >= at) ++_selected;
  } else if (line < 0 || line >= size) {
    _lines.push_back(text);
  } else {
    _lines[static_cast<std::size_t>(line)] = text;
  }
}

// On E_FAIL `text` is left as it was.
HRESULT KovDlgCombo::GetLine(KovUnicodeString& text, int line) {
  if (line < 0 || line >= GetLineCount()) return E_FAIL;
  text = _lines[static_cast<std::size_t>(line)];
  return S_OK;
}

void KovDlgCombo::Host_ClearLine() {
  _lines.clear();
  // The old index would point past the emptied list. No notification is sent for this.
  _selected = -1;
}

void KovDlgCombo::Host_SetVisibleTextWidth(int characters) {
  _width = characters;
}

// -1 clears the selection. Lines must be added before one is selected, since an index not yet in
// the list is ignored.
void KovDlgCombo::Host_SetSelect(int line, int notify) {
  if (line < -1 || line >= GetLineCount()) return;
  _selected = line;
  if (notify) HostNotify(GetComboSelectNotification());
}

KovNotification* KovDlgCombo::GetComboSelectNotification() {
  if (!_notification) _notification.Attach(new KovDlgComboSelectNotification);
  return _notification.Get();
}

// The designer can only choose an existing line, not clear the choice. Choosing the line already
// selected notifies again.
bool KovDlgCombo::HostSelect(int line) {
  if (!HostReachable() || line < 0 || line >= GetLineCount()) return false;
  _selected = line;
  HostNotify(GetComboSelectNotification());
  return true;
}

// With the lines A and B and the second selected, this gives: selected 1 lines ("A", "B"),
// followed by the common state.
std::string KovDlgCombo::HostState() {
  std::string state = " selected " + std::to_string(_selected) + " lines (";
  for (std::size_t i = 0; i < _lines.size(); ++i)
    state += (i ? ", " : "") + kovhost::UiQuote(_lines[i]);
  return state + ")" + KovDialog::HostState();
}

std::string KovDlgCombo::HostPerform(const std::string& action,
                                     const std::vector<std::string>& args) {
  if (action != "select") return KovDialog::HostPerform(action, args);
  int line = 0;
  std::string error = OneInteger(action, args, line);
  if (error.empty()) HostSelect(line);
  return error;
}

// ---- spinners --------------------------------------------------------------------------------

KovDlgSpinner::KovDlgSpinner(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgSpinner", static_cast<KovBaseUnknown*>(parent), name,
                               style);
}

void KovDlgSpinner::Host_SetRange(double minimum, double maximum, int steps) {
  // A reversed range is dropped whole, because std::clamp is undefined when its lower bound
  // exceeds the upper one.
  if (minimum > maximum) return;
  _minimum = minimum;
  _maximum = maximum;
  _steps = steps;
  // The current value is pulled into the new range without a notification: 50 becomes 10 when the
  // range becomes 0 to 10.
  _value = Clamp(_value);
}

double KovDlgSpinner::Clamp(double value) const {
  return std::clamp(value, _minimum, _maximum);
}

void KovDlgSpinner::Host_SetValue(double value, int notify) {
  // NaN would pass through Clamp, as its comparisons are all false, and infinity would silently
  // become a bound; both are refused and the old value stays.
  if (!std::isfinite(value)) return;
  _value = Clamp(value);
  if (notify) HostNotify(GetSpinnerModifyNotification());
}

// Changes how the value is shown and typed, not the stored number, which stays in meters.
void KovDlgSpinner::Host_SetUnit(int unit) {
  _unit = unit;
}

void KovDlgSpinner::Host_SetVisibleTextWidth(int characters) {
  _width = characters;
}

KovNotification* KovDlgSpinner::GetSpinnerModifyNotification() {
  if (!_notification) _notification.Attach(new KovDlgSpinnerModifyNotification);
  return _notification.Get();
}

// A number outside the range is not refused but moved to the nearest bound. The notification goes
// out even when the value ends up unchanged.
bool KovDlgSpinner::HostEnter(double value) {
  if (!HostReachable() || !std::isfinite(value)) return false;
  _value = Clamp(value);
  HostNotify(GetSpinnerModifyNotification());
  return true;
}

// A factor of zero means the unit code gives no conversion, so the stored number is shown as it
// is. With a factor of 1000, a stored 0.025 is shown as 25, followed by the unit code.
std::string KovDlgSpinner::HostState() {
  const double factor = kovhost::MetersToUnitFactor(_unit);
  if (factor == 0.0) return " value " + kovhost::Num(_value) + KovDialog::HostState();
  return " value " + kovhost::Num(_value * factor) + " unit " + std::to_string(_unit) +
         KovDialog::HostState();
}

std::string KovDlgSpinner::HostPerform(const std::string& action,
                                       const std::vector<std::string>& args) {
  if (action != "type") return KovDialog::HostPerform(action, args);
  if (args.size() != 1) return "type: expected one number";
  char* end = nullptr;
  double value = std::strtod(args[0].c_str(), &end);
  // The whole text must be a finite number: "12mm" leaves characters unread, and "1e999" overflows
  // to infinity.
  if (args[0].empty() || *end || !std::isfinite(value))
    return "type: \"" + args[0] + "\" is no number";
  // The designer types the number shown: in the spinner's unit when it has one.
  if (const double factor = kovhost::MetersToUnitFactor(_unit); factor != 0.0) value /= factor;
  HostEnter(value);
  return "";
}

// ---- radio buttons ---------------------------------------------------------------------------

KovDlgRadioButton::KovDlgRadioButton(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgRadioButton", static_cast<KovBaseUnknown*>(parent),
                               name, style);
}

// Sets this button alone and leaves its siblings as they are; switching the others off is done in
// HostCheck. States other than the two constants are ignored.
void KovDlgRadioButton::Host_SetState(int state, int notify) {
  if (state != KovDlgCheck && state != KovDlgUncheck) return;
  _state = state;
  if (notify) HostNotify(GetRadBModifyNotification());
}

KovNotification* KovDlgRadioButton::GetRadBModifyNotification() {
  if (!_notification) _notification.Attach(new KovDlgRadioButtonModifyNotification);
  return _notification.Get();
}

// The group is the radio buttons directly under the same parent; those in a nested frame are not
// touched. Without a parent, only this button changes.
bool KovDlgRadioButton::HostCheck() {
  if (!HostReachable()) return false;
  if (KovDialog* parent = GetParent())
    for (int i = 0; i < parent->GetChildCount(); ++i)
      if (auto* sibling = dynamic_cast<KovDlgRadioButton*>(parent->GetChild(i)))
        if (sibling != this) sibling->_state = KovDlgUncheck;
  _state = KovDlgCheck;
  // Sent once the whole group is settled, and also when this button was already on.
  HostNotify(GetRadBModifyNotification());
  return true;
}

std::string KovDlgRadioButton::HostState() {
  return std::string(_state == KovDlgCheck ? " on" : " off") + KovDialog::HostState();
}

std::string KovDlgRadioButton::HostPerform(const std::string& action,
                                           const std::vector<std::string>& args) {
  if (action != "check") return KovDialog::HostPerform(action, args);
  std::string error = NoArguments(action, args);
  if (error.empty()) HostCheck();
  return error;
}

// ---- check buttons ---------------------------------------------------------------------------

KovDlgCheckButton::KovDlgCheckButton(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgCheckButton", static_cast<KovBaseUnknown*>(parent),
                               name, style);
}

void KovDlgCheckButton::Host_SetState(int state, int notify) {
  if (state != KovDlgCheck && state != KovDlgUncheck) return;
  _state = state;
  if (notify) HostNotify(GetChkBModifyNotification());
}

KovNotification* KovDlgCheckButton::GetChkBModifyNotification() {
  if (!_notification) _notification.Attach(new KovDlgCheckButtonModifyNotification);
  return _notification.Get();
}

bool KovDlgCheckButton::HostSetState(int state) {
  if (!HostReachable()) return false;
  // A check button already in the wanted state counts as success but sends nothing, unlike a radio
  // button checked again.
  if (state == _state) return true;
  _state = state;
  HostNotify(GetChkBModifyNotification());
  return true;
}

std::string KovDlgCheckButton::HostState() {
  return std::string(_state == KovDlgCheck ? " checked" : " unchecked") + KovDialog::HostState();
}

// The two actions name the state wanted rather than a toggle, so repeating "check" leaves the
// button checked.
std::string KovDlgCheckButton::HostPerform(const std::string& action,
                                           const std::vector<std::string>& args) {
  if (action != "check" && action != "uncheck") return KovDialog::HostPerform(action, args);
  std::string error = NoArguments(action, args);
  if (error.empty()) HostSetState(action == "check" ? KovDlgCheck : KovDlgUncheck);
  return error;
}
