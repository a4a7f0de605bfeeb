// The declarative windows of the stand-in: a classic window that holds its panel, raises its
// close event for its handlers and hands OK and Cancel to its panel.
#include "KovVidFraWindow.h"

#include "KovHostInterface.h"
#include "KovVidWidget.h"

KOV_IMPLEMENT_CLASS(KovVidFraWindow, KovDlgDialog)
KOV_IMPLEMENT_CLASS(KovVidFraDialog, KovVidFraWindow)
KOV_HOST_METHODS_DEFINE(KovVidFraWindow)

KovVidFraWindow::KovVidFraWindow(KovCommand* father, const KovString& name, const char* hostClass)
    : KovDlgDialog(nullptr, name, 0, hostClass) {
  KovCommand::Host_SetFather(father);
}

KovVidFraWindow::~KovVidFraWindow() {
  _handlers.clear();
  _widget = nullptr;
}

KovSYPEvent* KovVidFraWindow::Closed() {
  static KovSYPEvent closed("Closed", KovSYPPropagationDirect, KovSYPEventArgs::MetaObject(),
                            KovVidFraWindow::MetaObject());
  return &closed;
}

void KovVidFraWindow::HostSetApplicativeWidget(KovVidCtl* widget) {
  _widget.Attach(widget);
}

void KovVidFraWindow::Host_SetVisibleFlag(bool visible) {
  SetVisibility(visible ? KovDlgShow : KovDlgHide);
}

KovVidCtl* KovVidFraWindow::Host_GetApplicativeWidget() {
  return _widget.Get();
}

void KovVidFraWindow::Host_AddHandler(KovSYPEvent* event, KovSYPEventHandler* handler) {
  if (event && handler) _handlers.emplace_back(event, KovVar<KovSYPEventHandler>(handler));
}

void KovVidFraWindow::Raise(KovSYPEvent* event) {
  KovVar<KovSYPEventArgs> args;
  args.Attach(new KovSYPEventArgs(event));
  args->SetOrigin(this);
  // A copy: a handler may end the command that added the others.
  auto handlers = _handlers;
  for (auto& [raised, handler] : handlers)
    if (raised == event && handler) handler->HostHandle(this, args.Get());
}

std::string KovVidFraWindow::HostPerform(const std::string& action,
                                         const std::vector<std::string>& args) {
  if (action != "ok" && action != "cancel" && action != "close")
    return KovDlgDialog::HostPerform(action, args);
  if (!args.empty()) return action + ": no arguments expected";
  if (!IsShown()) return "";
  if (action == "close") {
    Raise(Closed());
    return "";
  }
  // The panel's own buttons.
  if (KovVidCtl* panel = _widget.Get())
    if (KovSYPEvent* event = panel->HostButtonEvent(action == "ok")) {
      KovVar<KovSYPEventArgs> raised;
      raised.Attach(new KovSYPEventArgs(event));
      raised->SetOrigin(panel);
      panel->Dispatch(raised.Get());
    }
  return "";
}

KovVidFraDialog::KovVidFraDialog(KovCommand* father, const KovString& name)
    : KovVidFraWindow(father, name, "KovVidFraDialog") {}

KovVidFraDialog::~KovVidFraDialog() = default;
