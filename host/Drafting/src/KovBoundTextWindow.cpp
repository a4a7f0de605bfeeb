// The one-line text windows of the stand-in: the editor is built with the window, shows the bound
// object's text, and writes what the designer types into it, a change of the command the window
// belongs to.
#include "KovBoundTextWindow.h"

#include "KovCallDepth.h"
#include "KovHostInterface.h"
#include "KovISpecObject.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(BoundTextWindow, KovDlgDialog)

BoundTextWindow::BoundTextWindow(const KovString& name) : KovDlgDialog(nullptr, name, 0) {}

BoundTextWindow::~BoundTextWindow() = default;

void BoundTextWindow::BuildIn(int mode) {
  _mode = mode;
  if (_editor) return;
  _editor = new KovDlgEditor(this, "Editor");
  if (!_editor) return;
  _editor->HostSetFocus();
  AddAnalyseNotificationCB(_editor, _editor->GetEditModifyNotification()->IsA(),
                           &BoundTextWindow::OnEditorModified);
}

void BoundTextWindow::BindTo(KovISpecObject* object) {
  KovBaseUnknown_var bound(object);
  KovUnicodeString text;
  if (!bound || !ReadBound(bound.Get(), text)) {
    _bound = nullptr;
    return;
  }
  _bound = bound;
  if (_editor) _editor->SetText(text);
}

void BoundTextWindow::OnEditorModified(KovCommand*, KovNotification*, KovCommandClientData) {
  // The window's own writing is the host's, not a call of the library.
  CallScope hostCode;
  if (_editor && _bound) WriteBound(_bound.Get(), _editor->GetText());
}

std::string BoundTextWindow::HostState() {
  return " mode " + std::to_string(_mode) + KovDlgDialog::HostState();
}

BoundTextWindow* ShownBoundTextWindow(int& shown) {
  BoundTextWindow* open = nullptr;
  shown = 0;
  for (KovDlgDialog* window : ClassicWindows())
    if (auto* bound = dynamic_cast<BoundTextWindow*>(window); bound && bound->IsShown()) {
      open = bound;
      ++shown;
    }
  return shown == 1 ? open : nullptr;
}

}  // namespace kovhost
