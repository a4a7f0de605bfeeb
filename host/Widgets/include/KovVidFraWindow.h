// The declarative toolkit's windows. A window shows one applicative widget (a KovVidCtl panel,
// which the window holds and destroys with itself) under a title; its close box raises the
// process-wide event KovVidFraWindow::Closed for the handlers added to the window (each holds its
// target weakly). In the stand-in a window is also a window of the classic list, so that `ui`,
// `panel` and `dump ui` serve both toolkits alike; its OK and Cancel buttons are its panel's.
#pragma once

#include <utility>
#include <vector>

#include "KovDlgDialog.h"
#include "KovSYPEvent.h"
#include "KovVar.h"

class KovVidCtl;

#define KovVidFraWindow_METHODS(X, C)               \
  X(C, PLAIN, void, SetVisibleFlag, (bool))         \
  X(C, PLAIN, KovVidCtl*, GetApplicativeWidget, ()) \
  X(C, PLAIN, void, AddHandler, (KovSYPEvent*, KovSYPEventHandler*))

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
  KovVidCtl* HostApplicativeWidget() const { return _widget.Get(); }
  const char* HostKind() const override { return "declarative-window"; }
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 protected:
  KovVidFraWindow(KovCommand* father, const KovString& name, const char* hostClass);

 private:
  void Raise(KovSYPEvent* event);
  KovVar<KovVidCtl> _widget;
  std::vector<std::pair<KovSYPEvent*, KovVar<KovSYPEventHandler>>> _handlers;
};

class KOVHOST_API KovVidFraDialog : public KovVidFraWindow {
  KOV_DECLARE_CLASS(KovVidFraDialog)
 public:
  KovVidFraDialog(KovCommand* father, const KovString& name);
  ~KovVidFraDialog() override;
};
