// The drafting text editor: a window on one 2D text. What the designer types goes straight into
// the text's string and is announced (KovDrwTextInputNotification); closing the editor announces
// whether the designer validated it (TextEditorCloseNotif). The editor never closes itself: its
// owner hides and destroys it.
#pragma once

#include <string>
#include <vector>

#include "KovDlgDialog.h"
#include "KovIDrwText.h"
#include "KovNotification.h"
#include "KovVar.h"

class KOVHOST_API TextEditorCloseNotif : public KovNotification {
  KOV_DECLARE_CLASS(TextEditorCloseNotif)
 public:
  explicit TextEditorCloseNotif(int validated = 0) : _validated(validated) {}
  // 1 when the designer closed the editor with OK, 0 otherwise.
  int GetValidated() const { return _validated; }

 private:
  int _validated;
};

class KOVHOST_API KovDrwTextInputNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDrwTextInputNotification)
};

// Build makes the editor ready for the designer's typing.
#define KovDrwTextEditDlg_METHODS(X, C) X(C, PLAIN, void, Build, ())

class KOVHOST_API KovDrwTextEditDlg : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovDrwTextEditDlg)
 public:
  KOV_HOST_METHODS(KovDrwTextEditDlg)
  // `mode` 2 edits the text in place (the only mode of this stand-in).
  KovDrwTextEditDlg(KovDialog* parent, KovIDrwText* text, int mode);
  ~KovDrwTextEditDlg() override;

  int GetMode() const { return _mode; }
  KovIDrwText* GetText() const { return _text; }

  // ---- for the host ----------------------------------------------------------------------
  // The designer's typing: appended to the string, then announced. False when not open.
  bool HostType(const KovUnicodeString& typed);
  // The designer selects the whole text and deletes it, which is announced as typing is.
  bool HostClear();
  // The designer closes the editor, validated or not. False when not open.
  bool HostCloseEditor(bool validated);
  const char* HostKind() const override { return "text-editor"; }
  std::string HostState() override;
  // The designer opens the editor's contextual menu and chooses an item of it: the running
  // command is asked for the menu (with a KovContext) and may add its items. Answers a script
  // error, or "".
  std::string HostContext(const std::string& item);
  // `ok` validates, `cancel` and `close` do not, `type TEXT` types, `clear` empties the text,
  // `context ITEM` chooses a contextual menu item.
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  void Publish(KovNotification* notification);
  KovVar<KovIDrwText> _text;
  KovDialog* _menu = nullptr;  // the last contextual menu, a child of the editor
  int _mode;
  bool _built = false;
};

namespace kovhost {
// The scenario's `type TEXT`: typed into the one shown text editor (a drafting text editor or a
// one-line text window's editor), then the host loop runs.
// Answers a script error, or "".
KOVHOST_API std::string PerformTyping(const std::string& text);
}  // namespace kovhost
