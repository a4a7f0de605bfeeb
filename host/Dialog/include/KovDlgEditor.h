// A text editor. Its text set by the program does not notify; what the designer types is
// inserted at the caret (over the selected text) and sends the modify notification. An editor
// of style KovDlgEdtReadOnly takes no typing. `dump ui` shows a selection of characters as
// "selected START-END". Its contextual menu (`context ITEM`) is asked of the running commands, as
// the drafting text editor's is.
#pragma once

#include "KovDialog.h"
#include "KovNotification.h"

// The bit of the editor styles (0x24080000 and the like) that makes an editor read-only.
constexpr KovDlgStyle KovDlgEdtReadOnly = 0x04000000;

class KOVHOST_API KovDlgEditorModifyNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgEditorModifyNotification)
};

// SetText puts the caret at the end. SetSelection selects the characters [start, end); the caret
// goes to `end` (clipped to the text).
#define KovDlgEditor_METHODS(X, C)                      \
  X(C, PLAIN, void, SetText, (const KovUnicodeString&)) \
  X(C, PLAIN, void, SetSelection, (int, int))           \
  X(C, PLAIN, void, SetVisibleTextWidth, (int))         \
  X(C, PLAIN, void, SetVisibleTextHeight, (int))

class KOVHOST_API KovDlgEditor : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgEditor)
 public:
  KOV_HOST_METHODS(KovDlgEditor)
  KovDlgEditor(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  KovUnicodeString GetText();
  int GetCaret() const { return _selectionEnd; }
  int GetVisibleTextWidth() const { return _width; }
  int GetVisibleTextHeight() const { return _height; }
  KovNotification* GetEditModifyNotification();
  bool IsReadOnly() const { return (GetStyle() & KovDlgEdtReadOnly) != 0; }

  // ---- for the host ----------------------------------------------------------------------
  // The designer types: false when the editor cannot take it.
  bool HostType(const KovUnicodeString& text);
  bool HostClear();
  const char* HostKind() const override { return "editor"; }
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  KovUnicodeString _text;
  int _selectionStart = 0;
  int _selectionEnd = 0;
  int _width = 0;
  int _height = 0;
  KovVar<KovNotification> _modify;
  KovDialog* _menu = nullptr;  // the last contextual menu, a child of the editor
};
