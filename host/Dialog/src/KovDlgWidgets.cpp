// The simple widgets: frames, labels, separators, push buttons and editors.
#include <algorithm>

#include "KovDlgContextOffer.h"
#include "KovDlgEditor.h"
#include "KovDlgFrame.h"
#include "KovDlgIconBox.h"
#include "KovDlgLabel.h"
#include "KovDlgPushButton.h"
#include "KovDlgSeparator.h"
#include "KovHostInterface.h"

// Implements the simple widgets, of which push buttons and editors react to the designer. Requests
// arrive as text in HostPerform, go to a method that first checks that the widget can be reached,
// and end in a notification to listeners. The editor keeps a text with a selection range inside
// it, where equal ends mean a plain insertion point. Changes made by the program through the
// Host_Set methods send no notification, while typing and clearing do.
KOV_IMPLEMENT_CLASS(KovDlgFrame, KovDialog)
KOV_IMPLEMENT_CLASS(KovDlgLabel, KovDialog)
KOV_IMPLEMENT_CLASS(KovDlgSeparator, KovDialog)
KOV_IMPLEMENT_CLASS(KovDlgButtonActivateNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgPushButton, KovDialog)
KOV_IMPLEMENT_CLASS(KovDlgEditorModifyNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgEditor, KovDialog)
KOV_HOST_METHODS_DEFINE(KovDlgEditor)

KovDlgFrame::KovDlgFrame(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgFrame", static_cast<KovBaseUnknown*>(parent), name,
                               style);
}

KovDlgLabel::KovDlgLabel(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgLabel", static_cast<KovBaseUnknown*>(parent), name,
                               style);
}

KovDlgSeparator::KovDlgSeparator(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgSeparator", static_cast<KovBaseUnknown*>(parent), name,
                               style);
}

// ---- push buttons ----------------------------------------------------------------------------

KovDlgPushButton::KovDlgPushButton(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgPushButton", static_cast<KovBaseUnknown*>(parent), name,
                               style);
}

// Created on first request and kept, so listeners and HostClick share one notification object.
KovNotification* KovDlgPushButton::GetPushBActivateNotification() {
  if (!_activate) _activate.Attach(new KovDlgButtonActivateNotification);
  return _activate.Get();
}

bool KovDlgPushButton::HostClick() {
  if (!HostReachable()) return false;
  // A button inside an icon box does not send its own activation: the click becomes a selection of
  // its index in the box, and the box decides the result. If the box does not list this button,
  // the click is refused.
  if (auto* box = dynamic_cast<KovDlgIconBox*>(GetParent())) {
    for (int i = 0; i < box->GetButtonCount(); ++i)
      if (box->GetButton(i) == this) return box->HostSelect(i);
    return false;
  }
  HostNotify(GetPushBActivateNotification());
  return true;
}

std::string KovDlgPushButton::HostPerform(const std::string& action,
                                          const std::vector<std::string>& args) {
  if (action != "click") return KovDialog::HostPerform(action, args);
  if (!args.empty()) return "click: no arguments expected";
  // A refused click is not reported; the texts returned here concern only the form of the request.
  HostClick();
  return "";
}

// ---- editors ---------------------------------------------------------------------------------

KovDlgEditor::KovDlgEditor(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgEditor", static_cast<KovBaseUnknown*>(parent), name,
                               style);
}

void KovDlgEditor::Host_SetText(const KovUnicodeString& text) {
  _text = text;
  // Setting the text puts the insertion point at its end, so text typed next is appended.
  _selectionStart = _selectionEnd = text.GetLengthInChar();
}

KovUnicodeString KovDlgEditor::GetText() {
  return _text;
}

void KovDlgEditor::Host_SetSelection(int start, int end) {
  int length = _text.GetLengthInChar();
  // The start is clamped first because it is the lower bound for the end, which keeps 0 <= start
  // <= end <= length. With 5 characters, (-2, 9) becomes 0-5 and (3, 1) becomes 3-3.
  _selectionStart = std::clamp(start, 0, length);
  _selectionEnd = std::clamp(end, _selectionStart, length);
}

void KovDlgEditor::Host_SetVisibleTextWidth(int characters) {
  _width = characters;
}

void KovDlgEditor::Host_SetVisibleTextHeight(int lines) {
  _height = lines;
}

KovNotification* KovDlgEditor::GetEditModifyNotification() {
  if (!_modify) _modify.Attach(new KovDlgEditorModifyNotification);
  return _modify.Get();
}

// Replaces the selected range with the typed text, or inserts when nothing is selected. With
// "abcd" and selection 1-3, typing "X" gives "aXd" and leaves the insertion point at 2. An
// unreachable or read-only editor refuses and stays unchanged.
bool KovDlgEditor::HostType(const KovUnicodeString& text) {
  if (!HostReachable() || IsReadOnly()) return false;
  int length = _text.GetLengthInChar();
  // Built before the selection moves, since both ends are still needed to cut the old text.
  KovUnicodeString typed = _text.SubString(0, _selectionStart) + text +
                           _text.SubString(_selectionEnd, length - _selectionEnd);
  _selectionStart = _selectionEnd = _selectionStart + text.GetLengthInChar();
  _text = typed;
  HostSetFocus();
  // Sent last, so that a listener reading the editor finds the new text, insertion point and focus
  // in place.
  HostNotify(GetEditModifyNotification());
  return true;
}

// Takes focus and notifies even if the text was already empty.
bool KovDlgEditor::HostClear() {
  if (!HostReachable() || IsReadOnly()) return false;
  _text = KovUnicodeString();
  _selectionStart = _selectionEnd = 0;
  HostSetFocus();
  HostNotify(GetEditModifyNotification());
  return true;
}

std::string KovDlgEditor::HostState() {
  std::string state = " text " + kovhost::UiQuote(_text);
  // Only a non-empty range is written; a plain insertion point does not appear in the state.
  if (_selectionStart < _selectionEnd)
    state += " selected " + std::to_string(_selectionStart) + "-" + std::to_string(_selectionEnd);
  if (IsReadOnly()) state += " read-only";
  return state + KovDialog::HostState();
}

std::string KovDlgEditor::HostPerform(const std::string& action,
                                      const std::vector<std::string>& args) {
  if (action == "context") {
    if (args.size() != 1) return "context: one item expected";
    if (!HostReachable()) return "context: the editor cannot be reached";
    // _menu is passed by reference: the call stores the new menu there, and the next request uses
    // it to retire that one.
    return kovhost::ChooseContextItem(this, _menu, args[0]);
  }
  if (action == "clear") {
    if (!args.empty()) return "clear: no arguments expected";
    HostClear();
    return "";
  }
  if (action != "type") return KovDialog::HostPerform(action, args);
  if (args.empty()) return "type: the text is missing";
  std::string text;
  // The arguments are joined again with single spaces, so "type a b" enters "a b".
  for (std::size_t i = 0; i < args.size(); ++i) text += (i ? " " : "") + args[i];
  HostType(KovUnicodeString(text));
  return "";
}
