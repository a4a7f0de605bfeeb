// Windows: their standard buttons, the registry of live windows, `ui` paths and `dump ui`.
#include "KovDlgDialog.h"

#include <cstdio>

#include "KovDialogState.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"
#include "KovModelDump.h"
#include "KovMsgCatalog.h"
#include "KovTransactionLog.h"

// Keeps the live windows in a per-instance registry and turns textual `ui` requests into
// notifications of those windows. A window registers itself weakly when it is constructed;
// ClassicWindows prunes the registry and hands out what is still alive. PerformUi resolves a path
// to a widget through that list, lets the widget perform the action, and then runs the loop so
// that the consequences are carried out before it returns. The dump walks the same list and writes
// the shown windows.
KOV_IMPLEMENT_CLASS(KovDlgDiaOKNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgDiaCANCELNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgDiaAPPLYNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgWindCloseNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgDialog, KovDialog)
KOV_HOST_METHODS_DEFINE(KovDlgDialog)

namespace kovhost {

// Upper-case digits without padding: 255 becomes "0xFF". The buffer has room for a 64-bit value,
// which needs 19 characters with its prefix and terminator.
std::string Hex(unsigned long value) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%lX", value);
  return text;
}

// Any value other than KovDlgEnable reads as "off", which is the same test the HostPush methods
// use to refuse a push.
std::string SensitivityWord(int sensitivity) {
  return sensitivity == KovDlgEnable ? "on" : "off";
}

}  // namespace kovhost

KovDlgDialog::KovDlgDialog(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDlgDialog(parent, name, style, "KovDlgDialog") {}

// The public constructor delegates here with its own class name; hostClass is the name under which
// the construction is journalled.
KovDlgDialog::KovDlgDialog(KovDialog* parent, const KovString& name, KovDlgStyle style,
                           const char* hostClass)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, hostClass, static_cast<KovBaseUnknown*>(parent), name, style);
  // A new window starts hidden, so the HostPush methods and HostClose refuse until it is shown.
  InitVisibility(KovDlgHide);
  // The registry holds weak references and so does not keep a window alive. Appending keeps it in
  // construction order, which FindUiWidget relies on to prefer the newest window. Without a usable
  // host instance the window is simply not registered.
  if (kovhost::DialogState* state = kovhost::Dialogs()) state->windows.emplace_back(this);
}

KovDlgDialog::~KovDlgDialog() = default;

// Creates the notification on the first call and returns the same one afterwards. The slot owns
// it, so callers get a borrowed pointer.
KovNotification* KovDlgDialog::Notification(KovVar<KovNotification>& slot,
                                            KovNotification* (*make)()) {
  if (!slot) slot.Attach(make());
  return slot.Get();
}

KovNotification* KovDlgDialog::GetDiaOKNotification() {
  return Notification(_okNotification,
                      []() -> KovNotification* { return new KovDlgDiaOKNotification; });
}
KovNotification* KovDlgDialog::GetDiaCANCELNotification() {
  return Notification(_cancelNotification,
                      []() -> KovNotification* { return new KovDlgDiaCANCELNotification; });
}
KovNotification* KovDlgDialog::GetDiaAPPLYNotification() {
  return Notification(_applyNotification,
                      []() -> KovNotification* { return new KovDlgDiaAPPLYNotification; });
}
KovNotification* KovDlgDialog::GetWindCloseNotification() {
  return Notification(_closeNotification,
                      []() -> KovNotification* { return new KovDlgWindCloseNotification; });
}

void KovDlgDialog::Host_SetOKSensitivity(int sensitivity) {
  _ok = sensitivity;
}
void KovDlgDialog::Host_SetCANCELSensitivity(int sensitivity) {
  _cancel = sensitivity;
}
void KovDlgDialog::Host_SetAPPLYSensitivity(int sensitivity) {
  _apply = sensitivity;
}

