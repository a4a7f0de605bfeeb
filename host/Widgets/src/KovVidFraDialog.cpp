// Frame windows of the declarative toolkit: the content laid out from its control's style, the
// standard buttons raising the accept and reject events, the close box notifying the father.
#include "KovVidFraDialog.h"

#include "KovApplicationFrame.h"
#include "KovHostInterface.h"
#include "KovSypStyleSheets.h"
#include "KovVidWidget.h"

KOV_IMPLEMENT_CLASS(KovVidFraDialog, KovDlgDialog)
KOV_HOST_METHODS_DEFINE(KovVidFraDialog)
KOV_HOST_STATICS_DEFINE(KovVidFraDialog)

namespace {
KovDialog* MainWindow() {
  kovhost::CallScope hostItself;
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

KovSYPEvent* ButtonEvent(const char* name) {
  kovhost::CallScope hostItself;
  KovSYPEventFactory* factory = KovVidWidget::GetEventFactory();
  return factory ? factory->NewEvent(name, KovSYPPropagationDirect, KovSYPEventArgs::MetaObject(),
                                     KovVidFraDialog::MetaObject())
                 : nullptr;
}

std::string ButtonWord(int button) {
  if (button == KovVidFraButtonOK) return "ok";
  if (button == KovVidFraButtonCancel) return "cancel";
  return button ? std::to_string(button) : "-";
}
}  // namespace

KovVidFraDialog::KovVidFraDialog(KovCommand* father, const KovString& name)
    : KovDlgDialog(MainWindow(), name, 0, "KovVidFraDialog") {
  kovhost::CallScope hostItself;
  if (father) SetFather(father);
}

KovVidFraDialog::~KovVidFraDialog() = default;

KovVidCtl* KovVidFraDialog::GetApplicativeWidget() const {
  return dynamic_cast<KovVidCtl*>(_widget.Get());
}

void KovVidFraDialog::Host_SetApplicativeWidget(KovVidCtl* widget) {
  _widget = widget;
  if (widget) kovhost::ApplySypStyle(widget, this);
}

void KovVidFraDialog::Host_SetStandardButtons(int buttons) {
  _buttons = buttons;
}
void KovVidFraDialog::Host_SetDefaultButton(int button) {
  _default = button;
}
void KovVidFraDialog::Host_SetEscapeButton(int button) {
  _escape = button;
}
void KovVidFraDialog::Host_SetCloseButtonVisible(int visible) {
  _closeButton = visible;
}
void KovVidFraDialog::Host_SetOKEnabled(int enabled) {
  _okEnabled = enabled ? 1 : 0;
}

void KovVidFraDialog::Host_AddHandler(KovSYPEvent* event, KovSYPEventHandler* handler) {
  if (event && handler) _handlers.emplace_back(event, KovVar<KovSYPEventHandler>(handler));
}

KovSYPEvent* KovVidFraDialog::Host_GetAcceptButtonEvent() {
  static KovSYPEvent* event = ButtonEvent("AcceptButtonEvent");
  return event;
}

KovSYPEvent* KovVidFraDialog::Host_GetRejectButtonEvent() {
  static KovSYPEvent* event = ButtonEvent("RejectButtonEvent");
  return event;
}

bool KovVidFraDialog::Raise(KovSYPEvent* event) {
  if (!event) return false;
  KovVar<KovVidFraDialog> keep(this);
  KovVar<KovSYPEventArgs> args;
  args.Attach(new KovSYPEventArgs(event));
  if (!args) return false;
  args->SetOrigin(this);
  std::vector<KovVar<KovSYPEventHandler>> handlers;
  for (auto& [e, handler] : _handlers)
    if (e == event) handlers.push_back(handler);
  for (auto& handler : handlers) handler->HostHandle(this, args.Get());
  return true;
}

std::string KovVidFraDialog::HostState() {
  std::string state = " buttons";
  if (_buttons & KovVidFraButtonOK) state += std::string(" ok ") + (_okEnabled ? "on" : "off");
  if (_buttons & KovVidFraButtonCancel) state += " cancel";
  state += " default " + ButtonWord(_default) + " escape " + ButtonWord(_escape);
  state += std::string(" close-box ") + (_closeButton ? "on" : "off");
  return state + KovDialog::HostState();
}

std::string KovVidFraDialog::HostPerform(const std::string& action,
                                         const std::vector<std::string>& args) {
  if (action != "ok" && action != "cancel") return KovDlgDialog::HostPerform(action, args);
  if (!args.empty()) return action + ": no arguments expected";
  if (!IsShown()) return "";
  if (action == "ok") {
    if ((_buttons & KovVidFraButtonOK) && _okEnabled) Raise(GetAcceptButtonEvent());
  } else if (_buttons & KovVidFraButtonCancel) {
    Raise(GetRejectButtonEvent());
  }
  return "";
}
