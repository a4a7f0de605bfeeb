// The layout of the application's windows: the current window (there may be none) and its
// viewer (there may be none), and the layout's events. The layout publishes the window events
// KovFrmWindow::WINDOW_DEACTIVATED and "TPSWorbenchCloseNotif" to the callbacks registered on it.
#pragma once

#include "KovCommand.h"
#include "KovEventSubscriber.h"
#include "KovHostExport.h"

// The visualisation framework defines the viewers; the layout only hands one over.
class KovViewer;
class KovFrmEditor;
class KovFrmLayout;
class KovFrmWindow;

// GetViewer answers the window's viewer, the default 3D viewer; GetEditor the window's editor,
// the current one. Scripts take any of them away ("KovFrmWindow::GetViewer",
// "KovFrmWindow::GetEditor", "KovFrmLayout::GetCurrentWindow" or "KovFrmLayout::GetCurrentLayout"
// answering nullptr); the host's own calls still find them.
#define KovFrmWindow_METHODS(X, C)       \
  X(C, CONST, KovViewer*, GetViewer, ()) \
  X(C, CONST, KovFrmEditor*, GetEditor, ())
#define KovFrmLayout_STATICS(X, C) X(C, KovFrmLayout*, GetCurrentLayout, ())
#define KovFrmLayout_METHODS(X, C) X(C, PLAIN, KovFrmWindow*, GetCurrentWindow, ())

class KOVHOST_API KovFrmWindow : public KovCommand {
  KOV_DECLARE_CLASS(KovFrmWindow)
 public:
  KOV_HOST_METHODS(KovFrmWindow)
  static const char* WINDOW_DEACTIVATED;
  static const char* WINDOW_ACTIVATED;
  KovFrmWindow();
  ~KovFrmWindow() override;
};

class KOVHOST_API KovFrmLayout : public KovCommand {
  KOV_DECLARE_CLASS(KovFrmLayout)
 public:
  KOV_HOST_STATICS(KovFrmLayout)
  KOV_HOST_METHODS(KovFrmLayout)
  KovFrmLayout();
  ~KovFrmLayout() override;
};

// The workbench close event the layout publishes.
inline constexpr const char* KovTPSWorkbenchCloseEvent = "TPSWorbenchCloseNotif";

namespace kovhost {
// Publishes a layout event (deferred, as every publication).
KOVHOST_API void PublishLayoutEvent(const char* eventName);
}  // namespace kovhost
