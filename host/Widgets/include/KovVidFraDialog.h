// The window of the declarative toolkit: a frame window whose content is one control (its
// applicative widget), laid out from the control's style, with standard buttons. Its OK and
// Cancel buttons raise the window's accept and reject events (the handlers added for them run,
// with the button's event arguments); its close box sends the window-close notification to its
// father. OK is the default button and Cancel the escape button when set so. In the stand-in it
// is a window of the classic toolkit, under the main window.
#pragma once

#include <utility>
#include <vector>

#include "KovDlgDialog.h"
#include "KovSYPEvent.h"

class KovVidCtl;

// Standard buttons, as a bit field.
enum { KovVidFraButtonOK = 2, KovVidFraButtonCancel = 16 };

// SetApplicativeWidget takes the control (one reference held for the window's life) and applies
// its style. SetStandardButtons takes the bit field; SetDefaultButton and SetEscapeButton one
// of its buttons; SetCloseButtonVisible 1 or 0; SetOKEnabled 1 or 0. AddHandler adds a handler
// for the accept or the reject event (one reference held).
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

class KOVHOST_API KovVidFraDialog : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovVidFraDialog)
 public:
  KOV_HOST_METHODS(KovVidFraDialog)
  KOV_HOST_STATICS(KovVidFraDialog)
  // A window under the main window whose notifications go to `father`.
  KovVidFraDialog(KovCommand* father, const KovString& name);
  ~KovVidFraDialog() override;

  KovVidCtl* GetApplicativeWidget() const;
  int GetStandardButtons() const { return _buttons; }
  int IsOKEnabled() const { return _okEnabled; }
  // The close box's notification (the window-close one), one object for the window's life.
  KovNotification* GetCloseNotification() { return GetWindCloseNotification(); }

  // ---- for the host ----------------------------------------------------------------------
  const char* HostKind() const override { return "frame-window"; }
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  bool Raise(KovSYPEvent* event);
  KovBaseUnknown_var _widget;
  int _buttons = 0;
  int _default = 0;
  int _escape = 0;
  int _closeButton = 0;
  int _okEnabled = 1;
  std::vector<std::pair<KovSYPEvent*, KovVar<KovSYPEventHandler>>> _handlers;
};
