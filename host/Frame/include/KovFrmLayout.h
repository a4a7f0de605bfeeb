// The layout of the application's windows: the current window (there may be none) and its
// viewer (there may be none), and the layout's events. The layout publishes the window events
// KovFrmWindow::WINDOW_DEACTIVATED and "TPSWorbenchCloseNotif" to the callbacks registered on it.
#pragma once

#include "KovCommand.h"
#include "KovEventSubscriber.h"
#include "KovHostExport.h"

// The visualisation framework defines the viewers; the layout only hands one over.
class KovViewer;

class KOVHOST_API KovFrmWindow : public KovCommand {
  KOV_DECLARE_CLASS(KovFrmWindow)
 public:
  static const char* WINDOW_DEACTIVATED;
  static const char* WINDOW_ACTIVATED;
  KovFrmWindow();
  ~KovFrmWindow() override;
  // The window's viewer, or null (kovhost::SetWindowViewer).
  KovViewer* GetViewer() const;
  void SetViewer(KovViewer* viewer) { _viewer = viewer; }

 private:
  KovViewer* _viewer = nullptr;
};

class KOVHOST_API KovFrmLayout : public KovCommand {
  KOV_DECLARE_CLASS(KovFrmLayout)
 public:
  // Null when scripted ("KovFrmLayout::GetCurrentLayout" answering nullptr).
  static KovFrmLayout* GetCurrentLayout();
  // Null when the instance has no window (kovhost::SetCurrentWindowPresent(false)) or scripted.
  KovFrmWindow* GetCurrentWindow();

  KovFrmLayout();
  ~KovFrmLayout() override;
};

// The workbench close event the layout publishes.
inline constexpr const char* KovTPSWorkbenchCloseEvent = "TPSWorbenchCloseNotif";

namespace kovhost {
// Configuration of the instance's frame (tests and scenarios).
KOVHOST_API void SetCurrentWindowPresent(bool present);
KOVHOST_API void SetWindowViewer(KovViewer* viewer);
// Publishes a layout event (deferred, as every publication).
KOVHOST_API void PublishLayoutEvent(const char* eventName);
}  // namespace kovhost
