// The declarative windows of the stand-in: a classic window under the main window that holds its
// panel, raises its events for its handlers, and hands OK and Cancel to its standard buttons or
// to its panel.
#include "KovVidFraWindow.h"

#include "KovApplicationFrame.h"
#include "KovHostInterface.h"
#include "KovVidWidget.h"

// Holds a panel and a list of event handlers on top of a classic dialog. Raise runs the handlers
// added here for one event; "close" raises Closed and then closes the window. OK and Cancel take
// another path: the panel names the event, and it is dispatched from the panel, not from the
// window.
KOV_IMPLEMENT_CLASS(KovVidFraWindow, KovDlgDialog)
KOV_HOST_METHODS_DEFINE(KovVidFraWindow)

namespace {
// Null without an application frame; the window is then made without a parent.
KovDialog* FrameParentWindow() {
  kovhost::CallScope hostItself;
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}
}  // namespace

KovVidFraWindow::KovVidFraWindow(KovCommand* father, const KovString& name, const char* hostClass)
    : KovDlgDialog(FrameParentWindow(), name, 0, hostClass) {
  kovhost::CallScope hostItself;
  if (father) SetFather(father);
}

KovVidFraWindow::~KovVidFraWindow() {
  // Emptied by hand to fix the order: handlers go before the panel, however the members are
  // declared.
  _handlers.clear();
  _widget = nullptr;
}

KovSYPEvent* KovVidFraWindow::Closed() {
  // One event for all windows, made at the first call; its address is what handlers are matched
  // by.
  static KovSYPEvent closed("Closed", KovSYPPropagationDirect, KovSYPEventArgs::MetaObject(),
                            KovVidFraWindow::MetaObject());
  return &closed;
}

void KovVidFraWindow::HostSetApplicativeWidget(KovVidCtl* widget) {
  // Takes over the caller's reference. A caller who wants to keep his own must add one first, as
  // KovVidFraDialog does.
  _widget.Attach(widget);
}

KovVidCtl* KovVidFraWindow::HostApplicativeWidget() const {
  return dynamic_cast<KovVidCtl*>(_widget.Get());
}

void KovVidFraWindow::Host_SetVisibleFlag(bool visible) {
  SetVisibility(visible ? KovDlgShow : KovDlgHide);
}

KovVidCtl* KovVidFraWindow::Host_GetApplicativeWidget() {
  return HostApplicativeWidget();
}

void KovVidFraWindow::Host_AddHandler(KovSYPEvent* event, KovSYPEventHandler* handler) {
  // A null event or handler is ignored. Nothing checks for duplicates, so a pair added twice runs
  // twice.
  if (event && handler) _handlers.emplace_back(event, KovVar<KovSYPEventHandler>(handler));
}

bool KovVidFraWindow::Raise(KovSYPEvent* event) {
  if (!event) return false;
  // Keeps the window alive until the last handler has returned, even if one of them releases it.
  KovVar<KovVidFraWindow> keep(this);
  KovVar<KovSYPEventArgs> args;
  args.Attach(new KovSYPEventArgs(event));
  if (!args) return false;
  args->SetOrigin(this);
  // A copy: a handler may end the command that added the others.
  std::vector<KovVar<KovSYPEventHandler>> handlers;
  for (auto& [raised, handler] : _handlers)
    if (raised == event && handler) handlers.push_back(handler);
  for (auto& handler : handlers) handler->HostHandle(this, args.Get());
  // True says that the event was raised, not that a handler ran or consumed it.
  return true;
}

bool KovVidFraWindow::HostPanelHasButtons() const {
  KovVidCtl* panel = HostApplicativeWidget();
  // Asks for the OK event alone; a panel that has one counts as having both buttons.
  return panel && panel->HostButtonEvent(true);
}

std::string KovVidFraWindow::HostPerform(const std::string& action,
                                         const std::vector<std::string>& args) {
  if (action != "ok" && action != "cancel" && action != "close")
    return KovDlgDialog::HostPerform(action, args);
  if (!args.empty()) return action + ": no arguments expected";
  if (!IsShown()) return "";
  if (action == "close") {
    // Raise protects the window only until it returns, and HostClose still needs it after the
    // handlers have run.
    KovVar<KovVidFraWindow> keep(this);
    Raise(Closed());
    HostClose();
    return "";
  }
  KovVidCtl* panel = HostApplicativeWidget();
  // A window without a panel, or a panel that names no event for this button, does nothing and
  // answers "".
  if (KovSYPEvent* event = panel ? panel->HostButtonEvent(action == "ok") : nullptr) {
    KovVar<KovSYPEventArgs> raised;
    raised.Attach(new KovSYPEventArgs(event));
    raised->SetOrigin(panel);
    panel->Dispatch(raised.Get());
  }
  return "";
}
