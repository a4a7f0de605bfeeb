// A window of the classic toolkit: a dialog with the standard OK, Cancel and Apply buttons and a
// window-close box. Each sends its notification to the window's father when the designer uses
// it; the window does not close itself: its owner hides or destroys it. Windows start hidden.
#pragma once

#include "KovDialog.h"
#include "KovNotification.h"

class KOVHOST_API KovDlgDiaOKNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgDiaOKNotification)
};
class KOVHOST_API KovDlgDiaCANCELNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgDiaCANCELNotification)
};
class KOVHOST_API KovDlgDiaAPPLYNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgDiaAPPLYNotification)
};
class KOVHOST_API KovDlgWindCloseNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgWindCloseNotification)
};

// The sensitivity of the standard buttons (KovDlgEnable, KovDlgDisable). ValidateDialog sends the
// window's own OK notification, as its OK button does. GetResourceValueFromKey answers the text of
// a key in the window's resources (its resource file of level 0, as a catalog); a script may say
// the window has no value for it (E_FAIL).
#define KovDlgDialog_METHODS(X, C)               \
  X(C, PLAIN, void, SetOKSensitivity, (int))     \
  X(C, PLAIN, void, SetCANCELSensitivity, (int)) \
  X(C, PLAIN, void, SetAPPLYSensitivity, (int))  \
  X(C, PLAIN, void, ValidateDialog, ())          \
  X(C, PLAIN, HRESULT, GetResourceValueFromKey, (const KovString&, KovUnicodeString&))

class KOVHOST_API KovDlgDialog : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgDialog)
 public:
  KOV_HOST_METHODS(KovDlgDialog)
  KovDlgDialog(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);
  ~KovDlgDialog() override;

 protected:
  // For the host's own windows: their creation is journaled under their class.
  KovDlgDialog(KovDialog* parent, const KovString& name, KovDlgStyle style, const char* hostClass);

 public:
  // The window's notifications, one object each for the window's life.
  KovNotification* GetDiaOKNotification();
  KovNotification* GetDiaCANCELNotification();
  KovNotification* GetDiaAPPLYNotification();
  KovNotification* GetWindCloseNotification();

  int GetOKSensitivity() const { return _ok; }
  int GetCANCELSensitivity() const { return _cancel; }
  int GetAPPLYSensitivity() const { return _apply; }

  // ---- for the host ----------------------------------------------------------------------
  // The designer's buttons: false when the window is not open or the button is disabled.
  bool HostPushOK();
  bool HostPushCancel();
  bool HostPushApply();
  bool HostClose();
  void HostSetFocused(KovDialog* widget) { _focused = widget; }
  KovDialog* HostFocused() const;
  const char* HostKind() const override { return "window"; }
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  KovNotification* Notification(KovVar<KovNotification>& slot, KovNotification* (*make)());
  KovVar<KovNotification> _okNotification, _cancelNotification, _applyNotification,
      _closeNotification;
  int _ok = KovDlgEnable;
  int _cancel = KovDlgEnable;
  int _apply = KovDlgEnable;
  KovBaseUnknown_WR _focused;
};

namespace kovhost {
// The windows alive in the open instance, oldest first.
KOVHOST_API std::vector<KovDlgDialog*> ClassicWindows();
// The widget a `ui` path names: the newest shown window of the first name, then a child (or a
// descendant, when no child has the name) for each further name. Null with the reason.
KOVHOST_API KovDialog* FindUiWidget(const std::string& path, std::string& error);
// Runs one `ui` action as the designer, then the host loop. Answers a script error, or "".
KOVHOST_API std::string PerformUi(const std::string& path, const std::string& action,
                                  const std::vector<std::string>& args = {});
// `panel ok | cancel | close`: the one shown window.
KOVHOST_API std::string PerformPanel(const std::string& button);
// The shown windows with their widgets, as `dump ui` prints them.
KOVHOST_API void DumpClassicWindows(std::string& out);
}  // namespace kovhost