// Sends the OK notification unconditionally; HostPushOK is the variant that first checks that the
// window is shown and the button enabled.
void KovDlgDialog::Host_ValidateDialog() {
  HostNotify(GetDiaOKNotification());
}

HRESULT KovDlgDialog::Host_GetResourceValueFromKey(const KovString& key, KovUnicodeString& value) {
  value = KovMsgCatalog::BuildMessage(GetResourceFilename(0), key);
  return S_OK;
}

// Models the designer's push: a hidden window or a button that is not enabled takes no push, and
// false reports that nothing was sent. Cancel and Apply follow the same rule with their own
// sensitivity, while HostClose depends on visibility alone.
bool KovDlgDialog::HostPushOK() {
  if (!IsShown() || _ok != KovDlgEnable) return false;
  HostNotify(GetDiaOKNotification());
  return true;
}
bool KovDlgDialog::HostPushCancel() {
  if (!IsShown() || _cancel != KovDlgEnable) return false;
  HostNotify(GetDiaCANCELNotification());
  return true;
}
bool KovDlgDialog::HostPushApply() {
  if (!IsShown() || _apply != KovDlgEnable) return false;
  HostNotify(GetDiaAPPLYNotification());
  return true;
}
bool KovDlgDialog::HostClose() {
  if (!IsShown()) return false;
  HostNotify(GetWindCloseNotification());
  return true;
}

// Gives null when the weak reference no longer leads to a dialog object.
KovDialog* KovDlgDialog::HostFocused() const {
  return dynamic_cast<KovDialog*>(_focused.Get());
}

std::string KovDlgDialog::HostState() {
  return " style " + kovhost::Hex(GetStyle()) + " ok " + kovhost::SensitivityWord(_ok) +
         " cancel " + kovhost::SensitivityWord(_cancel) + " apply " +
         kovhost::SensitivityWord(_apply) + KovDialog::HostState();
}

std::string KovDlgDialog::HostPerform(const std::string& action,
                                      const std::vector<std::string>& args) {
  // This test comes before the action is looked at, so actions passed on to KovDialog cannot carry
  // arguments either.
  if (!args.empty()) return action + ": no arguments expected";
  if (action == "ok")
    HostPushOK();
  else if (action == "cancel")
    HostPushCancel();
  else if (action == "apply")
    HostPushApply();
  else if (action == "close")
    HostClose();
  else
    return KovDialog::HostPerform(action, args);
  // An empty result says that the action was recognised, not that the button accepted the push.
  return "";
}

