// The layout, its current window, the application frame, the main window and the script manager.
#include "KovFrmLayout.h"

#include "Kov3DViewer.h"

#include "KovApplicationFrame.h"
#include "KovFrameState.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"
#include "KovNotification.h"
#include "KovScriptManager.h"

KOV_IMPLEMENT_CLASS(KovFrmWindow, KovCommand)
KOV_IMPLEMENT_CLASS(KovFrmLayout, KovCommand)
KOV_IMPLEMENT_CLASS(KovFrmMainWindow, KovCommand)
KOV_IMPLEMENT_CLASS(KovApplicationFrame, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovScriptManager, KovBaseUnknown)

const char* KovFrmWindow::WINDOW_DEACTIVATED = "KovFrmWindow::WINDOW_DEACTIVATED";
const char* KovFrmWindow::WINDOW_ACTIVATED = "KovFrmWindow::WINDOW_ACTIVATED";

KovFrmWindow::KovFrmWindow() : KovCommand("KovFrmWindow") {}
KovFrmWindow::~KovFrmWindow() = default;
KovViewer* KovFrmWindow::GetViewer() const {
  kovhost::HostCall call(this, "KovFrmWindow", "GetViewer");
  kovhost::FrameState& f = kovhost::Frame();
  if (!f.viewerSet && !f.shuttingDown) return kovhost::DefaultViewer();
  return f.viewer;
}

KovFrmLayout::KovFrmLayout() : KovCommand("KovFrmLayout") {}
KovFrmLayout::~KovFrmLayout() = default;

KovFrmLayout* KovFrmLayout::GetCurrentLayout() {
  kovhost::HostCall call(nullptr, "KovFrmLayout", "GetCurrentLayout");
  if (call.Answer()) return call.Return<KovFrmLayout*>();
  kovhost::FrameState& f = kovhost::Frame();
  if (!f.layout && !f.shuttingDown) f.layout.Attach(new KovFrmLayout());
  return f.layout.Get();
}

KovFrmWindow* KovFrmLayout::GetCurrentWindow() {
  kovhost::HostCall call(this, "KovFrmLayout", "GetCurrentWindow");
  if (call.Answer()) return call.Return<KovFrmWindow*>();
  kovhost::FrameState& f = kovhost::Frame();
  if (!f.windowPresent || f.shuttingDown) return nullptr;
  if (!f.window) f.window.Attach(new KovFrmWindow());
  return f.window.Get();
}

KovFrmMainWindow::KovFrmMainWindow() : KovCommand("KovFrmMainWindow") {}

KovApplicationFrame::KovApplicationFrame() = default;
KovApplicationFrame::~KovApplicationFrame() = default;

KovApplicationFrame* KovApplicationFrame::GetFrame() {
  kovhost::HostCall call(nullptr, "KovApplicationFrame", "GetFrame");
  if (call.Answer()) return call.Return<KovApplicationFrame*>();
  kovhost::FrameState& f = kovhost::Frame();
  if (!f.frame && !f.shuttingDown) f.frame.Attach(new KovApplicationFrame());
  return f.frame.Get();
}

void KovApplicationFrame::SetBusyCursor() {
  kovhost::HostCall call(this, "KovApplicationFrame", "SetBusyCursor");
  ++_busy;
}

KovFrmMainWindow* KovApplicationFrame::GetMainWindow() {
  kovhost::HostCall call(this, "KovApplicationFrame", "GetMainWindow");
  if (call.Answer()) return call.Return<KovFrmMainWindow*>();
  kovhost::FrameState& f = kovhost::Frame();
  if (!f.mainWindowPresent || f.shuttingDown) return nullptr;
  if (!f.mainWindow) f.mainWindow.Attach(new KovFrmMainWindow());
  return f.mainWindow.Get();
}

KovScriptManager::KovScriptManager() = default;
int KovScriptManager::IsRecording() const {
  kovhost::HostCall call(this, "KovScriptManager", "IsRecording");
  if (call.Answer()) return call.Return<int>();
  return _recording;
}
void KovScriptManager::SetRecording(int on) { _recording = on; }

KovScriptManager* GetScriptManager() {
  kovhost::HostCall call(nullptr, "KovScriptManager", "GetScriptManager");
  if (call.Answer()) return call.Return<KovScriptManager*>();
  kovhost::FrameState& f = kovhost::Frame();
  if (!f.scriptManager && !f.shuttingDown) f.scriptManager.Attach(new KovScriptManager());
  return f.scriptManager.Get();
}

namespace kovhost {
void SetCurrentWindowPresent(bool present) {
  FrameState& f = Frame();
  f.windowPresent = present;
  if (!present) f.window = nullptr;
}
void SetWindowViewer(KovViewer* viewer) {
  Frame().viewer = viewer;
  Frame().viewerSet = true;
}
void SetMainWindowPresent(bool present) {
  FrameState& f = Frame();
  f.mainWindowPresent = present;
  if (!present) f.mainWindow = nullptr;
}
void PublishLayoutEvent(const char* eventName) {
  CallScope scope;
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  if (!layout) return;
  KovVar<KovNotification> notification;
  notification.Attach(new KovNotification());
  PostPublish(layout->GetCallbackManager(), notification.Get(), eventName);
}
}  // namespace kovhost
