// The drafting text editor of the stand-in host: typing edits the 2D text's string directly, as
// the real editor shows the text being written in place.
#include "KovDrwTextEditDlg.h"

#include "KovBoundTextWindow.h"
#include "KovDlgContextOffer.h"
#include "KovDlgContextualMenu.h"
#include "KovEventSubscriber.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"

// Edits a 2D text in place and tells subscribers about it. Typing and clearing write to the text
// first and then publish an input notification, while closing publishes a notification carrying
// the outcome. Scripted actions arrive through HostPerform, and PerformTyping finds the one open
// editor that should receive them.
KOV_IMPLEMENT_CLASS(TextEditorCloseNotif, KovNotification)
KOV_IMPLEMENT_CLASS(KovDrwTextInputNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDrwTextEditDlg, KovDlgDialog)
KOV_HOST_METHODS_DEFINE(KovDrwTextEditDlg)

KovDrwTextEditDlg::KovDrwTextEditDlg(KovDialog* parent, KovIDrwText* text, int mode)
    : KovDlgDialog(parent, "KovDrwTextEditDlg", 0, "KovDrwTextEditDlg"), _text(text), _mode(mode) {}

KovDrwTextEditDlg::~KovDrwTextEditDlg() = default;

void KovDrwTextEditDlg::Host_Build() {
  _built = true;
}

// Takes over the caller's reference: the notification is released after dispatch, so callers pass
// a fresh object and must not use it afterwards.
void KovDrwTextEditDlg::Publish(KovNotification* notification) {
  GetCallbackManager()->DispatchCallbacks(notification);
  notification->Release();
}

// Typed characters go at the end: "AB" followed by "C" gives "ABC". Nothing happens unless the
// dialog is both shown and built.
bool KovDrwTextEditDlg::HostType(const KovUnicodeString& typed) {
  if (!IsShown() || !_built) return false;
  if (_text) {
    KovUnicodeString current;
    _text->GetString(current);
    _text->SetString(current + typed);
  }
  // Sent after the write, so a subscriber reading the text finds the new string; it is sent even
  // when no text is attached.
  Publish(new KovDrwTextInputNotification());
  return true;
}

bool KovDrwTextEditDlg::HostClear() {
  if (!IsShown() || !_built) return false;
  if (_text) _text->SetString(KovUnicodeString(""));
  Publish(new KovDrwTextInputNotification());
  return true;
}

// Only announces the closing, with 1 for validated and 0 otherwise; it does not hide the dialog
// itself.
bool KovDrwTextEditDlg::HostCloseEditor(bool validated) {
  if (!IsShown()) return false;
  Publish(new TextEditorCloseNotif(validated ? 1 : 0));
  return true;
}

std::string KovDrwTextEditDlg::HostState() {
  KovUnicodeString current;
  if (_text) _text->GetString(current);
  return KovDlgDialog::HostState() + " text " + kovhost::Quote(kovhost::Utf8Of(current));
}

std::string KovDrwTextEditDlg::HostContext(const std::string& item) {
  if (!IsShown()) return "context: the text editor is not open";
  return kovhost::ChooseContextItem(this, _menu, item);
}

std::string KovDrwTextEditDlg::HostPerform(const std::string& action,
                                           const std::vector<std::string>& args) {
  // Only "ok" validates; "cancel" and "close" both publish 0.
  if (action == "ok" || action == "cancel" || action == "close") {
    HostCloseEditor(action == "ok");
    return "";
  }
  if (action == "type") {
    if (args.size() != 1) return "type: one text expected";
    HostType(KovUnicodeString(args[0].c_str()));
    return "";
  }
  if (action == "clear") {
    if (!args.empty()) return "clear: no argument expected";
    HostClear();
    return "";
  }
  if (action == "context") {
    if (args.size() != 1) return "context: one item expected";
    return HostContext(args[0]);
  }
  return KovDlgDialog::HostPerform(action, args);
}

namespace kovhost {

// Typing names no target, so it is accepted only when exactly one editor is shown across both
// kinds of window.
std::string PerformTyping(const std::string& text) {
  KovDrwTextEditDlg* open = nullptr;
  int count = 0;
  for (KovDlgDialog* window : ClassicWindows())
    if (auto* editor = dynamic_cast<KovDrwTextEditDlg*>(window); editor && editor->IsShown()) {
      open = editor;
      ++count;
    }
  // A one-line text window takes the typing in its editor.
  int windows = 0;
  BoundTextWindow* window = ShownBoundTextWindow(windows);
  // One dialog plus one text window makes 2 and is refused, as is 0. Past this test, a null window
  // means that the single editor is the dialog in open.
  if (count + windows != 1)
    return "type: " + std::to_string(count + windows) + " text editors are open, not one";
  if (window)
    return PerformUi(std::string(window->GetName().CastToCharPtr()) + "/Editor", "type", {text});
  return PerformUi(open->GetName().CastToCharPtr(), "type", {text});
}

}  // namespace kovhost