namespace kovhost {

// Returns null when there is no current instance or when it is closing, so every caller has to
// test the result before touching the registry.
DialogState* Dialogs() {
  auto* instance = HostInstance::Current();
  if (!instance || instance->IsClosing()) return nullptr;
  return &instance->State<DialogState>();
}

// Drops dead references from the registry first, then leaves out windows already marked destroyed
// though still referenced. The result is a separate vector in construction order, so later
// registrations do not disturb a caller's loop over it.
std::vector<KovDlgDialog*> ClassicWindows() {
  std::vector<KovDlgDialog*> windows;
  DialogState* state = Dialogs();
  if (!state) return windows;
  std::erase_if(state->windows, [](const KovBaseUnknown_WR& w) { return w.IsNull(); });
  for (auto& weak : state->windows)
    if (auto* window = dynamic_cast<KovDlgDialog*>(weak.Get()))
      if (!window->IsDestroyed()) windows.push_back(window);
  return windows;
}

namespace {

// Searches the whole subtree without stopping at a match, because the caller needs the number of
// widgets with that name. The pointer returned is just one of the matches and is meaningful as an
// answer only when found ends at 1; found must start at 0.
KovDialog* FindDescendant(KovDialog* from, const KovString& name, int& found) {
  KovDialog* match = nullptr;
  for (int i = 0; i < from->GetChildCount(); ++i) {
    KovDialog* child = from->GetChild(i);
    if (child->GetName() == name) {
      ++found;
      match = child;
    }
    if (KovDialog* deeper = FindDescendant(child, name, found)) match = deeper;
  }
  return match;
}

std::vector<std::string> SplitWidgetPath(const std::string& path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // The comparison includes the end of the string, so "a/b" gives "a" and "b", "a/" gives "a" and
  // an empty name, and an empty path gives one empty name. The result therefore has at least one
  // element, and names[0] is valid in FindUiWidget.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    names.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return names;
}

}  // namespace

KovDialog* FindUiWidget(const std::string& path, std::string& error) {
  std::vector<std::string> names = SplitWidgetPath(path);
  KovDialog* widget = nullptr;
  std::vector<KovDlgDialog*> windows = ClassicWindows();
  // Goes backwards so that, among shown windows of the same name, the one constructed last wins.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if ((*it)->GetName() == KovString(names[0]) && (*it)->IsShown()) {
      widget = *it;
      break;
    }
  if (!widget) {
    error = "no open window \"" + names[0] + "\"";
    return nullptr;
  }
  for (std::size_t i = 1; i < names.size(); ++i) {
    KovString name(names[i]);
    // FindChild has precedence: its hit is taken without looking for namesakes. Only when it finds
    // nothing is the subtree searched, which lets a path skip intermediate widgets as long as the
    // name is unique below the current one.
    KovDialog* next = widget->FindChild(name);
    if (!next) {
      int found = 0;
      next = FindDescendant(widget, name, found);
      if (found > 1) {
        error = "\"" + names[i] + "\" names " + std::to_string(found) + " widgets in " + path;
        return nullptr;
      }
    }
    if (!next) {
      error = "no widget \"" + names[i] + "\" in " + path;
      return nullptr;
    }
    widget = next;
  }
  return widget;
}

std::string PerformUi(const std::string& path, const std::string& action,
                      const std::vector<std::string>& args) {
  std::string error;
  {
    // The inner block ends both scopes and releases the widget before the loop runs below. An
    // unresolved path returns from inside it, so no new designer action is started and the loop
    // does not run; an error from HostPerform still goes through both.
    CallScope designer;
    KovDialog* widget = FindUiWidget(path, error);
    if (!widget) return error;
    // Held across HostPerform, since listeners run there and may ask for the window's destruction.
    KovVar<KovDialog> keep(widget);
    // What the designer changes through a window is a change of the command it belongs to.
    CommandScope changes(widget->HostOwnerCommand());
    error = widget->HostPerform(action, args);
  }
  NewDesignerAction();
  RunLoop();
  return error;
}

// Works only when exactly one window is shown, since the button name alone does not say which
// window is meant. With none or two open the answer is the error text with that count.
std::string PerformPanel(const std::string& button) {
  KovDlgDialog* open = nullptr;
  int count = 0;
  for (KovDlgDialog* window : ClassicWindows())
    if (window->IsShown()) {
      open = window;
      ++count;
    }
  if (count != 1) return "panel: " + std::to_string(count) + " windows are open, not one";
  return PerformUi(open->GetName().CastToCharPtr(), button);
}

void DumpClassicWindows(std::string& out) {
  for (KovDlgDialog* window : ClassicWindows())
    if (window->IsShown()) window->HostDump(out, 1);
}

namespace {
// `dump ui` lists the shown windows of this toolkit.
class ClassicWindowsDump : public UiDumpSource {
 public:
  void DumpUi(std::string& out) const override { DumpClassicWindows(out); }
};
// The initialiser runs during static initialisation and registers the source as a side effect; the
// constant itself is not read. The source is a function-local static, so the registered pointer
// stays valid after the lambda returns.
[[maybe_unused]] const bool dumpSourceRegistered = [] {
  static ClassicWindowsDump source;
  RegisterUiDumpSource(&source);
  return true;
}();
}  // namespace

}  // namespace kovhost
