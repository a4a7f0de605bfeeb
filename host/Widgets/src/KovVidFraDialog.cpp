// Frame windows of the declarative toolkit: the content laid out from its control's style, the
// standard buttons raising the accept and reject events; the rest is the window's.
#include "KovVidFraDialog.h"

#include "KovHostInterface.h"
#include "KovSypStyleSheets.h"
#include "KovVidWidget.h"

// Adds a row of standard buttons to the declarative window. Setting the panel applies its style at
// once, so the sheet and style have to be set on the control before it is handed over. OK and
// Cancel raise the accept and reject events for the handlers added to this window; with no
// standard buttons set, both go to the base class, which asks the panel for its event.
KOV_IMPLEMENT_CLASS(KovVidFraDialog, KovVidFraWindow)
KOV_HOST_METHODS_DEFINE(KovVidFraDialog)
KOV_HOST_STATICS_DEFINE(KovVidFraDialog)

namespace {
KovSYPEvent* ButtonEvent(const char* name) {
  kovhost::CallScope hostItself;
  KovSYPEventFactory* factory = KovVidWidget::GetEventFactory();
  // Without a factory there is no event, and Raise ignores a null one.
  return factory ? factory->NewEvent(name, KovSYPPropagationDirect, KovSYPEventArgs::MetaObject(),
                                     KovVidFraDialog::MetaObject())
                 : nullptr;
}

// No button is written "-", and a value other than OK or Cancel as its number.
std::string ButtonWord(int button) {
  if (button == KovVidFraButtonOK) return "ok";
  if (button == KovVidFraButtonCancel) return "cancel";
  return button ? std::to_string(button) : "-";
}
}  // namespace

KovVidFraDialog::KovVidFraDialog(KovCommand* father, const KovString& name)
    : KovVidFraWindow(father, name, "KovVidFraDialog") {}

KovVidFraDialog::~KovVidFraDialog() = default;

void KovVidFraDialog::Host_SetApplicativeWidget(KovVidCtl* widget) {
  // HostSetApplicativeWidget takes over a reference without adding one, so the window's own is
  // added here and the caller keeps his.
  if (widget) widget->AddRef();
  HostSetApplicativeWidget(widget);
  // Runs after the panel is stored, so that code called by TemplateDataUpdated can already get it
  // from the window.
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
  KovVidFraWindow::Host_AddHandler(event, handler);
}

KovSYPEvent* KovVidFraDialog::Host_GetAcceptButtonEvent() {
  // Made at the first call and the same for all dialogs from then on. It has to be one pointer,
  // because Raise finds handlers by comparing event pointers, and a second NewEvent would give
  // another.
  static KovSYPEvent* event = ButtonEvent("AcceptButtonEvent");
  return event;
}

KovSYPEvent* KovVidFraDialog::Host_GetRejectButtonEvent() {
  static KovSYPEvent* event = ButtonEvent("RejectButtonEvent");
  return event;
}

std::string KovVidFraDialog::HostState() {
  std::string state = " buttons";
  // With OK and Cancel set and OK disabled this part reads " buttons ok off cancel".
  if (_buttons & KovVidFraButtonOK) state += std::string(" ok ") + (_okEnabled ? "on" : "off");
  if (_buttons & KovVidFraButtonCancel) state += " cancel";
  if (!_buttons && HostPanelHasButtons()) state += " of-panel ok cancel";
  state += " default " + ButtonWord(_default) + " escape " + ButtonWord(_escape);
  state += std::string(" close-box ") + (_closeButton ? "on" : "off");
  return state + KovDialog::HostState();
}

std::string KovVidFraDialog::HostPerform(const std::string& action,
                                         const std::vector<std::string>& args) {
  // Without standard buttons OK and Cancel are its panel's.
  if ((action != "ok" && action != "cancel") || !_buttons)
    return KovVidFraWindow::HostPerform(action, args);
  if (!args.empty()) return action + ": no arguments expected";
  if (!IsShown()) return "";
  if (action == "ok") {
    // A missing or disabled OK is not an error: no event is raised and the answer is "" as for a
    // successful press. The window is not closed here; that is left to the handlers.
    if ((_buttons & KovVidFraButtonOK) && _okEnabled) Raise(GetAcceptButtonEvent());
  } else if (_buttons & KovVidFraButtonCancel) {
    Raise(GetRejectButtonEvent());
  }
  return "";
}
