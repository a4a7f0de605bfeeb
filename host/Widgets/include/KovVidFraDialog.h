// The window of the declarative toolkit: a frame window whose content is one control (its
// applicative widget), laid out from the control's style, with standard buttons. Its OK and
// Cancel buttons raise the window's accept and reject events (the handlers added for them run,
// with the button's event arguments); without standard buttons, OK and Cancel are its panel's own
// (a drafting panel's). Its close box raises Closed and sends the window-close notification to
// its father (KovVidFraWindow). OK is the default button and Cancel the escape button when set so.
#pragma once

#include "KovVidFraWindow.h"

// SetApplicativeWidget takes the control (one reference held for the window's life) and applies
// its style. SetStandardButtons takes the bit field; SetDefaultButton and SetEscapeButton one
// of its buttons; SetCloseButtonVisible 1 or 0; SetOKEnabled 1 or 0. AddHandler adds a handler
// for the accept, the reject or the close event (one reference held): the window's own.
#define KovVidFraDialog_METHODS(X, C)                   \
  X(C, PLAIN, void, SetApplicativeWidget, (KovVidCtl*)) \
  X(C, PLAIN, void, SetStandardButtons, (int))          \
  X(C, PLAIN, void, SetDefaultButton, (int))            \
  X(C, PLAIN, void, SetEscapeButton, (int))             \
  X(C, PLAIN, void, SetCloseButtonVisible, (int))       \
  X(C, PLAIN, void, SetOKEnabled, (int))                \
  X(C, PLAIN, void, AddHandler, (KovSYPEvent*, KovSYPEventHandler*))
#define KovVidFraDialog_STATICS(X, C)          \
  X(C, KovSYPEvent*, GetAcceptButtonEvent, ()) \
  X(C, KovSYPEvent*, GetRejectButtonEvent, ())

class KOVHOST_API KovVidFraDialog : public KovVidFraWindow {
  KOV_DECLARE_CLASS(KovVidFraDialog)
 public:
  KOV_HOST_METHODS(KovVidFraDialog)
  KOV_HOST_STATICS(KovVidFraDialog)
  // A window under the main window whose notifications go to `father`.
  KovVidFraDialog(KovCommand* father, const KovString& name);
  ~KovVidFraDialog() override;

  int GetStandardButtons() const { return _buttons; }
  int IsOKEnabled() const { return _okEnabled; }
  // The close box's notification (the window-close one), one object for the window's life.
  KovNotification* GetCloseNotification() { return GetWindCloseNotification(); }

  // ---- for the host ----------------------------------------------------------------------
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  int _buttons = 0;
  int _default = 0;
  int _escape = 0;
  int _closeButton = 0;
  int _okEnabled = 1;
};
