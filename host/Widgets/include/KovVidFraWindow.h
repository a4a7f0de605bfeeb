// The declarative toolkit's windows. A window shows one applicative widget (a KovVidCtl, which the
// window holds and destroys with itself) under a title; its close box raises the process-wide
// event KovVidFraWindow::Closed for the handlers added to the window (each holds its target
// weakly) and sends the window-close notification to its father. In the stand-in every such
// window is a window of the classic list, under the main window, so that `ui`, `panel` and
// `dump ui` serve both toolkits alike: OK and Cancel are its standard buttons' when it has them
// (KovVidFraDialog), else its panel's own.
#pragma once

#include <utility>
#include <vector>

#include "KovDlgDialog.h"
#include "KovSYPEvent.h"
#include "KovVar.h"

class KovVidCtl;

// Standard buttons, as a bit field.
enum { KovVidFraButtonOK = 2, KovVidFraButtonCancel = 16 };

#define KovVidFraWindow_METHODS(X, C)               \
  X(C, PLAIN, void, SetVisibleFlag, (bool))         \
  X(C, PLAIN, KovVidCtl*, GetApplicativeWidget, ()) \
  X(C, PLAIN_OPEN, void, AddHandler, (KovSYPEvent*, KovSYPEventHandler*))

class KOVHOST_API KovVidFraWindow : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovVidFraWindow)
 public:
  KOV_HOST_METHODS(KovVidFraWindow)
  ~KovVidFraWindow() override;
  // The event of the close box, declared once for the process.
  static KovSYPEvent* Closed();

  // ---- for the host ----------------------------------------------------------------------
  // The window takes the panel's creation reference.
  void HostSetApplicativeWidget(KovVidCtl* widget);
  KovVidCtl* HostApplicativeWidget() const;
  const char* HostKind() const override { return "frame-window"; }
  // OK and Cancel push its panel's own buttons; the close box raises Closed, then notifies.
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 protected:
  // A window under the main window whose notifications go to `father`.
  KovVidFraWindow(KovCommand* father, const KovString& name, const char* hostClass);
  // Raises the event for the handlers added for it, the window as origin; false without event.
  bool Raise(KovSYPEvent* event);
  // Whether its panel has OK and Cancel buttons of its own.
  bool HostPanelHasButtons() const;

 private:
  KovBaseUnknown_var _widget;
  std::vector<std::pair<KovSYPEvent*, KovVar<KovSYPEventHandler>>> _handlers;
};
